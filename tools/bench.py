#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Measures build/vintaro against the floor: a bare Qt 6 window (tools/bench/bare.cpp), built on demand.

    tools/bench.py [--rounds 15] [--idle 20] [--hidden 60]
    tools/bench.py --starts 60     # the start alone: exec to map and to first paint
    tools/bench.py --waiting 60    # wakeups per minute while a run waits for each condition

Each round starts this program (always with --dry-run; VINTARO_BINARY overrides the path) and the bare
window one after the other, the order alternating between rounds, on one private Xvfb without window
manager, accessibility or session bus. Both run under libfaketime with a wall clock that reaches the full
hour after the first idle window, so this program announces the time then, into a private PulseAudio
server whose only sink is a null sink. libfaketime runs with NO_FAKE_STAT: faked file times make
fontconfig take its caches for stale and rescan the fonts at every start (~400 ms). Measured for each run:

- time to window: from exec to the MapNotify of the process's top-level window (found by _NET_WM_PID), and
  to its first paint (the first Damage in the window that is not the server moving it); both come from X
  events read as they arrive, selected before the program starts;
- private memory 3 s after start and 10 s after the hour: Private_Dirty of /proc/PID/smaps, plus the
  dirty pages of the window images the process shares with the X server (MIT-SHM segments, mapped as
  /memfd:xorg or /SYSV…). Those are the process's own memory as much as its heap: with MIT-SHM (Qt's
  default, the floor) the ~450 KB window image is such a segment, without it (this program) the same
  image sits in private memory. Private_Clean is left out: it counts the clean pages of the shared
  libraries that no other process maps at that moment, so it jumps by ~19 MB with whatever else runs Qt
  on the machine. Both binaries are written back to disk first: the pages of a freshly linked binary
  still waiting for write-back count as dirty in every mapping of it (~400 KB of this program's own
  binary, pictures and clips embedded, right after a build);
