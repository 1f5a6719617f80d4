# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Timed and countdown power-off, cancelling, --dry-run and a refused power-off, against a mock logind.

The program runs WITHOUT --dry-run here: its system bus is a private dbus-daemon that carries
python-dbusmock's logind template, which only writes the calls down (the harness refuses any other bus).
"""

import datetime
import re
import time
import unittest

import harness

FIELDS = ("编辑框_小时", "编辑框_分钟", "编辑框_秒钟")


def notices(program, after=0.0):
    """The numbers the notice label counted, in order."""
    return [int(harness.NOTICE_LINE.match(line.text)[1]) for line in program.lines(harness.NOTICE_LINE.pattern, after=after)]


class ShutdownTest(harness.WithLogind, unittest.TestCase):

    def start(self, *args, start=None, bus="mock"):
        """The program with --trace; `start` fakes its clock, `bus` is "mock", None or a Bus."""
        program = self.session.start_program(
            "--trace", *args, system_bus=self.bus if bus == "mock" else bus,
            env=harness.fake_clock_env(start) if start else None)
        self.addCleanup(program.stop)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        return program

    def execute_timed(self, program, target):
        """Enters the clock time `target` (a datetime), executes, and checks the count starts in time."""
        program.set_fields(f"{target.hour:02d}", f"{target.minute:02d}", f"{target.second:02d}")
        program.click("图形按钮_执行")
        first = program.wait_for(harness.NOTICE_LINE.pattern, 5)
        self.assertGreaterEqual(int(first.match[1]), 2, "setting the target took too long; nothing left to test")
        return first

    def execute_countdown(self, program, seconds):
        """Ticks 倒时关机, enters 0:0:`seconds` and executes; returns when the click was sent."""
        program.click("选择框_倒时关机")
        program.wait_for(r"^checked 选择框_倒时关机 1$", 5)
        program.set_fields("0", "0", str(seconds))
        clicked = time.monotonic()
        program.click("图形按钮_执行")
        return clicked

    def assert_idle(self, state):
        self.assertEqual(state[("text", "透明标签_提示关机")], harness.IDLE_NOTICE)
        for field in FIELDS:
            self.assertEqual(state[("text", field)], "00", field)
            self.assertEqual(state[("disabled", field)], "0", field)
        self.assertEqual(state[("checked", "选择框_定时关机")], "1")
        self.assertEqual(state[("checked", "选择框_倒时关机")], "0")

    def test_timed_power_off_comes_in_the_target_second_once(self):
        target = datetime.datetime(2026, 12, 13, 9, 42, 0)
        program = self.start(start="2026-12-13 09:41:54")
        self.execute_timed(program, target)

        # The label counts the seconds left until the target, one less each second, down to 1.
        first_call, argument = self.logind.wait_for_power_off(program.started, 12)
        counted = []
        shown = None
        for line in program.lines():
            if line.t > first_call:
                break
            if m := harness.CLOCK_LINE.match(line.text):
                shown = datetime.datetime(*map(int, m.groups()))
            elif m := harness.NOTICE_LINE.match(line.text):
                counted.append(int(m[1]))
                self.assertEqual(shown + datetime.timedelta(seconds=int(m[1])), target, f"{line.text} at {shown}")
        self.assertEqual(counted, list(range(counted[0], 0, -1)))

        self.assertEqual(argument, "False", "PowerOff(interactive=false)")
        called_at = program.shown_time(first_call)
        self.assertTrue(target - datetime.timedelta(milliseconds=50) <= called_at < target + datetime.timedelta(seconds=1),
                        f"first PowerOff at {called_at}, not in the second {target}")

        # The label keeps reading "( 1 )", but logind took the request: it is not made again ...
        time.sleep(3.5)
        self.assertEqual(len(self.logind.power_off_calls(program.started)), 1)
        self.assertEqual(program.lines("无法关机", stream="err"), [])

        # ... and cancel gives back the idle window.
        cancelled = time.monotonic()
        program.click("图形按钮_撤销")
        program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 3, after=cancelled)
        time.sleep(2.2)
        self.assertEqual([t for t, _ in self.logind.power_off_calls(cancelled + 0.2)], [], "no PowerOff after cancelling")
        self.assert_idle(program.state())

    def test_countdown_powers_off_after_the_entered_seconds(self):
        program = self.start()
        clicked = self.execute_countdown(program, 5)
        called, argument = self.logind.wait_for_power_off(clicked, 10)

        self.assertEqual(argument, "False")
        self.assertTrue(5.0 <= called - clicked <= 6.5, f"PowerOff {called - clicked:.2f} s after execute")
        self.assertEqual(notices(program, clicked)[:5], [5, 4, 3, 2, 1])
        time.sleep(2.0)
        print(f"\ncountdown run: {len(self.logind.power_off_calls(clicked))} PowerOff call(s) within 2 s of the first")

    def test_cancel_stops_a_pending_power_off(self):
        # (mode, how to start it, seconds until the power-off would have come)
        cases = [
            ("countdown", lambda program: self.execute_countdown(program, 4), 4),
            ("timed", lambda program: self.execute_timed(program, datetime.datetime(2026, 12, 13, 9, 42, 0)), 6),
        ]
        for mode, execute, due in cases:
            with self.subTest(mode):
                program = self.start(start="2026-12-13 09:41:54")
                executed = time.monotonic()
                execute(program)
                running = program.wait_for(harness.NOTICE_LINE.pattern, 5, after=executed)
                self.assertGreaterEqual(int(running.match[1]), 3)

                cancelled = time.monotonic()
                program.click("图形按钮_撤销")
                program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 3, after=cancelled)
                self.assert_idle(program.state())

                time.sleep(max(0.0, executed + due + 1.5 - time.monotonic()))
                self.assertEqual(self.logind.power_off_calls(executed), [], "no PowerOff after cancelling")
                self.assertEqual(program.lines(harness.NOTICE_LINE.pattern, after=cancelled + 0.2), [],
                                 "the count does not go on")

    def test_dry_run_prints_instead_of_powering_off(self):
        program = self.start("--dry-run", start="2031-05-06 07:08:09")
        clicked = self.execute_countdown(program, 2)
        line = program.wait_for(r"^power-off requested", 6, after=clicked)

        self.assertRegex(line.text, harness.DRY_RUN_LINE)
        printed = harness.parse_time(harness.DRY_RUN_LINE.match(line.text)[1])
        self.assertAlmostEqual((printed - program.shown_time(line.t)).total_seconds(), 0.0, delta=0.1,
                               msg="the line gives the program's local time with milliseconds")
        self.assertTrue(2.0 <= line.t - clicked <= 3.5, f"printed {line.t - clicked:.2f} s after execute")
        time.sleep(1.0)
        self.assertEqual(self.logind.power_off_calls(program.started), [], "a dry run never calls logind")

    def test_refused_power_off_is_told_once_and_the_program_runs_on(self):
        empty_bus = self.session.start_bus("system")  # no logind on it
        # Twelve seconds to type the target: xdotool on a loaded machine can take several.
        program = self.start(start="2026-12-13 09:41:48", bus=empty_bus)
        self.execute_timed(program, datetime.datetime(2026, 12, 13, 9, 42, 0))

        told = program.wait_for(r"^io\.github\.kestu\.vintaro: 无法关机: \S", 16, stream="err")
        # The trigger asks again every second; the user is told only the first time.
        program.wait_for(r"^text 透明标签_系统时间 .*9：42：3）$", 5)
        self.assertEqual(len(program.lines("无法关机", stream="err")), 1, program.lines(stream="err"))
        self.assertTrue(program.running())
        self.assertGreaterEqual(len(program.clock(after=told.t)), 3, "the clock runs on")

        program.click("图形按钮1")
        self.assertEqual(program.wait_exit(5), 0)

    def test_harness_refuses_a_real_power_off(self):
        # (case, changes to the program's environment)
        cases = [
            ("no private bus", {}),
            ("the machine's system bus", {"DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/run/dbus/system_bus_socket"}),
            ("no address at all", {"DBUS_SYSTEM_BUS_ADDRESS": None}),
            ("the private session bus", {"DBUS_SYSTEM_BUS_ADDRESS": self.session.session_bus.address}),
            ("an abstract socket", {"DBUS_SYSTEM_BUS_ADDRESS": "unix:abstract=/tmp/dbus-x"}),
        ]
        for case, env in cases:
            with self.subTest(case), self.assertRaises(harness.UnsafeRun):
                self.session.start_program("--trace", env=env)


if __name__ == "__main__":
    unittest.main()
