#!/usr/bin/env bash
# Measures what an open Targets window adds to the idle clock, as a ratio to the same clock with the
# window closed measured at the same moment. Target: at most 1.05 times the closed clock's CPU.
#
# usage: bench/measure-targets.sh [BUILD_DIR] [SETTLE_SECONDS] [ROUND_SECONDS] [ROUNDS]
#        (defaults: build/release, 15, 60, 3; build BUILD_DIR in Release)
#
# Each round runs two clocks side by side, each under its own Xvfb (display chosen by Xvfb) with
# openbox, both storing the same 50 targets (41 stars and the nine bodies) and showing the same
# saved place with rolling digits off; in one of them the Targets window is opened with its
# shortcut. After the settling time both are read over the same seconds: CPU as user plus system
# time from /proc/PID/stat (clock ticks) and, finer, the threads' run time from
# /proc/PID/task/*/schedstat; wakeups as the threads' voluntary plus involuntary context switches.
# The two roles swap displays from round to round.
#
# Exit status: 0 when the target is met (median ratio of run times), 1 when missed, 2 on a setup
# problem.
set -euo pipefail
PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PY'
import os, re, statistics, subprocess, sys, time

from clock_session import ClockSession, _data, environment, first_frame

build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
settle = float(sys.argv[2]) if len(sys.argv) > 2 else 15
round_seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 3
target_ratio = 1.05

app = os.path.join(build, "bin", "velmora")
if not os.access(app, os.X_OK):
    print(f"no program at {app} (build BUILD_DIR first)", file=sys.stderr)
    sys.exit(2)

BODIES = ["sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune"]
targets = [{"name": body.capitalize(), "body": body} for body in BODIES]
for i in range(50 - len(targets)):
    targets.append({"name": f"Star {i}", "rightAscensionDegrees": (i * 137.508) % 360.0,
                    "declinationDegrees": -80.0 + i * 3.9})

session = ClockSession("velmora-targets-")
session.stored.update({"animateDigits": False, "targets": _data({"version": 1, "targets": targets})})


def xdotool(display, *arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=20,
                          env={**os.environ, "DISPLAY": f":{display}"}).stdout.split()


def sample(pid):
    """(clock ticks of user plus system time, run time in ns, context switches) of the process."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    runtime = switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                runtime += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/status") as f:
                status = f.read()
            switches += sum(int(n) for n in re.findall(r"^(?:non)?voluntary_ctxt_switches:\s+(\d+)", status, re.M))
        except OSError:
            continue  # the thread ended meanwhile
    return ticks, runtime, switches


def window_manager(display):
    """Starts openbox and waits until it manages the screen (a window mapped earlier stays unmanaged)."""
    session.start(["openbox"], environment(session.work, display), stdout=subprocess.DEVNULL,
                  stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True,
                               timeout=10, env={**os.environ, "DISPLAY": f":{display}"}).stdout
        if "window id" in check:
            return
        time.sleep(0.1)
    raise RuntimeError("openbox did not start")


def launch(display):
    window_manager(display)
    process = session.start([app], environment(session.home(False), display), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    first_frame(process, time.time(), "velmora")
    return process


def open_targets(display, pid):
    windows = xdotool(display, "search", "--sync", "--onlyvisible", "--pid", str(pid))
    xdotool(display, "windowactivate", "--sync", windows[0])
    xdotool(display, "key", "--clearmodifiers", "ctrl+t")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if xdotool(display, "search", "--onlyvisible", "--name", "^Targets$"):
            return
        time.sleep(0.2)
    raise RuntimeError("the Targets window did not open")


ratios = {"ticks": [], "runtime": [], "wakeups": []}
try:
    for round_number in range(rounds):
        displays = [session.xvfb(), session.xvfb()]
        if round_number % 2:
            displays.reverse()
        closed, opened = (launch(display) for display in displays)
        open_targets(displays[1], opened.pid)
        time.sleep(settle)
        before = [sample(p.pid) for p in (closed, opened)]
        time.sleep(round_seconds)
        after = [sample(p.pid) for p in (closed, opened)]
        (ct, cr, cs), (ot, orun, os_) = ([a - b for a, b in zip(x, y)] for x, y in zip(after, before))
        print(f"round {round_number + 1}: closed {ct} ticks, {cr / 1e6:.1f} ms, {cs / round_seconds:.1f} wakeups/s;"
              f" open {ot} ticks, {orun / 1e6:.1f} ms, {os_ / round_seconds:.1f} wakeups/s;"
              f" ratio {ot / max(ct, 1):.2f} (ticks), {orun / cr:.3f} (run time), {os_ / max(cs, 1):.2f} (wakeups)")
        ratios["ticks"].append(ot / max(ct, 1))
        ratios["runtime"].append(orun / cr)
        ratios["wakeups"].append(os_ / max(cs, 1))
        for process in session.processes:
            process.terminate()
        for process in session.processes:
            process.wait(timeout=10)
        session.processes.clear()
except (OSError, RuntimeError, subprocess.SubprocessError, IndexError) as error:
    print(f"setup problem: {error}", file=sys.stderr)
    session.cleanup()
    sys.exit(2)
session.cleanup()

median = statistics.median(ratios["runtime"])
print(f"open / closed, medians over {rounds} rounds of {round_seconds:.0f} s: CPU {median:.3f} (run time),"
      f" {statistics.median(ratios['ticks']):.2f} (ticks), wakeups {statistics.median(ratios['wakeups']):.2f};"
      f" target CPU <= {target_ratio}")
sys.exit(0 if median <= target_ratio else 1)
PY
