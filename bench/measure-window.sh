#!/usr/bin/env bash
# Measures what the clock costs while it runs all night, and what it costs to start, each figure
# as a ratio to a bare Qt program measured at the same moment:
#   - CPU with rolling digits off, against bench/ReferenceWindow (a label set from a 20 Hz timer);
#   - CPU with rolling on, against the same window sliding a square in four frames at each change
#     of one of the clock's four readouts (on their civil, sidereal and Julian-date beats);
#   - wakeups a second of every program (voluntary context switches of all its threads);
#   - resident memory, against the bare window;
#   - launch to first painted frame, against the bare window;
#   - the wall time of `velmora-cli now`, against bench/ReferenceCli (QtCore printing one line).
#
# usage: bench/measure-window.sh [BUILD_DIR] [SETTLE_SECONDS] [ROUND_SECONDS] [ROUNDS]
#        (defaults: build/release, 20, 60, 3; build BUILD_DIR in Release, with the benchmarks)
#
# A wakeup costs very different amounts of CPU on different machines, and on one machine from
# minute to minute, so absolute figures mean little here: the four window programs run at the same
# time, each under its own Xvfb (display chosen by Xvfb), and are read over the same seconds; the
# start-up figures alternate clock and reference launches. Each clock run has a private HOME whose
# preferences show a saved place at once, switch the clock check off and point the geocoder at a
# closed loopback port, so nothing reaches the internet; they also hold what a first launch stored
# (the version whose splash it showed), so every measured launch is an ordinary one. CPU is the threads' run time from
# /proc/PID/task/*/schedstat (nanoseconds), medians over the rounds.
#
# Exit status: 0 when every target is met, 1 when one is missed, 2 on a setup problem.
set -euo pipefail
PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PY'
import os, re, statistics, subprocess, sys, time

from clock_session import ClockSession, environment, first_frame, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
settle = float(sys.argv[2]) if len(sys.argv) > 2 else 20
round_seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 3
launches = 11  # start-up launches of each program
cli_runs = 60  # runs of each command-line program

app = os.path.join(build, "bin", "velmora")
cli = os.path.join(build, "bin", "velmora-cli")
reference_window = os.path.join(build, "bench", "ReferenceWindow")
reference_cli = os.path.join(build, "bench", "ReferenceCli")
for program in (app, cli, reference_window, reference_cli):
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (build BUILD_DIR with the benchmarks first)")

session = ClockSession("velmora-measure-")
home, xvfb, cleanup = session.home, session.xvfb, session.cleanup


def window_size(display, pid):
    try:
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                                 text=True, env={**os.environ, "DISPLAY": f":{display}"}, timeout=10).stdout.split()
        for window in windows:
            shape = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True,
                                   env={**os.environ, "DISPLAY": f":{display}"}, timeout=10).stdout
            match = re.search(r"Geometry: (\d+x\d+)", shape)
            if match:
                return match.group(1)
    except (OSError, subprocess.TimeoutExpired):
        pass
    return "640x270"


def threads(pid):
    return [os.path.join(f"/proc/{pid}/task", t) for t in os.listdir(f"/proc/{pid}/task")]


def sample(pid):
    """(run time in ns, voluntary switches) summed over the threads alive now, by thread."""
    result = {}
    for task in threads(pid):
        try:
            with open(os.path.join(task, "schedstat")) as f:
                runtime = int(f.read().split()[0])
            with open(os.path.join(task, "status")) as f:
                switches = int(re.search(r"^voluntary_ctxt_switches:\s+(\d+)", f.read(), re.M).group(1))
            result[task] = (runtime, switches)
        except (OSError, AttributeError):
            continue  # the thread ended meanwhile
    return result


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"^VmRSS:\s+(\d+)", f.read(), re.M).group(1))


def timed(command, env):
    started = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True)
    return time.perf_counter() - started