- idle wakeups (voluntary context switches per second, summed over all threads and per thread name) and
  CPU (per thread run time from /proc/PID/task/*/schedstat, in ns: utime+stime come in 10 ms ticks, too
  coarse for an idle program) over two idle windows: before the hour, and from 10 s after it (the
  announcement lasts about 5 s);
- the same, hidden: after the second idle window each program gets Esc in its window (this program
  minimises itself on Esc; the bare window does the same, as a window with a minimise key would) and the
  window is unmapped, as a window manager iconifies it (the bench runs none). Then one idle window of
  `--hidden` seconds, with the chime boxes ticked (their default) and no run. Wakeups here are counted
  per minute, over voluntary and involuntary switches: at a handful per minute one preemption matters.
  The table also gives the wakeups per minute over all rounds' hidden windows together (this program's
  15 minutes at the defaults), which resolves a rate far below one per window.

With --waiting, nothing else is measured: for each kind of condition run (the user away, the media
stopped, the CPU quiet, the network quiet) and, for comparison, a run that waits for a process to end,
this program is started minimised with that run and the defaults the settings dialog starts with (idle
10 minutes, media 30 s, CPU 10% for 5 minutes, network 50K for 5 minutes), on a session bus of its own
(no media player on it), and its wakeups (voluntary and involuntary switches) counted over `--waiting`
seconds after it settled, `--rounds` times. Every active run keeps the once-a-second grid (the clock,
the notice), so the process-exit run is the floor; what each kind adds above it is its readings: /proc
read at the condition's pace, the X server asked for its idle time when the period could first be full,
the media players only when they change.

The floor keeps Qt's defaults; this program turns MIT-SHM off (one wakeup per repaint instead of three), so
its idle wakeups can be below the floor's.

Prints a markdown table of medians and of the median per-round ratio (this program / bare Qt). The machine
is shared: compare medians and ratios, not single runs.
"""
import argparse, collections, contextlib, datetime, os, select, shutil, signal, statistics, subprocess, sys
import tempfile, time

try:  # python3-xlib is a Debian package: only the system interpreter sees it
    from Xlib import X, error as xerror, display as xdisplay
    from Xlib.ext import damage
except ImportError:
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.environ.get("VINTARO_BINARY") or os.path.join(ROOT, "build", "vintaro")
BARE_SOURCE = os.path.join(ROOT, "tools", "bench", "bare.cpp")
BARE = os.path.join(ROOT, "build", "bench", "bare")
LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
HOUR = datetime.datetime(2026, 12, 13, 13, 0, 0)
SETTLE = 4.0          # seconds after start before the first idle window
AFTER_HOUR = 10.0     # seconds after the hour before the second idle window
HIDE_SETTLE = 2.0     # seconds from hiding the window to the hidden idle window


def build_bare():
    if not os.path.exists(BARE) or os.path.getmtime(BARE) < os.path.getmtime(BARE_SOURCE):
        os.makedirs(os.path.dirname(BARE), exist_ok=True)
        qt = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True, capture_output=True,
                            text=True).stdout.split()
        subprocess.run(["g++", "-std=c++20", "-O2", "-g", "-fPIC", BARE_SOURCE, *qt, "-o", BARE], check=True)
    return BARE


def write_back(path):
    """Writes a binary's pages back to disk, so that they no longer count as dirty where it is mapped."""
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


def stop(proc):
    with contextlib.suppress(ProcessLookupError):
        os.killpg(proc.pid, signal.SIGKILL)
    proc.wait()


def start_xvfb(stack, env):
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                             "-noreset"], env=env, pass_fds=[w], stderr=subprocess.DEVNULL, start_new_session=True)
    stack.callback(stop, xvfb)
    os.close(w)
    with os.fdopen(r) as f:
        return ":" + f.readline().strip()


def start_pulseaudio(stack, env, folder):
    """PulseAudio with a null sink as its only sink, reached through a socket in `folder` (as tests/e2e)."""
    native = os.path.join(folder, "native")
    env = dict(env, XDG_RUNTIME_DIR=folder, PULSE_RUNTIME_PATH=folder, PULSE_STATE_PATH=os.path.join(folder, "state"))
    proc = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                             "--system=false", "--use-pid-file=no", "-L", "module-null-sink sink_name=rec",
                             "-L", f"module-native-protocol-unix auth-anonymous=1 socket={native}"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    stack.callback(stop, proc)
    client = dict(env, PULSE_SERVER=f"unix:{native}")
    deadline = time.monotonic() + 15
    while subprocess.run(["pactl", "info"], env=client, capture_output=True).returncode != 0:
        if proc.poll() is not None or time.monotonic() > deadline:
            raise RuntimeError("pulseaudio did not start")
        time.sleep(0.1)
    return client["PULSE_SERVER"]


class Watcher:
    """Reads the X server's events: top-level windows mapped and moved (SubstructureNotify on the root), and
    every drawing on the screen (a Damage on the root). Both are selected before any program starts."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        root = self.d.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.damage_query_version()  # the extension needs it before any other of its requests
        root.damage_create(damage.DamageReportRawRectangles)
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.d.sync()  # the server has both selections from here on

    def events(self, deadline):
        while True:
            while self.d.pending_events():
                yield time.monotonic(), self.d.next_event()
            if not select.select([self.d], [], [], max(0.0, deadline - time.monotonic()))[0]:
                return

    def drain(self):
        for _ in self.events(time.monotonic()):
            pass

    def pid_of(self, window):
        with contextlib.suppress(xerror.XError):
            prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
            return prop.value[0] if prop else None

    def wait_window(self, pid, t0, timeout=20.0):
        """(ms to MapNotify, ms to first paint, title) of the first top-level window of process `pid`.

        A window moved while mapped gets Damage from the server copying it: the Damage events right after
        the ConfigureNotify that moved it (up to the next other event) are not a paint."""
        win, mapped, moving = None, None, False
        for t, e in self.events(t0 + timeout):
            if e.type == X.MapNotify and win is None and not e.override and self.pid_of(e.window) == pid:
                win, mapped = e.window, t
                g = win.get_geometry()
                rect = (g.x, g.y, g.width, g.height)
            elif win and e.type == X.ConfigureNotify and e.window == win:
                moving = (e.x, e.y) != rect[:2]
                rect = (e.x, e.y, e.width, e.height)
                continue
            elif win and type(e).__name__ == "DamageNotify":
                a = e.area
                if not moving and a.x < rect[0] + rect[2] and rect[0] < a.x + a.width \
                        and a.y < rect[1] + rect[3] and rect[1] < a.y + a.height:
                    return (mapped - t0) * 1000, (t - t0) * 1000, win.get_wm_name(), win.id
                continue
            moving = False
        raise TimeoutError(f"process {pid}: no window mapped and painted within {timeout} s")


def private_mb(pid):
    """Private dirty memory plus the dirty window images shared with the X server, in MB."""
    kb, image = 0, False
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if not fields[0].endswith(":"):  # a mapping's first line: range, perms, offset, dev, inode, path
                image = len(fields) > 5 and fields[5].startswith(("/memfd:xorg", "/SYSV"))
            elif fields[0] == "Private_Dirty:" or (image and fields[0] == "Shared_Dirty:"):
                kb += int(fields[1])
    return kb / 1024


def threads(pid, involuntary=False):
    """{tid: (name, context switches, ns on CPU)} of the process's live threads: the voluntary switches,
    plus the involuntary ones if asked."""
    kinds = ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches") if involuntary else ("voluntary_ctxt_switches",)
    result = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        path = f"/proc/{pid}/task/{tid}/"
        with contextlib.suppress(FileNotFoundError, ProcessLookupError):
            with open(path + "comm") as c, open(path + "status") as s, open(path + "schedstat") as ss:
                switches = sum(int(l.split()[1]) for l in s if l.startswith(kinds))
                result[tid] = (c.read().strip(), switches, int(ss.read().split()[0]))
    return result


def idle(pid, seconds, per=1.0, involuntary=False):
    """Wakeups per `per` seconds (total, by thread name), CPU seconds per hour and threads ended meanwhile."""
    before = threads(pid, involuntary)
    time.sleep(seconds)
    after = threads(pid, involuntary)
    by_name, ns = collections.Counter(), 0
    for tid, (name, switches, cpu) in after.items():
        _, switches0, cpu0 = before.get(tid, (name, 0, 0))  # a thread started meanwhile counts whole
        by_name[name] += (switches - switches0) * per / seconds
        ns += cpu - cpu0
    return sum(by_name.values()), ns / 1e9 / seconds * 3600, by_name, len(before.keys() - after.keys())


def hide(window, display):
    """Esc in the window (it minimises itself), then the window unmapped as a window manager iconifies it."""
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window), "key", "Escape"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    time.sleep(0.3)  # the minimise button's own pause is 100 ms
    subprocess.run(["xdotool", "windowunmap", "--sync", str(window)], env=env, check=True, timeout=10)


def sound_stream_of(pid, pulse_env):
    """Whether process `pid` plays a stream into the sound server now."""
    out = subprocess.run(["pactl", "list", "sink-inputs"], env=pulse_env, capture_output=True, text=True).stdout
    return f'application.process.id = "{pid}"' in out


def one_run(argv, env, watcher, idle_s, hidden_s, log):
    lead = SETTLE + idle_s + 2.0  # seconds from start to the full hour
    start = (HOUR - datetime.timedelta(seconds=lead)).strftime("%Y-%m-%d %H:%M:%S")
    env = dict(env, FAKETIME="@" + start)
    watcher.drain()
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    try:
        run = {}
        run["map"], run["paint"], run["title"], window = watcher.wait_window(proc.pid, t0)
        at = lambda s: time.sleep(max(0.0, t0 + s - time.monotonic()))
        at(3.0)
        run["mem"] = private_mb(proc.pid)
        at(SETTLE)
        run["wake"], run["cpu"], run["threads"], ended = idle(proc.pid, idle_s)
        at(lead + 2.5)
        run["heard"] = sound_stream_of(proc.pid, env)
        at(lead + AFTER_HOUR)
        run["mem2"] = private_mb(proc.pid)
        run["wake2"], run["cpu2"], run["threads2"], ended2 = idle(proc.pid, idle_s)
        hide(window, env["DISPLAY"])
        time.sleep(HIDE_SETTLE)
        run["wake3"], run["cpu3"], run["threads3"], ended3 = idle(proc.pid, hidden_s, per=60, involuntary=True)
        run["ended"] = ended + ended2 + ended3
        run["alive"] = sorted(name for name, _, _ in threads(proc.pid).values())
        if proc.poll() is not None:
            raise RuntimeError(f"{argv[0]} ended during the run")
        return run
    finally:
        stop(proc)


def one_start(argv, env, watcher, log):
    """Exec to MapNotify and to the first paint of one start, in ms; nothing after it."""
    watcher.drain()
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    try:
        shown, painted, _, _ = watcher.wait_window(proc.pid, t0)
        return {"map": shown, "paint": painted}
    finally:
        stop(proc)


def median_ratio(a, b):
    ratios = [x / y for x, y in zip(a, b) if y]
    return f"{statistics.median(ratios):.2f}" if ratios else "–"


def report(runs, rounds, idle_s, hidden_s):
    prog, bare = runs["program"], runs["bare"]
    qt = subprocess.run(["pkg-config", "--modversion", "Qt6Widgets"], capture_output=True, text=True).stdout.strip()
    lines = [f"Kestu Vintaro against a bare Qt {qt} window, {datetime.date.today()}: {rounds} interleaved rounds on"
             f" Xvfb (no window manager, accessibility or session bus); idle windows of {idle_s:.0f} s, one before the"
             f" spoken hour and one from {AFTER_HOUR:.0f} s after it; then the window hidden, with the chime boxes"
             f" ticked, for one idle window of {hidden_s:.0f} s. Medians; ratio: median of the per-round ratios.", "",
             "| metric | this program | bare Qt | ratio |", "| --- | ---: | ---: | ---: |"]
    rows = [("time to window (exec to MapNotify), ms", "map", "{:.0f}"),
            ("time to first paint, ms", "paint", "{:.0f}"),
            ("private memory (dirty) 3 s after start, MB", "mem", "{:.1f}"),
            ("private memory (dirty) after the announcement, MB", "mem2", "{:.1f}"),
            ("idle wakeups per second, before the announcement", "wake", "{:.2f}"),
            ("idle wakeups per second, after the announcement", "wake2", "{:.2f}"),
            ("CPU seconds per idle hour, before the announcement", "cpu", "{:.2f}"),
            ("CPU seconds per idle hour, after the announcement", "cpu2", "{:.2f}"),
            ("hidden and idle: wakeups per minute", "wake3", "{:.2f}"),
            ("hidden and idle: CPU seconds per idle hour", "cpu3", "{:.2f}")]
    for label, key, fmt in rows:
        a, b = [r[key] for r in prog], [r[key] for r in bare]
        lines.append(f"| {label} | {fmt.format(statistics.median(a))} | {fmt.format(statistics.median(b))}"
                     f" | {median_ratio(a, b)} |")
    total = lambda rs: sum(r["wake3"] for r in rs) / len(rs)  # every window is equally long
    lines.append(f"| hidden and idle: wakeups per minute over all {rounds} rounds ({rounds * hidden_s / 60:.1f} min)"
                 f" | {total(prog):.2f} | {total(bare):.2f} | {median_ratio([total(prog)], [total(bare)])} |")
    lines += ["", "Idle wakeups per second by thread, median before → after the announcement (hidden: per minute):", "",
              "| thread | this program | bare Qt |", "| --- | ---: | ---: |"]
    cell = lambda rs, name: " → ".join(f"{statistics.median(r[k].get(name, 0) for r in rs):.2f}"
                                       for k in ("threads", "threads2")) + \
        f" (hidden {statistics.median(r['threads3'].get(name, 0) for r in rs):.2f}/min)"
    names = sorted({n for r in prog + bare for k in ("threads", "threads2", "threads3") for n in r[k]})
    lines += [f"| {n} | {cell(prog, n)} | {cell(bare, n)} |" for n in names]
    heard = sum(r["heard"] for r in prog)
    lines += ["", f"Announcement playing 2.5 s after the hour: {heard} of {len(prog)} runs of this program.", "",
              f"Threads alive at the end (last run): this program {len(prog[-1]['alive'])}"
              f" ({', '.join(prog[-1]['alive'])}); bare Qt {len(bare[-1]['alive'])} ({', '.join(bare[-1]['alive'])})."]
    if ended := sum(r["ended"] for r in prog + bare):
        lines += ["", f"Threads that ended inside an idle window (their last counts are missing): {ended}."]
    return "\n".join(lines)


WAITING = [
    ("process exit (the floor)", None),
    ("user away (--when-idle 10m)", ["--when-idle", "10m"]),
    ("media stopped (--when-media-stops, no player)", ["--when-media-stops"]),
    ("CPU quiet (--when-cpu-below 10%)", ["--when-cpu-below", "10%"]),
    ("network quiet (--when-network-below 50K)", ["--when-network-below", "50K"]),
]


def waiting_bench(env, seconds, rounds, log, tmp):
    """Wakeups per minute of this program while a run waits, for each kind; a markdown table."""
    results = collections.defaultdict(list)
    sleeper = subprocess.Popen(["sleep", "100000"], start_new_session=True)
    try:
        for r in range(rounds):
            for label, args in WAITING:
                bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                       stdout=subprocess.PIPE, text=True, env=env, start_new_session=True)
                try:
                    address = bus.stdout.readline().strip()
                    run_env = dict(env, DBUS_SESSION_BUS_ADDRESS=address, XDG_CONFIG_HOME=os.path.join(tmp, f"c{r}"),
                                   XDG_STATE_HOME=os.path.join(tmp, f"s{r}"))
                    run_env.pop("LD_PRELOAD", None)
                    argv = [BINARY, "--dry-run", "--minimized", *(args or ["--when-exits", str(sleeper.pid)])]
                    proc = subprocess.Popen(argv, env=run_env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                            start_new_session=True)
                    try:
                        time.sleep(SETTLE)
                        if proc.poll() is not None:
                            raise RuntimeError(f"{label}: the program ended")
                        wake, _, _, _ = idle(proc.pid, seconds, per=60, involuntary=True)
                        results[label].append(wake)
                    finally:
                        stop(proc)
                finally:
                    stop(bus)
            print(f"round {r + 1}/{rounds}: " + ", ".join(f"{l.split(' (')[0]} {results[l][-1]:.1f}" for l, _ in WAITING),
                  file=sys.stderr, flush=True)
    finally:
        stop(sleeper)
    floor = statistics.median(results[WAITING[0][0]])
    lines = ["| run waiting for | wakeups per minute (median) | above the process-exit run |", "| --- | ---: | ---: |"]
    for label, _ in WAITING:
        m = statistics.median(results[label])
        lines.append(f"| {label} | {m:.1f} | {m - floor:+.1f} |")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--rounds", type=int, default=15)
    ap.add_argument("--idle", type=float, default=20.0, help="seconds of each idle window")
    ap.add_argument("--hidden", type=float, default=60.0, help="seconds of the hidden idle window")
    ap.add_argument("--waiting", type=float, default=0.0,
                    help="measure only the wakeups while a run waits for each condition, over this many seconds")
    ap.add_argument("--starts", type=int, default=0,
                    help="time only the start: this many interleaved starts of each, and nothing else")
    args = ap.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))  # still stop what was started
    argvs = {"program": [BINARY, "--dry-run"], "bare": [build_bare()]}
    for argv in argvs.values():
        write_back(argv[0])

    with contextlib.ExitStack() as stack:
        tmp = tempfile.mkdtemp(prefix="vintaro-bench-")
        stack.callback(shutil.rmtree, tmp, ignore_errors=True)
        for sub in ("home", "runtime", "pulse"):
            os.makedirs(os.path.join(tmp, sub), mode=0o700)
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.path.join(tmp, "home")}
        display = start_xvfb(stack, base)
        client_conf = os.path.join(tmp, "pulse-client.conf")
        with open(client_conf, "w") as f:
            f.write("autospawn = no\n")
        env = dict(base, LANG="C.UTF-8", TZ="UTC", DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1", XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"),
                   # dead addresses: no session bus (nor an autolaunched one) and, with --dry-run anyway,
                   # never the machine's system bus
                   DBUS_SESSION_BUS_ADDRESS=f"unix:path={tmp}/no-session-bus",
                   DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={tmp}/no-system-bus",
                   PULSE_SERVER=start_pulseaudio(stack, base, os.path.join(tmp, "pulse")),
                   PULSE_CLIENTCONFIG=client_conf,
                   LD_PRELOAD=LIBFAKETIME, FAKETIME_DONT_RESET="1", FAKETIME_DONT_FAKE_MONOTONIC="1", NO_FAKE_STAT="1")
        watcher = Watcher(display)
        log = open(os.path.join(tmp, "programs.log"), "ab")
        stack.callback(log.close)
        if args.waiting:
            print(waiting_bench(env, args.waiting, args.rounds, log, tmp))
            return 0
        if args.starts:
            starts = {"program": [], "bare": []}
            for i in range(args.starts):
                for side in ("program", "bare") if i % 2 == 0 else ("bare", "program"):
                    starts[side].append(one_start(argvs[side], env, watcher, log))
            print("| metric | this program | bare Qt | ratio |\n| --- | ---: | ---: | ---: |")
            for label, key in (("time to window (exec to MapNotify), ms", "map"), ("time to first paint, ms", "paint")):
                a, b = [r[key] for r in starts["program"]], [r[key] for r in starts["bare"]]
                print(f"| {label} | {statistics.median(a):.0f} | {statistics.median(b):.0f} | {median_ratio(a, b)} |")
            return 0
        runs = {"program": [], "bare": []}
        for i in range(args.rounds):
            for side in ("program", "bare") if i % 2 == 0 else ("bare", "program"):
                runs[side].append(one_run(argvs[side], env, watcher, args.idle, args.hidden, log))
            p, b = runs["program"][-1], runs["bare"][-1]
            print(f"round {i + 1}/{args.rounds}: window {p['map']:.0f}/{b['map']:.0f} ms, paint {p['paint']:.0f}/"
                  f"{b['paint']:.0f} ms, wakeups {p['wake']:.2f}/{b['wake']:.2f} → {p['wake2']:.2f}/"
                  f"{b['wake2']:.2f} per s, hidden {p['wake3']:.2f}/{b['wake3']:.2f} per min (this program/bare)",
                  file=sys.stderr, flush=True)
    print(f"Windows timed: {runs['program'][0]['title']!r} and {runs['bare'][0]['title']!r}.", file=sys.stderr)
    print(report(runs, args.rounds, args.idle, args.hidden))


if __name__ == "__main__":
    sys.exit(main())
