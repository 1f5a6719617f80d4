# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Runs the real program for the end-to-end tests, each run in a small world of its own.

A `Session` owns one temporary folder and everything started in it, and stops all of it when it closes:

- an X server (Xvfb) on a free display, optionally with openbox as window manager;
- a private D-Bus session bus, and on request private "system" buses, one of which can carry a
  python-dbusmock logind that records the PowerOff calls (`LogindMock`), answering them at once or, with
  tests/e2e/logind_answers.py, late, never or with an error, and that emits PrepareForSleep on request;
  each mock can be stopped (SIGSTOP), let go on, or killed, and started again;
- on request a sound server whose only sink is a null sink "rec", recorded with parec (`Recorder`):
  PulseAudio, or PipeWire with its session manager (wireplumber) and its PulseAudio service
  (pipewire-pulse), both from Debian's packages;
- on request the accessibility (AT-SPI) bus of a session bus (`AccessibilityBus`);
- on request desktop parts: Xfce's panel with its notification area, a StatusNotifierItem host
  (`start_xfce_panel`), weston headless as a Wayland compositor (`start_weston`), python-dbusmock's
  notification daemon and a StatusNotifierWatcher (tests/e2e/sni_watcher.py);
- the program (`Program`): its stdout (the --trace lines) and stderr are read on threads and every line
  gets a time.monotonic() stamp; the window is driven with xdotool.

Safety: without --dry-run the program asks logind to power off over whatever bus DBUS_SYSTEM_BUS_ADDRESS
names. `Session.start_program` builds the program's environment from scratch and refuses to start it
without --dry-run unless that variable names the socket of a system bus this session started and still
runs. Even --dry-run runs get a private system bus address (a socket path that nobody serves when no bus
is given).

Faked clock: `fake_clock_env("2026-12-13 12:59:57")` starts the program's wall clock at that local time
(libfaketime, absolute start, then running at normal speed, or faster with `speed`). CLOCK_MONOTONIC stays real
(FAKETIME_DONT_FAKE_MONOTONIC=1): Qt's timers, libdbus and PulseAudio time themselves with it. At normal
speed faking it as well also gives one clock tick per second, but there is nothing to gain from it (a
sped-up clock needs it: see tools/soak-day.py). With an absolute
start nothing has to be re-read, so libfaketime's cache is left on. The program runs with TZ=UTC so the
faked local time and the clock label are the same numbers. File times stay real (NO_FAKE_STAT=1): with them
shifted, fontconfig takes every font cache for stale and scans the fonts again at each start.

Fonts: each session has a fontconfig configuration of its own (the machine's, with a cache folder in the
session first), so whatever fontconfig writes (a cache it found stale) goes there; run as root it would
otherwise rewrite the machine's /var/cache/fontconfig under every other program on it, sessions of
other tests run at the same time included.
A test that moves the clock while the program runs (a sleep as the program sees it) uses `MovableClock`,
a timestamp file read at every call.

Set VINTARO_E2E_KEEP=1 to keep the temporary folder (logs, recordings) after a run.
"""

import array
import atexit
import contextlib
import datetime
import json
import math
import os
import re
import select
import shlex
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# python3-dbusmock is a Debian package: it lives in the system interpreter's dist-packages, which an
# interpreter from elsewhere (pyenv, venv) does not see. Run the test under /usr/bin/python3 then.
try:
    import dbus
    import dbusmock  # noqa: F401  (run as "python3 -m dbusmock")
except ImportError:
    if Path("/usr/bin/python3").exists() and not os.environ.get("VINTARO_E2E_REEXEC"):
        os.environ["VINTARO_E2E_REEXEC"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

REPO = Path(__file__).resolve().parents[2]
BINARY = os.environ.get("VINTARO_BINARY") or str(REPO / "build" / "vintaro")
LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# pipewire-pulse and wireplumber, unpacked from their packages by tools/install-deps.sh test.
PIPEWIRE_ROOT = os.environ.get("VINTARO_TEST_PIPEWIRE") or "/opt/vintaro-tests/pipewire"
REAL_SYSTEM_BUS_SOCKETS = ("/run/dbus/system_bus_socket", "/var/run/dbus/system_bus_socket")

# The window title, the idle notice, the trace's property names and every control's window-relative
# rectangle (x, y, w, h), as the build wrote them from the program's own definitions.
NAMES = json.loads(Path(os.environ.get("VINTARO_NAMES") or Path(BINARY).parent / "e2e-names.json").read_text())
WINDOW_TITLE = NAMES["title"]
CONTROLS = {name: tuple(rect) for name, rect in NAMES["controls"].items()}  # clicks go to the centre
PROPERTIES = tuple(NAMES["properties"])
IDLE_NOTICE = NAMES["idleNotice"]
CLOCK_LINE = re.compile(r"^text 透明标签_系统时间 （(\d+)-(\d+)-(\d+) ※ (\d+)：(\d+)：(\d+)）$")
NOTICE_LINE = re.compile(r"^text 透明标签_提示关机 \( (\d+) \)$")
DRY_RUN_LINE = re.compile(r"^power-off requested \(dry run\) at (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})$")


# What the window shows when the program starts, for the controls whose start values the trace does not
# print; `Program.state()` applies the traced changes on top of it.
INITIAL_STATE = {
    ("text", "透明标签_提示关机"): IDLE_NOTICE,
    ("checked", "选择框_定时关机"): "1",
    ("checked", "选择框_倒时关机"): "0",
    ("checked", "选择框_正点报时"): "1",
    ("checked", "选择框_半点报时"): "1",
    **{(prop, field): value for field in ("编辑框_小时", "编辑框_分钟", "编辑框_秒钟")
       for prop, value in (("text", NAMES["fieldZero"]), ("disabled", "0"))},
}


# The machine's fontconfig configuration with the session's cache folder first: fontconfig reads a valid
# cache from any of its folders and writes to the first it may write to.
FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{cache}</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
"""

