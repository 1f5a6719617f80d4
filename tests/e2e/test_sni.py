# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The tray icon under a real StatusNotifierItem host, Xfce's panel (4.18, its notification area
plugin): the item and its menu, exported over com.canonical.dbusmenu, read and used over D-Bus as the
panel reads and uses them. Choosing 取消关机 or 退出程序 there does what the window's buttons do, and
activating the item restores the window."""

import re
import time
import unittest

import dbus

import harness
from test_tray import Desktop, WindowChecks

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"
OPEN, CANCEL, EXIT = harness.NAMES["menu"]
ACTIONS = "到时执行"  # the submenu choosing the action, enabled between runs
START_AT_LOGIN, SETTINGS = "登录时启动", "设置…"
PUT_OFF = "延后 10 分钟"  # enabled while a run can be put off
PRESETS = ["15 分钟后关机", "30 分钟后关机", "1 小时后关机", "1 小时 30 分钟后关机"]  # the usual runs at first


def menu(active, recent=()):
    """The menu as (label, enabled): a run enables 取消关机 and 延后 10 分钟 and disables the usual runs (the
    presets, then the last runs started) and the choice of action."""
    usual = [(label, not active) for label in [*PRESETS, *recent]]
    return [(OPEN, True), (CANCEL, active), (PUT_OFF, active), ("-", True), *usual, ("-", True), (ACTIONS, not active),
            (START_AT_LOGIN, True), (SETTINGS, True), ("-", True), (EXIT, True)]


IDLE_MENU, RUN_MENU = menu(False), menu(True)


class ItemMenu:
    """A session with Xfce's panel, the program's item there, and its menu read and used over D-Bus.
    Mixed into a unittest.TestCase."""

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session(window_manager=True)
        cls.addClassCleanup(cls.session.close)
        cls.desktop = Desktop(cls.session)
        cls.session.start_xfce_panel(cls.session.session_bus)

    def setUp(self):
        self.attach(self.session.start_program("--dry-run", "--trace", session_bus=self.session.session_bus))

    def attach(self, program):
        """Takes `program`, started on the panel's session bus, as the one whose item and menu are read."""
        self.program = program
        self.addCleanup(self.program.stop)
        self.window = self.program.find_window()
        self.bus = self.session.session_bus.connect()
        self.addCleanup(self.bus.close)
        self.item = self.bus.get_object(*self.registered_item())

    def watcher(self, name):
        return self.bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher").Get(
            "org.kde.StatusNotifierWatcher", name, dbus_interface=PROPERTIES)

    def process_of(self, name):
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        try:
            return int(daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus"))
        except dbus.DBusException:  # gone meanwhile
            return None

    def registered_item(self, timeout=10):
        """(bus name, object path) of the program's item, once the panel's watcher lists it."""
        def find():
            for entry in self.watcher("RegisteredStatusNotifierItems"):
                service, _, path = str(entry).partition("/")
                if self.process_of(service) == self.program.proc.pid:
                    return service, "/" + (path or "StatusNotifierItem")
            return None
        return harness._poll("the program's item at the panel", find, timeout)

    def item_property(self, name):
        return self.item.Get(ITEM, name, dbus_interface=PROPERTIES)

    def menu_object(self):
        return self.bus.get_object(self.item.bus_name, self.item_property("Menu"))

    def menu(self, props=False, parent=0):
        """[(id, label or "-" for a separator, enabled)] of the exported menu (or of the submenu with the id
        `parent`), top to bottom; with `props` each entry's properties as well, fourth."""
        _, (_, _, children) = self.menu_object().GetLayout(parent, -1, dbus.Array([], signature="s"),
                                                           dbus_interface=MENU)
        entries = []
        for child_id, entry_props, _ in children:
            if not entry_props.get("visible", True):
                continue
            label = "-" if entry_props.get("type") == "separator" else str(entry_props.get("label", ""))
            entries.append((int(child_id), label, bool(entry_props.get("enabled", True)))
                           + ((entry_props,) if props else ()))
        return entries

    def about_to_show(self):
        """Tells the program its menu is about to be shown, as a host does before it shows it."""
        self.menu_object().AboutToShow(0, dbus_interface=MENU)

    def ticked(self, label):
        """Whether the checkable item labelled `label` is ticked (its toggle-state is 1)."""
        entry = next(entry for entry in self.menu(props=True) if entry[1] == label)
        self.assertEqual(entry[3].get("toggle-type"), "checkmark")
        return entry[3].get("toggle-state") == 1

    def wait_menu(self, expected, timeout=5):
        shown = lambda: [(label, enabled) for _, label, enabled in self.menu()]  # noqa: E731
        try:
            harness._poll(f"the menu {expected}", lambda: shown() == expected, timeout)
        except TimeoutError:
            self.fail(f"menu {shown()}, expected {expected}")

    def choose(self, label):
        """Sends the panel's "clicked" event for the item labelled `label`."""
        path = self.item_property("Menu")
        entry = next(entry_id for entry_id, text, _ in self.menu() if text == label)
        self.bus.get_object(self.item.bus_name, path).Event(
            entry, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())), dbus_interface=MENU)


