# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The window as a screen reader sees it over AT-SPI: every control by its name and role, the clock and the
notice's whole sentence readable, what is told as it changes (the notice's sentence at a run's start and its
warnings, not each second; the current entry of the opened list of actions), and a countdown started through
the controls' own actions, with no mouse."""

import importlib
import os
import re
import time
import unittest

import dbus

import harness

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"
IDLE_SENTENCE = f"系统将在 {harness.IDLE_NOTICE} 秒后关机！"
CLOCK_TEXT = re.compile(harness.CLOCK_LINE.pattern.replace("^text 透明标签_系统时间 ", "^"))

pyatspi = None  # imported once the accessibility bus is known: libatspi reads AT_SPI_BUS_ADDRESS once


class ScreenReader:
    """Reads the program's window over the AT-SPI bus of the session bus it runs on, as orca does.
    Mixed into a unittest.TestCase; `listen` once per class, before the first program starts."""

    @classmethod
    def listen(cls, session, session_bus):
        global pyatspi
        cls.a11y = session.start_accessibility_bus(session_bus)
        # This process reads the same accessibility bus the program's session bus leads to.
        os.environ["AT_SPI_BUS_ADDRESS"] = cls.a11y.address
        pyatspi = importlib.import_module("pyatspi")
        return pyatspi

    # What the program needs in its environment to be read (Qt's bridge is otherwise off without a reader).
    READ_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def application(self, program):
        """The program's application object on the accessibility bus, once it is there."""
        desktop = pyatspi.Registry.getDesktop(0)

        def find():
            return next((app for app in desktop if app is not None and app.get_process_id() == program.proc.pid),
                        None)
        return harness._poll("the program on the accessibility bus", find, 10)

    def tree(self, app):
        """Every accessible object below the application, depth first."""
        found, stack = [], list(app)
        while stack:
            node = stack.pop()
            if node is not None:
                found.append(node)
                stack.extend(reversed(list(node)))
        return found

    def one(self, nodes, name, role):
        matches = [n for n in nodes if n.name == name and n.getRole() == role]
        self.assertEqual(len(matches), 1, f"one {role} named {name!r}: "
                                          f"{[(n.name, n.getRoleName()) for n in nodes if n.name]}")
        return matches[0]


