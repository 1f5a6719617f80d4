# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The notification-area icon and the window's minimise, restore and close, with the real program under
Xvfb, openbox and trayer (an XEmbed tray host), and without any tray host at all."""

import datetime
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

WIDTH, HEIGHT = 436, 261
TITLE_STRIP = (100, 10)  # a point on the title strip, window-relative
# The icon's window: named for the program, of the class its name gives (instance "vintaro").
_PRODUCT = re.escape(harness.NAMES["product"])
ICON_LINE = re.compile(rf'^\s*(0x[0-9a-f]+) "{_PRODUCT}": \("vintaro" "{_PRODUCT}"\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)')


class Desktop:
    """X commands against one harness session."""

    def __init__(self, session):
        self.session = session

    def run(self, *argv):
        return subprocess.run(argv, env=self.session.x_env, capture_output=True, text=True, timeout=15).stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def tray_icons(self):
        """[(x, y, w, h)] of the program's icon windows embedded in trayer, in screen coordinates."""
        icons = []
        for host in self.xdotool("search", "--class", "trayer").split():
            for row in self.run("xwininfo", "-tree", "-id", host).splitlines():
                if m := ICON_LINE.match(row):
                    w, h, x, y = (int(v) for v in m.groups()[1:])
                    icons.append((x, y, w, h))
        return icons

    def wait_icon(self, timeout=10.0):
        return harness._poll("the program's icon in trayer", self.tray_icons, timeout)[0]

    def visible_windows(self):
        return set(self.xdotool("search", "--onlyvisible", "--class", "vintaro").split())

    def geometry(self, window):
        """(x, y, w, h) of `window` on the screen."""
        info = self.run("xwininfo", "-id", window)
        value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info)[1])  # noqa: E731
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def wm_state(self, window):
        """"Normal", "Iconic" or "" (never managed), from WM_STATE."""
        m = re.search(r"window state: (\w+)", self.run("xprop", "-id", window, "WM_STATE"))
        return m[1] if m else ""

    def net_wm_state(self, window):
        return self.run("xprop", "-id", window, "_NET_WM_STATE")

    def work_area(self):
        m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", self.run("xprop", "-root", "_NET_WORKAREA"))
        return tuple(int(v) for v in m.groups())

    def click_at(self, x, y, button=1, repeat=1):
        # No --sync: xdotool can wait forever for a motion when the pointer already is at (x, y).
        self.xdotool("mousemove", str(x), str(y), "sleep", "0.1", "click", "--repeat", str(repeat), "--delay", "100", str(button))

    def wait_state(self, window, state, timeout=5.0):
        harness._poll(f"window state {state}", lambda: self.wm_state(window) == state, timeout)