XFCONFD = "/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"
# One panel along the top of the screen holding only the notification area.
XFCE_PANEL_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
"""


class UnsafeRun(RuntimeError):
    """The program would power off over a bus this harness does not own."""


def fake_clock_env(start, speed=1):
    """Environment that starts the program's wall clock at `start` ("YYYY-MM-DD HH:MM:SS", local time).

    With `speed` above 1 the wall clock runs that many times faster than real time ("x600"). Only the wall
    clock: the program's timers stay real. libfaketime also shortens every poll, select and epoll wait by
    that factor, so the program's event loop wakes far more often than it asks to.
    """
    return {
        "LD_PRELOAD": LIBFAKETIME,
        "FAKETIME": "@" + start + (f" x{speed:g}" if speed != 1 else ""),
        "FAKETIME_DONT_RESET": "1",
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        "NO_FAKE_STAT": "1",
    }


class MovableClock:
    """The program's wall clock read from a libfaketime timestamp file, so a test can move it while the
    program runs: it starts at `start` ("YYYY-MM-DD HH:MM:SS", local time) and runs at normal speed, and
    `move(seconds)` sets it that much forward (or back) at once, as the wall clock looks to a program
    after a sleep or a clock set. CLOCK_MONOTONIC stays real, as it does over a sleep. libfaketime reads
    the file again at every call (FAKETIME_NO_CACHE), so the program sees the move at its next look.
    """

    def __init__(self, path, start):
        self.path = Path(path)
        self.start = parse_time(start)
        self._write()

    def env(self):
        return {
            "LD_PRELOAD": LIBFAKETIME,
            "FAKETIME_TIMESTAMP_FILE": str(self.path),
            "FAKETIME_NO_CACHE": "1",
            "FAKETIME_DONT_RESET": "1",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        }

    def move(self, seconds):
        self.start += datetime.timedelta(seconds=seconds)
        self._write()

    def _write(self):
        # Whole or not at all: libfaketime may read it at any moment.
        partial = self.path.with_name(self.path.name + ".new")
        partial.write_text("@" + self.start.strftime("%Y-%m-%d %H:%M:%S") + "\n")
        os.replace(partial, self.path)


def parse_time(text):
    """A naive datetime from "YYYY-MM-DD HH:MM:SS", optionally with ".mmm"."""
    fmt = "%Y-%m-%d %H:%M:%S.%f" if "." in text else "%Y-%m-%d %H:%M:%S"
    return datetime.datetime.strptime(text, fmt)


def wall_to_monotonic(wall):
    """A time.time() stamp (e.g. from the dbusmock log) on the time.monotonic() axis."""
    return wall - (time.time() - time.monotonic())


class Line:
    __slots__ = ("t", "text", "match")

    def __init__(self, t, text):
        self.t, self.text, self.match = t, text, None

    def __repr__(self):
        return f"Line({self.t:.3f}, {self.text!r})"


def _stop(proc, grace=3.0):
    """Ends a process started in its own session, and whatever it left in its process group."""
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(proc.pid, signal.SIGTERM)
        os.killpg(proc.pid, signal.SIGCONT)  # a stopped process acts on SIGTERM only once it runs again
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        pass
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(proc.pid, signal.SIGKILL)
    with contextlib.suppress(subprocess.TimeoutExpired):
        proc.wait(grace)
    for pipe in (proc.stdout, proc.stderr):
        if pipe:
            pipe.close()


def _poll(what, check, timeout, interval=0.05):
    """Calls check() until it returns something true; raises TimeoutError after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Bus:
    """A private dbus-daemon listening on a socket in the session's folder."""

    def __init__(self, kind, socket_path, address, proc):
        self.kind, self.socket_path, self.address, self.proc = kind, socket_path, address, proc

    def connect(self):
        return dbus.bus.BusConnection(self.address)


class AccessibilityBus:
    """at-spi-bus-launcher on one session bus: it owns org.a11y.Bus there and runs the accessibility bus
    (a dbus-daemon of its own, which starts the AT-SPI registry when first asked). `address` is that bus."""

    def __init__(self, session_bus, address, proc):
        self.session_bus, self.address, self.proc = session_bus, address, proc


class WithLogind:
    """A unittest mixin: one session for the class, with a private system bus carrying the logind mock."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        cls.addClassCleanup(cls.session.close)
        cls.bus = cls.session.start_bus("system")
        cls.logind = cls.session.start_logind_mock(cls.bus)


class MockLog:
    """A python-dbusmock mock whose log file records every call it receives."""

    def __init__(self, bus, name, log_path, proc):
        self.bus, self.name, self.log_path, self.proc = bus, name, log_path, proc

    def pause(self):
        """Stops the mock (SIGSTOP): it keeps its name and its connection, and the bus queues what is sent
        to it, unanswered, until `resume`."""
        self.proc.send_signal(signal.SIGSTOP)

    def resume(self):
        self.proc.send_signal(signal.SIGCONT)  # nothing once the mock was killed

    def kill(self):
        """Ends the mock at once (SIGKILL) and returns when the bus has seen its name go."""
        self.proc.kill()
        self.proc.wait(5)
        connection = self.bus.connect()
        try:
            _poll(f"{self.name} to leave the bus", lambda: not connection.name_has_owner(self.name), 5)
        finally:
            connection.close()

    def calls(self, method, since=0.0):
        """[(monotonic time, the arguments as logged)] of the `method` calls received at or after `since`."""
        calls = []
        with contextlib.suppress(FileNotFoundError):
            for row in self.log_path.read_text(encoding="utf-8").splitlines():
                if m := re.match(rf"^(\d+\.\d+) {method}(?: (.*))?$", row):
                    t = wall_to_monotonic(float(m[1]))
                    if t >= since:
                        calls.append((t, m[2] or ""))
        return calls


class LogindMock(MockLog):
    """python-dbusmock's logind template on a private system bus."""

    def power_off_calls(self, since=0.0):
        return self.calls("PowerOff", since)

    def wait_for_power_off(self, since=0.0, timeout=10.0):
        return _poll("a PowerOff call", lambda: self.power_off_calls(since), timeout)[0]

    def prepare_for_sleep(self, start):
        """Emits PrepareForSleep(start), as logind does before a sleep (True) and after the wake (False)."""
        connection = self.bus.connect()
        try:
            mock = dbus.Interface(connection.get_object("org.freedesktop.login1", "/org/freedesktop/login1"),
                                  "org.freedesktop.DBus.Mock")
            mock.EmitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b", [dbus.Boolean(start)])
        finally:
            connection.close()


