# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The locks around a run: the program keeps the machine awake while a run waits (logind's "idle" lock and
the desktop's org.freedesktop.ScreenSaver inhibition), lets go of both the moment the run is over or the
program ends, takes neither when the user turned it off, and never takes a "sleep" or "shutdown" lock;
and when logind refuses an action because another program's lock blocks it, the refusal names that
program and its reason.

The program runs WITHOUT --dry-run against python-dbusmock's logind template on a private system bus
(its Inhibit hands out a real descriptor and ListInhibitors lists the locks until it is closed), with
a ScreenSaver mock on its private session bus.
"""

import os
import sys
import time
import unittest

import dbus

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"
COOKIE = 4711


def logind_manager(bus):
    connection = bus.connect()
    return connection, dbus.Interface(connection.get_object("org.freedesktop.login1", "/org/freedesktop/login1"),
                                      "org.freedesktop.login1.Manager")


class LocksTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)

    def start_screen_saver(self, session_bus):
        """A mock org.freedesktop.ScreenSaver on `session_bus` whose Inhibit hands out COOKIE."""
        return self.session.session_mock(session_bus, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                         [("Inhibit", "ss", "u", f"ret = {COOKIE}"), ("UnInhibit", "u", "", "")])

    def vintaro(self, session_bus, method, *args):
        connection = session_bus.connect()
        try:
            getattr(dbus.Interface(connection.get_object(NAME, PATH), NAME), method)(*args)
        finally:
            connection.close()

    def test_the_machine_is_kept_awake_while_a_run_waits_and_let_go_when_it_is_over(self):
        system_bus = self.session.start_bus("system")
        logind = self.session.start_logind_mock(system_bus)
        session_bus = self.session.start_bus("session")
        screen_saver = self.start_screen_saver(session_bus)
        connection, manager = logind_manager(system_bus)
        self.addCleanup(connection.close)

        def idle_locks():
            return [tuple(map(str, lock[:4])) for lock in manager.ListInhibitors()]

        def held(what):
            return [("idle", "Kestu Vintaro", what, "block")]

        program = self.session.start_program("--trace", "--in", "600", system_bus=system_bus, session_bus=session_bus)
        self.addCleanup(program.stop)
        program.wait_for(r"^keep awake poweroff$", 5)
        harness._poll("the idle lock", lambda: idle_locks() == held("等待到时关机"), 5)
        harness._poll("the desktop's inhibition", lambda: screen_saver.calls("Inhibit"), 5)
        self.assertEqual(screen_saver.calls("Inhibit")[0][1], '"Kestu Vintaro" "等待到时关机"')

        # Cancelled: both let go at once.
        cancelled = time.monotonic()
        self.vintaro(session_bus, "Cancel")
        program.wait_for(r"^keep awake off$", 3, after=cancelled)
        harness._poll("the idle lock to go", lambda: idle_locks() == [], 3)
        given_back = harness._poll("UnInhibit", lambda: screen_saver.calls("UnInhibit", cancelled), 3)
        self.assertEqual(given_back[0][1], str(COOKIE))

        # A run of another action holds them for it; SIGTERM lets go of them before the program ends.
        self.vintaro(session_bus, "ScheduleActionIn", "suspend", dbus.UInt32(600))
        harness._poll("the idle lock for the sleep", lambda: idle_locks() == held("等待到时睡眠"), 5)
        harness._poll("the second inhibition", lambda: len(screen_saver.calls("Inhibit")) == 2, 5)
        stopped = time.monotonic()
        program.stop()
        harness._poll("the idle lock to go with the program", lambda: idle_locks() == [], 3)
        harness._poll("UnInhibit as the program ended", lambda: screen_saver.calls("UnInhibit", stopped), 3)

        # Only ever an idle lock: a manual suspend, the lid or another power-off still goes ahead.
        whats = [args.split(" ", 1)[0] for _, args in logind.calls("Inhibit")]
        self.assertEqual(whats, ['"idle"', '"idle"'])

    def test_no_lock_when_the_user_turned_it_off(self):
        system_bus = self.session.start_bus("system")
        logind = self.session.start_logind_mock(system_bus)
        session_bus = self.session.start_bus("session")
        screen_saver = self.start_screen_saver(session_bus)
        settings = self.session.dir / "awake-off" / "config" / "io.github.kestu.Vintaro.ini"
        settings.parent.mkdir(parents=True)
        settings.write_text("[run]\nkeep_awake=false\n")
        program = self.session.start_program("--trace", "--in", "2", system_bus=system_bus, session_bus=session_bus,
                                             home="awake-off")
        self.addCleanup(program.stop)
        harness._poll("a PowerOff call", lambda: logind.power_off_calls(program.started), 10)
        self.assertEqual(logind.calls("Inhibit"), [])
        self.assertEqual(screen_saver.calls("Inhibit"), [])
        self.assertEqual(program.lines(r"^keep awake"), [])
        self.assertTrue(settings.exists(), "the file was the program's own to read")

    def test_a_refusal_names_the_programs_whose_locks_block_the_action(self):
        rows = [
            ("blocked by a lock", "org.freedesktop.login1.BlockedByInhibitorLock", "有程序阻止关机"),
            # logind's answer to a caller who could override the lock only with a password.
            ("a password needed to override it", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
             "需要管理员授权"),
        ]
        for row, error, reason in rows:
            with self.subTest(row):
                system_bus = self.session.start_bus("system")
                self.session.start_logind_mock(system_bus, {"answer": error})
                connection, manager = logind_manager(system_bus)
                self.addCleanup(connection.close)
                # Brasero's lock blocks the power-off; a delay lock, an idle lock and a lid lock do not.
                locks = [manager.Inhibit(*lock).take() for lock in [
                    ("shutdown:sleep", "Brasero", "正在刻录光盘", "block"),
                    ("shutdown", "NetworkManager", "断开网络", "delay"),
                    ("idle", "Videos", "正在播放", "block"),
                    ("handle-lid-switch", "GNOME", "外接显示器", "block"),
                ]]
                for fd in locks:
                    self.addCleanup(os.close, fd)
                program = self.session.start_program("--trace", "--in", "1", system_bus=system_bus)
                self.addCleanup(program.stop)
                told = program.wait_for(r"无法关机", 10, stream="err")
                self.assertIn(f"无法关机: {reason}（被 Brasero 阻止：正在刻录光盘）", told.text)
                for other in ("NetworkManager", "Videos", "GNOME"):
                    self.assertNotIn(other, told.text)
                program.stop()


if __name__ == "__main__":
    unittest.main()
