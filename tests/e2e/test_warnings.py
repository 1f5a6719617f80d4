# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The warnings before power-off as desktop notifications (a mock notification daemon on the private
session bus), and cancelling from one, with a mock logind that writes every PowerOff down."""

import datetime
import re
import time
import unittest

import harness


class WarningsTest(harness.WithLogind, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.notifications = cls.session.start_notification_mock()

    def start(self, speed=1):
        program = self.session.start_program(
            "--trace", system_bus=self.bus, session_bus=self.session.session_bus,
            env=harness.fake_clock_env("2026-12-13 10:00:00", speed))
        self.addCleanup(program.stop)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        return program

    def start_countdown(self, seconds):
        program = self.start()
        program.click("选择框_倒时关机")
        program.wait_for(r"^checked 选择框_倒时关机 1$", 5)
        program.set_fields("0", "0", str(seconds))
        clicked = time.monotonic()
        program.click("图形按钮_执行")
        program.wait_for(harness.NOTICE_LINE.pattern, 5, after=clicked)
        return program, clicked

    def test_a_run_2_min_long_warns_at_one_minute_and_ten_seconds_then_powers_off(self):
        # A timed run follows the wall clock, which runs ten times as fast here: 2 min pass in about 12 s.
        # (A countdown counts the program's ticks, which a faster wall clock does not hurry.) Typing the
        # three fields and clicking may take a few real seconds on a busy machine, half a minute of this
        # clock: the run still starts well before its one-minute mark. The clock skips seconds at this
        # speed, so each warning may come a few seconds after its mark.
        program = self.start(speed=10)
        now = program.clock()[-1][1]
        target = now + datetime.timedelta(seconds=120)
        program.set_fields(f"{target.hour:02d}", f"{target.minute:02d}", f"{target.second:02d}")
        clicked = time.monotonic()
        program.click("图形按钮_执行")
        self.logind.wait_for_power_off(clicked, 30)
        warned = [re.search(r"将在 0:(\d\d):(\d\d) 后关机", args) for _, args in self.notifications.notify_calls(clicked)]
        left = [int(m[1]) * 60 + int(m[2]) for m in warned if m]
        self.assertEqual(len(left), 2, left)
        self.assertTrue(10 < left[0] <= 60 and 0 < left[1] <= 10, left)
        self.assertIn("取消关机", self.notifications.notify_calls(clicked)[0][1], "the warning offers to cancel")
        # Shells find the program's name and icon by the desktop entry hint and the app_icon argument.
        first = self.notifications.notify_calls(clicked)[0][1]
        self.assertRegex(first, r'^"[^"]*" \d+ "io\.github\.kestu\.Vintaro" ', "app_icon")
        self.assertRegex(first, r'"desktop-entry": "io\.github\.kestu\.Vintaro"', "the desktop-entry hint")

    def test_the_warnings_cancel_action_cancels_and_nothing_powers_off(self):
        program, clicked = self.start_countdown(15)
        harness._poll("the 10-second warning", lambda: self.notifications.notify_calls(clicked), 10)
        acted = time.monotonic()
        self.notifications.invoke_action(self.notifications.newest_id(), "cancel")
        program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 3, after=acted)
        time.sleep(12)
        self.assertEqual(self.logind.power_off_calls(clicked), [], "no PowerOff after cancelling")


if __name__ == "__main__":
    unittest.main()
