"""Running the clock for the measuring scripts: each run gets a private HOME whose preferences show a
saved place at once, switch the clock check off and point the geocoder at a closed loopback port,
so nothing reaches the internet; X servers of its own; and everything stopped and removed at the
end."""
import base64, json, os, re, select, shutil, subprocess, tempfile, time

RECENT = "6F9619FF-8B86-D011-B42D-00C04FC964FF"


def _data(value):
    return {"base64": base64.b64encode(json.dumps(value, separators=(",", ":")).encode()).decode()}


def preferences_file(home_path):
    return os.path.join(home_path, ".config", "Tarnwick", "Velmora", "preferences.json")


def environment(home_path, display):
    return {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home_path,
        "XDG_CONFIG_HOME": os.path.join(home_path, ".config"),
        "XDG_RUNTIME_DIR": os.path.join(home_path, "runtime"),
        "LANG": "C.UTF-8",
        **({"DISPLAY": f":{display}", "QT_QPA_PLATFORM": "xcb", "VELMORA_REPORT_FIRST_FRAME": "1"} if display else {}),
    }


def first_frame(process, started, label):
    """Seconds from `started` to the frame the program reports on its standard error."""
    deadline = time.monotonic() + 20
    while select.select([process.stderr], [], [], max(0, deadline - time.monotonic()))[0]:
        line = process.stderr.readline()
        if not line:
            break
        match = re.search(r"first frame at ([0-9.]+)", line)
        if match:
            return float(match.group(1)) - started
    raise RuntimeError(f"{label}: no frame was painted")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class ClockSession:
    def __init__(self, prefix):
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        # What every clock run starts from; after record_first_launch it also holds what that
        # launch stored (the version whose splash was shown), so later launches are ordinary ones.
        self.first_start = {
            "savedLocations": _data([{"id": RECENT, "name": "Home", "latitude": 44.9778, "longitude": -93.265}]),
            "defaultLocation": _data({"recent": {"_0": RECENT}}),
            "checkTimeServer": False,
            "geocoderURL": "http://127.0.0.1:9/",
        }
        self.stored = dict(self.first_start)

    def home(self, animate, first_start=False):
        """A fresh HOME with the clock's preferences (without what a first launch stores, when
        `first_start`); returns its path."""
        path = tempfile.mkdtemp(dir=self.work)
        os.makedirs(os.path.join(path, "runtime"), mode=0o700)
        os.makedirs(os.path.dirname(preferences_file(path)))
        with open(preferences_file(path), "w") as out:
            values = {**(self.first_start if first_start else self.stored), "animateDigits": animate}
            json.dump({"format": "tarnwick-preferences", "version": 1, "values": values}, out)
        return path

    def start(self, arguments, env, **options):
        process = subprocess.Popen(arguments, env=env, **options)
        self.processes.append(process)
        return process

    def xvfb(self):
        """Starts an X server of its own; returns its display number."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                   None, pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        return display

    def record_first_launch(self, app, display):
        """Launches the clock once, showing the splash of a new version, and keeps what it stored."""
        first_home = self.home(False)
        process = self.start([app], environment(first_home, display), stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
        first_frame(process, time.time(), "velmora")
        time.sleep(0.5)
        stop(process)
        with open(preferences_file(first_home)) as f:
            self.stored.update(json.load(f)["values"])

    def cleanup(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.work, ignore_errors=True)
