# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""A desktop theme changes nothing in the window: the program under Qt's GTK 3 theme with GTK's dark
variant, or with another Qt style forced, draws every pixel as it does by default (but the clock)."""

import time
import unittest

from Xlib import X, display

import harness


class ThemeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.addClassCleanup(cls.session.close)
        cls.x = display.Display(cls.session.display)
        cls.addClassCleanup(cls.x.close)
        cls.pointer_away()

    @classmethod
    def pointer_away(cls):
        # The pointer rests away from the centred window, so no button shows its hover face.
        cls.x.screen().root.warp_pointer(0, 0)
        cls.x.sync()

    def snapshot(self, program):
        """The window's pixels, the clock label blanked (it shows the time, which moves on)."""
        window = self.x.create_resource_object("window", int(program.find_window()))
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        pixels = bytearray(image.data)
        cx, cy, cw, ch = harness.CONTROLS["透明标签_系统时间"]
        stride = self.stride = len(pixels) // geometry.height
        for y in range(cy, cy + ch):
            pixels[y * stride + cx * 4:y * stride + (cx + cw) * 4] = bytes(cw * 4)
        return bytes(pixels)

    def settled_snapshot(self, program):
        """A snapshot of the window as it stays: drawn (its panel shows), the hours field showing the
        keyboard focus, and two snapshots in a row agreeing.

        The window is drawn without the focus until the program has handled the one the X server gives it,
        which a busy machine can put off for longer than the snapshots are apart (it waits behind the
        window's other work after its first paint). The program's clock changes once a second from its
        event loop: by the second change after the X server gave the focus, the program has handled it and
        drawn the field again.
        """
        window = int(program.find_window())
        harness._poll("the window to have the keyboard focus", lambda: self.focused_window() == window, 5)
        focused = time.monotonic()
        harness._poll("two clock changes after the focus", lambda: len(program.clock(after=focused)) >= 2, 5)
        previous = None
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            current = self.snapshot(program)
            if current == previous and self.panel_shows(current):
                return current
            previous = current
            time.sleep(0.1)
        self.fail("the window was not drawn, or kept changing")

    def focused_window(self):
        focus = self.x.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def panel_shows(self, pixels):
        at = 100 * self.stride + 5 * 4  # left of every control, below the title strip
        return tuple(pixels[at:at + 3]) == (232, 238, 232)[::-1]  # blue, green, red

    def look(self, env):
        program = self.session.start_program("--dry-run", "--trace", env=env)
        try:
            return self.settled_snapshot(program)
        finally:
            program.stop()

    def test_the_window_looks_the_same_under_any_theme(self):
        plain = self.look({})
        cases = [
            ("GTK 3 theme, dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark", "NO_AT_BRIDGE": "1"}),
            ("Fusion style forced", {"QT_STYLE_OVERRIDE": "fusion"}),
            ("Windows style forced", {"QT_STYLE_OVERRIDE": "windows"}),
        ]
        for name, env in cases:
            with self.subTest(name):
                themed = self.look(env)
                differing = sum(a != b for a, b in zip(plain, themed)) // 3
                self.assertEqual(differing, 0, f"about {differing} pixels differ")


if __name__ == "__main__":
    unittest.main()
