# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Runs started from outside the window do the same thing every time: without --action (or a D-Bus call
without one) they power off, whatever an earlier run or the window chose, and the window's own choice,
which the settings keep, is left as it was. A process watch never picks the program itself, by name or
by id, from the command line, a start handing over or D-Bus.

The first test runs WITHOUT --dry-run against python-dbusmock's logind template on a private system bus;
the second starts nothing and runs with --dry-run.
"""

import os
import re
import subprocess
import sys
import time
import unittest
from unittest import mock

import dbus

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"


class OutsideTest(harness.WithLogind, unittest.TestCase):

    def start(self, *args, **kwargs):
        program = self.session.start_program("--trace", *args, system_bus=self.bus, **kwargs)
        self.addCleanup(program.stop)
        return program

    def waited(self, name):
        """A process of the test's own under `name`, to wait for."""
        link = self.session.dir / name
        link.symlink_to("/bin/sleep")
        process = subprocess.Popen([str(link), "300"])
        self.addCleanup(process.kill)
        return process

    def interface(self, session_bus):
        connection = session_bus.connect()
        self.addCleanup(connection.close)
        proxy = connection.get_object(NAME, PATH)
        return dbus.Interface(proxy, NAME), dbus.Interface(proxy, "org.freedesktop.DBus.Properties")

    def test_without_an_action_a_run_powers_off_whatever_was_chosen_before(self):
        session_bus = self.session.start_bus("session")
        program = self.start("--action", "suspend", "--in", "2", session_bus=session_bus, home="outside")
        harness._poll("a Suspend call", lambda: self.logind.calls("Suspend", program.started), 10)
        vintaro, properties = self.interface(session_bus)
        harness._poll("the run to end with the sleep", lambda: properties.Get(NAME, "SecondsLeft") == -1, 5)
        self.assertEqual(properties.Get(NAME, "Action"), "poweroff", "the window's choice is as it was")

        # A later start hands its process watch over: it powers off, 10 s after the process ends.
        first = self.waited("outside-first")
        later = self.start("--when-exits", str(first.pid), "--minimized", session_bus=session_bus, wait_window=False)
        self.assertEqual(later.wait_exit(10), 0)
        program.wait_for(rf"^watch {first.pid}$", 5)
        first.terminate()
        ended = time.monotonic()
        called = harness._poll("a PowerOff call", lambda: self.logind.power_off_calls(ended), 15)[0]
        self.assertTrue(10.0 <= called[0] - ended <= 12.2, f"PowerOff {called[0] - ended:.2f} s after the end")
        self.assertEqual(self.logind.calls("Suspend", ended), [])

        # The window's own choice (here over D-Bus, as the drop-down makes it) is its runs', not a call's.
        vintaro.Cancel()
        vintaro.SetAction("hibernate")
        since = time.monotonic()
        vintaro.ScheduleIn(dbus.UInt32(1))
        self.assertEqual(properties.Get(NAME, "Action"), "poweroff", "the run's action while it lasts")
        harness._poll("a PowerOff call", lambda: self.logind.power_off_calls(since), 10)
        self.assertEqual(self.logind.calls("Hibernate", since), [])
        vintaro.Cancel()
        self.assertEqual(properties.Get(NAME, "Action"), "hibernate", "the window's choice is back")
        program.stop()
        settings = (self.session.dir / "outside" / "config" / "io.github.kestu.Vintaro.ini").read_text()
        self.assertRegex(settings, r"(?m)^action=hibernate$")

        # The next start with the same settings: a watch from the command line powers off too.
        second = self.waited("outside-second")
        since = time.monotonic()
        program = self.start("--when-exits", "outside-second", "--minimized", home="outside")
        program.wait_for(rf"^watch {second.pid}$", 5)
        second.terminate()
        harness._poll("a PowerOff call", lambda: self.logind.power_off_calls(since), 15)
        self.assertEqual(self.logind.calls("Hibernate", since), [])

    def test_a_process_watch_never_picks_the_program_itself(self):
        # The program started under a name of the test's own (a link to it), so that no other program on
        # the machine goes by it; the kernel still knows it as the same program.
        name = f"vself{os.getpid()}"[:15]
        link = self.session.dir / name
        link.symlink_to(harness.BINARY)
        session_bus = self.session.start_bus("session")
        with mock.patch.object(harness, "BINARY", str(link)):
            running = self.session.start_program("--dry-run", "--trace", session_bus=session_bus)
            self.addCleanup(running.stop)
            for target in (name, str(running.proc.pid)):
                with self.subTest(target):
                    # The second start (by name: it and the one running) finds none, and starts nothing.
                    later = self.session.start_program("--dry-run", "--when-exits", target, "--minimized",
                                                       session_bus=session_bus, wait_window=False)
                    self.addCleanup(later.stop)
                    self.assertEqual(later.wait_exit(10), 2)
                    said = "\n".join(line.text for line in later.lines(stream="err"))
                    self.assertIn(f"找不到进程 {target}", said)
        # Asked over D-Bus, the instance itself finds none either.
        vintaro, properties = self.interface(session_bus)
        with self.assertRaisesRegex(dbus.DBusException, re.escape(f"找不到进程 {name}")):
            vintaro.WhenExits("", name)
        self.assertEqual(running.lines(r"^watch "), [])
        self.assertEqual(running.lines(r"^disabled 图形按钮_执行 1$"), [], "no run started")


if __name__ == "__main__":
    unittest.main()
