#!/usr/bin/env bash
# Asks the window manager for full screen, which the clock window refuses, keeping its frame;
# then drags the clock window's edges and its bottom-right corner with the mouse under a real window
# manager (openbox on a private Xvfb) and checks the size the window keeps after release: the dragged
# side stays where the pointer left it and the other follows the content's shape.
# At a scale factor the window must open whole (its minimum size, inside the screen) and the size
# hints must be in the screen's pixels.
#
# usage: EdgeDragTest.sh VELMORA_BINARY [QT_SCALE_FACTOR]
set -euo pipefail

app=$1
scale=${2:-1}
for tool in Xvfb openbox xdotool xprop xwininfo python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/bootstrap installs it)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-edge-drag-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private home whose preferences show a saved place at once, with nothing sent to the network.
home="$work/home"
mkdir -p "$home/runtime" "$home/.config/Tarnwick/Velmora"
chmod 700 "$home/runtime"
python3 - "$home/.config/Tarnwick/Velmora/preferences.json" <<'PY'
import base64, json, sys
recent_id = "6F9619FF-8B86-D011-B42D-00C04FC964FF"
def data(value):
    return {"base64": base64.b64encode(json.dumps(value, separators=(",", ":")).encode()).decode()}
values = {
    "savedLocations": data([{"id": recent_id, "name": "Edge Drag", "latitude": 44.9778, "longitude": -93.265}]),
    "defaultLocation": data({"recent": {"_0": recent_id}}),
    "checkTimeServer": False,
    "geocoderURL": "http://127.0.0.1:9/",
}
json.dump({"format": "tarnwick-preferences", "version": 1, "values": values}, open(sys.argv[1], "w"))
PY

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# openbox's own configuration, with F11 bound to its full-screen toggle as many users bind it.
sed 's|<keyboard>|<keyboard><keybind key="F11"><action name="ToggleFullscreen"/></keybind>|' \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml"
env HOME="$home" openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" LANG=C.UTF-8 "$app" >"$work/app.log" 2>&1 &
pids+=($!)

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name "Edge Drag" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the clock window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
sleep 1

# The client area's size and the frame's outer rectangle on the screen.
client_size() { xwininfo -id "$window" | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h}'; }
frame_rect() {
    local left right top bottom x y w h
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}')
    echo $((x - left)) $((y - top)) $((x + w + right - 1)) $((y + h + bottom - 1))
}

# Presses at (x, y), moves by (dx, dy) in steps as a hand would, and releases; prints the client
# size while still held and once the window has settled after the release.
drag() {
    local x=$1 y=$2 dx=$3 dy=$4 steps=10
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove $((x + dx * i / steps)) $((y + dy * i / steps))
        sleep 0.05
    done
    sleep 0.3
    local held
    held=$(client_size)
    xdotool mouseup 1
    sleep 1
    echo "$held $(client_size)"
}

# The content's shape and the window's parts beyond it, as the window's aspect hints give them.
read -r ratio_w ratio_h base_w base_h min_w min_h < <(python3 - "$(xprop -id "$window" -notype WM_NORMAL_HINTS)" <<'PY'
import re, sys
text = sys.argv[1]
aspect = re.search(r"minimum aspect ratio: (\d+)/(\d+)", text)
base = re.search(r"program specified base size: (\d+) by (\d+)", text)
minimum = re.search(r"program specified minimum size: (\d+) by (\d+)", text)
print(*(aspect.groups() if aspect else (0, 0)), *(base.groups() if base else (0, 0)),
      *(minimum.groups() if minimum else (0, 0)))
PY
)
[ "$ratio_w" -gt 0 ] || { echo "FAIL: the window carries no aspect hints"; exit 1; }

failures=0
# Whole at start: at least its minimum size (the grid at scale 1 under the menu bar and toolbar)
# and on the screen. A base size in Qt's device-independent pixels instead of the screen's made
# the window manager cut the height below the minimum at scale 2.
read -r width height < <(client_size)
read -r fl ft fr fb < <(frame_rect)
read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h}')
if (( width < min_w || height < min_h )); then
    echo "FAIL: opened at ${width}x${height}, below its minimum ${min_w}x${min_h} (base ${base_w}x${base_h})"
    failures=$((failures + 1))
elif (( fl < 0 || ft < 0 || fr >= screen_w || fb >= screen_h )); then
    echo "FAIL: opened at $fl,$ft-$fr,$fb, past the ${screen_w}x${screen_h} screen"
    failures=$((failures + 1))
