# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The window as a screen reader sees it over AT-SPI: every control by its name and role, the two live
labels readable, and a countdown started through the controls' own actions, with no mouse."""

import importlib
import os
import re
import time
import unittest

import dbus

import harness

NAME, PATH = "io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"
NOTICE_TEXT = re.compile(r"^\( \S+ \)$")  # "( 37800 )" or the idle "( xxxxx )"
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
        ]

    def start(self):
        """Starts the program with the accessibility bridge on; returns it and its application object."""
        program = self.session.start_program("--dry-run", "--trace", session_bus=self.user_bus, env=self.READ_ENV)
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

    def test_the_time_fields_step_as_spin_buttons(self):
        program, app = self.start()
        hours = self.one(self.tree(app), "小时", pyatspi.ROLE_SPIN_BUTTON)
        value = hours.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue), (0, 23, 0))
        asked = time.monotonic()
        value.currentValue = 5
        program.wait_for(r"^text 编辑框_小时 05$", 5, after=asked)
        self.assertEqual(hours.queryText().getText(0, -1), "05")

    def test_the_notice_and_the_clock_read_as_labels(self):
        _, app = self.start()
        labels = [n.name for n in self.tree(app) if n.getRole() == pyatspi.ROLE_LABEL]
        notice = [text for text in labels if NOTICE_TEXT.match(text)]
        self.assertEqual(notice, [harness.IDLE_NOTICE], labels)
        clock = [text for text in labels if CLOCK_TEXT.match(text)]
        self.assertEqual(len(clock), 1, labels)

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
