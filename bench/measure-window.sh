#!/usr/bin/env bash
# Measures what the clock costs while it runs all night, and what it costs to start, each figure
# as a ratio to a bare Qt program measured at the same moment:
#   - CPU with rolling digits off, against bench/ReferenceWindow (a label set from a 20 Hz timer
#     when its text changes);
#   - CPU with rolling on, against the same window sliding a square in four frames at each change
#     of one of the clock's four readouts (on their civil, sidereal and Julian-date beats);
#   - wakeups a second of every program (voluntary context switches of all its threads);
#   - private memory (Private_Dirty of /proc/PID/smaps_rollup: heap, stacks, written data) and
#     PSS, against the bare window, for an ordinary start and for a first start that showed the
#     splash; RSS is shown for information only, as most of it is shared libraries' clean pages;
#   - launch to first painted frame, against the bare window;
#   - the wall time of `velmora-cli now`, against bench/ReferenceCli (QtCore printing one line).
#
# usage: bench/measure-window.sh [--programs DIR] [BUILD_DIR] [SETTLE_SECONDS] [ROUND_SECONDS] [ROUNDS]
#        (defaults: build/release, 20, 60, 3; build BUILD_DIR in Release, with the benchmarks)
#        --programs DIR measures the velmora and velmora-cli in DIR instead of BUILD_DIR/bin: an
#        installed package's (/usr/bin) or an extracted one's (dpkg-deb -x velmora_*.deb ROOT, then
#        ROOT/usr/bin); the references still come from BUILD_DIR.
#
# A wakeup costs very different amounts of CPU on different machines, and on one machine from
# minute to minute, so absolute figures mean little here: the window programs run at the same
# time, each under its own Xvfb (display chosen by Xvfb), and are read over the same seconds; the
# start-up figures alternate clock and reference launches. Each clock run has a private HOME whose
# preferences show a saved place at once, switch the clock check off and point the geocoder at a
# closed loopback port, so nothing reaches the internet; all but the first-start run also hold what
# a first launch stored (the version whose splash it showed), so they are ordinary launches. CPU is
# the threads' run time from /proc/PID/task/*/schedstat (nanoseconds), medians over the rounds.
#
# The clock sends its window's image to the X server over the socket (QT_XCB_NO_MITSHM, set in
# app/main.cpp): through shared memory every frame would have Qt's event thread wake for the
# server's answer. The references of CPU, wakeups and start-up are run the same way, so they are
# measured on the same footing. Without shared memory a window's image is the program's own memory,
# so the memory reference is the bare window as Qt runs it by default (its image in memory shared
# with the X server): the stricter yardstick; the same-footing ratio is shown beside it.
#
# Exit status: 0 when every target is met, 1 when one is missed, 2 on a setup problem.
set -euo pipefail
PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PY'
import os, re, statistics, subprocess, sys, time

from clock_session import ClockSession, environment, first_frame, stop

arguments = sys.argv[1:]
programs = None
if arguments[:1] == ["--programs"]:
    if len(arguments) < 2:
        sys.exit("measure-window: --programs needs a folder")
    programs, arguments = arguments[1], arguments[2:]
build = arguments[0] if len(arguments) > 0 else "build/release"
settle = float(arguments[1]) if len(arguments) > 1 else 20
round_seconds = float(arguments[2]) if len(arguments) > 2 else 60
rounds = int(arguments[3]) if len(arguments) > 3 else 3
# Start-up launches of each program. On a quiet shared machine single launches of either program
# vary by about a fifth either way (5th to 95th percentile 38-60 ms for the clock, 30-48 ms for
# the bare window), so over 11 launches the ratio of the medians ranged 0.98-1.44 across the
# stretches of one series of 151 alternated launches, over 31 launches 1.09-1.26.
launches = 31
cli_runs = 60  # runs of each command-line program

programs = programs or os.path.join(build, "bin")
app = os.path.join(programs, "velmora")
cli = os.path.join(programs, "velmora-cli")
reference_window = os.path.join(build, "bench", "ReferenceWindow")
reference_cli = os.path.join(build, "bench", "ReferenceCli")
for program in (app, cli, reference_window, reference_cli):
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (build BUILD_DIR with the benchmarks first)")

