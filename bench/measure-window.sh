#!/usr/bin/env bash
# Measures the clock window as users run it all night: CPU use with rolling digits on and off,
# resident memory, and the time from launch to the first painted frame.
#
# usage: bench/measure-window.sh [BUILD_DIR] [SETTLE_SECONDS] [MEASURE_SECONDS]
#
# Runs the real application under a private Xvfb (display chosen by Xvfb itself), with a private
# HOME whose preferences show a saved place at once, the clock check switched off and the
# geocoder pointed at a closed loopback port, so nothing reaches the internet.
# Targets: CPU <= 0.35 % of one core without rolling, <= 0.7 % with it; VmRSS <= 45 MiB;
# first frame <= 0.2 s after launch.
set -euo pipefail

build=${1:-build/dev}
settle=${2:-20}
measure=${3:-60}
app="$build/bin/velmora"
[ -x "$app" ] || { echo "no application at $app (build the velmora target first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-measure-XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb writes the number it picked to the given descriptor.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display_number <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }

write_preferences() { # $1 = animateDigits (true|false)
    local folder="$work/home/.config/Tarnwick/Velmora"
    mkdir -p "$folder"
    python3 - "$folder/preferences.json" "$1" <<'PY'
import base64, json, sys
path, animate = sys.argv[1], sys.argv[2] == "true"
recent_id = "6F9619FF-8B86-D011-B42D-00C04FC964FF"
recents = [{"id": recent_id, "name": "Home", "latitude": 44.9778, "longitude": -93.265}]
default = {"recent": {"_0": recent_id}}
def data(value):
    return {"base64": base64.b64encode(json.dumps(value, separators=(",", ":")).encode()).decode()}
values = {
    "savedLocations": data(recents),
    "defaultLocation": data(default),
    "checkTimeServer": False,
    "animateDigits": animate,
    "geocoderURL": "http://127.0.0.1:9/",
}
json.dump({"format": "tarnwick-preferences", "version": 1, "values": values}, open(path, "w"), indent=1)
PY
}

# utime + stime of every thread of $1, in clock ticks.
cpu_ticks() {
    local total=0 fields
    for stat in /proc/"$1"/task/*/stat; do
        # The command name may hold spaces; the fields after its closing parenthesis are fixed.
        fields=$(sed 's/^.*) //' "$stat" 2>/dev/null) || continue
        set -- $fields
        total=$((total + ${12} + ${13}))
    done
    echo "$total"
}

run_once() { # $1 = label, $2 = animateDigits
    rm -rf "$work/home"
    mkdir -p "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    write_preferences "$2"
    local started
    started=$(date +%s.%N)
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/home/runtime" DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 VELMORA_REPORT_FIRST_FRAME=1 "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    local first=""
    for _ in $(seq 1 100); do
        first=$(sed -n 's/^velmora: first frame at \([0-9.]*\)$/\1/p' "$work/app.log")
        [ -n "$first" ] && break
        sleep 0.05
    done
    [ -n "$first" ] || { echo "$1: no frame was painted"; cat "$work/app.log"; return 1; }
    sleep "$settle"
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$app_pid")
    sleep "$measure"
    after=$(cpu_ticks "$app_pid")
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' /proc/"$app_pid"/status)
    python3 - "$1" "$started" "$first" "$before" "$after" "$hz" "$measure" "$rss" <<'PY'
import sys
label, started, first, before, after, hz, seconds, rss = sys.argv[1:]
cpu = (int(after) - int(before)) / int(hz) / float(seconds) * 100
print(f"{label:<14} cpu {cpu:6.3f} % of a core   rss {int(rss) / 1024:5.1f} MiB   "
      f"first frame {float(first) - float(started):5.3f} s")
PY
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

echo "settle ${settle} s, measure ${measure} s, display :$display_number"
run_once "rolling off" false
run_once "rolling on" true