class AccessibilityTest(ScreenReader, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)
        cls.user_bus = cls.session.start_bus("session")
        cls.listen(cls.session, cls.user_bus)
        cls.named = [  # (accessible name, role)
            *((box, pyatspi.ROLE_CHECK_BOX) for box in ("定时关机", "倒时关机", "正点报时", "半点报时")),
            *((button, pyatspi.ROLE_PUSH_BUTTON) for button in ("执行操作", "选择撤销", "最小化", "关闭")),
            *((field, pyatspi.ROLE_SPIN_BUTTON) for field in ("小时", "分钟", "秒")),
            (IDLE_SENTENCE, pyatspi.ROLE_STATUS_BAR),
        ]

    def listen_for(self, *kinds):
        """Records the events of these kinds from now on (registered before the program starts, its bridge
        sends them from its first moment); returns the list they are appended to, as (type, source role,
        source name as the event left it, detail1)."""
        heard = []

        def hear(event):
            source = event.source
            heard.append((event.type, source.getRole(), source.name, event.detail1))
        pyatspi.Registry.registerEventListener(hear, *kinds)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, *kinds)
        return heard

    def pump(self, until, timeout, what="the events"):
        """Delivers the accessibility bus's events until `until()` is true."""
        from gi.repository import GLib
        context, end = GLib.MainContext.default(), time.monotonic() + timeout
        while not until():
            self.assertLess(time.monotonic(), end, f"timed out waiting for {what}")
            if not context.iteration(False):
                time.sleep(0.02)

    def start(self, *args):
        """Starts the program with the accessibility bridge on; returns it and its application object."""
        program = self.session.start_program("--dry-run", "--trace", *args, session_bus=self.user_bus,
                                             env=self.READ_ENV)
        self.addCleanup(program.stop)
        program.wait_for(r"^text 透明标签_系统时间 ", 5)
        return program, self.application(program)

    def act(self, node, action):
        """Runs the accessible action named `action` ("Press", "Toggle", ...) of `node`."""
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(action, names, f"{node.name!r} offers {names}")
        self.assertTrue(actions.doAction(names.index(action)))

    def test_every_control_has_its_name_and_role(self):
        _, app = self.start()
        nodes = self.tree(app)
        for name, role in self.named:
            with self.subTest(name):
                self.one(nodes, name, role)
        editable = [n for n in nodes if n.getState().contains(pyatspi.STATE_EDITABLE)]
        self.assertEqual(sorted(n.name for n in editable), sorted(name for name, role in self.named
                                                                  if role == pyatspi.ROLE_SPIN_BUTTON),
                         "the three time fields are the only editable controls; the working fields stay out")
        self.assertEqual([(n.name, n.getRoleName()) for n in app], [(harness.WINDOW_TITLE, "frame")],
                         "the window is a frame")
        self.assertEqual([n.getRoleName() for n in nodes if not n.name.strip()], [],
                         "nothing unnamed: the adjusters' arrows are the spin buttons' actions, no fillers")

    def test_the_time_fields_step_as_spin_buttons(self):
        program, app = self.start()
        hours = self.one(self.tree(app), "小时", pyatspi.ROLE_SPIN_BUTTON)
        value = hours.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue), (0, 23, 0))
        asked = time.monotonic()
        value.currentValue = 5
        program.wait_for(r"^text 编辑框_小时 05$", 5, after=asked)
        self.assertEqual(hours.queryText().getText(0, -1), "05")

    def test_the_arrows_step_a_field_as_its_actions(self):
        program, app = self.start()
        minutes = self.one(self.tree(app), "分钟", pyatspi.ROLE_SPIN_BUTTON)
        asked = time.monotonic()
        self.act(minutes, "Increase")
        program.wait_for(r"^text 编辑框_分钟 01$", 5, after=asked)
        self.act(minutes, "Decrease")
        program.wait_for(r"^text 编辑框_分钟 00$", 5, after=asked)

    def test_the_clock_reads_as_a_label(self):
        _, app = self.start()
        labels = [n.name for n in self.tree(app) if n.getRole() == pyatspi.ROLE_LABEL]
        clock = [text for text in labels if CLOCK_TEXT.match(text)]
        self.assertEqual(len(clock), 1, labels)

    def test_the_notice_is_told_whole_at_its_changes_and_warnings_not_every_second(self):
        """A run of 13 s: told as it starts (the 5-minute and 1-minute warnings being behind it)
        and at the 10-second warning ("( 10 )"), nothing in between; read at any moment, the sentence is
        the one the window shows; Tab to it tells that second's sentence before the focus."""
        heard = self.listen_for("object:property-change:accessible-name", "object:state-changed:focused")
        program, app = self.start()

        def told():
            return [name for kind, role, name, _ in heard
                    if role == pyatspi.ROLE_STATUS_BAR and kind.startswith("object:property-change")]
        connection = self.user_bus.connect()
        self.addCleanup(connection.close)
        connection.get_object(NAME, PATH).ScheduleIn(dbus.UInt32(13), dbus_interface=NAME)
        self.pump(lambda: told(), 5, "the run's start told")
        self.assertRegex(told()[0], r"^系统将在 \( 1[23] \) 秒后关机！$")
        self.pump(lambda: len(told()) > 1, 6, "the 10-second warning told")
        self.assertEqual(told()[1], "系统将在 ( 10 ) 秒后关机！", told())
        program.wait_for(r"^text 透明标签_提示关机 \( 9 \)$", 3)
        settled = time.monotonic() + 0.5
        self.pump(lambda: time.monotonic() > settled, 2)
        self.assertEqual(len(told()), 2, f"the count going down is not told: {told()}")

        notice = self.one(self.tree(app), "系统将在 ( 9 ) 秒后关机！", pyatspi.ROLE_STATUS_BAR)
        self.assertTrue(notice.getState().contains(pyatspi.STATE_FOCUSABLE))
        program.wait_for(r"^text 透明标签_提示关机 \( 8 \)$", 3)
        del heard[:]
        self.assertTrue(notice.queryComponent().grabFocus())
        self.pump(lambda: any(kind == "object:state-changed:focused" and role == pyatspi.ROLE_STATUS_BAR and detail
                              for kind, role, _, detail in heard), 5, "the focus on the notice")
        kind, _, name, _ = next(event for event in heard if event[1] == pyatspi.ROLE_STATUS_BAR)
        self.assertTrue(kind.startswith("object:property-change"), f"named before it is focused: {heard}")
        self.assertRegex(name, r"^系统将在 \( [78] \) 秒后关机！$")

    def test_the_list_of_actions_opens_on_its_current_entry(self):
        heard = self.listen_for("object:state-changed:focused")
        _, app = self.start("--action", "suspend")
        choice = next(n for n in self.tree(app) if n.getRole() == pyatspi.ROLE_COMBO_BOX)
        self.assertEqual((choice.name, choice.description), ("秒睡眠!", "到时执行"))
        actions = choice.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertTrue(actions.doAction(names.index("Press" if "Press" in names else "ShowMenu")), names)
        self.pump(lambda: any(role == pyatspi.ROLE_LIST_ITEM and detail for _, role, _, detail in heard), 5,
                  "the current entry told")
        entry = next(name for _, role, name, detail in heard if role == pyatspi.ROLE_LIST_ITEM and detail)
        self.assertEqual(entry, "睡眠")
        lists = [n.name for n in self.tree(app) if n.getRole() == pyatspi.ROLE_LIST]
        self.assertIn("到时执行", lists)

    def test_a_countdown_starts_from_the_actions_alone(self):
        program, app = self.start()
        nodes = self.tree(app)
        asked = time.monotonic()
        self.act(self.one(nodes, "倒时关机", pyatspi.ROLE_CHECK_BOX), "Toggle")
        # The program itself must hear of it, not only the box: Qt's "Toggle" calls QAbstractButton::toggle(),
        # which emits toggled but not clicked, and execute reads the mode from the program, not the box.
        program.wait_for(r"^checked 选择框_倒时关机 1$", 5, after=asked)
        self.act(self.one(nodes, "执行操作", pyatspi.ROLE_PUSH_BUTTON), "Press")
        program.wait_for(harness.NOTICE_LINE.pattern, 5, after=asked)

        connection = self.user_bus.connect()
        self.addCleanup(connection.close)
        left = connection.get_object(NAME, PATH).Get(NAME, "SecondsLeft",
                                                     dbus_interface="org.freedesktop.DBus.Properties")
        self.assertGreater(left, 0, "a run is on")
        state = program.state()
        self.assertEqual((state[("checked", "选择框_倒时关机")], state[("checked", "选择框_定时关机")]), ("1", "0"),
                         "it is a countdown")


if __name__ == "__main__":
    unittest.main()