class WindowChecks:
    """Assertions shared by the tray and no-tray cases; needs self.desktop."""

    def assertCentred(self, window):
        ax, ay, aw, ah = self.desktop.work_area()
        x, y, w, h = self.desktop.geometry(window)
        self.assertEqual((w, h), (WIDTH, HEIGHT))
        self.assertLessEqual(abs(x - (ax + (aw - w) / 2)), 2, f"x={x} in work area {aw} wide")
        self.assertLessEqual(abs(y - (ay + (ah - h) / 2)), 2, f"y={y} in work area {ah} high")

    def minimise(self, program, window):
        x, y, _, _ = self.desktop.geometry(window)
        cx, cy, cw, ch = harness.CONTROLS["图形按钮2"]
        self.desktop.click_at(x + cx + cw // 2, y + cy + ch // 2)
        try:
            self.desktop.wait_state(window, "Iconic")
        except TimeoutError:
            self.fail("not minimised; the program's window states: "
                      + repr([line.text for line in program.lines("^windowState")]))
        self.assertNotIn("SKIP_TASKBAR", self.desktop.net_wm_state(window))

    def close(self, program, window):
        x, y, _, _ = self.desktop.geometry(window)
        cx, cy, cw, ch = harness.CONTROLS["图形按钮1"]
        self.desktop.click_at(x + cx + cw // 2, y + cy + ch // 2)
        self.assertEqual(program.wait_exit(10), 0)


class WithTray(unittest.TestCase, WindowChecks):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session(window_manager=True)
        cls.addClassCleanup(cls.session.close)
        cls.desktop = Desktop(cls.session)
        cls.session.spawn("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                                     "--heighttype", "pixel", "--height", "24", "--SetDockType", "true",
                                     "--SetPartialStrut", "false", "--transparent", "false"], cls.session.x_env)
        harness._poll("trayer", lambda: cls.desktop.xdotool("search", "--class", "trayer").strip(), 10)

    def setUp(self):
        self.program = self.session.start_program("--dry-run", "--trace")
        self.addCleanup(harness._stop, self.program.proc)
        self.window = self.program.find_window()
        self.icon = self.desktop.wait_icon()

    def icon_centre(self):
        x, y, w, h = self.icon
        return x + w // 2, y + h // 2

    def open_menu(self):
        """Right-clicks the icon; returns the menu's window and its (x, y, w, h)."""
        before = self.desktop.visible_windows()
        self.desktop.click_at(*self.icon_centre(), button=3)
        popup = harness._poll("the tray menu", lambda: self.desktop.visible_windows() - before, 5)
        self.assertEqual(len(popup), 1)
        window = popup.pop()
        geometry = self.desktop.geometry(window)
        self.assertGreaterEqual(geometry[2], 60)  # two captions
        self.assertGreaterEqual(geometry[3], 30)  # two items and a separator
        return window, geometry

    def choose(self, menu, keys):
        """Chooses an item of the open menu (打开Vintaro / 取消关机 / separator / 退出程序) with the keyboard:
        Down goes to the next enabled item from the top, Up to the last one."""
        self.desktop.xdotool("key", "--delay", "100", *keys, "Return")
        harness._poll("the menu to close", lambda: menu[0] not in self.desktop.visible_windows(), 5)

    OPEN, CANCEL, EXIT = ["Down"], ["Down", "Down"], ["Up"]  # 取消关机 is enabled only while a run is active

    def drag_window(self, dx, dy):
        """Drags the window by its title strip; the window manager may take a moment to start the move."""
        x, y, _, _ = self.desktop.geometry(self.window)
        gx, gy = x + TITLE_STRIP[0], y + TITLE_STRIP[1]
        steps = [("mousemove", str(gx + dx * i // 4), str(gy + dy * i // 4), "sleep", "0.1") for i in range(1, 5)]
        self.desktop.xdotool("mousemove", str(gx), str(gy), "sleep", "0.1", "mousedown", "1", "sleep", "0.3",
                             *[arg for step in steps for arg in step], "mouseup", "1")
        try:
            harness._poll("the window to follow the mouse",
                          lambda: self.desktop.geometry(self.window)[:2] == (x + dx, y + dy), 5)
        except TimeoutError:
            self.fail(f"window at {self.desktop.geometry(self.window)[:2]}, expected {(x + dx, y + dy)}")

    def test_icon_menu_and_restore_by_double_click(self):
        self.assertEqual(self.icon[2:], (22, 22))
        popup, _ = self.open_menu()
        self.desktop.xdotool("key", "Escape")
        harness._poll("the menu to close", lambda: popup not in self.desktop.visible_windows(), 5)
        self.assertCentred(self.window)

        self.drag_window(-150, 90)
        self.minimise(self.program, self.window)

        self.desktop.click_at(*self.icon_centre())
        time.sleep(1.0)
        self.assertEqual(self.desktop.wm_state(self.window), "Iconic", "a single click restored the window")

        self.desktop.click_at(*self.icon_centre(), repeat=2)
        self.desktop.wait_state(self.window, "Normal")
        harness._poll("the window on screen", lambda: self.window in self.desktop.visible_windows(), 5)
        self.assertCentred(self.window)

    def test_menu_open_restores_and_exit_ends_the_program(self):
        self.minimise(self.program, self.window)
        self.choose(self.open_menu(), self.OPEN)
        self.desktop.wait_state(self.window, "Normal")
        self.assertCentred(self.window)

        self.choose(self.open_menu(), self.EXIT)
        self.assertEqual(self.program.wait_exit(10), 0)
        harness._poll("the icon to leave trayer", lambda: not self.desktop.tray_icons(), 5)

    def test_menu_cancel_ends_a_run(self):
        self.program.click("选择框_倒时关机")
        self.program.wait_for(r"^checked 选择框_倒时关机 1$", 5)
        self.program.set_fields("0", "2", "0")
        started = time.monotonic()
        self.program.click("图形按钮_执行")
        self.program.wait_for(r"^disabled 取消关机 0$", 5, after=started)
        # The count shows from the next whole second; cancelling before it would leave the label unchanged.
        self.program.wait_for(harness.NOTICE_LINE.pattern, 5, after=started)
        self.choose(self.open_menu(), self.CANCEL)
        self.program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 5, after=started)
        self.program.wait_for(r"^disabled 取消关机 1$", 5, after=started)
        self.assertTrue(self.program.running())

    def test_a_window_the_desktop_restores_shows_its_second_and_ticks_again(self):
        self.minimise(self.program, self.window)
        minimised = time.monotonic()
        time.sleep(2.5)
        self.assertEqual([shown for t, shown in self.program.clock() if t > minimised + 1.0], [],
                         "the clock label rests while the window is minimised")
        asked = time.monotonic()
        self.desktop.xdotool("windowactivate", self.window)  # as a taskbar entry or a window list does
        self.desktop.wait_state(self.window, "Normal")
        restored = self.program.wait_for(r"^windowState MainWindow 1$", 5, after=asked)
        time.sleep(2.5)
        ticks = [(t, shown) for t, shown in self.program.clock() if t >= asked]
        self.assertGreaterEqual(len(ticks), 3, ticks)
        self.assertLessEqual(ticks[0][0], restored.t, "the clock label is written as the window comes back")
        self.assertEqual([b - a for (_, a), (_, b) in zip(ticks, ticks[1:])],
                         [datetime.timedelta(seconds=1)] * (len(ticks) - 1), "the second it is in, then every second")

    def test_close_button_ends_the_program_and_removes_the_icon(self):
        self.close(self.program, self.window)
        harness._poll("the icon to leave trayer", lambda: not self.desktop.tray_icons(), 5)


class WithoutTray(unittest.TestCase, WindowChecks):
    """No notification area: the program runs, says so once (in a notification), and a minimised window
    keeps its taskbar entry, so the desktop can bring it back; --minimized gives such a window too. A
    notification area that appears later gets the icon."""

    NO_TRAY = "桌面没有通知区域"  # the start of the notice

    def setUp(self):
        self.session = harness.Session(window_manager=True)
        self.addCleanup(self.session.close)
        self.desktop = Desktop(self.session)
        self.notifications = self.session.start_notification_mock()

    def start(self, *args, wait_window=True):
        started = time.monotonic()
        program = self.session.start_program("--dry-run", "--trace", *args, session_bus=self.session.session_bus,
                                             wait_window=wait_window)
        self.addCleanup(program.stop)
        return program, started

    def assertToldOnce(self, program, since):
        notices = lambda: [a for _, a in self.notifications.notify_calls(since) if self.NO_TRAY in a]  # noqa: E731
        harness._poll("the no-tray notice", notices, 10)
        time.sleep(1.5)  # and no second one
        self.assertEqual(len(notices()), 1, notices())
        self.assertEqual([line.text for line in program.lines(stream="err")], [])

    def test_minimised_window_stays_reachable(self):
        program, started = self.start()
        window = program.find_window()
        self.assertToldOnce(program, started)
        self.minimise(program, window)
        self.assertTrue(program.running())

        self.desktop.xdotool("windowactivate", window)  # what a taskbar entry does
        self.desktop.wait_state(window, "Normal")
        self.close(program, window)

    def test_minimized_start_gives_a_window_in_the_taskbar(self):
        program, started = self.start("--minimized", wait_window=False)
        title = f"^{re.escape(harness.WINDOW_TITLE)}$"
        window = harness._poll("the iconified window", lambda: [
            w for w in self.desktop.xdotool("search", "--name", title).split() if self.desktop.wm_state(w) == "Iconic"], 10)[0]
        self.assertNotIn("SKIP_TASKBAR", self.desktop.net_wm_state(window))
        self.assertToldOnce(program, started)
        self.desktop.xdotool("windowactivate", window)
        self.desktop.wait_state(window, "Normal")

    def test_a_notification_area_that_appears_later_gets_the_icon(self):
        program, started = self.start()
        self.assertToldOnce(program, started)
        self.session.spawn("trayer", ["trayer", "--edge", "top", "--align", "right", "--SetDockType", "true"],
                           self.session.x_env)
        self.desktop.wait_icon()


if __name__ == "__main__":
    unittest.main()
