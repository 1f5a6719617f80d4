# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""A run whose time goes by while the machine sleeps, against a mock logind that says when it sleeps
(PrepareForSleep) and writes every PowerOff down, and a mock notification daemon.

The program runs WITHOUT --dry-run (the harness allows it only on the private system bus). Its wall clock
is moved nine hours forward between PrepareForSleep(true) and PrepareForSleep(false), as it would find it
after a night asleep; its monotonic clock stays real, as over a real sleep. The program says in its trace
when it has decided ("missed run told asleep"): the test waits for that, not for time to pass.
"""

import contextlib
import re
import time
import unittest

import harness

NINE_HOURS = 9 * 3600


class MissedTest(harness.WithLogind, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.notifications = cls.session.start_notification_mock()

    def start(self, *args):
        """The program with --trace and `args`, its clock at 22:59:40, 50 s before the run's 23:00:30."""
        number = len(list(self.session.dir.glob("clock-*")))
        clock = harness.MovableClock(self.session.dir / f"clock-{number}", "2026-12-13 22:59:40")
        program = self.session.start_program("--trace", *args, system_bus=self.bus,
                                             session_bus=self.session.session_bus, env=clock.env())
        self.addCleanup(program.stop)
        program.wait_for(r"^window painted$", 10)
        program.wait_for(harness.NOTICE_LINE.pattern, 5)
        return program, clock

    def sleep_nine_hours(self, program, clock):
        """logind says the machine goes to sleep, the clock moves nine hours on, logind says it woke.

        The program listens to logind once its window is up; the signal is sent again until it says it
        heard it (it does not count how often). Returns the trace line of the program's decision.
        """
        deadline = time.monotonic() + 10
        while not program.lines(r"^machine sleeping$"):
            self.assertLess(time.monotonic(), deadline, "the program never heard PrepareForSleep(true)")
            self.logind.prepare_for_sleep(True)
            with contextlib.suppress(TimeoutError):
                program.wait_for(r"^machine sleeping$", 0.5)
        self.assertEqual(self.logind.power_off_calls(program.started), [])
        moved = time.monotonic()
        clock.move(NINE_HOURS)
        decided = program.wait_for(r"^missed run told ", 5, after=moved)
        self.logind.prepare_for_sleep(False)
        woke = program.wait_for(r"^machine woke after (\d+) s$", 5, after=moved)
        self.assertGreaterEqual(int(woke.match[1]), NINE_HOURS)
        # Two more ticks of the clock: nothing else comes of the wake.
        program.wait_for(harness.CLOCK_LINE.pattern, 3, after=woke.t)
        second = program.lines(harness.CLOCK_LINE.pattern, after=woke.t)[0]
        program.wait_for(harness.CLOCK_LINE.pattern, 3, after=second.t + 0.01)
        return decided

    def missed_notices(self, since):
        return [args for _, args in self.notifications.notify_calls(since) if "错过了" in args]

    def test_a_one_off_run_slept_through_is_not_done_at_wake_up_but_offered(self):
        program, clock = self.start("--at", "23:00:30")
        since = time.monotonic()
        decided = self.sleep_nine_hours(program, clock)

        self.assertEqual(decided.text, "missed run told asleep")
        self.assertEqual(self.logind.power_off_calls(program.started), [], "no PowerOff at wake-up")
        self.assertEqual(program.state()[("text", "透明标签_提示关机")], harness.IDLE_NOTICE, "the run is over")
        notices = self.missed_notices(since)
        self.assertEqual(len(notices), 1, notices)
        self.assertIn("错过了 23:00:30 关机：计算机当时处于睡眠状态", notices[0])
        self.assertIn('"offer", "立即关机"', notices[0], "the action is offered")

        # The user, who is there, takes it: the power-off is asked for then.
        taken = time.monotonic()
        self.notifications.invoke_action(self.notifications.newest_id(), "offer")
        program.wait_for(r"^missed run offer taken$", 5, after=taken)
        self.logind.wait_for_power_off(taken, 5)

    def test_a_daily_run_slept_through_counts_on_to_its_next_day(self):
        program, clock = self.start("--at", "23:00:30", "--every", "daily")
        since = time.monotonic()
        decided = self.sleep_nine_hours(program, clock)

        self.assertEqual(decided.text, "missed run told asleep")
        self.assertEqual(self.logind.power_off_calls(program.started), [], "no PowerOff at wake-up")
        notices = self.missed_notices(since)
        self.assertEqual(len(notices), 1, notices)
        self.assertIn("错过了 23:00:30 关机：计算机当时处于睡眠状态", notices[0])
        self.assertNotIn('"offer"', notices[0], "the next day is the run's own")
        # Counting to 23:00:30 today, 15 hours and 50 s from the 07:59:40 its clock was moved to, less the
        # seconds it has run since.
        left = int(harness.NOTICE_LINE.match(program.lines(harness.NOTICE_LINE.pattern)[-1].text)[1])
        self.assertTrue(15 * 3600 - 60 < left <= 15 * 3600 + 50, left)
        self.assertTrue(program.lines(r"^schedule 每天 23:00:30 关机$"))


if __name__ == "__main__":
    unittest.main()
