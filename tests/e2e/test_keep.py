# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""What outlasts the program: a run taken up after the program was killed, and the settings it starts with.

The program runs WITHOUT --dry-run against python-dbusmock's logind on a private system bus (the harness
refuses any other), so a power-off request is a call the mock writes down: the test sees exactly when,
and how often, the program asked.
"""

import datetime
import os
import signal
import time
import unittest
from pathlib import Path

import harness

HOME = "kept"  # the folder the starts of one test share for what they keep


def notices(program, after=0.0):
    return [(l.t, int(harness.NOTICE_LINE.match(l.text)[1])) for l in program.lines(harness.NOTICE_LINE.pattern,
                                                                                      after=after)]


class KeepTest(harness.WithLogind, unittest.TestCase):

    def start(self, *args, home):
        program = self.session.start_program("--trace", *args, system_bus=self.bus, home=home)
        self.addCleanup(program.stop)
        program.wait_for(r"^restored$", 5)
        return program

    def assert_takes_nothing_up(self, home):
        """A start that finds no run kept: idle, and nothing told (the trace says so before "restored")."""
        program = self.start(home=home)
        self.assertFalse(program.lines(r"^kept run"))
        self.assertEqual(program.state()[("text", "透明标签_提示关机")], harness.IDLE_NOTICE)

    def kill(self, program):
        os.kill(program.proc.pid, signal.SIGKILL)
        program.wait_exit(5)

    def start_countdown(self, program, seconds):
        program.click("选择框_倒时关机")
        program.wait_for(r"^checked 选择框_倒时关机 1$", 5)
        program.set_fields("0", "0", str(seconds))
        program.click("图形按钮_执行")
        first = program.wait_for(harness.NOTICE_LINE.pattern, 5)
        # The second the action is due in, on the program's own clock: it shows N at due - N.
        return program.shown_at(first) + datetime.timedelta(seconds=int(first.match[1]))

    def test_a_countdown_killed_and_started_again_acts_at_its_due_time_once(self):
        home = "countdown"
        first = self.start(home=home)
        due = self.start_countdown(first, 14)
        first.wait_for(r"^text 透明标签_提示关机 \( 10 \)$", 8)
        self.kill(first)
        time.sleep(2)

        again = self.start(home=home)
        again.wait_for(r"^kept run resumed$", 5)
        # The count goes on where the due time puts it, not from the start of the countdown.
        again.wait_for(r"^text 透明标签_提示关机 \( 1 \)$", 15)
        counted = [n for _, n in notices(again)]
        self.logind.wait_for_power_off(first.started, 5)
        # The second the program asked in, on its own clock: the label it showed before the request.
        asked_in = again.shown_at(again.wait_for(r"^request power-off$", 5))
        self.assertLessEqual(counted[0], 8, f"counted {counted}")
        self.assertEqual(asked_in, due)
        time.sleep(1.5)
        self.assertEqual(len(self.logind.power_off_calls(first.started)), 1, "asked once")
        # The run the system took is over: a third start takes nothing up.
        again.stop()
        self.assert_takes_nothing_up(home)

    def test_a_run_whose_time_passed_while_the_program_was_gone_warns_and_acts_ten_seconds_later(self):
        home = "passed"
        first = self.start(home=home)
        self.start_countdown(first, 3)
        first.wait_for(r"^text 透明标签_提示关机 \( 2 \)$", 5)
        self.kill(first)
        since = time.monotonic()
        time.sleep(3)
        self.assertEqual(self.logind.power_off_calls(first.started), [], "nobody asked while the program was gone")

        again = self.start(home=home)
        again.wait_for(r"^kept run resumed$", 5)
        again.wait_for(r"^text 透明标签_提示关机 \( 1 \)$", 15)
        counted = [n for _, n in notices(again)]
        self.assertEqual(counted, list(range(10, 0, -1)))
        call, _ = self.logind.wait_for_power_off(since, 5)
        self.assertGreaterEqual(call - again.started, 9.0)

    def test_a_program_closed_by_the_user_takes_nothing_up(self):
        home = "closed"
        first = self.start(home=home)
        self.start_countdown(first, 60)
        first.stop()  # SIGTERM: the user's own way out, which ends every run
        self.assert_takes_nothing_up(home)

    def test_the_chime_boxes_and_the_last_run_are_there_at_the_next_start(self):
        home = "settings"
        first = self.start(home=home)
        first.click("选择框_半点报时")
        first.wait_for(r"^checked 选择框_半点报时 0$", 5)
        self.start_countdown(first, 45)
        first.stop()  # closing it ends the run; the settings stay

        again = self.start(home=home)
        state = again.state()
        self.assertEqual(state[("checked", "选择框_半点报时")], "0")
        self.assertEqual(state[("checked", "选择框_倒时关机")], "1")
        self.assertEqual(state[("text", "编辑框_秒钟")], "45")
        again.stop()

        # --defaults starts as the window first started, and leaves the file alone.
        defaults = self.start("--defaults", home=home)
        self.assertEqual(defaults.state()[("checked", "选择框_半点报时")], "1")
        self.assertEqual(defaults.state()[("text", "编辑框_秒钟")], "00")
        defaults.stop()
        self.start(home=home).wait_for(r"^checked 选择框_半点报时 0$", 5)

    def test_a_run_file_edited_to_a_time_no_clock_gives_is_set_aside_and_nothing_acts(self):
        # A countdown of this boot due at the largest 64-bit millisecond: once taken for a time long
        # passed (the sum wrapped around), and a power-off 10 s after the start.
        home = "edited"
        state = self.session.dir / home / "state" / "io.github.kestu.Vintaro"
        state.mkdir(parents=True)
        boot = Path("/proc/sys/kernel/random/boot_id").read_text().strip()
        run = state / "run.ini"
        run.write_text("[run]\nmode=countdown\naction=poweroff\nhours=00\nminutes=10\nseconds=00\nrepeat=\n"
                       f"due_second={int(time.time())}\ndue_monotonic_ms=9223372036854775807\nboot_id={boot}\n")
        edited = run.read_bytes()
        program = self.start(home=home)
        # stderr is read apart from the trace: the warning may come in after "restored".
        program.wait_for(r"is damaged \(run/due_monotonic_ms\)", 5, stream="err")
        self.assertEqual(len(program.lines("is damaged", stream="err")), 1, program.lines(stream="err"))
        self.assertFalse(run.exists())
        self.assertEqual((state / "run.ini.broken").read_bytes(), edited, "the user's file is kept as it was")
        self.assertFalse(program.lines(r"^kept run"))
        # Nothing counts: no run is there to act, now or later.
        shown = program.wait_for(harness.CLOCK_LINE.pattern, 3)
        program.wait_for(harness.CLOCK_LINE.pattern, 3, after=shown.t + 0.01)
        self.assertEqual(notices(program), [])
        self.assertEqual(program.state()[("text", "透明标签_提示关机")], harness.IDLE_NOTICE)
        self.assertEqual(self.logind.power_off_calls(program.started), [])

    def test_a_damaged_settings_file_is_told_once_and_set_aside(self):
        home = "damaged"
        config = self.session.dir / home / "config"
        config.mkdir(parents=True)
        (config / "io.github.kestu.Vintaro.ini").write_bytes(b"\x00\x01binary\xff junk")
        program = self.start(home=home)
        damaged = program.lines("is damaged", stream="err")
        self.assertEqual(len(damaged), 1, program.lines(stream="err"))
        self.assertTrue((config / "io.github.kestu.Vintaro.ini.broken").exists())
        self.assertEqual(program.state()[("checked", "选择框_半点报时")], "1")


if __name__ == "__main__":
    unittest.main()