# A program written moments ago (a fresh build, an extracted package) has page-cache pages that
# are not yet written back, and smaps counts them as the private dirty memory of the one process
# that maps them: written out first, they are the shared clean pages they are.
os.sync()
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


def memory_mib(pid):
    """Private_Dirty, Pss and Rss of the whole process, in MiB."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        text = f.read()
    return {field: int(re.search(rf"^{field}:\s+(\d+) kB", text, re.M).group(1)) / 1024
            for field in ("Private_Dirty", "Pss", "Rss")}


def timed(command, env):
    started = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True)
    return time.perf_counter() - started


def same_footing(display):
    """A reference's environment, with the X transport the clock sets for itself."""
    return {**environment(home(False), display), "QT_XCB_NO_MITSHM": "1"}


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
            env = environment(home(False), display) if program == app else same_footing(display)
            started = time.time()
            process = session.start(arguments, env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            frames.append(first_frame(process, started, os.path.basename(program)))
            if size is None:
                size = window_size(display, process.pid)
            stop(process)

    # 3. The windows side by side.
    runs = [("clock, rolling off", [app], lambda d: environment(home(False), d)),
            ("clock, rolling on", [app], lambda d: environment(home(True), d)),
            ("clock, first start", [app], lambda d: environment(home(False, first_start=True), d)),
            ("reference", [reference_window, "--size", size], same_footing),
            ("reference, animated", [reference_window, "--size", size, "--animate"], same_footing),
            ("reference, Qt's X", [reference_window, "--size", size], lambda d: environment(home(False), d))]
    steady = []
    for label, arguments, env in runs:
        process = session.start(arguments, env(xvfb()), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        steady.append(process)
    pids = [process.pid for process in steady]
    time.sleep(settle)
    cpu = [[] for _ in runs]
    wakeups = [[] for _ in runs]
    memory = [[] for _ in runs]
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
            memory[i].append(memory_mib(pid))
except RuntimeError as error:
    cleanup()
    sys.exit(f"measure-window: {error}")
cleanup()

median = statistics.median


def mib(i, field):
    return median(m[field] for m in memory[i])


print(f"{app}: {rounds} rounds of {round_seconds:g} s after {settle:g} s, {launches} launches, {cli_runs} command runs; "
      f"reference window {size}")
for i, (label, *_rest) in enumerate(runs):
    print(f"  {label:<20} cpu {median(cpu[i]):6.3f} % of a core  {median(wakeups[i]):5.1f} wakeups/s  "
          f"private dirty {mib(i, 'Private_Dirty'):5.2f} MiB  pss {mib(i, 'Pss'):5.2f} MiB  "
          f"(rss {mib(i, 'Rss'):5.1f} MiB; cpu rounds: {', '.join(f'{c:.3f}' for c in cpu[i])})")
print(f"  first frame: clock {median(clock_frames):.3f} s, reference {median(reference_frames):.3f} s")
print(f"  velmora-cli now {median(cli_times) * 1000:.2f} ms, reference {median(reference_cli_times) * 1000:.2f} ms")

OFF, ON, FIRST, REFERENCE, ANIMATED, QT_DEFAULT = range(6)
for name, clock in (("ordinary start", OFF), ("first start", FIRST)):
    print(f"  {name}: private dirty {mib(clock, 'Private_Dirty') / mib(REFERENCE, 'Private_Dirty'):.2f}x, "
          f"pss {mib(clock, 'Pss') / mib(REFERENCE, 'Pss'):.2f}x the reference on the same footing; "
          f"pss {mib(clock, 'Pss') / mib(QT_DEFAULT, 'Pss'):.2f}x the bare window as Qt runs it")
figures = [
    ("CPU, rolling off / reference", median(cpu[OFF]) / median(cpu[REFERENCE]), 1.10, "x"),
    ("CPU, rolling on / reference animated", median(cpu[ON]) / median(cpu[ANIMATED]), 1.00, "x"),
    ("wakeups a second, rolling on", median(wakeups[ON]), 21, "/s"),
    ("private dirty / bare window", mib(OFF, "Private_Dirty") / mib(QT_DEFAULT, "Private_Dirty"), 1.6, "x"),
    ("same, after a first start", mib(FIRST, "Private_Dirty") / mib(QT_DEFAULT, "Private_Dirty"), 1.6, "x"),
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