class StatusNotifierTray(ItemMenu, unittest.TestCase, WindowChecks):
    def start_countdown(self):
        self.program.click("选择框_倒时关机")
        self.program.wait_for(r"^checked 选择框_倒时关机 1$", 5)
        self.program.set_fields("0", "2", "0")
        started = time.monotonic()
        self.program.click("图形按钮_执行")
        self.program.wait_for(harness.NOTICE_LINE.pattern, 5, after=started)
        return started

    def test_the_item_is_named_for_the_program_and_exports_its_menu(self):
        product = harness.NAMES["product"]
        self.assertEqual((self.item_property("Title"), self.item_property("Id")), (product, product))
        self.assertNotEqual(self.item_property("Menu"), "/NO_DBUSMENU")
        self.wait_menu(IDLE_MENU)
        self.assertEqual([line.text for line in self.program.lines(stream="err")], [])

    def test_cancel_in_the_menu_ends_a_run_as_the_cancel_button_does(self):
        started = self.start_countdown()
        self.wait_menu(menu(True, ["2 分钟后关机"]))  # the run started comes among the last runs
        self.choose(CANCEL)
        self.program.wait_for(rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$", 5, after=started)
        self.program.wait_for(r"^disabled 取消关机 1$", 5, after=started)
        self.wait_menu(menu(False, ["2 分钟后关机"]))
        self.assertTrue(self.program.running())

    def test_put_off_in_the_menu_moves_the_count_on_by_ten_minutes(self):
        started = self.start_countdown()
        self.wait_menu(menu(True, ["2 分钟后关机"]))  # the run started comes among the last runs
        before = int(self.program.wait_for(harness.NOTICE_LINE.pattern, 5, after=started).text.split()[-2])
        chosen = time.monotonic()
        self.choose(PUT_OFF)
        moved = self.program.wait_for(r"^text 透明标签_提示关机 \( (6\d\d|7[0-2]\d) \)$", 5, after=chosen)
        self.assertLessEqual(int(moved.text.split()[-2]), before + 600)

    def test_a_preset_and_a_last_run_in_the_menu_start_their_run_at_once(self):
        self.wait_menu(IDLE_MENU)
        chosen = time.monotonic()
        self.choose("30 分钟后关机")
        self.program.wait_for(r"^text 透明标签_提示关机 \( (1800|1799) \)$", 5, after=chosen)
        self.program.wait_for(r"^checked 选择框_倒时关机 1$", 5, after=chosen)
        self.wait_menu(RUN_MENU)
        self.choose(CANCEL)
        # A run started from the window comes back among the last runs.
        self.wait_menu(IDLE_MENU)
        self.start_countdown()
        self.choose(CANCEL)
        self.wait_menu(menu(False, ["2 分钟后关机"]))
        chosen = time.monotonic()
        self.choose("2 分钟后关机")
        self.program.wait_for(r"^text 透明标签_提示关机 \( (120|119) \)$", 5, after=chosen)
        self.wait_menu(menu(True, ["2 分钟后关机"]))

    def test_exit_in_the_menu_ends_the_program_and_its_item(self):
        service = self.item.bus_name
        self.choose(EXIT)
        self.assertEqual(self.program.wait_exit(10), 0)
        harness._poll("the item to leave the panel",
                      lambda: not any(str(e).startswith(service) for e in self.watcher("RegisteredStatusNotifierItems")), 5)

    def test_activating_the_item_restores_the_minimised_window(self):
        self.minimise(self.program, self.window)
        self.item.Activate(0, 0, dbus_interface=ITEM)
        self.desktop.wait_state(self.window, "Normal")
        self.assertCentred(self.window)


if __name__ == "__main__":
    unittest.main()
