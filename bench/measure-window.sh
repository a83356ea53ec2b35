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
#
# A wakeup costs very different amounts of CPU on different machines, and on the same machine
# when it is idle or busy, so the bare Qt window of bench/ReferenceWindow (a label set from a
# 20 Hz timer; with --animate also a 0.2 s Qt animation each second) is measured beside the clock:
# all four run at the same time, each under its own Xvfb, and are read over the same seconds.
set -euo pipefail

build=${1:-build/dev}
settle=${2:-20}
measure=${3:-60}
app="$build/bin/velmora"
reference="$build/bench/ReferenceWindow"
[ -x "$app" ] || { echo "no application at $app (build the velmora target first)" >&2; exit 2; }
[ -x "$reference" ] || { echo "no reference window at $reference (build the ReferenceWindow target)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-measure-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

write_preferences() { # $1 = home, $2 = animateDigits (true|false)
    local folder="$1/.config/Tarnwick/Velmora"
    mkdir -p "$folder"
    python3 - "$folder/preferences.json" "$2" <<'PY'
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

labels=()
run_pids=()
started=()

# Starts run $1 (a label) of program $2 with arguments $4...; $3 = animateDigits for the clock.
launch() {
    local label=$1 program=$2 animate=$3
    shift 3
    local dir="$work/run${#labels[@]}"
    mkdir -p "$dir/home/runtime"
    chmod 700 "$dir/home/runtime"
    write_preferences "$dir/home" "$animate"
    # A display of its own: Xvfb writes the number it picked to the given descriptor.
    local display
    mkfifo "$dir/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 display <"$dir/display" || { echo "Xvfb did not start" >&2; exit 1; }
    started+=("$(date +%s.%N)")
    env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
        XDG_RUNTIME_DIR="$dir/home/runtime" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 VELMORA_REPORT_FIRST_FRAME=1 "$program" "$@" >"$dir/app.log" 2>&1 &
    pids+=($!)
    run_pids+=($!)
    labels+=("$label")
}

# The launch-to-first-frame time of clock run $1, in seconds.
first_frame() {
    local log="$work/run$1/app.log" first=""
    for _ in $(seq 1 100); do
        first=$(sed -n 's/^velmora: first frame at \([0-9.]*\)$/\1/p' "$log")
        [ -n "$first" ] && break
        sleep 0.05
    done
    [ -n "$first" ] || { echo "${labels[$1]}: no frame was painted" >&2; cat "$log" >&2; exit 1; }
    python3 -c "print(f'{$first - ${started[$1]}:.3f}')"
}

echo "settle ${settle} s, measure ${measure} s"
launch "clock, rolling off" "$app" false
off_frame=$(first_frame 0)
launch "clock, rolling on" "$app" true
on_frame=$(first_frame 1)
launch "reference" "$reference" false
launch "reference, animated" "$reference" false --animate
frames=("$off_frame" "$on_frame")

sleep "$settle"
hz=$(getconf CLK_TCK)
before=()
for pid in "${run_pids[@]}"; do before+=("$(cpu_ticks "$pid")"); done
sleep "$measure"
after=()
rss=()
for pid in "${run_pids[@]}"; do
    after+=("$(cpu_ticks "$pid")")
    rss+=("$(awk '/^VmRSS:/ {print $2}' /proc/"$pid"/status)")
done
# Each clock run is also given as a multiple of its reference: rolling off of the still window,
# rolling on of the animated one.
python3 - "$hz" "$measure" "${labels[@]}" -- "${before[@]}" -- "${after[@]}" -- "${rss[@]}" -- "${frames[@]}" <<'PY'
import sys
hz, seconds = int(sys.argv[1]), float(sys.argv[2])
groups, group = [], []
for arg in sys.argv[3:] + ["--"]:
    if arg == "--":
        groups.append(group)
        group = []
    else:
        group.append(arg)
labels, before, after, rss = groups[:4]
frames = groups[4] + [""] * (len(labels) - len(groups[4]))
cpu = [(int(a) - int(b)) / hz / seconds * 100 for a, b in zip(after, before)]
references = {0: 2, 1: 3}
for i, label in enumerate(labels):
    line = f"{label:<20} cpu {cpu[i]:6.3f} % of a core   rss {int(rss[i]) / 1024:5.1f} MiB"
    if frames[i]:
        line += f"   first frame {float(frames[i]):5.3f} s"
    if i in references and cpu[references[i]] > 0:
        line += f"   ({cpu[i] / cpu[references[i]]:.2f} x {labels[references[i]]})"
    print(line)
PY
