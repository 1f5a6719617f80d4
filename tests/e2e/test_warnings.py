# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The warnings before power-off as desktop notifications (a mock notification daemon on the private
session bus), cancelling from one and putting the power-off off from one (延后 10 分钟), and putting it
off from a later start (--extend) and over D-Bus (Extend), with a mock logind that writes every PowerOff
down."""

import datetime
import re
import time
import unittest

import dbus

import harness

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"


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

    def interface(self):
        connection = self.session.session_bus.connect()
        self.addCleanup(connection.close)
        proxy = connection.get_object(NAME, PATH)
        return dbus.Interface(proxy, NAME), dbus.Interface(proxy, "org.freedesktop.DBus.Properties")

    def test_the_warnings_put_off_action_moves_the_count_on_by_ten_minutes(self):
        program, clicked = self.start_countdown(65)
        warned = harness._poll("the one-minute warning", lambda: self.notifications.notify_calls(clicked), 15)
        self.assertIn('"put-off", "延后 10 分钟"', warned[0][1], "the warning offers to put the power-off off")
        _, properties = self.interface()
        before = int(properties.Get(NAME, "SecondsLeft"))
        asked = time.monotonic()
        self.notifications.invoke_action(self.notifications.newest_id(), "put-off")
        after = harness._poll("the count moved on", lambda: (
            lambda left: left if left > before + 500 else None)(int(properties.Get(NAME, "SecondsLeft"))), 5)
        elapsed = time.monotonic() - asked
        self.assertLessEqual(after, before + 600)
        self.assertGreaterEqual(after, before + 600 - int(elapsed) - 1)
        program.wait_for(rf"^text 透明标签_提示关机 \( {after} \)$", 2, after=asked)
        time.sleep(2)
        self.assertEqual(self.logind.power_off_calls(clicked), [], "no PowerOff at the first due time")

    def test_a_later_start_and_d_bus_put_the_run_off_and_say_when_there_is_none(self):
        program = self.start()
        vintaro, properties = self.interface()
        with self.assertRaises(dbus.DBusException) as bad:
            vintaro.Extend(dbus.UInt32(0))
        self.assertEqual(bad.exception.get_dbus_name(), "org.freedesktop.DBus.Error.InvalidArgs")
        self.assertFalse(vintaro.Extend(dbus.UInt32(600)), "no run to put off")

        vintaro.ScheduleIn(dbus.UInt32(120))
        self.assertEqual(int(properties.Get(NAME, "SecondsLeft")), 120)
        self.assertTrue(vintaro.Extend(dbus.UInt32(60)))
        self.assertEqual(int(properties.Get(NAME, "SecondsLeft")), 180, "current as soon as the call returns")
        for seconds in (0, 43201):
            with self.assertRaises(dbus.DBusException) as bad:
                vintaro.Extend(dbus.UInt32(seconds))
            self.assertEqual(bad.exception.get_dbus_name(), "org.freedesktop.DBus.Error.InvalidArgs")

        later = self.session.start_program("--extend", "10m", "--minimized", system_bus=self.bus,
                                           session_bus=self.session.session_bus, wait_window=False)
        self.assertEqual(later.wait_exit(10), 0)
        left = int(properties.Get(NAME, "SecondsLeft"))
        self.assertTrue(770 <= left <= 780, left)

        vintaro.Cancel()
        later = self.session.start_program("--extend", "10m", "--minimized", system_bus=self.bus,
                                           session_bus=self.session.session_bus, wait_window=False)
        self.assertEqual(later.wait_exit(10), 2)
        self.assertEqual([line.text for line in later.lines(stream="err")],
                         ["vintaro: 没有可以延后的关机（或其他操作）"])
        self.assertTrue(program.running())


if __name__ == "__main__":
    unittest.main()
