# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Faults in the services the program talks to over D-Bus, one row of a table each: the notification
daemon stopped or replaced, logind stopped, and PowerOff answered late, never or with a refusal.

Whatever a service does, the program's own work goes on: the clock label changes every second, its
SecondsLeft property answers at once and is current as soon as ScheduleIn returns, and the power-off
request goes out in its due second. There is one power-off request at a time (with --trace the program
prints "request power-off" for each one it sends); its answer decides what follows: accepted ends the
asking, a refusal is told once and asked again on the next second, and no answer within the program's
40-second call timeout is told once and asked again on the next second.

Each row is a world of its own (an X server, a session bus with python-dbusmock's notification daemon,
a private system bus with a logind mock); the program runs WITHOUT --dry-run on that private bus and is
scheduled with ScheduleIn over D-Bus. The rows whose PowerOff is answered late or not at all wait past
30 or 40 seconds; they run on threads alongside the others, so the whole table takes about 90 seconds.
Each row prints the longest wait for a clock change it saw.
"""

import concurrent.futures
import contextlib
import dataclasses
import datetime
import math
import os
import re
import sys
import time
import traceback
import unittest
from typing import Callable, Optional

import dbus

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"
RUN = 14  # ScheduleIn's seconds: the 10-second warning is still ahead when the run starts
WARNING = re.compile(r"将在 0:00:(\d\d) 后关机")
REQUEST = r"^request power-off$"
NO_ANSWER_TOLD = "系统没有回应，关机请求可能仍在进行"
REFUSAL_TOLD = "无法关机"
CALL_TIMEOUT = 40  # seconds the program waits for logind's answer
LARGEST_CLOCK_GAP = 1.2
QUICK_ANSWER = 0.1  # seconds SecondsLeft may take


def notice(seconds):
    return rf"^text 透明标签_提示关机 \( {seconds} \)$"


def clock_ticks(lines):
    """[(arrival, the clock time shown, or None for a line that is not the clock label)] for `lines`."""
    ticks = []
    for line in lines:
        m = harness.CLOCK_LINE.match(line.text)
        ticks.append((line.t, datetime.datetime(*map(int, m.groups())) if m else None))
    return ticks


def tick_second(ticks, index):
    """The clock second of the tick that printed line `index` (of `clock_ticks`).

    A tick prints its clock label and whatever else it changes together, in a fixed order, so the line
    sits between the clock line of its own tick and that of the tick before or after; of those two
    neighbours, the one that arrived nearer to it is its own.
    """
    before = next((ticks[i] for i in range(index - 1, -1, -1) if ticks[i][1] is not None), None)
    after = next((ticks[i] for i in range(index + 1, len(ticks)) if ticks[i][1] is not None), None)
    t = ticks[index][0]
    return min((tick for tick in (before, after) if tick), key=lambda tick: abs(tick[0] - t))[1]


@dataclasses.dataclass
class Row:
    name: str
    answer: str  # how PowerOff ends: "accepted", "late" (accepted after 30 s), "no answer" or "refused"
    power_off: Optional[dict] = None  # logind_answers.py's parameters; None: python-dbusmock's logind
    before: Optional[Callable] = None  # what happens to the world before the program starts,
    scheduled: Optional[Callable] = None  # ... once the run is scheduled,
    warned: Optional[Callable] = None  # ... once the 10-second warning is out,
    ended: Optional[Callable] = None  # ... and when the observation ends, before the logs are read


class World:
    """One row's world, the program in it, and what was seen there."""

    def __init__(self, row):
        self.row = row
        self.session = self.system_bus = self.logind = self.program = None
        self.notifications = []
        self.samples = []  # (when, SecondsLeft or the error, seconds the call took or None, lowest, highest)
        self.scheduled_at = 0.0
        self.failed_at = None  # when a wait of the row failed: the program may have stood still since
        self.logind_calls = []  # what the logind mock logged, read at the end
        self.warnings = []  # [[seconds left in each warning]] for each notification daemon, read at the end
        self.error = None

    # --- the program and its D-Bus interface --------------------------------------------------------
    def start(self):
        self.program = self.session.start_program("--trace", system_bus=self.system_bus,
                                                  session_bus=self.session.session_bus)
        self.program.wait_for(r"^text 透明标签_系统时间 ", 5)
        connection = self.session.session_bus.connect()
        try:
            harness._poll("the program's name on the session bus", lambda: connection.name_has_owner(NAME), 5)
        finally:
            connection.close()

    def call(self, interface, method, *args, timeout=5.0):
        """Calls `method` over a connection of its own; returns (its result, seconds the call took)."""
        connection = self.session.session_bus.connect()
        try:
            proxy = dbus.Interface(connection.get_object(NAME, PATH, introspect=False), interface)
            began = time.monotonic()
            result = getattr(proxy, method)(*args, timeout=timeout)
            return result, time.monotonic() - began
        finally:
            connection.close()

    def schedule(self):
        self.scheduled_at = time.monotonic()
        self.call(NAME, "ScheduleIn", dbus.UInt32(RUN), timeout=10)
        self.sample("right after ScheduleIn", RUN - 1, RUN)

    def sample(self, when, low, high):
        """Reads SecondsLeft, which should lie in [low, high] now."""
        try:
            value, took = self.call("org.freedesktop.DBus.Properties", "Get", NAME, "SecondsLeft")
            self.samples.append((when, int(value), took, low, high))
        except dbus.DBusException as e:
            self.samples.append((when, e.get_dbus_name(), None, low, high))

    # --- waiting for the program --------------------------------------------------------------------
    def clock_lines(self, count, after):
        """Waits for the `count`-th clock change after `after`."""
        return harness._poll(f"{count} clock changes", lambda: self.program.clock(after)[count - 1:], count + 10)[0][0]

    def requests(self, count, timeout):
        return harness._poll(f"{count} power-off requests", lambda: self.program.lines(REQUEST)[count - 1:],
                             timeout)[0]

    def warned_ten_seconds_before(self):
        self.program.wait_for(notice(10), RUN, after=self.scheduled_at)
        self.sample("at the 10-second warning", 9, 10)

    # --- one row ------------------------------------------------------------------------------------
    def observe(self):
        """Runs the row to its end; a failure on the way is kept in .error, with what was seen until then."""
        row = self.row
        try:
            self.session = harness.Session()
            self.system_bus = self.session.start_bus("system")
            self.logind = self.session.start_logind_mock(self.system_bus, row.power_off)
            self.notifications.append(self.session.start_notification_mock())
            if row.before:
                row.before(self)
            self.start()
            self.schedule()
            if row.scheduled:
                row.scheduled(self)
            self.warned_ten_seconds_before()
            if row.warned:
                row.warned(self)
            first = self.requests(1, RUN + 5)
            self.sample("as the power-off is asked for", 0, 1)
            if row.answer == "accepted":
                self.clock_lines(3, first.t)
            elif row.answer == "late":
                self.clock_lines(15, first.t)
                self.sample("while the answer is awaited", 0, 1)
                harness._poll("logind's late answer", lambda: self.logind.calls("answer PowerOff"), 40)
                self.clock_lines(2, time.monotonic())
            elif row.answer == "no answer":
                self.clock_lines(15, first.t)
                self.sample("while the answer is awaited", 0, 1)
                self.program.wait_for(NO_ANSWER_TOLD, CALL_TIMEOUT + 10, stream="err")
                second = self.requests(2, 5)
                self.clock_lines(2, second.t)
            elif row.answer == "refused":
                self.requests(4, 10)
                self.clock_lines(1, time.monotonic())
            self.sample("at the end", 0, 1)
        except Exception:  # noqa: BLE001  (reported with the checks of what was seen)
            self.error = traceback.format_exc()
            self.failed_at = time.monotonic()
        try:
            if row.ended:
                row.ended(self)
            self.read_logs()
        except Exception:  # noqa: BLE001
            self.error = (self.error or "") + traceback.format_exc()
        finally:
            if self.session:
                self.session.close()
        return self

    def read_logs(self):
        """What the mocks logged; a stopped one is let go on first, and each gets a moment to write down
        what reached it last."""
        sent = len(self.program.lines(REQUEST)) if self.program else 0
        settle(lambda: len(self.logind.power_off_calls()) >= sent)
        self.logind_calls = self.logind.power_off_calls()
        for daemon in self.notifications:
            daemon.resume()
            settle(lambda: warnings_at(daemon))
            self.warnings.append(warnings_at(daemon))


