#!/usr/bin/env bash
# Writes app/velmora.order: the code sections of every function the clock runs from launch through
# a minute of ticking (rolling digits off, then on), for the linker to lay out together. The kernel
# maps a program's code in 64 KiB runs around each page it touches, so code the clock runs while
# it sits there stays few pages, and the settings, editor, recents and command code it does not
# run stays out of its memory. Run it again when start-up or the tick changed much; a function
# missing from the list only costs locality, never correctness.
#
# usage: bench/order-functions.sh [BUILD_DIR] [SECONDS]
#        (defaults: build/release, 60; BUILD_DIR a Release build, the names being its link-time ones)
# Needs valgrind (callgrind) and Xvfb.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PYTHONPATH="$here" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$here/../app/velmora.order" "$@" <<'PY'
import collections, glob, os, re, shutil, subprocess, sys, time

from clock_session import ClockSession, environment, stop

output = sys.argv[1]
build = sys.argv[2] if len(sys.argv) > 2 else "build/release"
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
app = os.path.abspath(os.path.join(build, "bin", "velmora"))
if not os.access(app, os.X_OK):
    sys.exit(f"no program at {app}")
for tool in ("valgrind", "callgrind_annotate", "nm", "Xvfb"):
    if not shutil.which(tool):
        sys.exit(f"order-functions: {tool} is not installed")

session = ClockSession("velmora-order-")
dumps = []
try:
    display = session.xvfb()
    session.record_first_launch(app, display)
    for animate in (False, True):
        profile = os.path.join(session.work, f"callgrind-{int(animate)}")
        process = session.start(["valgrind", "--tool=callgrind", "--demangle=no",
                                 f"--callgrind-out-file={profile}.%p", app],
                                environment(session.home(animate), display),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(seconds)
        if process.poll() is not None:
            raise RuntimeError("the clock ended under callgrind")
        stop(process)
        # The clock's own profile; children it started (a D-Bus launcher) write their own.
        dumps += glob.glob(f"{profile}.{process.pid}*")
    if not dumps:
        raise RuntimeError("callgrind wrote no profile")

    run = set()
    for dump in dumps:
        listing = subprocess.run(["callgrind_annotate", "--threshold=100", dump], capture_output=True, text=True,
                                 check=True).stdout
        for line in listing.splitlines():
            match = re.match(r"\s*[\d,]+ \(\s*[\d.]+%\)\s+\S*?:(\S+) \[(.*)\]$", line)
            if match and os.path.realpath(match.group(2)) == os.path.realpath(app):
                run.add(match.group(1))

    # Every name at an address that ran: a constructor's or destructor's variants share one body,
    # whose section carries only one of them.
    names_at = collections.defaultdict(set)
    address_of = {}
    symbols = subprocess.run(["nm", "--defined-only", app], capture_output=True, text=True, check=True).stdout
    for line in symbols.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            names_at[parts[0]].add(parts[2])
            address_of[parts[2]] = parts[0]
    sections = set()
    for name in run:
        for alias in names_at.get(address_of.get(name), {name}):
            # Clones and split-off parts are named after their function, with a suffix that
            # numbers them differently from one build to the next.
            base = re.split(r"\.(?:lto_priv|constprop|isra|part|cold)\b", alias)[0]
            # Unnamed code (an address) and the compiler's local thunks have no stable name.
            if re.match(r"[A-Za-z_]", base) and not base.startswith("0x"):
                sections.add(base)
except (RuntimeError, subprocess.CalledProcessError) as error:
    session.cleanup()
    sys.exit(f"order-functions: {error}")
session.cleanup()

with open(output, "w") as out:
    # Static initialisers all run at start.
    out.write(".text.startup*\n")
    for name in sorted(sections):
        out.write(f".text.{name}*\n")
    # The parts the compiler expected to be rare (a log line, an error path) that ran all the same.
    for name in sorted(sections):
        out.write(f".text.unlikely.{name}*\n")
    # Everything else after them: the code that runs then starts right after the call stubs, in
    # pages the program touches anyway.
    out.write(".text*\n")
print(f"{len(run)} functions ran; {len(sections)} sections written to {os.path.normpath(output)}")
PY
