# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# ctest: each case on its own
"""Every action, chosen from the command line and over D-Bus, reaches the mock logind (or the mock
session manager) exactly once where it should; a run that waits for a process acts 10 seconds after the
process ends; a bad action, pid or process name starts nothing and exits 2.

The program runs WITHOUT --dry-run against python-dbusmock's logind template on a private system bus,
and the session managers are mocks on a private session bus: nothing here reaches the machine's buses.
"""

import os
import re
import subprocess
import sys
import time
import unittest

import dbus

import harness

IDLE = rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$"

# The action's command-line name, logind's method, and whether the run ends once logind took it.
ACTIONS = [
    ("poweroff", "PowerOff", False),
    ("reboot", "Reboot", False),
    ("suspend", "Suspend", True),
    ("hibernate", "Hibernate", True),
    ("lock", "LockSession", True),
]


class ActionsTest(harness.WithLogind, unittest.TestCase):

    def start(self, *args, session_bus=None, wait_window=True):
        program = self.session.start_program("--trace", *args, system_bus=self.bus, session_bus=session_bus,
                                             wait_window=wait_window)
        self.addCleanup(program.stop)
        return program

    def start_session_manager(self, session_bus):
        """A mock org.gnome.SessionManager on `session_bus` whose Logout only writes the call down."""
        return self.session.session_mock(session_bus, "org.gnome.SessionManager", "/org/gnome/SessionManager",
                                         [("Logout", "u", "", "")])

    def test_each_action_reaches_logind_once(self):
        for key, method, ends_run in ACTIONS:
            with self.subTest(key):
                program = self.start("--action", key, "--in", "2")
                called = harness._poll(f"a {method} call", lambda: self.logind.calls(method, program.started), 10)[0]
                self.assertTrue(2.0 <= called[0] - program.started <= 6.0)
                program.wait_for(rf"^request {'power-off' if key == 'poweroff' else key}$", 1)
                if ends_run:
                    # Asked once: the run is over and the window idle, so a wake-up sleeps no more.
                    program.wait_for(IDLE, 3, after=called[0] - 0.5)
                time.sleep(2.5)
                self.assertEqual(len(self.logind.calls(method, program.started)), 1)
                others = [m for _, m, _ in ACTIONS if m != method]
                self.assertEqual([m for m in others if self.logind.calls(m, program.started)], [])
                program.stop()

    def test_logout_asks_the_session_manager_and_falls_back_to_logind(self):
        with self.subTest("session manager"):
            session_bus = self.session.start_bus("session")
            manager = self.start_session_manager(session_bus)
            program = self.start("--action", "logout", "--in", "1", session_bus=session_bus)
            called = harness._poll("a Logout call", lambda: manager.calls("Logout", program.started), 10)
            self.assertEqual(called[0][1], "1", "Logout(1): no confirmation of its own; programs still ask to save")
            time.sleep(2.0)
            self.assertEqual(len(manager.calls("Logout", program.started)), 1)
            self.assertEqual(self.logind.calls("TerminateSession", program.started), [])
            program.stop()
        with self.subTest("no session manager"):
            program = self.start("--action", "logout", "--in", "1")
            harness._poll("a TerminateSession call", lambda: self.logind.calls("TerminateSession", program.started), 10)
            program.wait_for(r"unsaved work is lost", 2, stream="err")

    def test_process_exit_acts_ten_seconds_after_the_process_ends(self):
        # By name: a process of the test's own, under a name no other process has.
        link = self.session.dir / "vintaro-wait"
        link.symlink_to("/bin/sleep")
        waited = subprocess.Popen([str(link), "300"])
        self.addCleanup(waited.kill)
        program = self.start("--action", "lock", "--when-exits", "vintaro-wait")
        program.wait_for(rf"^watch {waited.pid}$", 5)
        time.sleep(1.5)
        self.assertEqual(program.lines(harness.NOTICE_LINE.pattern), [], "nothing counts while it runs")

        waited.terminate()
        ended = time.monotonic()
        waited.wait()
        first = program.wait_for(harness.NOTICE_LINE.pattern, 3, after=ended)
        self.assertEqual(first.match[1], "10")
        self.assertLessEqual(first.t - ended, 1.2, "the end is seen at once, not polled for")
        called = harness._poll("a LockSession call", lambda: self.logind.calls("LockSession", ended), 15)[0]
        self.assertTrue(10.0 <= called[0] - ended <= 12.2, f"LockSession {called[0] - ended:.2f} s after the end")
        program.wait_for(IDLE, 3, after=called[0] - 0.5)

    def test_the_execute_buttons_menu_starts_a_process_exit_run(self):
        link = self.session.dir / "vintaro-window-wait"
        link.symlink_to("/bin/sleep")
        waited = subprocess.Popen([str(link), "300"])
        self.addCleanup(waited.kill)
        program = self.start("--action", "suspend")
        # The right button on 执行操作 and its one item; a name nobody has is asked again, saying why.
        program.xdotool("mousemove", *program._centre("图形按钮_执行"), "sleep", "0.05", "click", "3")
        time.sleep(0.5)
        program.xdotool("key", "--delay", "100", "Down", "Return")
        time.sleep(0.8)
        for name in ("no-such-program-here", "vintaro-window-wait"):
            program.xdotool("type", "--delay", "20", name)
            program.xdotool("key", "Return")
            time.sleep(0.8)
        program.wait_for(rf"^watch {waited.pid}$", 5)
        program.wait_for(r"^disabled 图形按钮_执行 1$", 2)
        waited.terminate()
        ended = time.monotonic()
        called = harness._poll("a Suspend call", lambda: self.logind.calls("Suspend", ended), 15)[0]
        self.assertTrue(10.0 <= called[0] - ended <= 12.2, f"Suspend {called[0] - ended:.2f} s after the end")

    def test_bad_actions_and_processes_start_nothing_and_exit_2(self):
        other_user = next((pid for pid in os.listdir("/proc") if pid.isdigit() and os.stat(f"/proc/{pid}").st_uid
                           != os.getuid()), None)
        cases = [
            ("an unknown action", ["--action", "shutdown", "--in", "5"], r"--action"),
            ("a pid nobody has", ["--when-exits", "999999999"], r"999999999"),
            ("a name nobody has", ["--when-exits", "no-such-program-here"], r"no-such-program-here"),
            ("a path", ["--when-exits", "/bin/sleep"], r"--when-exits"),
            ("with --in", ["--when-exits", "1", "--in", "5"], r"--when-exits"),
        ]
        if other_user:
            cases.append(("another user's process", ["--when-exits", other_user], other_user))
        for case, args, said in cases:
            with self.subTest(case):
                program = self.start(*args, wait_window=False)
                self.assertEqual(program.wait_exit(10), 2)
                self.assertRegex("\n".join(line.text for line in program.lines(stream="err")), said)
        self.assertEqual([m for _, m, _ in ACTIONS if self.logind.calls(m)], [])

    def test_dbus_chooses_and_schedules_actions_strictly(self):
        session_bus = self.session.start_bus("session")
        program = self.start(session_bus=session_bus)
        connection = session_bus.connect()
        self.addCleanup(connection.close)
        vintaro = dbus.Interface(connection.get_object("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"),
                                 "io.github.kestu.Vintaro")
        properties = dbus.Interface(connection.get_object("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"),
                                    "org.freedesktop.DBus.Properties")
        for call, args in [("SetAction", ["sleep"]), ("ScheduleActionIn", ["reboot", dbus.UInt32(0)]),
                           ("ScheduleActionAt", ["lock", "25:00"]), ("WhenExits", ["", "999999999"]),
                           ("WhenExits", ["suspend", "no-such-program-here"])]:
            with self.subTest(call, args=args), self.assertRaises(dbus.DBusException):
                getattr(vintaro, call)(*args)
        self.assertEqual(properties.Get("io.github.kestu.Vintaro", "Action"), "poweroff")

        vintaro.SetAction("hibernate")
        self.assertEqual(properties.Get("io.github.kestu.Vintaro", "Action"), "hibernate")
        vintaro.ScheduleActionIn("hibernate", dbus.UInt32(1))
        with self.assertRaises(dbus.DBusException):
            vintaro.SetAction("reboot")  # a run keeps its action
        harness._poll("a Hibernate call", lambda: self.logind.calls("Hibernate", program.started), 10)

        # A later start hands its action over with its run.
        since = time.monotonic()
        later = self.start("--action", "reboot", "--in", "1", "--minimized", session_bus=session_bus, wait_window=False)
        self.assertEqual(later.wait_exit(10), 0)
        harness._poll("a Reboot call", lambda: self.logind.calls("Reboot", since), 10)
        self.assertEqual(properties.Get("io.github.kestu.Vintaro", "Action"), "reboot")

    def test_what_logind_cannot_do_is_offered_as_unavailable(self):
        bus = self.session.start_bus("system")
        # Its template passes the parameters on to the plain logind template, which answers CanX by them.
        self.session.start_logind_mock(bus, {"CanHibernate": "na", "CanSuspend": "no"})
        program = self.session.start_program("--trace", system_bus=bus)
        self.addCleanup(program.stop)
        program.wait_for(r"^unavailable hibernate na$", 5)
        program.wait_for(r"^unavailable suspend no$", 5)
        time.sleep(0.5)
        self.assertEqual(len(program.lines(r"^unavailable ")), 2, "power-off and restart are there")

    def test_dry_run_prints_the_action(self):
        program = self.session.start_program("--dry-run", "--action", "suspend", "--in", "1")
        self.addCleanup(program.stop)
        program.wait_for(r"^suspend requested \(dry run\) at \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}$", 6)


if __name__ == "__main__":
    unittest.main()
