# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The window appears, its clock label follows the (real or faked) clock, and the close button ends the program.
A program the window starts gets the user's environment."""

import datetime
import os
import re
import signal
import subprocess
import time
import unittest

import harness

SECOND = datetime.timedelta(seconds=1)


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)

    def start(self, env=None):
        program = self.session.start_program("--dry-run", "--trace", env=env)
        self.addCleanup(program.stop)
        return program

    def test_clock_label_shows_the_time_every_second(self):
        # (name, faked start or None for the real clock)
        cases = [
            ("real clock", None),
            ("faked, across the new year", "2026-12-31 23:59:58"),
        ]
        for name, start in cases:
            with self.subTest(name):
                program = self.start(harness.fake_clock_env(start) if start else None)
                program.wait_for(r"^text 透明标签_系统时间 ", 5)
                first = program.clock()[0][0]
                program.wait_for(r"^text 透明标签_系统时间 ", 6, after=first + 3.5)
                clock = program.clock()
                shown = [value for _, value in clock]

                self.assertEqual(shown, [shown[0] + i * SECOND for i in range(len(shown))],
                                 "the label shows every second once, in order")
                gaps = [later - earlier for (earlier, _), (later, _) in zip(clock[1:], clock[2:])]
                for gap in gaps:
                    self.assertAlmostEqual(gap, 1.0, delta=0.2, msg=f"the label changes once a second: {gaps}")

                if start is None:
                    # Each value is shown just after its second begins.
                    for arrival, value in clock[1:]:
                        now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
                        lag = (now - value).total_seconds() - (time.monotonic() - arrival)
                        self.assertTrue(-0.01 <= lag < 0.25, f"{value} shown {lag:.3f} s after it began")
                else:
                    began = harness.parse_time(start)
                    self.assertIn(shown[0], (began, began + SECOND), "the label starts at the faked time")
                    self.assertIn(datetime.datetime(2027, 1, 1, 0, 0, 0), shown, "the date rolls over at midnight")

    def test_close_button_ends_the_program(self):
        program = self.start()
        self.assertEqual(program.window_geometry()[2:], (436, 261))
        program.wait_for(r"^text 透明标签_系统时间 ", 5)

        clicked = time.monotonic()
        program.click("图形按钮1")
        self.assertEqual(program.wait_exit(5), 0)
        took = time.monotonic() - clicked
        # It waits half a second before it goes.
        self.assertTrue(0.45 <= took <= 2.0, f"the program ended {took:.2f} s after the click")

    def test_a_terminating_signal_ends_the_program_as_its_exit_item_does(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(sig).name):
                program = self.start()
                program.wait_for(r"^text 透明标签_系统时间 ", 5)
                sent = time.monotonic()
                program.proc.send_signal(sig)
                self.assertEqual(program.wait_exit(5), 0)
                took = time.monotonic() - sent
                self.assertTrue(0.45 <= took <= 2.0, f"the program ended {took:.2f} s after the signal")
                self.assertIn("interval 时钟_正点报时 0", [line.text for line in program.lines()],
                              "the trigger stopped first")

    def test_a_program_the_window_starts_gets_the_users_environment(self):
        # The file manager opened from the settings' 打开语音文件夹 (here a stand-in for xdg-open that writes
        # down its environment) gets none of the toolkit settings the program makes for itself.
        tools = self.session.dir / "tools"
        tools.mkdir()
        opener = tools / "xdg-open"
        opener.write_text('#!/bin/sh\nenv > "$0.env.part" && mv "$0.env.part" "$0.env"\n')
        opener.chmod(0o755)
        seen = tools / "xdg-open.env"
        dialogs = lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape('设置')}$"],
                                         env=self.session.x_env, capture_output=True, text=True).stdout.split()
        # (case, QT_XCB_NO_MITSHM in the user's environment)
        for name, value in [("not set by the user", None), ("set by the user", "1")]:
            with self.subTest(name):
                seen.unlink(missing_ok=True)
                program = self.start({"PATH": f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}",
                                      "QT_XCB_NO_MITSHM": value})
                try:
                    program.xdotool("windowfocus", "--sync", program.find_window())
                    program.xdotool("key", "--clearmodifiers", "ctrl+comma")
                    dialog = harness._poll("the settings dialog", dialogs, 10)[0]
                    # The focus starts on 登录时启动; 打开语音文件夹 comes after 等待期间保持唤醒, the repeat choice
                    # and the four defaults of the runs that wait for quiet.
                    program.xdotool("windowfocus", "--sync", dialog, "key", *["Tab"] * 7, "space")
                    harness._poll("the folder opened", seen.exists, 10)
                finally:
                    program.stop()
                environment = dict(line.split("=", 1) for line in seen.read_text().splitlines() if "=" in line)
                self.assertEqual(environment.get("QT_XCB_NO_MITSHM"), value)
                self.assertEqual(environment.get("DISPLAY"), self.session.display, "the rest as the program got it")

if __name__ == "__main__":
    unittest.main()
