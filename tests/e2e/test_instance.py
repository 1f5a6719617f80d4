# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""One instance per session: a later start hands its request over, and the D-Bus interface acts on
calls and refuses bad ones. Also the command line without a display."""

import os
import re
import subprocess
import time
import unittest

import dbus

import harness

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"


class InstanceTest(harness.WithLogind, unittest.TestCase):

    def setUp(self):
        self.user_bus = self.session.start_bus("session")  # this test's user session

    def first(self, *args, dry_run=True):
        program = self.session.start_program(*(("--dry-run",) if dry_run else ()), "--trace", *args,
                                             system_bus=self.bus, session_bus=self.user_bus)
        self.addCleanup(program.stop)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        harness._poll("the program's name on the session bus", lambda: self.connection().name_has_owner(NAME), 5)
        return program

    def later(self, *args):
        """A second start in the same session; returns its exit code and stderr."""
        later = self.session.start_program(*args, system_bus=self.bus, session_bus=self.user_bus,
                                           wait_window=False)
        code = later.wait_exit(10)
        return code, [line.text for line in later.lines(stream="err")]

    def connection(self):
        connection = dbus.bus.BusConnection(self.user_bus.address)
        self.addCleanup(connection.close)
        return connection

    def interface(self):
        return dbus.Interface(self.connection().get_object(NAME, PATH), NAME)

    def test_a_later_start_hands_over_and_ends(self):
        program = self.first()
        asked = time.monotonic()
        self.assertEqual(self.later("--dry-run", "--in", "10"), (0, []))
        counted = program.wait_for(harness.NOTICE_LINE.pattern, 5, after=asked)
        self.assertIn(int(counted.match[1]), (10, 9))
        program.wait_for(r"^text 透明标签_提示关机 \( 8 \)$", 5)
        windows = self.session.x_env and subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--class", "vintaro"], env=self.session.x_env,
            capture_output=True, text=True).stdout.split()
        self.assertEqual(len(windows), 1, "one window")
        self.assertTrue(program.running())

    def test_each_method_acts_and_bad_arguments_change_nothing(self):
        program = self.first()
        vintaro = self.interface()
        properties = dbus.Interface(self.connection().get_object(NAME, PATH), "org.freedesktop.DBus.Properties")
        self.assertEqual(properties.Get(NAME, "SecondsLeft"), -1)

        bad = [("ScheduleAt", "25:00"), ("ScheduleAt", "12:5"), ("ScheduleAt", "x" * 10000), ("ScheduleAt", ""),
               ("ScheduleIn", dbus.UInt32(0)), ("ScheduleIn", dbus.UInt32(400000)),
               ("SetRepeat", "someday"), ("SetRepeat", "mon," * 5000)]
        for method, argument in bad:
            with self.subTest(method, argument=str(argument)[:20]), self.assertRaises(dbus.DBusException) as caught:
                getattr(vintaro, method)(argument)
            self.assertEqual(caught.exception.get_dbus_name(), "org.freedesktop.DBus.Error.InvalidArgs")
        self.assertEqual(program.state()[("text", "透明标签_提示关机")], harness.IDLE_NOTICE, "nothing started")

        asked = time.monotonic()
        vintaro.ScheduleIn(dbus.UInt32(90))
        program.wait_for(r"^text 透明标签_提示关机 \( 90 \)$", 5, after=asked)
        self.assertTrue(80 <= properties.Get(NAME, "SecondsLeft") <= 90)
        vintaro.Cancel()
        program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 5, after=asked)
        self.assertEqual(properties.Get(NAME, "SecondsLeft"), -1)
        vintaro.ScheduleAt("23:59")
        program.wait_for(r"^text 编辑框_分钟 59$", 5, after=asked)
        self.assertEqual(properties.Get(NAME, "Repeat"), "")
        vintaro.SetRepeat("wed, mon")
        self.assertEqual(properties.Get(NAME, "Repeat"), "mon,wed")
        vintaro.SetRepeat("")
        self.assertEqual(properties.Get(NAME, "Repeat"), "")
        vintaro.SayTime()
        vintaro.Show()
        program.wait_for(r"^windowState MainWindow 1$", 5, after=asked)
        self.assertTrue(program.running())

    def test_a_later_start_hands_over_a_repeating_run(self):
        program = self.first()
        asked = time.monotonic()
        self.assertEqual(self.later("--dry-run", "--at", "23:59", "--every", "daily", "--minimized"), (0, []))
        program.wait_for(r"^schedule 每天 23:59 关机$", 5, after=asked)
        properties = dbus.Interface(self.connection().get_object(NAME, PATH), "org.freedesktop.DBus.Properties")
        self.assertEqual(properties.Get(NAME, "Repeat"), "daily")
        self.assertEqual(self.later("--dry-run", "--at", "23:58", "--every", "once", "--minimized"), (0, []))
        program.wait_for(r"^schedule none$", 5, after=asked)
        self.assertEqual(properties.Get(NAME, "Repeat"), "")

    def test_cancel_from_a_later_start_stops_the_power_off(self):
        program = self.first(dry_run=False)  # its power-off goes to the mock logind
        asked = time.monotonic()
        self.assertEqual(self.later("--in", "5")[0], 0)
        program.wait_for(r"^text 透明标签_提示关机 \( 3 \)$", 5, after=asked)
        self.assertEqual(self.later("--cancel", "--minimized")[0], 0)
        program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 5, after=asked)
        time.sleep(5)
        self.assertEqual(self.logind.power_off_calls(asked), [])

    def test_a_dry_run_start_never_schedules_on_an_instance_that_really_powers_off(self):
        program = self.first(dry_run=False)
        code, errors = self.later("--dry-run", "--in", "5")
        self.assertEqual(code, 2)
        self.assertTrue(errors and "dry-run" in errors[0], errors)
        time.sleep(1)
        self.assertEqual(program.state()[("text", "透明标签_提示关机")], harness.IDLE_NOTICE)

    def test_the_command_line_works_without_a_display(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        english, chinese = {"LANG": "en_US.UTF-8"}, {"LANG": "zh_CN.UTF-8"}
        # The help speaks the window's language: Simplified Chinese unless the locale names English or
        # Traditional Chinese first.
        cases = [  # (arguments, locale, exit code, what stdout or stderr shows)
            (["--help"], english, 0, "--in DURATION"),
            (["--version"], english, 0, "Kestu Vintaro KV"),
            (["--help"], chinese, 0, "用法"),
            (["--help"], {"LANG": "C.UTF-8"}, 0, "用法"),
            (["--help"], {"LANGUAGE": "fr:zh_CN", "LANG": "en_US.UTF-8"}, 0, "用法"),
            (["--help"], {"LANGUAGE": "fr:en", "LANG": "zh_CN.UTF-8"}, 0, "Usage"),
            # Traditional Chinese: Taiwan's words, and Hong Kong's (Macau's too); a script alone is Taiwan's.
            (["--help"], {"LANG": "zh_TW.UTF-8"}, 0, "lock（鎖定螢幕）"),
            (["--help"], {"LANG": "zh_MO.UTF-8"}, 0, "lock（鎖定屏幕）"),
            (["--help"], {"LANGUAGE": "zh_Hant", "LANG": "en_US.UTF-8"}, 0, "lock（鎖定螢幕）"),
            (["--help"], {"LANGUAGE": "zh_Hans_HK", "LANG": "zh_HK.UTF-8"}, 0, "lock（锁屏）"),
            (["--at", "25:00"], {"LANG": "zh_HK.UTF-8"}, 2, "不是有效的時刻"),
            (["--at", "25:00"], english, 2, "not a time of day"),
            (["--at", "25:00"], chinese, 2, "不是有效的时刻"),
            (["--in", "-5"], english, 2, "not a duration"),
            (["--in", "1x"], english, 2, "not a duration"),
            (["--in", "9" * 10000], english, 2, "not a duration"),
            (["--bogus"], english, 2, "unknown option"),
            (["--every", "daily"], english, 2, "only with --at"),
            (["--at", "23:00", "--every", "someday"], english, 2, "not daily, once"),
            (["--at", "23:00", "--every", ""], chinese, 2, "不是 daily"),
        ]
        for arguments, locale, code, shown in cases:
            with self.subTest(" ".join(arguments)[:30], locale=locale):
                done = subprocess.run([harness.BINARY, *arguments], env=dict(env, **locale), capture_output=True,
                                      text=True, timeout=10)
                self.assertEqual(done.returncode, code, done.stderr)
                self.assertIn(shown, done.stdout + done.stderr)
                if code == 2:
                    self.assertEqual(len(done.stderr.splitlines()), 1, "one clear line")
                    self.assertEqual(done.stdout, "")


if __name__ == "__main__":
    unittest.main()
