#!/usr/bin/env bash
# What the Debian package holds: the programs, catalogues, icons in every size, the desktop files
# and manual pages, and nothing of the tests or benchmarks; the update check is off in it, Qt's own
# catalogues come with it, and its copyright file is machine-readable.
set -euo pipefail
deb=${1:?usage: check-package.sh PACKAGE.deb}
fail() { echo "check-package: $*" >&2; exit 1; }
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(/usr/bin/velmora /usr/bin/velmora-cli /usr/share/velmora/translations/velmora_es.qm
          /usr/share/velmora/translations/velmora_de.qm /usr/share/velmora/translations/velmora_fr.qm
          /usr/share/man/man1/velmora.1.gz /usr/share/man/man1/velmora-cli.1.gz /usr/share/doc/velmora/copyright
          /usr/share/bash-completion/completions/velmora-cli)
for size in 16 22 24 32 48 64 128 256 512 scalable; do
    expected+=("/usr/share/icons/hicolor/$( [[ $size == scalable ]] && echo scalable || echo "${size}x${size}")/apps/")
done
for file in "${expected[@]}"; do
    grep -q -F -- "$file" <<<"$files" || fail "the package lacks $file"
done
grep -q '^/usr/lib/.*/velmora/velmora-cli-commands\.so$' <<<"$files" || fail "the package lacks velmora-cli's command module"
grep -q '^/usr/lib/.*/velmora/tarnwick-http\.so$' <<<"$files" || fail "the package lacks the HTTP module"
grep -q '^/usr/share/applications/.*\.desktop$' <<<"$files" || fail "the package has no desktop entry"
grep -q '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$files" || fail "the package has no AppStream metadata"
grep -q '^/usr/share/dbus-1/services/.*\.service$' <<<"$files" || fail "the package has no session bus service file"
if grep -i -E 'test|bench' <<<"$files"; then
    fail "the package holds test or benchmark files"
fi
# Qt's standard buttons and menus speak the user's language only with Qt's catalogues installed.
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -qx ' *qt6-translations-l10n' ||
    fail "the package does not depend on qt6-translations-l10n: $(dpkg-deb -f "$deb" Depends)"
programs=$(grep '^/usr/bin/.' <<<"$files")
[[ $programs == $'/usr/bin/velmora\n/usr/bin/velmora-cli' ]] || fail "unexpected programs: $programs"

# The packaged programs, unpacked to a scratch folder (they find their module and catalogues
# relative to themselves): the update check is left to the package manager.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
copyright="$unpacked/usr/share/doc/velmora/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no stanza for the project's own files"
status=0
answer=$(env -i PATH=/usr/bin:/bin HOME="$unpacked" "$unpacked/usr/bin/velmora-cli" check-update \
    --site-base http://127.0.0.1:9/ 2>&1) || status=$?
((status == 3)) && grep -q 'leaves updates to the package manager' <<<"$answer" ||
    fail "the packaged velmora-cli check-update did not refuse (exit $status): $answer"
echo "check-package: $(basename "$deb") holds what an installation needs and nothing more; its update check is off"