try:
    # 1. velmora-cli now against a bare QtCore program, alternating.
    cli_env = environment(home(False), None)
    cli_times, reference_cli_times = [], []
    for _ in range(cli_runs):
        reference_cli_times.append(timed([reference_cli], cli_env))
        cli_times.append(timed([cli, "now", "--longitude", "-93.265"], cli_env))

    # 2. Launch to first frame, alternating clock and bare window on one X server, after a first
    # launch that shows the splash of a new version and records it.
    display = xvfb()
    session.record_first_launch(app, display)
    clock_frames, reference_frames = [], []
    size = None
    for _ in range(launches):
        for program, frames in ((app, clock_frames), (reference_window, reference_frames)):
            arguments = [program] + ([] if program == app else ["--size", size])
            started = time.time()
            process = session.start(arguments, environment(home(False), display), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE, text=True)
            frames.append(first_frame(process, started, os.path.basename(program)))
            if size is None:
                size = window_size(display, process.pid)
            stop(process)

    # 3. The four windows side by side.
    runs = [("clock, rolling off", app, [], False), ("clock, rolling on", app, [], True),
            ("reference", reference_window, ["--size", size], False),
            ("reference, animated", reference_window, ["--size", size, "--animate"], False)]
    steady = []
    for label, program, arguments, animate in runs:
        process = session.start([program] + arguments, environment(home(animate), xvfb()),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        steady.append(process)
    pids = [process.pid for process in steady]
    time.sleep(settle)
    cpu = [[] for _ in runs]
    wakeups = [[] for _ in runs]
    rss = [[] for _ in runs]
    for _ in range(rounds):
        before = [sample(pid) for pid in pids]
        began = time.monotonic()
        time.sleep(round_seconds)
        after = [sample(pid) for pid in pids]
        seconds = time.monotonic() - began
        for i, pid in enumerate(pids):
            if steady[i].poll() is not None:
                raise RuntimeError(f"{runs[i][0]} ended early")
            runtime = sum(a[0] - before[i].get(t, (0, 0))[0] for t, a in after[i].items())
            switches = sum(a[1] - before[i].get(t, (0, 0))[1] for t, a in after[i].items())
            cpu[i].append(runtime / 1e9 / seconds * 100)
            wakeups[i].append(switches / seconds)
            rss[i].append(resident_kib(pid) / 1024)
except RuntimeError as error:
    cleanup()
    sys.exit(f"measure-window: {error}")
cleanup()

median = statistics.median
print(f"{rounds} rounds of {round_seconds:g} s after {settle:g} s, {launches} launches, {cli_runs} command runs; "
      f"reference window {size}")
for i, (label, *_rest) in enumerate(runs):
    print(f"  {label:<20} cpu {median(cpu[i]):6.3f} % of a core   {median(wakeups[i]):5.1f} wakeups/s   "
          f"rss {median(rss[i]):5.1f} MiB   (rounds: {', '.join(f'{c:.3f}' for c in cpu[i])})")
print(f"  first frame: clock {median(clock_frames):.3f} s, reference {median(reference_frames):.3f} s")
print(f"  velmora-cli now {median(cli_times) * 1000:.2f} ms, reference {median(reference_cli_times) * 1000:.2f} ms")

OFF, ON, REFERENCE, ANIMATED = range(4)
figures = [
    ("CPU, rolling off / reference", median(cpu[OFF]) / median(cpu[REFERENCE]), 1.10, "x"),
    ("CPU, rolling on / reference animated", median(cpu[ON]) / median(cpu[ANIMATED]), 1.00, "x"),
    ("wakeups a second, rolling on", median(wakeups[ON]), 21, "/s"),
    ("resident memory / reference", median(rss[OFF]) / median(rss[REFERENCE]), 1.15, "x"),
    ("first frame / reference", median(clock_frames) / median(reference_frames), 1.3, "x"),
    ("velmora-cli now / reference", median(cli_times) / median(reference_cli_times), 1.3, "x"),
]
missed = 0
for name, value, target, unit in figures:
    met = value <= target
    missed += not met
    print(f"{name:<40} {value:6.2f}{unit:<3} target <= {target:g}{unit:<3} {'met' if met else 'MISSED'}")
sys.exit(1 if missed else 0)
PY
