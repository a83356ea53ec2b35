#!/usr/bin/env bash
# What bash and zsh offer on Tab for velmora-cli, from the completion files given: the commands,
# each command's options (an option already given not again, --server again), and the values that
# are known: the saved places' names after --recent (from `velmora-cli recents`) and the time
# servers after --server.
set -euo pipefail
bash_completion=${1:?usage: check-completion.sh BASH_COMPLETION_FILE ZSH_COMPLETION_DIR}
zsh_dir=${2:?usage: check-completion.sh BASH_COMPLETION_FILE ZSH_COMPLETION_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() { echo "check-completion: $*" >&2; failed=1; }
failed=0

# A velmora-cli that knows two saved places, one with a space in its name.
stub=$(mktemp -d)
trap 'rm -rf "$stub"' EXIT
printf '#!/bin/sh\n[ "$1" = recents ] && printf "Home\\nMirelow Observatory\\n"\n' >"$stub/velmora-cli"
chmod +x "$stub/velmora-cli"
export PATH="$stub:$PATH"

bash_offers() {
    # shellcheck source=/dev/null
    source "$bash_completion"
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _velmora_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
zsh_offers() { zsh -f "$here/zsh-completions.zsh" "$zsh_dir" "$1" | sort; }

commands=$(sed -n 's/^ *local commands="\(.*\)"$/\1/p' "$bash_completion" | tr ' ' ',')
# typed | offered, among others | not offered | what bash offers instead of the second field (a
# name with a space comes back escaped); lists are separated by commas.
cases=(
    "velmora-cli |$commands,--help,--version||"
    "velmora-cli now --|--apparent,--at,--help,--json,--longitude||"
    "velmora-cli report --name Home --latitude 1 --longitude 2 --|--apparent,--at,--recent,--server|--name,--latitude,--longitude|"
    "velmora-cli check-clock --server time.nist.gov --|--samples,--server||"
    "velmora-cli check-clock --server |time.apple.com,time.cloudflare.com,time.nist.gov||"
    "velmora-cli watch --recent |Home,Mirelow Observatory||Home,Mirelow\\ Observatory"
    "velmora-cli recents --|--help||"
)
check() { # shell typed got wanted unwanted
    local item
    IFS=, read -r -a items <<<"$4"
    for item in "${items[@]}"; do
        grep -qxF -- "$item" <<<"$3" || fail "$1 does not offer '$item' after '$2' (it offers: $(tr '\n' ' ' <<<"$3"))"
    done
    IFS=, read -r -a items <<<"$5"
    for item in "${items[@]}"; do
        grep -qxF -- "$item" <<<"$3" && fail "$1 offers '$item' again after '$2'"
    done
    return 0
}
for case in "${cases[@]}"; do
    IFS='|' read -r typed offered unwanted bash_offered <<<"$case"
    check zsh "$typed" "$(zsh_offers "$typed")" "$offered" "$unwanted"
    check bash "$typed" "$(bash_offers "$typed")" "${bash_offered:-$offered}" "$unwanted"
done
((failed == 0)) || exit 1
echo "check-completion: bash and zsh complete the commands, their options once and the known values"