else
    echo "ok: opened whole at ${width}x${height} (scale $scale, base ${base_w}x${base_h})"
fi
# The window manager's full screen is refused, and the window is left at the size it had; asked
# early, while the window still settles after start-up, where a late answer of openbox's used to
# leave it at the screen's width.
read -r before_w before_h < <(client_size)
xdotool windowactivate --sync "$window" key F11
sleep 2
read -r after_w after_h < <(client_size)
if [ "$before_w x $before_h" != "$after_w x $after_h" ]; then
    echo "FAIL: full screen: ${before_w}x${before_h} before, ${after_w}x${after_h} after it was refused"
    failures=$((failures + 1))
else
    echo "ok: full screen refused at ${after_w}x${after_h}"
fi

# $1 = what, then the sizes drag printed: the release must keep the held size, which is larger
# than before and in the content's shape.
check() {
    local what=$1 held_w=$2 held_h=$3 width=$4 height=$5 before_w=$6 content_w content_h want_h
    content_w=$((width - base_w))
    content_h=$((height - base_h))
    want_h=$(python3 -c "print(round($content_w * $ratio_h / $ratio_w))")
    if (( width < held_w - 2 || width > held_w + 2 || height < held_h - 2 || height > held_h + 2 )); then
        echo "FAIL: $what: ${held_w}x${held_h} while held, ${width}x${height} after release"
        failures=$((failures + 1))
    elif (( width <= before_w )); then
        echo "FAIL: $what: the window did not grow (${width}x${height})"
        failures=$((failures + 1))
    elif (( content_h < want_h - 2 || content_h > want_h + 2 )); then
        echo "FAIL: $what: content ${content_w}x${content_h} lost its shape (height $want_h expected)"
        failures=$((failures + 1))
    else
        echo "ok: $what: ${width}x${height}"
    fi
}

# A dragged edge stays under the pointer, within the window manager's resize step.
follows() {
    local what=$1 edge=$2 pointer=$3
    if (( edge < pointer - scale - 1 || edge > pointer + scale + 1 )); then
        echo "FAIL: $what: the edge is at $edge, the pointer at $pointer"
        failures=$((failures + 1))
    else
        echo "ok: $what follows the pointer"
    fi
}

xdotool windowmove "$window" 40 0
sleep 1
read -r width height < <(client_size)
read -r fl ft fr fb < <(frame_rect)
# The right edge at its middle; the left edge; the bottom-right corner, mostly sideways; the
# bottom edge; then the top edge.
pointer=$((fr + 120))
check "right edge" $(drag "$fr" $(((ft + fb) / 2)) 120 0) "$width"
read -r fl ft fr fb < <(frame_rect)
follows "right edge" "$fr" "$pointer"
read -r width height < <(client_size)
pointer=$((fl + 40))
drag "$fl" $(((ft + fb) / 2)) 40 0 >/dev/null
read -r fl ft fr fb < <(frame_rect)
follows "left edge" "$fl" "$pointer"
read -r width height < <(client_size)
read -r fl ft fr fb < <(frame_rect)
check "bottom-right corner" $(drag "$fr" "$fb" 80 20) "$width"
read -r width height < <(client_size)
read -r fl ft fr fb < <(frame_rect)
pointer=$((fb + 40))
check "bottom edge" $(drag $(((fl + fr) / 2)) "$fb" 0 40) "$width"
read -r fl ft fr fb < <(frame_rect)
follows "bottom edge" "$fb" "$pointer"
# The top edge, with room above it.
xdotool windowmove "$window" 40 100
sleep 1
read -r width height < <(client_size)
read -r fl ft fr fb < <(frame_rect)
pointer=$((ft - 40))
check "top edge" $(drag $(((fl + fr) / 2)) "$ft" 0 -40) "$width"
read -r fl ft fr fb < <(frame_rect)
follows "top edge" "$ft" "$pointer"

# Nothing creeps or snaps back later.
read -r settled_w settled_h < <(client_size)
sleep 1
read -r later_w later_h < <(client_size)
if [ "$settled_w x $settled_h" != "$later_w x $later_h" ]; then
    echo "FAIL: the window kept changing size: ${settled_w}x${settled_h} then ${later_w}x${later_h}"
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    cat "$work/app.log" >&2
    exit 1
fi
echo "edge and corner drags keep their size, and full screen is refused"
