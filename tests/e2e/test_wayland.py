# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The program on Wayland: weston 10, headless, with its desktop shell, which has neither a
notification area nor xdg-activation-v1. Whether weston shows the window is read from weston's own
scene graph (its debug protocol).

Without a tray: the window comes up and the clock ticks, nothing unexpected reaches stderr, the user is
told once that the tray icon is unavailable, --minimized starts with the window shown (there would be no
way back) and says why, and a StatusNotifierItem host that appears later gets the icon.

With a tray (a StatusNotifierItem host on the session bus): --minimized minimises the window once it is
drawn, and it comes back from D-Bus Show(), from a second start (which hands over its activation token)
and from the tray; the focus weston never gives is told once."""

import time
import unittest

import dbus

import harness

NO_TRAY = "桌面没有通知区域"  # the start of the notice
NOT_MINIMISED = "窗口无处可恢复，所以没有最小化启动。"  # its end, after a --minimized start
APP_ID = "io.github.kestu.Vintaro"
OBJECT = ("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro")
ITEM = "org.kde.StatusNotifierItem"
NO_FOCUS = "the desktop did not give it the focus"
NO_FOCUS_FOR_TOKEN = "the desktop refused it the focus for the activation token"


class OnWeston:
    """A session with weston and a notification daemon; mixed into a unittest.TestCase."""

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)
        cls.wayland_display = cls.session.start_weston()
        cls.notifications = cls.session.start_notification_mock()

    def start(self, *args, env=None):
        started = time.monotonic()
        program = self.session.start_program(
            "--dry-run", "--trace", *args, session_bus=self.session.session_bus, wait_window=False,
            env={"DISPLAY": None, "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.wayland_display, **(env or {})})
        self.addCleanup(program.stop)
        return program, started

    def shown(self, program):
        """Whether weston shows the program's window."""
        return (program.proc.pid, APP_ID) in self.session.weston_windows(self.wayland_display)

    def wait_shown(self, program, expected):
        harness._poll(f"the window {'shown' if expected else 'hidden'} by weston",
                      lambda: self.shown(program) == expected, 10)

    def errors(self, program):
        return [line.text for line in program.lines(stream="err")]


class WaylandWithoutTray(OnWeston, unittest.TestCase):
    def notices(self, since):
        return [args for _, args in self.notifications.notify_calls(since) if NO_TRAY in args]

    def assertToldOnce(self, since):
        notices = harness._poll("the no-tray notice", lambda: self.notices(since), 10)
        time.sleep(1.5)  # and no second one
        self.assertEqual(len(self.notices(since)), 1, notices)
        self.assertIn('"io.github.kestu.Vintaro"', notices[0], "named by its desktop entry and icon")
        return notices[0]

    def test_the_window_comes_up_the_clock_ticks_and_the_user_is_told_once(self):
        program, started = self.start()
        program.wait_for(r"^window painted$", 10)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        first = program.clock()[-1][1]
        harness._poll("two more clock ticks", lambda: len(program.clock()) >= 3, 5)
        ticks = [shown for _, shown in program.clock()]
        self.assertEqual([(b - a).total_seconds() for a, b in zip(ticks, ticks[1:])], [1.0] * (len(ticks) - 1))
        self.assertGreater(ticks[-1], first)
        self.assertNotIn(NOT_MINIMISED, self.assertToldOnce(started))
        self.assertTrue(self.shown(program))
        self.assertEqual(self.errors(program), [])

    def test_minimized_start_stays_shown_and_says_why(self):
        # With no tray a minimised window would have no way back but another start.
        program, started = self.start("--minimized")
        program.wait_for(r"^window painted$", 10)
        self.assertIn(NOT_MINIMISED, self.assertToldOnce(started))
        self.assertTrue(self.shown(program))
        # The window is shown as far as the program knows too: the clock goes on every second.
        ticks = len(program.clock())
        harness._poll("two more clock ticks", lambda: len(program.clock()) >= ticks + 2, 5)
        self.assertEqual(program.lines(r"^windowState MainWindow 2$"), [])
        errors = self.errors(program)
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("started with --minimized, but the desktop has no notification area", errors[0])

    def test_a_host_that_appears_later_gets_the_icon(self):
        program, started = self.start()
        self.assertToldOnce(started)
        watcher = self.session.start_status_notifier_watcher_mock(self.session.session_bus)
        self.addCleanup(harness._stop, watcher.proc)
        harness._poll("the icon registered with the host", lambda: watcher.calls("RegisterStatusNotifierItem"), 10)
        self.assertEqual(len(self.notices(started)), 1)
        self.assertEqual(self.errors(program), [])


