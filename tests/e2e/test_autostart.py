# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Start at login and the settings dialog with the real program under Xfce's panel: the tray menu's
登录时启动 writes and removes the autostart entry in the session's own XDG_CONFIG_HOME and shows whether
it is there each time the menu is shown; Ctrl+, and the menu's 设置… open one settings dialog, whose box
does what the menu item does."""

import os
import re
import subprocess
import time
import unittest
from pathlib import Path

import harness
from test_sni import ItemMenu, SETTINGS, START_AT_LOGIN

DIALOG_TITLE = "设置"


class StartAtLogin(ItemMenu, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.entry = Path(self.program.env["XDG_CONFIG_HOME"]) / "autostart" / "io.github.kestu.Vintaro.desktop"
        self.addCleanup(lambda: self.entry.unlink(missing_ok=True))

    def wait_ticked(self, expected):
        self.about_to_show()
        try:
            harness._poll(f"{START_AT_LOGIN} ticked {expected}", lambda: self.ticked(START_AT_LOGIN) == expected, 5)
        except TimeoutError:
            self.fail(f"{START_AT_LOGIN} ticked {self.ticked(START_AT_LOGIN)}, the entry there: {self.entry.exists()}")

    def test_the_menu_item_writes_and_removes_the_entry_and_shows_what_is_there(self):
        self.assertFalse(self.entry.exists())
        self.wait_ticked(False)

        self.choose(START_AT_LOGIN)
        self.program.wait_for(r"^start at login 1$", 5)
        self.assertTrue(self.entry.is_file())
        text = self.entry.read_text(encoding="utf-8")
        program = os.path.realpath(harness.BINARY)
        self.assertRegex(program, r"^[\w/.+-]+$", "a path the entry writes as it is")
        self.assertIn(f"\nExec={program} --minimized\n", text)
        self.assertIn("\nX-GNOME-Autostart-enabled=true\n", text)
        self.wait_ticked(True)

        self.choose(START_AT_LOGIN)
        self.program.wait_for(r"^start at login 0$", 5)
        self.assertFalse(self.entry.exists())
        self.wait_ticked(False)

        # Removed by hand while the item shows it ticked: the menu shows it gone the next time.
        started = time.monotonic()
        self.choose(START_AT_LOGIN)
        self.program.wait_for(r"^start at login 1$", 5, after=started)
        self.wait_ticked(True)
        self.entry.unlink()
        self.wait_ticked(False)
        self.assertEqual([line.text for line in self.program.lines(stream="err")], [])

    def dialogs(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(DIALOG_TITLE)}$"],
                               env=self.session.x_env, capture_output=True, text=True).stdout.split()
        return found

    def test_ctrl_comma_and_the_menu_open_one_settings_dialog(self):
        self.program.xdotool("windowactivate", "--sync", self.window)
        self.program.xdotool("key", "--clearmodifiers", "ctrl+comma")
        dialog = harness._poll("the settings dialog", self.dialogs, 10)
        self.assertEqual(len(dialog), 1)
        self.choose(SETTINGS)  # asked for again: the same dialog, brought to the front
        self.program.xdotool("windowactivate", "--sync", self.window)
        self.program.xdotool("key", "--clearmodifiers", "ctrl+comma")
        time.sleep(1.0)  # time for a second window to be mapped, were one made
        self.assertEqual(self.dialogs(), dialog)

        # The focus starts on 登录时启动: Space ticks it, and the tray item follows the entry.
        self.program.xdotool("windowactivate", "--sync", dialog[0])
        self.program.xdotool("key", "space")
        harness._poll("the autostart entry", self.entry.is_file, 5)
        self.wait_ticked(True)
        self.program.xdotool("key", "Escape")
        harness._poll("the dialog to close", lambda: not self.dialogs(), 5)
        self.assertTrue(self.program.running())


if __name__ == "__main__":
    unittest.main()
