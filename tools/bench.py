#!/usr/bin/env python3
"""Measures start-up time, memory and idle wakeups of build/vintaro under a private Xvfb.

    tools/bench.py [--runs 15] [--idle 20]

Start-up: time from exec to the MapNotify of the window (watched with xev on the root window).
Memory: resident set size 3 s after start. Idle: voluntary context switches per second, summed over
all threads, while the window shows the ticking clock. Prints medians; this machine is shared, so
compare medians and ratios, not single runs. Always runs the program with --dry-run.
"""
import argparse, os, statistics, subprocess, sys, tempfile, time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.environ.get("VINTARO_BINARY", os.path.join(ROOT, "build", "vintaro"))


def start_xvfb():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=[w], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    display = ":" + os.read(r, 16).decode().strip()
    os.close(r)
    return xvfb, display


def thread_switches(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{tid}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    total += int(line.split()[1])
    return total


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_start(env):
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env, stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)  # let xev select its events
    t0 = time.monotonic()
    prog = subprocess.Popen([BINARY, "--dry-run"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    for line in xev.stdout:
        if line.startswith("MapNotify"):
            mapped = time.monotonic() - t0
            break
    xev.kill()
    return prog, mapped


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--idle", type=float, default=20.0)
    args = ap.parse_args()

    xvfb, display = start_xvfb()
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    try:
        starts, rss = [], []
        for _ in range(args.runs):
            prog, mapped = one_start(env)
            time.sleep(3)
            rss.append(rss_mb(prog.pid))
            prog.kill()
            prog.wait()
            if mapped is not None:
                starts.append(mapped * 1000)
        prog, _ = one_start(env)
        time.sleep(3)
        before = thread_switches(prog.pid)
        time.sleep(args.idle)
        idle = (thread_switches(prog.pid) - before) / args.idle
        prog.kill()
        prog.wait()
    finally:
        xvfb.kill()

    print(f"window mapped after exec: median {statistics.median(starts):.0f} ms "
          f"(min {min(starts):.0f}, max {max(starts):.0f}, {len(starts)} runs)")
    print(f"resident memory after 3 s: median {statistics.median(rss):.1f} MB")
    print(f"idle voluntary context switches: {idle:.2f} per second (all threads, {args.idle:.0f} s)")


if __name__ == "__main__":
    sys.exit(main())