class NotificationMock(MockLog):
    """python-dbusmock's notification daemon on the session bus."""

    def notify_calls(self, since=0.0):
        return self.calls("Notify", since)

    def newest_id(self):
        """The id the daemon gave the newest notification: ids count up from 1 for each Notify call that
        replaces nothing (its second argument, replaces_id, is 0)."""
        return sum(1 for _, args in self.notify_calls() if re.match(r'^"[^"]*" 0 ', args))

    def invoke_action(self, notification_id, action):
        """Sends ActionInvoked, as if the user pressed the action `action` of that notification."""
        connection = self.bus.connect()
        try:
            mock = dbus.Interface(connection.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                                  "org.freedesktop.DBus.Mock")
            mock.EmitSignal("org.freedesktop.Notifications", "ActionInvoked", "us",
                            [dbus.UInt32(notification_id), action])
        finally:
            connection.close()


class SoundServer:
    """A sound server (PulseAudio, or PipeWire with pipewire-pulse) with a null sink "rec" as its default sink;
    clients reach it through `server`, a PulseAudio protocol address."""

    def __init__(self, session, server, env, kind="pulseaudio"):
        self.session, self.server, self.env, self.kind = session, server, env, kind

    def record(self):
        """Starts recording what is played into "rec" (signed 16-bit, mono, 11025 Hz)."""
        argv = ["parec", "-d", "rec.monitor", "--format=s16le", f"--rate={Recorder.RATE}", "--channels=1",
                "--raw", "--latency-msec=20"]
        proc = self.session.spawn(f"parec-{self.kind}", argv, self.env, stdout=subprocess.PIPE)
        return Recorder(proc)

    def playing(self):
        """The names of the applications whose streams play into the server's sinks now."""
        listing = subprocess.run(["pactl", "list", "sink-inputs"], env=self.env, capture_output=True, text=True,
                                 timeout=15).stdout
        return re.findall(r'^\s*application\.name = "(.*)"$', listing, re.M)


def decibels(level):
    """A level on the 0..1 scale of full scale, in dB (full scale is 0 dB); -inf for exact silence."""
    return 20 * math.log10(level) if level > 0 else -math.inf