class WaylandWithTray(OnWeston, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.watcher = cls.session.start_status_notifier_watcher_mock(cls.session.session_bus)

    def setUp(self):
        self.bus = self.session.session_bus.connect()
        self.addCleanup(self.bus.close)

    def start_minimised(self):
        program, started = self.start("--minimized")
        program.wait_for(r"^window painted$", 10)
        program.wait_for(r"^windowState MainWindow 2$", 10, after=started)
        self.wait_shown(program, False)
        return program

    def call(self, method, *args):
        return self.bus.get_object(*OBJECT).get_dbus_method(method, "io.github.kestu.Vintaro")(*args)

    def show(self, program):
        self.call("Show")

    def second_start(self, program):
        later, _ = self.start(env={"XDG_ACTIVATION_TOKEN": "weston-test/4321_TIME99"})
        self.assertEqual(later.proc.wait(10), 0)
        self.assertEqual(self.errors(later), [])
        # The token went with the hand-over, to the window's request for the focus.
        program.wait_for(r"^focus asked with token weston-test/4321_TIME99$", 10)

    def tray(self, program):
        registered = harness._poll("the program's item at the host", lambda: self.watcher.calls(
            "RegisterStatusNotifierItem", program.started), 10)
        service = registered[-1][1].split('"')[1]
        self.bus.get_object(service, "/StatusNotifierItem").Activate(0, 0, dbus_interface=ITEM)

    def test_a_minimised_window_comes_back(self):
        for way in (self.show, self.second_start, self.tray):
            with self.subTest(way.__name__):
                program = self.start_minimised()
                before = time.monotonic()
                way(program)
                self.wait_shown(program, True)
                program.wait_for(r"^window mapped again$", 5, after=before)
                program.wait_for(r"^windowState MainWindow 1$", 5, after=before)
                # Headless weston gives no window the focus: the user is told, once.
                told = harness._poll("the focus refused", lambda: self.errors(program), 10)
                self.assertEqual(len(told), 1, told)
                self.assertIn(NO_FOCUS_FOR_TOKEN if way == self.second_start else NO_FOCUS, told[0])
                program.stop()

    def test_the_refused_focus_is_told_once_and_a_bad_token_changes_nothing(self):
        program = self.start_minimised()
        for token in ("a b", "x" * 257, "中文", "tab\there", "line\nbreak"):
            with self.subTest(token=token):
                with self.assertRaises(dbus.DBusException) as refused:
                    self.call("ShowWithToken", token)
                self.assertEqual(refused.exception.get_dbus_name(), "org.freedesktop.DBus.Error.InvalidArgs")
                self.assertFalse(self.shown(program))
        self.call("ShowWithToken", "")  # no token: Show()
        self.wait_shown(program, True)
        harness._poll("the focus refused", lambda: self.errors(program), 10)
        before = time.monotonic()
        self.call("ShowWithToken", "another_token")
        program.wait_for(r"^focus asked with token another_token$", 5, after=before)
        time.sleep(4)  # longer than the desktop is given to answer
        self.assertEqual(len(self.errors(program)), 1, self.errors(program))
        self.assertTrue(self.shown(program))


if __name__ == "__main__":
    unittest.main()
