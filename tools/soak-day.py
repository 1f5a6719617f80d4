#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Runs the real program (--dry-run --trace) through a fast-forwarded day and reports what it said and held.

    /usr/bin/python3 tools/soak-day.py [--speed 600] [--hours 24] [--first-hour "2026-12-13 01:00:00"]

The program runs in the end-to-end harness's world (private Xvfb, D-Bus buses and a PulseAudio null
sink), with libfaketime starting its wall clock `--lead` real seconds before the first full hour and
running it `--speed` times faster than real time, in TZ=UTC. The run lasts until `--hours` full hours
have passed on that clock, plus the last announcement.

What it reports:
- announcements: the clips the program started (its trace prints "clip <word>" for each), grouped into
  announcements from "提示音" on; each is read back into the hour it spoke. Every announcement plays
  "现在时间" once, so that is what is counted against the expected hours;
- ticks: how many times the clock label changed and which of the expected hours' HH:00:00 it showed,
  since the hourly chime speaks only on a tick in that very second;
- memory, sampled every `--sample` real seconds: VmRSS from /proc/PID/status and the private pages
  (Private_Clean + Private_Dirty) from /proc/PID/smaps_rollup, at the start of the day (once the first
  announcement has ended; without one, at the first hour) and at its end, and the growth between them;