class Recorder:
    """Reads parec's raw samples on a thread and keeps, for each chunk, when it arrived. Levels are given on
    the scale of full scale: a sample of -32768 is -1.0."""

    RATE = 11025
    BYTES = 2  # per sample

    def __init__(self, proc):
        self.proc = proc
        self.data = bytearray()
        self.chunks = []  # (arrival, total samples after the chunk)
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = self.proc.stdout.read1(4096)
            except (OSError, ValueError):  # closed when the recording stopped
                return
            if not chunk:
                return
            now = time.monotonic()
            with self._lock:
                self.data += chunk
                self.chunks.append((now, len(self.data) // self.BYTES))

    def wait_started(self, timeout=5.0):
        _poll("the first recorded samples", lambda: self.chunks, timeout)

    def _recording(self):
        """(samples as numbers, monotonic time of sample 0), or ([], None) before the first samples.

        Sample 0 is put at the earliest time the arrivals allow (each chunk arrives after its last sample
        was recorded), so the times are late by at most the recording latency of the fastest chunk.
        """
        with self._lock:
            data, chunks = bytes(self.data), list(self.chunks)
        if not chunks:
            return [], None
        samples = array.array("h")
        samples.frombytes(data[:len(data) - len(data) % self.BYTES])
        if sys.byteorder != "little":
            samples.byteswap()
        return samples, min(arrival - end / self.RATE for arrival, end in chunks)

    def samples(self, begin, end):
        """The samples recorded from monotonic time `begin` to `end`, as numbers from -32768 to 32767."""
        data, start = self._recording()
        if start is None:
            return []
        return data[max(0, round((begin - start) * self.RATE)):max(0, round((end - start) * self.RATE))]

    def level(self, begin, end):
        """(mean, RMS) of the samples from monotonic time `begin` to `end`, on the scale of full scale; a
        mean of -1.0 is a full-scale DC offset. None when nothing was recorded then."""
        samples = self.samples(begin, end)
        if not samples:
            return None
        return sum(samples) / len(samples) / 32768, math.sqrt(sum(v * v for v in samples) / len(samples)) / 32768

    def windows(self, seconds=0.05):
        """[(monotonic time of the window's start, RMS on the scale of full scale)] over the whole recording."""
        data, start = self._recording()
        if start is None:
            return []
        size = int(self.RATE * seconds)
        result = []
        for i in range(0, len(data) - size + 1, size):
            rms = math.sqrt(sum(v * v for v in data[i:i + size]) / size) / 32768
            result.append((start + i / self.RATE, rms))
        return result


class Program:
    """The running program: timestamped output lines and the window, driven through xdotool."""

    def __init__(self, session, proc, env):
        self.session, self.proc, self.env = session, proc, env
        self.started = time.monotonic()
        self.out, self.err = [], []
        self._changed = threading.Condition()
        self._readers = [threading.Thread(target=self._read, args=(proc.stdout, self.out), daemon=True),
                         threading.Thread(target=self._read, args=(proc.stderr, self.err), daemon=True)]
        for reader in self._readers:
            reader.start()

    def _read(self, stream, lines):
        with contextlib.suppress(OSError, ValueError):  # closed when the program was stopped
            for raw in iter(stream.readline, b""):
                line = Line(time.monotonic(), raw.decode("utf-8", "replace").rstrip("\n"))
                with self._changed:
                    lines.append(line)
                    self._changed.notify_all()
        with self._changed:
            self._changed.notify_all()

    # --- output -------------------------------------------------------------------------------------
    def wait_for(self, pattern, timeout=10.0, after=0.0, stream="out"):
        """The first line matching `pattern` (regex, searched) that arrived after `after`; its .match is set."""
        regex = re.compile(pattern)
        lines = self.out if stream == "out" else self.err
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                for line in lines:
                    if line.t >= after and (m := regex.search(line.text)):
                        line.match = m
                        return line
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    tail = "\n".join(l.text for l in lines[-15:])
                    raise TimeoutError(f"no {stream} line matching {pattern!r} within {timeout} s; last lines:\n{tail}")
                self._changed.wait(min(remaining, 0.2))

    def lines(self, pattern=None, stream="out", after=0.0):
        with self._changed:
            lines = list(self.out if stream == "out" else self.err)
        regex = re.compile(pattern) if pattern else None
        return [l for l in lines if l.t >= after and (regex is None or regex.search(l.text))]

    def state(self, until=math.inf):
        """{(property, control): value} after the traced changes that arrived before `until`."""
        state = dict(INITIAL_STATE)
        for line in self.lines():
            if line.t >= until:
                break
            parts = line.text.split(" ", 2)
            if len(parts) >= 2 and parts[0] in PROPERTIES:
                state[(parts[0], parts[1])] = parts[2] if len(parts) == 3 else ""
        return state

    def clock(self, after=0.0):
        """[(arrival, datetime shown)] for every change of the clock label."""
        result = []
        for line in self.lines(after=after):
            if m := CLOCK_LINE.match(line.text):
                result.append((line.t, datetime.datetime(*map(int, m.groups()))))
        return result

    def shown_time(self, t):
        """The program's own (possibly faked) local time at monotonic time t, from the clock label.

        The label changes just after each whole second, so every change gives a lower bound of the
        offset between the two clocks; the largest one is within a few milliseconds of the truth.
        """
        epoch = datetime.datetime(1970, 1, 1)
        offsets = [(shown - epoch).total_seconds() - arrival for arrival, shown in self.clock()]
        if not offsets:
            raise AssertionError("the program has not shown the time yet")
        return epoch + datetime.timedelta(seconds=t + max(offsets))

    def when_shown(self, shown):
        """The monotonic time at which the program's clock reads `shown` (a naive datetime)."""
        return (shown - self.shown_time(0.0)).total_seconds()

    def shown_at(self, line):
        """What the clock label read when the program printed `line`: its last change printed before it.

        The order of the output, not the lines' arrival: on a busy machine a line printed late in one
        second can arrive in the next.
        """
        shown = None
        for earlier in self.lines():
            if earlier is line:
                break
            if m := CLOCK_LINE.match(earlier.text):
                shown = datetime.datetime(*map(int, m.groups()))
        else:
            raise AssertionError(f"{line!r} is not a line of this program's output")
        if shown is None:
            raise AssertionError(f"the program had not shown the time when it printed {line.text!r}")
        return shown

    # --- process ------------------------------------------------------------------------------------
    def running(self):
        return self.proc.poll() is None

    def stop(self):
        _stop(self.proc)

    def wait_exit(self, timeout=5.0):
        code = self.proc.wait(timeout)
        for reader in self._readers:
            reader.join(2)
        return code

    # --- window -------------------------------------------------------------------------------------
    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.session.x_env, check=True, capture_output=True,
                              text=True, timeout=15).stdout

    def find_window(self, timeout=10.0):
        """Waits for the visible window titled WINDOW_TITLE; returns its id."""
        def find():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(WINDOW_TITLE)}$"],
                                   env=self.session.x_env, capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        return _poll(f"a window titled {WINDOW_TITLE!r}", find, timeout, 0.1)

    def window_geometry(self):
        shell = self.xdotool("getwindowgeometry", "--shell", self.find_window())
        values = dict(row.split("=", 1) for row in shell.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def _centre(self, control):
        wx, wy, _, _ = self.window_geometry()
        x, y, w, h = CONTROLS[control]
        return str(wx + x + w // 2), str(wy + y + h // 2)

    # No --sync on mousemove: xdotool can wait forever for a motion when the pointer already is there
    # (clicking the same control twice); a short sleep lets the move arrive instead.
    def click(self, control):
        self.xdotool("mousemove", *self._centre(control), "sleep", "0.05", "click", "1")

    def type_into(self, field, text):
        """Clicks the field, selects all of it and types `text` over it."""
        self.xdotool("mousemove", *self._centre(field), "sleep", "0.05", "click", "1",
                     "key", "--clearmodifiers", "ctrl+a", "type", "--delay", "20", text)

    def set_fields(self, hours, minutes, seconds, timeout=5.0):
        """Types the three time fields and waits until the trace shows each of them (needs --trace)."""
        for field, value in (("编辑框_小时", hours), ("编辑框_分钟", minutes), ("编辑框_秒钟", seconds)):
            typed = time.monotonic()
            self.type_into(field, value)
            self.wait_for(f"^text {field} {re.escape(value)}$", timeout, after=typed)


_open_sessions = set()


@atexit.register
def _close_open_sessions():
    for session in list(_open_sessions):
        session.close()


def _exit_on_sigterm():
    """A terminated test still stops what it started (unittest would take SystemExit for a test's error)."""
    def terminate(*_):
        _close_open_sessions()
        os._exit(128 + signal.SIGTERM)

    if threading.current_thread() is threading.main_thread() and signal.getsignal(signal.SIGTERM) == signal.SIG_DFL:
        signal.signal(signal.SIGTERM, terminate)


class Session:
    """Owns a temporary folder and every process started for one group of tests."""

    def __init__(self, window_manager=False):
        _exit_on_sigterm()
        self.dir = Path(tempfile.mkdtemp(prefix="vintaro-e2e-"))
        self._stack = contextlib.ExitStack()
        self._stack.callback(self._remove_dir)
        _open_sessions.add(self)
        self._stack.callback(_open_sessions.discard, self)
        self._system_buses = []
        try:
            (self.dir / "home").mkdir()
            self.runtime_dir = self.dir / "runtime"
            self.runtime_dir.mkdir(mode=0o700)
            # libpulse must never start a sound server of its own for a client.
            self.pulse_client_conf = self.dir / "pulse-client.conf"
            self.pulse_client_conf.write_text("autospawn = no\n")
            self.fontconfig_file = self.dir / "fonts.conf"
            self.fontconfig_file.write_text(FONTCONFIG.format(cache=self.dir / "fontconfig-cache"))
            self.display = self._start_x()
            self.x_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
                          "HOME": str(self.dir / "home"), "FONTCONFIG_FILE": str(self.fontconfig_file)}
            if window_manager:
                self._start_window_manager()
            self.session_bus = self.start_bus("session")
        except BaseException:
            self.close()
            raise

    # --- lifetime -----------------------------------------------------------------------------------
    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self._stack.close()

    def _remove_dir(self):
        if os.environ.get("VINTARO_E2E_KEEP"):
            print(f"kept {self.dir}", file=sys.stderr)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def session_mock(self, session_bus, name, path, methods):
        """A python-dbusmock object `name` at `path` on `session_bus` (interface `name` too), with `methods`:
        [(method, in signature, out signature, python code)]. Its calls are logged (MockLog)."""
        log_path = self.dir / f"{name}-{time.monotonic_ns()}.calls"
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "DBUS_SESSION_BUS_ADDRESS": session_bus.address}
        proc = self.spawn(f"mock-{name}", [sys.executable, "-m", "dbusmock", "--session", "--logfile", str(log_path),
                                           name, path, name], env)
        connection = session_bus.connect()
        try:
            _poll(f"the {name} mock", lambda: connection.name_has_owner(name), 15)
            mock = dbus.Interface(connection.get_object(name, path), "org.freedesktop.DBus.Mock")
            for method, in_signature, out_signature, code in methods:
                mock.AddMethod("", method, in_signature, out_signature, code)
        finally:
            connection.close()
        return MockLog(session_bus, name, log_path, proc)

    def mpris_player(self, session_bus, name, properties):
        """A python-dbusmock media player, org.mpris.MediaPlayer2.`name` on `session_bus`, as MPRIS has it:
        the Player interface with `properties` (PlaybackStatus, Volume, CanControl: whichever are given)
        and a Pause method that turns PlaybackStatus to "Paused", with PropertiesChanged. Its property
        writes ("Set", the property and the value) and its Pause calls are logged (MockLog.calls)."""
        bus_name = "org.mpris.MediaPlayer2." + name
        path, player = "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Player"
        log_path = self.dir / f"mpris-{name}-{time.monotonic_ns()}.calls"
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "DBUS_SESSION_BUS_ADDRESS": session_bus.address}
        proc = self.spawn(f"mpris-{name}", [sys.executable, "-m", "dbusmock", "--session", "--logfile", str(log_path),
                                            bus_name, path, "org.mpris.MediaPlayer2"], env)
        connection = session_bus.connect()
        try:
            _poll(f"the {bus_name} mock", lambda: connection.name_has_owner(bus_name), 15)
            mock = dbus.Interface(connection.get_object(bus_name, path), "org.freedesktop.DBus.Mock")
            mock.AddProperties("", dbus.Dictionary({"Identity": name, "CanQuit": False, "CanRaise": False},
                                                   signature="sv"))
            mock.AddProperties(player, dbus.Dictionary(properties, signature="sv"))
            mock.AddMethod(player, "Pause", "", "",
                           f"self.UpdateProperties('{player}', {{'PlaybackStatus': 'Paused'}})")
        finally:
            connection.close()
        return MockLog(session_bus, bus_name, log_path, proc)

    def spawn(self, name, argv, env, stdout=None, stderr=None, **kwargs):
        """Starts a process in its own session; it is stopped (with its process group) when the session closes."""
        log = open(self.dir / f"{name}.log", "ab")
        self._stack.callback(log.close)
        proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=stdout or log, stderr=stderr or log,
                                start_new_session=True, **kwargs)
        self._stack.callback(_stop, proc)
        return proc

    # --- X ------------------------------------------------------------------------------------------
    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home")}
            proc = self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                                       "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 15
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline or proc.poll() is not None:
                    raise RuntimeError(f"Xvfb did not start; see {self.dir / 'xvfb.log'}")
                readable, _, _ = select.select([read_end], [], [], 0.2)
                if readable:
                    more = os.read(read_end, 16)
                    if not more:
                        raise RuntimeError(f"Xvfb did not report its display; see {self.dir / 'xvfb.log'}")
                    number += more
            return ":" + number.decode().strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_window_manager(self):
        """Starts openbox and returns once it handles events.

        openbox announces itself (_NET_SUPPORTING_WM_CHECK) early and then still loads its theme and fonts;
        a window mapped meanwhile can have its MapRequest read into openbox's own event queue, which its
        main loop does not look at, and it stays unmanaged and invisible until some later event reaches
        openbox. The --startup command runs when openbox is about to enter that loop.
        """
        ready = self.dir / "openbox-ready"
        self.spawn("openbox", ["openbox", "--sm-disable", "--startup", f"touch {shlex.quote(str(ready))}"], self.x_env)
        _poll("openbox to finish starting", ready.exists, 10)

    # --- D-Bus --------------------------------------------------------------------------------------
    def start_bus(self, kind):
        """Starts a dbus-daemon of type "system" or "session" on a socket in the session's folder.

        The configuration names no service folders, so nothing can be activated on it.
        """
        number = len(list(self.dir.glob("*-bus-*.conf")))
        socket_path = self.dir / f"{kind}-bus-{number}.socket"
        config = self.dir / f"{kind}-bus-{number}.conf"
        config.write_text(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <listen>unix:path={socket_path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
""")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home")}
        proc = self.spawn(f"{kind}-bus-{number}", ["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile",
                                                   "--print-address=1"], env, stdout=subprocess.PIPE)
        address = proc.stdout.readline().decode().strip()
        if not address.startswith(f"unix:path={socket_path}"):
            raise RuntimeError(f"dbus-daemon gave address {address!r}; see {self.dir}/{kind}-bus-{number}.log")
        bus = Bus(kind, socket_path, address, proc)
        if kind == "system":
            self._system_buses.append(bus)
        return bus

    def start_logind_mock(self, bus, power_off=None):
        """Puts python-dbusmock's logind template on `bus` (a system bus of this session).

        With `power_off`, the parameters of tests/e2e/logind_answers.py (e.g. {"answer": "never"} or
        {"delay": 30}), its PowerOff answers as they say instead of at once.
        """
        if power_off is None:
            return self._start_mock(LogindMock, "logind", bus, "org.freedesktop.login1")
        return self._start_mock(LogindMock, str(Path(__file__).with_name("logind_answers.py")), bus,
                                "org.freedesktop.login1", power_off)

    def start_notification_mock(self):
        """Puts python-dbusmock's notification daemon on the session bus (again, after `kill`: a new
        daemon with a log of its own)."""
        return self._start_mock(NotificationMock, "notification_daemon", self.session_bus,
                                "org.freedesktop.Notifications")

    def start_status_notifier_watcher_mock(self, bus):
        """Puts a StatusNotifierWatcher with a host (tests/e2e/sni_watcher.py) on the session bus `bus`."""
        return self._start_mock(MockLog, str(Path(__file__).with_name("sni_watcher.py")), bus,
                                "org.kde.StatusNotifierWatcher")

    def _start_mock(self, kind, template, bus, name, parameters=None):
        """Starts a python-dbusmock `template` (a name, or the path of a template file) on `bus` and waits
        until it owns `name`."""
        stem = Path(template).stem
        number = len(list(self.dir.glob(f"{stem}-*.calls")))
        log_path = self.dir / f"{stem}-{number}.calls"
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "DBUS_SESSION_BUS_ADDRESS": (bus if bus.kind == "session" else self.session_bus).address}
        if bus.kind == "system":
            env["DBUS_SYSTEM_BUS_ADDRESS"] = bus.address
        argv = [sys.executable, "-m", "dbusmock", f"--{bus.kind}", "--template", template, "--logfile", str(log_path)]
        if parameters is not None:
            argv += ["--parameters", json.dumps(parameters)]
        proc = self.spawn(f"{stem}-mock-{number}", argv, env)
        connection = bus.connect()
        try:
            def ready():
                if proc.poll() is not None:
                    raise RuntimeError(f"the {stem} mock ended; see {self.dir / f'{stem}-mock-{number}.log'}")
                return connection.name_has_owner(name)
            _poll(f"the {stem} mock on the private {bus.kind} bus", ready, 15)
        finally:
            connection.close()
        return kind(bus, name, log_path, proc)

    def start_accessibility_bus(self, session_bus):
        """Starts the AT-SPI bus launcher on `session_bus` (one this session started) and waits for its bus.

        Qt's bridge asks the session bus for org.a11y.Bus when the program starts, and follows it if it
        appears later; it then connects to the address GetAddress gives. The launcher gets no DISPLAY, so
        it does not publish that address on the X root window as well, where every program on the screen
        would find it whatever its session bus. Each launcher has a runtime folder of its own for the
        accessibility bus's socket.
        """
        number = len(list(self.dir.glob("a11y-*")))
        runtime = self.dir / f"a11y-{number}"
        runtime.mkdir(mode=0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "XDG_RUNTIME_DIR": str(runtime), "DBUS_SESSION_BUS_ADDRESS": session_bus.address,
               "GSETTINGS_BACKEND": "memory"}
        proc = self.spawn(f"a11y-bus-{number}", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        connection = session_bus.connect()
        try:
            def ready():
                if proc.poll() is not None:
                    raise RuntimeError(f"at-spi-bus-launcher ended; see {self.dir / f'a11y-bus-{number}.log'}")
                return connection.name_has_owner("org.a11y.Bus")
            _poll("org.a11y.Bus on the session bus", ready, 15)
            launcher = dbus.Interface(connection.get_object("org.a11y.Bus", "/org/a11y/bus"), "org.a11y.Bus")
            address = str(launcher.GetAddress())
        finally:
            connection.close()
        return AccessibilityBus(session_bus, address, proc)

    # --- desktops -----------------------------------------------------------------------------------
    def start_xfce_panel(self, session_bus):
        """Starts Xfce's panel on this session's X screen and `session_bus`, with one plugin: its
        notification area (systray), which hosts XEmbed icons and StatusNotifierItems; it owns
        org.kde.StatusNotifierWatcher on that bus. Returns once the watcher says a host is there.

        The panel reads its layout from xfconfd, started here on the same bus from a settings file of
        its own (a panel with no settings would ask what to do in a dialog).
        """
        config = self.dir / "xfce-config"
        channel = config / "xfce4" / "xfconf" / "xfce-perchannel-xml"
        channel.mkdir(parents=True)
        (channel / "xfce4-panel.xml").write_text(XFCE_PANEL_SETTINGS)
        env = {**self.x_env, "DBUS_SESSION_BUS_ADDRESS": session_bus.address, "XDG_CONFIG_HOME": str(config),
               "XDG_RUNTIME_DIR": str(self.runtime_dir), "GSETTINGS_BACKEND": "memory", "NO_AT_BRIDGE": "1"}
        xfconfd = self.spawn("xfconfd", [XFCONFD], env)
        connection = session_bus.connect()
        try:
            _poll("xfconfd", lambda: xfconfd.poll() is None and connection.name_has_owner("org.xfce.Xfconf"), 15)
            panel = self.spawn("xfce4-panel", ["xfce4-panel", "--disable-wm-check"], env)

            def host():
                if panel.poll() is not None:
                    raise RuntimeError(f"xfce4-panel ended; see {self.dir / 'xfce4-panel.log'}")
                if not connection.name_has_owner("org.kde.StatusNotifierWatcher"):
                    return False
                watcher = connection.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
                return watcher.Get("org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered",
                                   dbus_interface="org.freedesktop.DBus.Properties")
            _poll("the panel's StatusNotifierItem host", host, 20)
        finally:
            connection.close()
        return panel

    def start_weston(self):
        """Starts weston 10 headless (no screen, no input) with its desktop shell, which has no
        notification area; returns the WAYLAND_DISPLAY name, a socket in the session's runtime folder.
        Its debug protocol is on, for `weston_windows`."""
        name = "wayland-vintaro"
        socket_path = self.runtime_dir / name
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "XDG_RUNTIME_DIR": str(self.runtime_dir), "FONTCONFIG_FILE": str(self.fontconfig_file)}
        proc = self.spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={name}", "--idle-time=0",
                                     "--width=1280", "--height=800", "--no-config", "--debug"], env)

        def ready():
            if proc.poll() is not None:
                raise RuntimeError(f"weston ended; see {self.dir / 'weston.log'}")
            return socket_path.exists()
        _poll("weston's socket", ready, 15)
        return name

    def weston_windows(self, wayland_display):
        """[(pid, app id)] of the windows weston shows, from its own scene graph (weston-debug
        scene-graph): a window minimised there is in none of the layers it draws, and not listed."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": str(self.runtime_dir),
               "WAYLAND_DISPLAY": wayland_display}
        dump = subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True, text=True, timeout=10,
                              check=True).stdout
        return [(int(m[1]), m[2]) for m in re.finditer(r"role xdg_toplevel, PID (\d+), .* of (\S+), 0x", dump)]

    # --- sound --------------------------------------------------------------------------------------
    def start_sound(self, kind="pulseaudio"):
        """Starts a sound server whose only sink is a null sink "rec", reachable only through its socket in
        a runtime folder of its own, and on this session's bus: PulseAudio (`kind` "pulseaudio") or
        PipeWire (`kind` "pipewire", see `_start_pipewire`)."""
        if kind == "pipewire":
            return self._start_pipewire()
        return self._start_pulseaudio()

    def _start_pulseaudio(self):
        """PulseAudio with a null sink "rec" and nothing else.

        As root PulseAudio warns that it is not meant to run so but works, given a runtime and state
        folder of its own; without DISPLAY and with a private session bus it touches nothing outside.
        """
        pulse_dir = self.dir / "pulse"
        pulse_dir.mkdir(mode=0o700)
        native = pulse_dir / "native"
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "XDG_RUNTIME_DIR": str(pulse_dir), "PULSE_RUNTIME_PATH": str(pulse_dir),
               "PULSE_STATE_PATH": str(pulse_dir / "state"), "DBUS_SESSION_BUS_ADDRESS": self.session_bus.address}
        proc = self.spawn("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                         "--system=false", "--use-pid-file=no", "--log-target=stderr",
                                         "-L", "module-null-sink sink_name=rec",
                                         "-L", f"module-native-protocol-unix auth-anonymous=1 socket={native}"], env)
        client_env = {"PATH": env["PATH"], "HOME": env["HOME"], "PULSE_SERVER": f"unix:{native}",
                      "PULSE_CLIENTCONFIG": str(self.pulse_client_conf)}

        def ready():
            if proc.poll() is not None:
                raise RuntimeError(f"pulseaudio ended; see {self.dir / 'pulseaudio.log'}")
            return subprocess.run(["pactl", "info"], env=client_env, capture_output=True).returncode == 0
        _poll("pulseaudio", ready, 15, 0.1)
        return SoundServer(self, client_env["PULSE_SERVER"], client_env)

    def _start_pipewire(self):
        """PipeWire as a desktop runs it: the daemon, wireplumber and pipewire-pulse with their packages'
        configurations, on this session's bus and in a runtime folder of their own, then a null sink "rec"
        loaded through pipewire-pulse, which wireplumber makes the default sink.

        pipewire-pulse and wireplumber come unpacked from their packages (tools/install-deps.sh test puts
        them in PIPEWIRE_ROOT; installed, they would take the place of PulseAudio at every user's login).
        wireplumber watches no devices here (ALSA, Bluetooth, cameras: the drop-in below), so nothing of
        the machine's hardware is opened; the system bus it and PipeWire would ask (rtkit, BlueZ) is a
        socket nobody serves. Their settings and state go to the session's folder.
        """
        root = Path(PIPEWIRE_ROOT)
        if not (root / "usr" / "bin" / "wireplumber").exists() or not shutil.which("pipewire"):
            raise RuntimeError(f"PipeWire for the tests is missing in {root} (tools/install-deps.sh test)")
        runtime = self.dir / "pipewire"
        runtime.mkdir(mode=0o700)
        config = self.dir / "pipewire-config"
        # wireplumber's configuration as packaged, and one file more in each part that would watch devices.
        wireplumber_config = config / "wireplumber"
        shutil.copytree(root / "usr" / "share" / "wireplumber", wireplumber_config, ignore=shutil.ignore_patterns("scripts"))
        (wireplumber_config / "main.lua.d" / "51-no-devices.lua").write_text(
            "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n")
        (wireplumber_config / "bluetooth.lua.d" / "51-no-devices.lua").write_text("bluez_monitor.enabled = false\n")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.dir / "home"),
               "XDG_RUNTIME_DIR": str(runtime), "XDG_CONFIG_HOME": str(config),
               "XDG_STATE_HOME": str(self.dir / "home" / "state"),
               "DBUS_SESSION_BUS_ADDRESS": self.session_bus.address,
               "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={self.dir / 'no-system-bus'}",
               "WIREPLUMBER_CONFIG_DIR": str(wireplumber_config),
               "WIREPLUMBER_DATA_DIR": str(root / "usr" / "share" / "wireplumber")}
        daemon = self.spawn("pipewire", ["pipewire"], env)
        _poll("PipeWire's socket", lambda: daemon.poll() is None and (runtime / "pipewire-0").exists(), 15)
        session_manager = self.spawn("wireplumber", [str(root / "usr" / "bin" / "wireplumber")], env)
        pulse = self.spawn("pipewire-pulse", ["pipewire", "-c", str(root / "usr" / "share" / "pipewire" /
                                                                     "pipewire-pulse.conf")], env)
        native = runtime / "pulse" / "native"
        client_env = {"PATH": env["PATH"], "HOME": env["HOME"], "PULSE_SERVER": f"unix:{native}",
                      "PULSE_CLIENTCONFIG": str(self.pulse_client_conf)}

        def ready():
            for name, proc in (("pipewire", daemon), ("wireplumber", session_manager), ("pipewire-pulse", pulse)):
                if proc.poll() is not None:
                    raise RuntimeError(f"{name} ended; see {self.dir / (name + '.log')}")
            return subprocess.run(["pactl", "info"], env=client_env, capture_output=True).returncode == 0
        _poll("pipewire-pulse", ready, 15, 0.1)
        subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=rec"], env=client_env, check=True,
                       capture_output=True, timeout=10)

        def default_sink():
            info = subprocess.run(["pactl", "info"], env=client_env, capture_output=True, text=True).stdout
            return re.search(r"^Default Sink: rec$", info, re.M)
        _poll("wireplumber to make rec the default sink", default_sink, 15, 0.1)
        return SoundServer(self, client_env["PULSE_SERVER"], client_env, "pipewire")

    # --- the program --------------------------------------------------------------------------------
    def start_program(self, *args, system_bus=None, session_bus=None, sound=None, env=None, wait_window=True,
                      home=None, binary=BINARY):
        """Starts the program with `args`; `env` adds to (or, with None values, removes from) its environment.

        What the program keeps between starts (settings, the active run, the voice folder) lives under
        `home`, a folder name in the session: a fresh one per start unless a test names one to share.

        Without --dry-run, `system_bus` must be a system bus this session started. The program is alone
        on a session bus of its own unless `session_bus` is given: one instance runs per session bus, and
        a second start there hands its request over and ends. `binary` is the program's file (a copy
        of it installed elsewhere, say).
        """
        session_bus = session_bus or self.start_bus("session")
        number = len(list(self.dir.glob("program-*.log")))
        kept = self.dir / (home or f"kept-{number}")
        child_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.dir / "home"),
            "LANG": "C.UTF-8",
            "TZ": "UTC",
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": str(self.runtime_dir),
            "XDG_CONFIG_HOME": str(kept / "config"),
            "XDG_STATE_HOME": str(kept / "state"),
            "XDG_DATA_HOME": str(kept / "data"),
            "XDG_CACHE_HOME": str(self.dir / "home" / ".cache"),
            "DBUS_SESSION_BUS_ADDRESS": session_bus.address,
            "DBUS_SYSTEM_BUS_ADDRESS": system_bus.address if system_bus else f"unix:path={self.dir / 'no-system-bus'}",
            "PULSE_SERVER": sound.server if sound else f"unix:{self.dir / 'no-sound-server'}",
            "PULSE_CLIENTCONFIG": str(self.pulse_client_conf),
            "FONTCONFIG_FILE": str(self.fontconfig_file),
        }
        for key, value in (env or {}).items():
            if value is None:
                child_env.pop(key, None)
            else:
                child_env[key] = value
        argv = [str(binary), *args]
        self._check_power_off_goes_to_own_bus(argv, child_env)
        proc = self.spawn(f"program-{number}", argv, child_env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        program = Program(self, proc, child_env)
        if wait_window:
            try:
                program.find_window()
            except TimeoutError:
                # Not left running: its window could still appear later and be taken for a later program's.
                program.stop()
                raise
        return program

    def _check_power_off_goes_to_own_bus(self, argv, env):
        if "--dry-run" in argv[1:]:
            return
        address = env.get("DBUS_SYSTEM_BUS_ADDRESS", "")
        m = re.fullmatch(r"unix:path=([^,;]+)(,guid=[0-9a-f]+)?", address)
        if not m:
            raise UnsafeRun(f"refusing to run without --dry-run: DBUS_SYSTEM_BUS_ADDRESS={address!r} is not a private bus")
        path = os.path.realpath(m[1])
        own = {os.path.realpath(bus.socket_path): bus for bus in self._system_buses}
        if path in map(os.path.realpath, REAL_SYSTEM_BUS_SOCKETS) or path not in own:
            raise UnsafeRun(f"refusing to run without --dry-run: {path} is not a system bus this harness started")
        if own[path].proc.poll() is not None or not stat.S_ISSOCK(os.stat(path).st_mode):
            raise UnsafeRun(f"refusing to run without --dry-run: the private system bus at {path} is not running")
        # Someone must answer on it: the socket accepts connections.
        with socket.socket(socket.AF_UNIX) as probe:
            probe.connect(path)