def warnings_at(daemon):
    """The seconds left in each warning `daemon` got. (Not every notification is a warning: without a
    notification area the program also says so, in a notification of its own, as it starts.)"""
    return [int(m[1]) for _, args in daemon.notify_calls() if (m := WARNING.search(args))]


def settle(done, timeout=5.0):
    """Waits until done() is true, or `timeout` seconds; the checks tell what was missing."""
    with contextlib.suppress(TimeoutError):
        harness._poll("a mock's log", done, timeout)


# --- what happens to the services, row by row ---------------------------------------------------------
def stop_notifications(world):
    world.notifications[-1].pause()


def replace_notifications(world):
    """After the first daemon got the warning, a new daemon replaces it and the program is scheduled anew:
    the new run's warning goes to the new daemon."""
    harness._poll("the warning at the first daemon", lambda: warnings_at(world.notifications[0]), 5)
    world.notifications[0].kill()
    world.notifications.append(world.session.start_notification_mock())
    world.schedule()
    world.warned_ten_seconds_before()


def stop_logind(world):
    world.logind.pause()


def resume_logind(world):
    world.logind.resume()


ROWS = [
    Row("notification daemon stopped before the run", "accepted", before=stop_notifications),
    Row("notification daemon stopped during the run", "accepted", scheduled=stop_notifications),
    Row("notification daemon killed and started again", "accepted", warned=replace_notifications),
    Row("logind stopped before the trigger", "no answer", scheduled=stop_logind, ended=resume_logind),
    Row("PowerOff answered after 30 s", "late", power_off={"delay": 30}),
    Row("PowerOff never answered", "no answer", power_off={"answer": "never"}),
    Row("PowerOff refused", "refused", power_off={"answer": "org.freedesktop.DBus.Error.AccessDenied"}),
]


