# bash completion for velmora-cli: its commands, then the options of the command given (each once,
# but --server again), and values where they are known: saved places' names and time servers.
_velmora_cli()
{
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="check-clock check-update find name now recents report target tonight watch"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$current"))
        return
    fi
    case $previous in
        --recent)
            local name
            COMPREPLY=()
            while IFS= read -r name; do
                [[ $name == "$current"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
            done < <(velmora-cli recents 2>/dev/null)
            return ;;
        --server) COMPREPLY=($(compgen -W "time.apple.com time.nist.gov time.cloudflare.com" -- "$current")); return ;;
        --body)
            COMPREPLY=($(compgen -W "sun moon mercury venus mars jupiter saturn uranus neptune" -- "$current"))
            return ;;
        --at | --geocoder | --latitude | --longitude | --name | --own-server | --samples | --site-base | --elevation | \
            --ra | --dec | --resolver) return ;;
    esac
    local options
    case ${COMP_WORDS[1]} in
        now) options="--longitude --at --apparent --json --help" ;;
        find | name) options="--geocoder --help" ;;
        check-clock) options="--server --own-server --samples --json --help" ;;
        check-update) options="--site-base --json --help" ;;
        recents) options="--help" ;;
        report) options="--name --latitude --longitude --recent --at --apparent --check-clock --server --help" ;;
        target) options="--latitude --longitude --elevation --at --ra --dec --body --name --resolver --json --help" ;;
        tonight) options="--latitude --longitude --elevation --at --json --help" ;;
        watch) options="--name --latitude --longitude --recent --apparent --help" ;;
        *) return ;;
    esac
    local option word offered=""
    for option in $options; do
        if [[ $option != --server ]]; then
            for word in "${COMP_WORDS[@]:2:COMP_CWORD-2}"; do
                [[ $word == "$option" ]] && continue 2
            done
        fi
        offered+=" $option"
    done
    COMPREPLY=($(compgen -W "$offered" -- "$current"))
}
complete -F _velmora_cli velmora-cli
