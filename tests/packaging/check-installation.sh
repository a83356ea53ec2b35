#!/usr/bin/env bash
# What `cmake --install` puts on a machine, checked in a scratch folder (never the machine's own
# /usr): the files, that the installed programs run from there and find their catalogues in every
# language, that the desktop entry and the AppStream metadata pass their validators without a hint,
# and that the installed shell completion offers what it should.
set -euo pipefail
build=${1:?usage: check-installation.sh BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "check-installation: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
bundle_id=$(sed -n 's/^bundle_id=.\(.*\).$/\1/p' "$build/packaging/package-settings.sh")

expected=(
    bin/velmora bin/velmora-cli
    share/velmora/translations/velmora_es.qm share/velmora/translations/velmora_de.qm
    share/velmora/translations/velmora_fr.qm
    "share/applications/$bundle_id.desktop" "share/dbus-1/services/$bundle_id.service"
    "share/metainfo/$bundle_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$bundle_id.svg"
    share/man/man1/velmora.1 share/man/man1/velmora-cli.1
    share/bash-completion/completions/velmora-cli share/zsh/vendor-completions/_velmora-cli
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$bundle_id.png")
done
for file in "${expected[@]}"; do
    [[ -f "$root/$file" ]] || fail "missing $file"
done
# Nothing of the tests or the benchmarks, and nothing else in bin/.
[[ $(ls "$root/bin") == $'velmora\nvelmora-cli' ]] || fail "unexpected programs in bin/: $(ls "$root/bin" | tr '\n' ' ')"
if find "$stage" -iname '*test*' -o -iname '*benchmark*' | grep -q .; then
    fail "test or benchmark files installed: $(find "$stage" -iname '*test*' -o -iname '*benchmark*')"
fi

# The installed programs run from the scratch folder, which is also a relocated prefix.
private=$(mktemp -d)
trap 'rm -rf "$stage" "$private"' EXIT
mkdir -m 0700 "$private/runtime"
run() { env -i PATH=/usr/bin:/bin HOME="$private" XDG_RUNTIME_DIR="$private/runtime" TZ=UTC "$@"; }
readouts=$(run LANGUAGE=en "$root/bin/velmora-cli" now --longitude -96.7 --at 2023-11-14T22:13:20Z)
grep -q '^JULIAN DATE  *2460263.42593$' <<<"$readouts" || fail "installed velmora-cli now printed: $readouts"
# The commands that need more than QtCore come from the module installed beside the program.
report=$(run LANGUAGE=en "$root/bin/velmora-cli" report --name Home --latitude 1 --longitude 2 --at 2023-11-14T22:13:20Z)
grep -q '^Julian date: 2460263.42593$' <<<"$report" || fail "installed velmora-cli report printed: $report"
# A lookup loads the HTTP module installed beside the program: an unreachable server, not a
# missing module, is what it reports.
lookup=$(run LANGUAGE=en "$root/bin/velmora-cli" find Paris --geocoder http://127.0.0.1:9/ 2>&1) || true
grep -q -E '^velmora-cli find: Could not reach the geocoding service: .*(Connection refused|connect to server)' <<<"$lookup" ||
    fail "installed velmora-cli find printed: $lookup"
# Each language's labels, from the application's catalogue, and a clock check's verdict, from the
# core library's (a server that does not answer, so the verdict is the same everywhere).
for expected in "es HORA LOCAL|Reloj sin verificar" "de ORTSZEIT|Uhr nicht bestätigt" \
    "fr HEURE LOCALE|Horloge non vérifiée"; do
    language=${expected%% *} labels=${expected#* }
    readouts=$(run LANGUAGE="$language" LANG="${language}_${language^^}.UTF-8" "$root/bin/velmora-cli" now \
        --longitude -96.7 --at 2023-11-14T22:13:20Z)
    grep -q "^${labels%%|*}" <<<"$readouts" ||
        fail "the installed velmora-cli did not find its catalogue for $language: $readouts"
    verdict=$(run LANGUAGE="$language" LANG="${language}_${language^^}.UTF-8" "$root/bin/velmora-cli" check-clock \
        --server 127.0.0.1:9 --samples 1 2>&1) || true
    grep -q "^${labels#*|}" <<<"$verdict" ||
        fail "the installed velmora-cli did not find the library's catalogue for $language: $verdict"
done
# No display is needed to ask the version.
project_version=$(sed -n 's/^version=.\(.*\).$/\1/p' "$build/packaging/package-settings.sh")
version=$(run "$root/bin/velmora" --version)
[[ $version == "Velmora $project_version" ]] || fail "installed velmora --version printed: $version"
version=$(run "$root/bin/velmora-cli" --version)
[[ $version == "velmora-cli $project_version" ]] || fail "installed velmora-cli --version printed: $version"

# desktop-file-validate here implements the desktop entry format 1.4; SingleMainWindow is 1.5, so
# it is checked to be there and the rest is validated without it.
desktop="$root/share/applications/$bundle_id.desktop"
grep -qx 'SingleMainWindow=true' "$desktop" || fail "the desktop entry lacks SingleMainWindow=true"
grep -qx 'StartupWMClass=Velmora' "$desktop" || fail "the desktop entry's StartupWMClass is not the window's class"
# Launchers activate the clock on the session bus by the entry's name; the bus starts the
# installed program when no clock runs.
grep -qx 'DBusActivatable=true' "$desktop" || fail "the desktop entry is not DBusActivatable"
service="$root/share/dbus-1/services/$bundle_id.service"
[[ $(cat "$service") == $'[D-BUS Service]\nName='"$bundle_id"$'\nExec=/usr/bin/velmora' ]] ||
    fail "the session bus's service file does not start /usr/bin/velmora as $bundle_id: $(cat "$service")"
grep -vx 'SingleMainWindow=true' "$desktop" >"$private/$bundle_id.desktop"
verdict=$(desktop-file-validate "$private/$bundle_id.desktop") || fail "$verdict"
[[ -z $verdict ]] || fail "desktop-file-validate has something to say: $verdict"
for language in es de fr; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key in $language"
    done
done
metainfo="$root/share/metainfo/$bundle_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
    fail "$(appstreamcli validate --pedantic --no-net "$metainfo")"
for language in es de fr; do
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the AppStream summary is not in $language"
    grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the AppStream description is not in $language"
done
"$(dirname "${BASH_SOURCE[0]}")/check-completion.sh" "$root/share/bash-completion/completions/velmora-cli" \
    "$root/share/zsh/vendor-completions"
echo "check-installation: the installation is complete and valid"
