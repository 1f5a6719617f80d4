# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Start at login and the settings dialog with the real program under Xfce's panel: the tray menu's
登录时启动 writes and removes the autostart entry in the session's own XDG_CONFIG_HOME and shows whether
it is there each time the menu is shown; Ctrl+, and the menu's 设置… open one settings dialog, whose box
does what the menu item does.

The entry the program writes from a folder whose path holds a % is run by the launchers that read it at
login: GLib's (GNOME's) and dex. Nothing that could act is launched: once the entry is written, the
program's file is replaced by a stand-in that records how it was started."""

import os
import re
import shlex
import shutil
import subprocess
import time
import unittest
from pathlib import Path

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio  # noqa: E402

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


def glib_app(entry):
    """The application GLib reads from the desktop entry `entry`, or None where it refuses it."""
    try:
        return Gio.DesktopAppInfo.new_from_filename(str(entry))
    except TypeError:  # the constructor returned NULL
        return None


class LaunchersRunTheEntry(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session(window_manager=True)
        cls.addClassCleanup(cls.session.close)

    def tick_start_at_login(self, program, entry):
        """Ticks 登录时启动 in the settings dialog (Ctrl+,), where the focus starts, and waits for `entry`."""
        window = program.find_window()
        program.xdotool("windowactivate", "--sync", window)
        program.xdotool("key", "--clearmodifiers", "ctrl+comma")
        dialog = harness._poll("the settings dialog", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{DIALOG_TITLE}$"], env=self.session.x_env,
            capture_output=True, text=True).stdout.split(), 10)
        program.xdotool("windowactivate", "--sync", dialog[0])
        program.xdotool("key", "space")
        harness._poll("the autostart entry", entry.is_file, 5)

    def test_an_entry_from_a_folder_with_a_percent_sign_is_run_by_glib_and_dex(self):
        folder = self.session.dir / "100% 装"
        folder.mkdir()
        installed = folder / "vintaro"
        shutil.copy2(harness.BINARY, installed)
        program = self.session.start_program("--dry-run", "--trace", binary=installed)
        self.addCleanup(program.stop)
        entry = Path(program.env["XDG_CONFIG_HOME"]) / "autostart" / "io.github.kestu.Vintaro.desktop"
        link = Path(program.env["XDG_DATA_HOME"]) / "io.github.kestu.Vintaro" / "vintaro"
        self.assertNotIn("%", str(link))
        self.tick_start_at_login(program, entry)
        program.stop()

        self.assertIn(f"\nExec={link} --minimized\n", entry.read_text(encoding="utf-8"))
        self.assertEqual(os.readlink(link), str(installed))
        subprocess.run(["desktop-file-validate", str(entry)], check=True)

        # From here on the program's file only records how it was started.
        record = self.session.dir / "started"
        installed.unlink()
        installed.write_text(f'#!/bin/sh\nprintf "%s\\n" "$0" "$@" > {shlex.quote(str(record))}\n')
        installed.chmod(0o755)
        ran = [str(link), "--minimized"]

        def started():
            harness._poll("the stand-in to be started", lambda: record.exists() and record.read_text().count("\n") == 2,
                          10)
            lines = record.read_text().splitlines()
            record.unlink()
            return lines

        # GLib checks that the program is there before it reads the entry's %% as %: the program's own
        # path, written as the format asks, is refused, so at login nothing would start.
        direct = self.session.dir / "direct.desktop"
        direct.write_text(re.sub(r"\nExec=.*\n", f'\nExec="{str(installed).replace("%", "%%")}" --minimized\n',
                                 entry.read_text(encoding="utf-8")), encoding="utf-8")
        subprocess.run(["desktop-file-validate", str(direct)], check=True)
        self.assertIsNone(glib_app(direct))

        info = glib_app(entry)
        self.assertIsNotNone(info, "GLib refuses the entry")
        self.assertTrue(info.launch([], None))
        self.assertEqual(started(), ran)

        # dex as a session runs it at login: the autostart folder's entries, here only this folder's.
        subprocess.run(["dex", "--autostart", "--wait", "--search-paths", str(entry.parent)], check=True, timeout=30,
                       env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.session.dir / "home")})
        self.assertEqual(started(), ran)


if __name__ == "__main__":
    unittest.main()