- CPU time used (user + system) against the real time;
- at the end, before the program is stopped: the sound streams (sink-inputs) the program still holds on
  the private sound server, corked or not, and the threads alive in it (/proc/PID/task/*/comm).

Exits 1 when the announcements counted are not the hours expected or resident memory grew by
`--max-growth-kb` (1024) or more; 2 when the program ended by itself. Figures depend on the machine,
which is shared: they are reported, never judged against times.

`--fake-monotonic` fakes CLOCK_MONOTONIC too (at the same speed), so the program's own timers and
pauses run fast as well; by default they stay real, as in the end-to-end tests. With them real the timer
grid cannot follow a fast wall clock: it waits the wall-clock milliseconds to its next second on the
real clock, so every wakeup comes `--speed` times too late in faked time, lands on some second far past
the one it was aimed at, and HH:00:00 is almost never ticked; such a run speaks nothing. libfaketime also
divides every poll/select/epoll timeout by the speed, which keeps the event loop spinning. With fast
timers an announcement's pauses shrink as well, so at 600x its clips start within a few milliseconds and
each cuts off the one before.
"""

import argparse
import collections
import datetime
import os
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))
import harness  # noqa: E402  (re-executes under /usr/bin/python3 when dbus is missing)

# An announcement starts with the chime and "现在时间", then says the hour: "十 三 点", "二十 点", "五 点",
# "零 点".
NUMBER_WORDS = {"零": 0, "一": 1, "二": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8, "九": 9,
                "十": 10, "二十": 20, "三十": 30, "四十": 40, "五十": 50}
ANNOUNCEMENT_LENGTH_S = 6.0  # real seconds, from the chime to the end of "分", with timers left real


def parse_args():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--speed", type=float, default=600, help="how many times faster the faked wall clock runs")
    ap.add_argument("--hours", type=int, default=24, help="full hours to run through (announcements expected)")
    ap.add_argument("--first-hour", default="2026-12-13 01:00:00", help="the first full hour, UTC")
    ap.add_argument("--lead", type=float, default=3.0, help="real seconds from start to the first hour")
    ap.add_argument("--sample", type=float, default=2.0, help="real seconds between memory samples")
    ap.add_argument("--max-growth-kb", type=int, default=1024, help="resident growth that fails the run")
    ap.add_argument("--tail", type=float, help="real seconds to run on after the last hour "
                    "(default: the length of an announcement and 2 s)")
    ap.add_argument("--fake-monotonic", action="store_true", help="speed up CLOCK_MONOTONIC as well")
    return ap.parse_args()


# --- /proc ------------------------------------------------------------------------------------------
def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for row in f:
            if row.startswith(key + ":"):
                return int(row.split()[1])
    return None


def private_kb(pid):
    """(Private_Clean, Private_Dirty) in kB. Clean private pages are mostly library pages no other
    process maps at the moment, so they move with what else runs on the machine; dirty ones are the
    program's own writes (heap, stacks, written mappings)."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for row in f:
            key, _, rest = row.partition(":")
            if key in ("Private_Clean", "Private_Dirty"):
                values[key] = int(rest.split()[0])
    return values.get("Private_Clean", 0), values.get("Private_Dirty", 0)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime, stime


def threads(pid):
    names = []
    for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        try:
            names.append(Path(f"/proc/{pid}/task/{tid}/comm").read_text().strip())
        except OSError:
            pass  # ended meanwhile
    return names


Sample = collections.namedtuple("Sample", "t rss_kb clean_kb dirty_kb cpu_s threads")


def sample(pid):
    return Sample(time.monotonic(), status_kb(pid, "VmRSS"), *private_kb(pid), cpu_seconds(pid), len(threads(pid)))


# --- sound ------------------------------------------------------------------------------------------
def sink_inputs(sound, pid):
    """[(index, corked)] of the streams process `pid` holds on the private sound server."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], env=sound.env, capture_output=True, text=True,
                             timeout=15).stdout
    result = []
    for block in re.split(r"\n(?=Sink Input #)", listing):
        if not (m := re.match(r"Sink Input #(\d+)", block.strip())):
            continue
        owner = re.search(r'application\.process\.id = "(\d+)"', block)
        corked = re.search(r"Corked: (\w+)", block)
        if owner and int(owner[1]) == pid:
            result.append((int(m[1]), corked[1] == "yes" if corked else None))
    return result


def sink_states(sound):
    """{sink name: state} ("RUNNING", "IDLE", "SUSPENDED") on the private sound server."""
    listing = subprocess.run(["pactl", "list", "short", "sinks"], env=sound.env, capture_output=True, text=True,
                             timeout=15).stdout
    return {row.split("\t")[1]: row.split("\t")[-1] for row in listing.splitlines() if row.count("\t") >= 2}


# --- what the program said --------------------------------------------------------------------------
def spoken_hour(words):
    """The hour an announcement's words say ("十", "三", "点" -> 13), or None."""
    if "点" not in words or "现在时间" not in words:
        return None
    hour_words = words[words.index("现在时间") + 1:words.index("点")]
    if not hour_words or any(w not in NUMBER_WORDS for w in hour_words):
        return None
    return sum(NUMBER_WORDS[w] for w in hour_words)


def announcements(program):
    """[(arrival of "提示音", [words])], one per announcement."""
    result = []
    for line in program.lines("^clip "):
        word = line.text.split(" ", 1)[1]
        if word == "提示音" or not result:
            result.append((line.t, []))
        result[-1][1].append(word)
    return result


def shown_seconds(program):
    """Every local time the clock label showed."""
    return [shown for _, shown in program.clock()]


def main():
    args = parse_args()
    first_hour = harness.parse_time(args.first_hour)
    start = first_hour - datetime.timedelta(seconds=args.lead * args.speed)
    last_hour = first_hour + datetime.timedelta(hours=args.hours - 1)
    expected = [first_hour + datetime.timedelta(hours=i) for i in range(args.hours)]
    announcement_s = ANNOUNCEMENT_LENGTH_S / (args.speed if args.fake_monotonic else 1)  # real seconds
    tail = args.tail if args.tail is not None else announcement_s + 2.0
    run_s = args.lead + (last_hour - first_hour).total_seconds() / args.speed + tail

    env = harness.fake_clock_env(start.strftime("%Y-%m-%d %H:%M:%S"), args.speed)
    if args.fake_monotonic:
        del env["FAKETIME_DONT_FAKE_MONOTONIC"]
    clocks = "wall and monotonic" if args.fake_monotonic else "wall clock only; timers real"
    print(f"soak: {args.hours} full hours from {first_hour:%Y-%m-%d %H:%M} UTC at {args.speed:g}x ({clocks}); "
          f"faked clock starts {start:%Y-%m-%d %H:%M:%S}; about {run_s:.0f} s real", flush=True)

    samples = []
    with harness.Session() as session:
        sound = session.start_sound()
        program = session.start_program("--dry-run", "--trace", sound=sound, env=env)
        pid = program.proc.pid
        deadline = program.started + run_s
        ended_by_itself = False
        while time.monotonic() < deadline:
            if not program.running():
                ended_by_itself = True
                break
            try:
                samples.append(sample(pid))
            except (OSError, ValueError):
                ended_by_itself = not program.running()
                break
            time.sleep(min(args.sample, max(0.0, deadline - time.monotonic())))
        held = sink_inputs(sound, pid) if not ended_by_itself else []
        sinks = sink_states(sound)
        alive = threads(pid) if not ended_by_itself else []
        if not ended_by_itself:
            samples.append(sample(pid))
        real_s = time.monotonic() - program.started
        program.stop()
        code = program.wait_exit()

    # What was said, and on which ticks. The half-hour chime (ticked at start) speaks at HH:30 as well;
    # those announcements end "点 三十 分" and are counted apart.
    everything = announcements(program)
    said = [(t, words) for t, words in everything if "三十" not in words[words.index("点"):] if "点" in words]
    half_hours = len(everything) - len(said)
    hours_said = [spoken_hour(words) for _, words in said]
    intro_b = sum(words.count("现在时间") for _, words in said)
    shown = shown_seconds(program)
    shown_set = set(shown)
    ticked_hours = [h for h in expected if h in shown_set]
    expected_hours = collections.Counter(h.hour for h in expected)
    missing = expected_hours - collections.Counter(h for h in hours_said if h is not None)
    fake_span = (shown[-1] - shown[0]).total_seconds() if len(shown) > 1 else 0
    gaps = [(b - a).total_seconds() for a, b in zip(shown, shown[1:])]

    # Memory at the start of the day: once the first announcement has ended, else at the first hour.
    if said:
        day_begins, begins_at = said[0][0] + announcement_s, "after the first announcement"
    else:
        day_begins, begins_at = program.started + args.lead, "at the first hour (nothing was said)"
    after = [s for s in samples if s.t >= day_begins]
    first = after[0] if after else (samples[-1] if samples else None)
    last = samples[-1] if samples else None

    print(f"announcements: {intro_b} of {len(expected)} on the hour ('clip 现在时间' lines), {half_hours} at half past; "
          f"{len(said)} started on the hour; "
          f"hours spoken: {' '.join('%02d' % h if h is not None else '?' for h in hours_said) or '-'}")
    if missing:
        print(f"  not spoken: {' '.join('%02d' % h for h in sorted(missing.elements()))}")
    silent_ticks = [h for h in ticked_hours if h.hour not in hours_said]
    if silent_ticks:
        print(f"  HH:00:00 shown but not spoken: {' '.join(f'{h:%H}' for h in silent_ticks)}")
    print(f"ticks: clock label changed {len(shown)} times over {fake_span:.0f} faked seconds, "
          f"{int(fake_span) + 1 - len(shown_set)} seconds skipped "
          f"(median gap {sorted(gaps)[len(gaps) // 2] if gaps else 0:.0f} s); "
          f"HH:00:00 shown for {len(ticked_hours)} of {len(expected)} hours")
    if gaps and max(gaps) > 1:
        longest = sorted(range(len(gaps)), key=lambda i: -gaps[i])[:5]
        print("  longest gaps: " + ", ".join(f"{shown[i]:%H:%M:%S} +{gaps[i]:.0f} s" for i in sorted(longest)))
    if first and last:
        growth = last.rss_kb - first.rss_kb
        print(f"memory: RSS {first.rss_kb / 1024:.1f} MB {begins_at} (t={first.t - program.started:.0f} s), "
              f"{last.rss_kb / 1024:.1f} MB at the end (t={last.t - program.started:.0f} s), "
              f"growth {growth:+d} kB; peak {max(s.rss_kb for s in samples) / 1024:.1f} MB; {len(samples)} samples")
        print(f"  private dirty {first.dirty_kb / 1024:.1f} -> {last.dirty_kb / 1024:.1f} MB "
              f"({last.dirty_kb - first.dirty_kb:+d} kB); private clean {first.clean_kb / 1024:.1f} -> "
              f"{last.clean_kb / 1024:.1f} MB ({last.clean_kb - first.clean_kb:+d} kB)")
        print(f"cpu: {last.cpu_s:.1f} s user+system in {last.t - program.started:.0f} s real "
              f"({100 * last.cpu_s / max(1e-9, last.t - program.started):.0f}% of one core)")
    else:
        growth = None
        print("memory: no samples")
    if ended_by_itself:
        print(f"program ended by itself with code {code}; stderr tail: "
              f"{[l.text for l in program.lines(stream='err')][-5:]}")
    else:
        corked = sum(1 for _, c in held if c)
        print(f"sound: {len(held)} sink-input(s) held at the end ({corked} corked, {len(held) - corked} running)"
              + (f": {', '.join(f'#{i} ' + ('corked' if c else 'running') for i, c in held)}" if held else "")
              + f"; sink state: {', '.join(f'{name} {state}' for name, state in sinks.items()) or '?'}")
        counts = collections.Counter(alive)
        print(f"threads: {len(alive)} alive: " + ", ".join(f"{n}" + (f" x{c}" if c > 1 else "")
                                                         for n, c in counts.items()))
        print(f"exit: code {code} after SIGTERM; {real_s:.0f} s real")
    errors = [l.text for l in program.lines(stream="err")]
    if errors:
        print(f"stderr: {len(errors)} line(s), e.g. {errors[:3]}")

    failures = []
    if intro_b != len(expected) or missing:
        failures.append(f"{intro_b} announcements, expected {len(expected)}, one for each hour")
    if growth is None or growth >= args.max_growth_kb:
        failures.append(f"resident growth {growth} kB (limit {args.max_growth_kb} kB)")
    print("result: " + ("ok" if not failures else "FAIL: " + "; ".join(failures)))
    if ended_by_itself:
        return 2
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
