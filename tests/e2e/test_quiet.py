# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# ctest: each case on its own
"""Runs that act when the machine is quiet, with the real sources a desktop has: the X server's idle
time (XScreenSaver extension, reset by xdotool moving the pointer), the CPU's use while a busy loop runs
and after it stops, the network's bytes over loopback (chosen with VINTARO_TEST_NETWORK_INTERFACE=lo,
which only the tests set) while the test sends and after, and a mock MPRIS player on the session bus.
Each acts once on the mock logind after its warning; cancelled during the warning, never. Started from
the command line, over D-Bus (WhenQuiet) and from the execute button's menu.

The warning is shortened to a few seconds (VINTARO_TEST_CONDITION_GRACE, which can only shorten it)
and the periods are seconds, so each case takes seconds.
"""

import socket
import subprocess
import sys
import threading
import time
import unittest

import dbus

import harness

GRACE = 4
ENV = {"VINTARO_TEST_CONDITION_GRACE": str(GRACE)}
IDLE = rf"^text 透明标签_提示关机 {harness.IDLE_NOTICE.replace('(', '[(]').replace(')', '[)]')}$"
WARNED = rf"^text 透明标签_提示关机 \( {GRACE} \)$"


class Traffic:
    """Bytes sent over loopback as fast as they go, until stopped."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(1)
        self.running = True
        self.threads = [threading.Thread(target=self._sink, daemon=True), threading.Thread(target=self._send, daemon=True)]
        for t in self.threads:
            t.start()

    def _sink(self):
        conn, _ = self.server.accept()
        while self.running and conn.recv(1 << 16):
            pass
        conn.close()

    def _send(self):
        out = socket.create_connection(self.server.getsockname())
        chunk = b"x" * (1 << 16)
        while self.running:
            out.sendall(chunk)
            time.sleep(0.01)
        out.close()

    def stop(self):
        self.running = False
        for t in self.threads:
            t.join(5)
        self.server.close()


class CpuOfOwnLoop:
    """A busy loop, and a file in /proc/stat's form that shows a one-CPU machine busy exactly as long as
    the loop ran (its own CPU time from /proc/PID/stat) and idle otherwise: other work on a shared machine
    does not count. Written five times a second."""

    def __init__(self, path):
        self.path = path
        self.loop = subprocess.Popen([sys.executable, "-c", "while True: pass"])
        self.ticks_per_second = harness.os.sysconf("SC_CLK_TCK")
        self.begun = time.monotonic()
        self.busy = 0
        self.running = True
        self._write()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _loop_ticks(self):
        with open(f"/proc/{self.loop.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime

    def _write(self):
        if self.loop.poll() is None:
            self.busy = self._loop_ticks()
        total = int((time.monotonic() - self.begun) * self.ticks_per_second) + 1
        idle = max(total - self.busy, 0)
        tmp = self.path.with_suffix(".tmp")
        tmp.write_text(f"cpu  {self.busy} 0 0 {idle} 0 0 0 0 0 0\n")
        tmp.rename(self.path)

    def _run(self):
        while self.running:
            self._write()
            time.sleep(0.2)

    def stop_loop(self):
        self.loop.kill()
        self.loop.wait()

    def stop(self):
        self.running = False
        self.thread.join(5)
        if self.loop.poll() is None:
            self.stop_loop()


class QuietTest(harness.WithLogind, unittest.TestCase):

    def start(self, *args, session_bus=None, env=None):
        program = self.session.start_program("--trace", *args, system_bus=self.bus, session_bus=session_bus,
                                             env={**ENV, **(env or {})})
        self.addCleanup(program.stop)
        return program

    def acts_once(self, program, method, since):
        """The warning, then the action once, GRACE seconds later."""
        warned = program.wait_for(WARNED, 30, after=since)
        called = harness._poll(f"a {method} call", lambda: self.logind.calls(method, warned.t), GRACE + 6)[0]
        self.assertTrue(GRACE - 0.5 <= called[0] - warned.t <= GRACE + 2.5, f"{called[0] - warned.t:.2f} s after the warning")
        time.sleep(1.5)
        self.assertEqual(len(self.logind.calls(method, since)), 1)
        return warned

    def call(self, session_bus, method, *args):
        """Calls the program's own D-Bus method on `session_bus`."""
        connection = session_bus.connect()
        try:
            service = connection.get_object("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro")
            return dbus.Interface(service, "io.github.kestu.Vintaro").get_dbus_method(method)(*args)
        finally:
            connection.close()

    def cancelled_in_warning(self, program, method, since, session_bus):
        warned = program.wait_for(WARNED, 30, after=since)
        self.call(session_bus, "Cancel")
        program.wait_for(IDLE, 3, after=warned.t)
        program.wait_for(r"^sampling stopped$", 3, after=warned.t)
        time.sleep(GRACE + 1.5)
        self.assertEqual(self.logind.calls(method, since), [])

    def ends(self, program, method, since, session_bus, cancel, held_for):
        """Cancelled during the warning, never; else the warning once the period held since `since`, then the action."""
        if cancel:
            self.cancelled_in_warning(program, method, since, session_bus)
        else:
            warned = self.acts_once(program, method, since)
            self.assertGreaterEqual(warned.t - since, held_for)

    def test_idle_from_the_x_server(self):
        for cancel in (False, True):
            with self.subTest("cancelled" if cancel else "acts"):
                # The pointer moves twice a second from before the start: never idle for 3 s.
                moving = [True]

                def move():
                    i = 0
                    while moving[0]:
                        subprocess.run(["xdotool", "mousemove", str(100 + 10 * (i % 2)), "100"],
                                       env=self.session.x_env, check=False, timeout=10)
                        i += 1
                        time.sleep(0.5)

                mover = threading.Thread(target=move, daemon=True)
                mover.start()
                self.addCleanup(mover.join, 15)
                self.addCleanup(moving.__setitem__, 0, False)
                time.sleep(0.5)
                session_bus = self.session.start_bus("session")
                program = self.start("--action", "lock", "--when-idle", "3s", session_bus=session_bus)
                program.wait_for(r"^sampling idle \(idle from x11\)$", 5)
                begun = time.monotonic()
                time.sleep(5)
                self.assertEqual(program.lines(WARNED), [], "input keeps it waiting")
                # The last input comes no earlier than this (a move under way may still land).
                stopped = time.monotonic()
                moving[0] = False
                mover.join(15)
                self.ends(program, "LockSession", stopped, session_bus, cancel, 2.5)  # 3 s after the last input
                program.stop()

    def test_cpu_after_a_busy_loop(self):
        for cancel in (False, True):
            with self.subTest("cancelled" if cancel else "acts"):
                stat = CpuOfOwnLoop(self.session.dir / f"stat-{int(cancel)}")
                self.addCleanup(stat.stop)
                session_bus = self.session.start_bus("session")
                program = self.start("--action", "suspend", "--when-cpu-below", "5%:3s", session_bus=session_bus,
                                     env={"VINTARO_TEST_CPU_STAT": str(stat.path)})
                program.wait_for(r"^sampling cpu$", 5)
                program.wait_for(r"^waiting 等待CPU 空闲后睡眠：当前 [0-9]+%$", 5)
                time.sleep(5)
                self.assertEqual(program.lines(WARNED), [], "busy: it waits")
                stopped = time.monotonic()
                stat.stop_loop()
                program.wait_for(r"^sample cpu [0-9.]+ quiet$", 5, after=stopped)
                self.ends(program, "Suspend", stopped, session_bus, cancel, 2.0)
                program.stop()

    def test_network_over_loopback(self):
        for cancel in (False, True):
            with self.subTest("cancelled" if cancel else "acts"):
                traffic = Traffic()
                self.addCleanup(traffic.stop)
                session_bus = self.session.start_bus("session")
                env = {"VINTARO_TEST_NETWORK_INTERFACE": "lo"}
                if cancel:
                    # Over D-Bus this time, as a script would start it.
                    program = self.start("--action", "hibernate", session_bus=session_bus, env=env)
                    self.call(session_bus, "WhenQuiet", "hibernate", dbus.Array(["network=100K:3s"], signature="s"))
                else:
                    program = self.start("--action", "hibernate", "--when-network-below", "100K:3s",
                                         session_bus=session_bus, env=env)
                program.wait_for(r"^sampling network$", 5)
                status = program.wait_for(r"^waiting 等待网络空闲后休眠：当前 [0-9.]+ MB/s$", 5)
                time.sleep(4)
                self.assertEqual(program.lines(WARNED), [], "sending: it waits")
                stopped = time.monotonic()
                traffic.stop()
                self.ends(program, "Hibernate", stopped, session_bus, cancel, 2.0)
                program.stop()
                self.assertTrue(status)

    def test_media_from_an_mpris_player(self):
        session_bus = self.session.start_bus("session")
        for cancel in (False, True):
            with self.subTest("cancelled" if cancel else "acts"):
                program = self.start("--action", "poweroff", "--when-media-stops", "3s", session_bus=session_bus)
                program.wait_for(r"^sampling media$", 5)
                program.wait_for(r"^waiting 等待媒体播放结束后关机：没有播放器，等待开始播放$", 5)
                time.sleep(4)
                self.assertEqual(program.lines(WARNED), [], "no player: it waits for one")
                name = "film" + ("2" if cancel else "1")
                player = self.session.mpris_player(session_bus, name, {"PlaybackStatus": "Playing"})
                program.wait_for(r"^waiting 等待媒体播放结束后关机：正在播放$", 5)
                time.sleep(4)
                self.assertEqual(program.lines(WARNED), [], "playing: it waits")
                paused = time.monotonic()
                connection = session_bus.connect()
                try:
                    dbus.Interface(connection.get_object("org.mpris.MediaPlayer2." + name, "/org/mpris/MediaPlayer2"),
                                   "org.mpris.MediaPlayer2.Player").Pause()
                finally:
                    connection.close()
                program.wait_for(r"^sample media stopped quiet$", 5, after=paused)
                self.ends(program, "PowerOff", paused, session_bus, cancel, 2.5)
                program.stop()
                player.kill()

    def test_the_execute_buttons_menu_starts_a_condition_run(self):
        stat = CpuOfOwnLoop(self.session.dir / "stat-menu")
        self.addCleanup(stat.stop)
        program = self.start("--action", "suspend", env={"VINTARO_TEST_CPU_STAT": str(stat.path)})
        # The right button on 执行操作, its second item (空闲时执行…); in the dialog the fourth stop is the
        # CPU's box, then its field, written over.
        program.xdotool("mousemove", *program._centre("图形按钮_执行"), "sleep", "0.05", "click", "3")
        time.sleep(0.5)
        program.xdotool("key", "--delay", "100", "Down", "Down", "Return")
        time.sleep(1.0)
        program.xdotool("key", "--delay", "100", "Tab", "Tab", "Tab", "Tab", "space", "Tab", "ctrl+a")
        program.xdotool("type", "--delay", "20", "5%:3s")
        program.xdotool("key", "Return")
        program.wait_for(r"^sampling cpu$", 5)
        program.wait_for(r"^disabled 图形按钮_执行 1$", 2)
        time.sleep(4)
        self.assertEqual(program.lines(WARNED), [], "busy: it waits")
        stopped = time.monotonic()
        stat.stop_loop()
        self.acts_once(program, "Suspend", stopped)

    def test_a_condition_it_cannot_read_starts_nothing(self):
        # No X server's idle time (Wayland would have none), no desktop service on this session bus.
        program = self.session.start_program("--trace", "--when-idle", "5m", system_bus=self.bus,
                                             env={**ENV, "QT_QPA_PLATFORM": "offscreen"}, wait_window=False)
        self.addCleanup(program.stop)
        self.assertEqual(program.wait_exit(15), 2)
        self.assertRegex("\n".join(line.text for line in program.lines(stream="err")), "无法得知多久无人操作")


if __name__ == "__main__":
    unittest.main()
