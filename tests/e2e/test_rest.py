# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Minimised with no run, the program rests until its chime, which is still on time; restored, it shows
the second it is in at once.

The program starts minimised under a faked clock ASLEEP seconds before 13:00 with both chime boxes ticked
(their default), so the moments it has to act are the half and full hours in between. By default it
sleeps 25 s, and the full hour is the only one; VINTARO_E2E_HOUR=1 makes it a real hour from 12:00:00
(the test then takes some 61 minutes), which holds the half-hour chime at 12:30 as well: two rests of half
an hour, each ended by a chime that has to be on time. Wakeups are counted from
/proc/<pid>/task/*/status (voluntary and involuntary context switches of every thread).
"""

import datetime
import glob
import os
import time
import unittest

import dbus

import harness

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"
HOUR = datetime.datetime(2026, 12, 13, 13, 0, 0)


def context_switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                        total += int(line.split()[-1])
        except OSError:  # a thread that ended meanwhile
            pass
    return total


def chimes_within(asleep):
    """The half and full hours after the start, up to the hour: the chimes a rest of `asleep` s holds."""
    start = HOUR - datetime.timedelta(seconds=asleep)
    halves = (HOUR - datetime.timedelta(minutes=30 * k) for k in range(asleep // 1800, -1, -1))
    return [at for at in halves if at > start]


class ChimeAfterRest(unittest.TestCase):
    ASLEEP = 3600 if os.environ.get("VINTARO_E2E_HOUR") else 25
    CHIMES = chimes_within(ASLEEP)

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        try:
            start = HOUR - datetime.timedelta(seconds=cls.ASLEEP)
            program = cls.session.start_program(
                "--dry-run", "--trace", "--minimized", session_bus=cls.session.session_bus, wait_window=False,
                env=harness.fake_clock_env(start.strftime("%Y-%m-%d %H:%M:%S")))
            program.wait_for(r"^text 透明标签_系统时间 ", 10)
            # The rest, counted from a few seconds in (start-up and the wakeup asked for before the window
            # went down are over) until ten seconds before the hour.
            time.sleep(4)
            counted_from, switches_before = time.monotonic(), context_switches(program.proc.pid)
            time.sleep(cls.ASLEEP - 14)
            cls.rest_seconds = time.monotonic() - counted_from
            cls.rest_switches = context_switches(program.proc.pid) - switches_before
            program.wait_for(r"^clip 提示音$", 25, after=time.monotonic())  # the full hour's
            cls.hour_at = program.when_shown(HOUR)

            # Restored through D-Bus six seconds after the hour, while the announcement still speaks.
            time.sleep(max(0.0, cls.hour_at + 6.3 - time.monotonic()))
            connection = cls.session.session_bus.connect()
            try:
                cls.asked = time.monotonic()
                dbus.Interface(connection.get_object(NAME, PATH, introspect=False), NAME).Show(timeout=5)
            finally:
                connection.close()
            program.wait_for(r"^windowState MainWindow 1$", 5, after=cls.asked)
            time.sleep(2.5)
            cls.program = program
        finally:
            cls.session.close()

    def test_it_wakes_at_most_twice_a_minute_while_it_rests(self):
        per_minute = self.rest_switches * 60 / self.rest_seconds
        self.assertLessEqual(per_minute, 2.0, f"{self.rest_switches} wakeups in {self.rest_seconds:.0f} s")

    def test_the_clock_label_rests_until_the_hour(self):
        during = [shown for _, shown in self.program.clock() if shown < HOUR]
        # The time at start, at most the tick asked for before the window went down, and the second of
        # each earlier chime, whose ticks the grid delivers as usual.
        self.assertLessEqual(len(during), 2 + len(self.CHIMES) - 1, during)

    def test_each_chime_starts_within_100_ms_of_its_half_or_full_hour(self):
        chimes = [line.t for line in self.program.lines(r"^clip 提示音$")]
        self.assertEqual(len(chimes), len(self.CHIMES), [f"{at:%H:%M}" for at in self.CHIMES])
        for at, started in zip(self.CHIMES, chimes):
            with self.subTest(f"{at:%H:%M}"):  # each chime is told of, whether or not one before it failed
                late = started - self.program.when_shown(at)
                self.assertTrue(0.0 <= late < 0.1, f"the {at:%H:%M} chime started {late:.3f} s after its time")
        clips = [line.text.split(" ", 1)[1] for line in self.program.lines("^clip ", after=self.hour_at - 1)]
        self.assertEqual(clips, ["提示音", "现在时间", "十", "三", "点", "零", "零", "分"])

    def test_the_restored_window_shows_the_second_it_is_in_at_once_and_ticks_from_there(self):
        restored = self.program.wait_for(r"^windowState MainWindow 1$", 0, after=self.asked)
        after = [(t, shown) for t, shown in self.program.clock() if t >= self.asked]
        self.assertGreaterEqual(len(after), 3, after)
        first_t, first_shown = after[0]
        self.assertLessEqual(first_t, restored.t, "the label is written before the window shows")
        self.assertEqual(first_shown, HOUR + datetime.timedelta(seconds=6), "the second it was restored in")
        self.assertEqual([shown for _, shown in after[1:3]],
                         [HOUR + datetime.timedelta(seconds=7), HOUR + datetime.timedelta(seconds=8)])


if __name__ == "__main__":
    unittest.main()
