# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The program on Wayland with no notification area: weston 10, headless, with its desktop shell. The
window comes up and the clock ticks, nothing unexpected reaches stderr, the user is told once that the
tray icon is unavailable, --minimized still gives a window the desktop holds, and a StatusNotifierItem
host that appears later gets the icon."""

import time
import unittest

import harness

NO_TRAY = "桌面没有通知区域"  # the start of the notice


class WaylandWithoutTray(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)
        cls.wayland_display = cls.session.start_weston()
        cls.notifications = cls.session.start_notification_mock()

    def start(self, *args):
        started = time.monotonic()
        program = self.session.start_program(
            "--dry-run", "--trace", *args, session_bus=self.session.session_bus, wait_window=False,
            env={"DISPLAY": None, "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.wayland_display})
        self.addCleanup(program.stop)
        return program, started

    def notices(self, since):
        return [args for _, args in self.notifications.notify_calls(since) if NO_TRAY in args]

    def assertToldOnce(self, since):
        notices = harness._poll("the no-tray notice", lambda: self.notices(since), 10)
        time.sleep(1.5)  # and no second one
        self.assertEqual(len(self.notices(since)), 1, notices)
        self.assertIn('"io.github.kestu.Vintaro"', notices[0], "named by its desktop entry and icon")

    def test_the_window_comes_up_the_clock_ticks_and_the_user_is_told_once(self):
        program, started = self.start()
        program.wait_for(r"^window painted$", 10)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        first = program.clock()[-1][1]
        harness._poll("two more clock ticks", lambda: len(program.clock()) >= 3, 5)
        ticks = [shown for _, shown in program.clock()]
        self.assertEqual([(b - a).total_seconds() for a, b in zip(ticks, ticks[1:])], [1.0] * (len(ticks) - 1))
        self.assertGreater(ticks[-1], first)
        self.assertToldOnce(started)
        self.assertEqual([line.text for line in program.lines(stream="err")], [])

    def test_minimized_start_still_maps_the_window(self):
        # With no tray to come back from, the window must be one the desktop holds: mapped and drawn.
        program, started = self.start("--minimized")
        program.wait_for(r"^window painted$", 10)
        self.assertToldOnce(started)
        self.assertTrue(program.running())
        self.assertEqual([line.text for line in program.lines(stream="err")], [])

    def test_a_host_that_appears_later_gets_the_icon(self):
        program, started = self.start()
        self.assertToldOnce(started)
        watcher = self.session.start_status_notifier_watcher_mock(self.session.session_bus)
        self.addCleanup(harness._stop, watcher.proc)
        harness._poll("the icon registered with the host", lambda: watcher.calls("RegisterStatusNotifierItem"), 10)
        self.assertEqual(len(self.notices(started)), 1)
        self.assertEqual([line.text for line in program.lines(stream="err")], [])


if __name__ == "__main__":
    unittest.main()
