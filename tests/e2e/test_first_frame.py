"""The window's first frame drawn from the picture the start before it kept: the controls follow at once and
answer the mouse, and a picture of another state (a setting changed since) is not used but drawn again.

All starts share one settings folder and the session's cache folder, as one user's starts do.
"""

import time
import unittest

import harness

HOME = "kept"


class FirstFrameTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        cls.picture = cls.session.dir / "home" / ".cache" / "io.github.kestu.Vintaro" / "first-frame"

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def start(self):
        program = self.session.start_program("--dry-run", "--trace", home=HOME)
        program.wait_for(r"^window painted$", 10)
        return program

    def kept_picture(self, other_than=None):
        """The picture's bytes once it is there (and differs from `other_than`)."""
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if self.picture.exists():
                data = self.picture.read_bytes()
                if data and data != other_than:
                    return data
            time.sleep(0.05)
        self.fail("no new picture of the window was kept")

    def test_a_kept_picture_is_the_first_frame_while_it_shows_what_the_window_would(self):
        first = self.start()
        self.assertFalse(first.lines(r"^first frame kept"), "nothing was kept before the first start")
        picture = self.kept_picture()
        first.stop()

        second = self.start()
        # Drawn whole from what was kept, the clock from its glyphs: no font is needed before it.
        drawn = second.wait_for(r"^first frame kept$", 0)
        self.assertLess(drawn.t, second.wait_for(r"^window painted$", 0).t)
        # The controls are there at once: a click on the hourly box reaches the program (and is kept).
        second.click("选择框_正点报时")
        second.wait_for(r"^checked 选择框_正点报时 0$", 5)
        second.stop()

        third = self.start()
        self.assertFalse(third.lines(r"^first frame kept"), "the picture shows the hourly box ticked")
        self.kept_picture(other_than=picture)
        third.stop()

        fourth = self.start()
        fourth.wait_for(r"^first frame kept$", 0)
        fourth.stop()


if __name__ == "__main__":
    unittest.main()