class FaultsTest(unittest.TestCase):

    def test_the_program_runs_on_whatever_a_service_does(self):
        # The rows that wait for a late answer or for the call timeout run on threads of their own meanwhile,
        # each in its own world as ever; the others run here one after another.
        waiting = [row for row in ROWS if row.answer in ("late", "no answer")]
        with concurrent.futures.ThreadPoolExecutor(len(waiting)) as pool:
            running = {row.name: pool.submit(World(row).observe) for row in waiting}
            for row in ROWS:
                world = running[row.name].result() if row.name in running else World(row).observe()
                self.check(world)

    def check(self, world):
        if not world.program:
            with self.subTest(world.row.name):
                self.fail(world.error)
            return
        gap, shown = self.largest_clock_gap(world)
        print(f"\n{world.row.name}: largest clock gap {gap:.3f} s"
              f" ({f'before {shown:%H:%M:%S}' if shown else 'until the row failed'})", flush=True)
        for check in (self.check_clock, self.check_seconds_left, self.check_run, self.check_trigger,
                      self.check_requests, self.check_told, self.check_warnings):
            with self.subTest(world.row.name, check=check.__name__):
                check(world)

    # --- checks -------------------------------------------------------------------------------------
    @staticmethod
    def largest_clock_gap(world):
        """(seconds, the clock time shown at its end) of the longest wait for a clock change; a row that
        failed counts the wait from the last change until it failed."""
        clock = world.program.clock()
        if not clock:
            return math.inf, None
        gaps = [(b - a, shown) for (a, _), (b, shown) in zip(clock, clock[1:])]
        if world.failed_at:
            gaps.append((world.failed_at - clock[-1][0], None))
        return max(gaps, key=lambda gap: gap[0])

    def check_clock(self, world):
        clock = world.program.clock()
        shown = [s for _, s in clock]
        self.assertEqual([(b - a).total_seconds() for a, b in zip(shown, shown[1:])], [1.0] * (len(shown) - 1),
                         "the clock shows every second once")
        self.assertLessEqual(self.largest_clock_gap(world)[0], LARGEST_CLOCK_GAP)

    def check_seconds_left(self, world):
        self.assertTrue(world.samples, "SecondsLeft was never read")
        for when, value, took, low, high in world.samples:
            self.assertIsNotNone(took, f"SecondsLeft {when}: no answer but {value}")
            self.assertLessEqual(took, QUICK_ANSWER, f"SecondsLeft {when} took {took:.3f} s")
            self.assertTrue(low <= value <= high, f"SecondsLeft {when}: {value}, not in [{low}, {high}]")

    def check_run(self, world):
        """The row ran to its end: nothing it waited for failed to come."""
        if world.error:
            self.fail(world.error)

    def check_trigger(self, world):
        """The first request goes out on the tick that reads the "( 1 )" label, or the one after it."""
        lines = world.program.lines()
        requests = [i for i, line in enumerate(lines) if re.match(REQUEST, line.text)]
        self.assertTrue(requests, "no power-off request")
        first = requests[0]
        one = max((i for i, line in enumerate(lines[:first]) if re.match(notice(1), line.text)), default=None)
        self.assertIsNotNone(one, "a power-off request before the label read ( 1 )")
        ticks = clock_ticks(lines)
        self.assertIn((tick_second(ticks, first) - tick_second(ticks, one)).total_seconds(), (0, 1),
                      "the request went out in a later second than the one after the label read ( 1 )")

    def check_requests(self, world):
        requests = world.program.lines(REQUEST)
        self.assertEqual(len(world.logind_calls), len(requests), "the logind mock got every request, no more")
        if world.row.answer in ("accepted", "late"):
            self.assertEqual(len(requests), 1, "the request is made once")
        elif world.row.answer == "no answer":
            self.assertEqual(len(requests), 2, "one request at a time: a second only once the first timed out")
            told = world.program.lines(NO_ANSWER_TOLD, stream="err")
            self.assertTrue(told, "the timeout was not told")
            told = told[0]
            self.assertTrue(CALL_TIMEOUT - 0.5 <= told.t - requests[0].t <= CALL_TIMEOUT + 2,
                            f"no answer told {told.t - requests[0].t:.2f} s after the request")
            next_ticks = world.program.clock(after=told.t)
            self.assertTrue(told.t - 0.25 <= requests[1].t < next_ticks[1][0],
                            "asked again on the tick after the timeout")
        elif world.row.answer == "refused":
            # Each refusal comes back at once: asked again on every tick, once.
            lines = world.program.lines()
            at = [i for i, line in enumerate(lines) if re.match(REQUEST, line.text)]
            ticks_between = [sum(1 for line in lines[a:b] if harness.CLOCK_LINE.match(line.text))
                             for a, b in zip(at, at[1:])]
            self.assertEqual(ticks_between, [1] * (len(at) - 1), "one request on each tick")

    def check_told(self, world):
        errors = world.program.lines(stream="err")
        no_answer = [line.text for line in errors if NO_ANSWER_TOLD in line.text]
        refusals = [line.text for line in errors if REFUSAL_TOLD in line.text and NO_ANSWER_TOLD not in line.text]
        expected = {"no answer": (1, 0), "refused": (0, 1)}.get(world.row.answer, (0, 0))
        self.assertEqual((len(no_answer), len(refusals)), expected, [line.text for line in errors])

    def check_warnings(self, world):
        """Each daemon got the 10-second warning of the run it was there for (a stopped one once it runs
        again), once."""
        self.assertEqual(world.warnings, [[10]] * len(world.notifications))


if __name__ == "__main__":
    unittest.main()
