# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The spoken time on the full hour and at half past, recorded from a PulseAudio null sink.

The program starts under a faked clock three seconds before the announcement and its sound goes to a
private PulseAudio server whose only sink is recorded. The announcement of 13:00 is the chime and
"现在时间", then from 2.5 s on "十 三 点 零 零 分", one clip after another; at 13:30 "十 三 点 三十 分".
"""

import datetime
import unittest

import harness

LOUD = 3.0  # RMS on the 0..127 scale of u8 samples; the null sink gives exact silence (0) otherwise


class Announcement:
    """Records the announcement at HOUR; CLIP_STARTS are the seconds after it at which each clip starts."""

    HOUR = None
    CLIP_STARTS = None
    WORDS = None

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        try:
            sound = cls.session.start_sound()
            recorder = sound.record()
            recorder.wait_started()
            start = cls.HOUR - datetime.timedelta(seconds=3)
            program = cls.session.start_program("--dry-run", "--trace", sound=sound,
                                                env=harness.fake_clock_env(start.strftime("%Y-%m-%d %H:%M:%S")))
            ended = cls.HOUR + datetime.timedelta(seconds=8)
            program.wait_for(rf"^text 透明标签_系统时间 .*{ended.hour}：{ended.minute}：{ended.second}）$", 15)
            # Seconds after the hour (by the program's clock) at which each 50 ms window was recorded, and its
            # loudness.
            hour_at = program.when_shown(cls.HOUR)
            cls.windows = [(t - hour_at, rms) for t, rms in recorder.windows()]
            cls.errors = [line.text for line in program.lines(stream="err")]
            cls.clips = [line.text.split(" ", 1)[1] for line in program.lines("^clip ")]
        finally:
            cls.session.close()

    def sound_between(self, begin, end):
        return [round(t, 2) for t, rms in self.windows if begin <= t < end and rms > LOUD]

    def test_announcement_starts_on_the_hour_and_lasts_about_five_seconds(self):
        self.assertLess(self.windows[0][0], -2.0, "the recording started well before the hour")
        self.assertEqual(self.sound_between(-10, -0.5), [], "silence before the hour")
        heard = self.sound_between(-0.5, 10)
        self.assertTrue(heard, f"nothing was heard on the hour; program's stderr: {self.errors}")
        self.assertAlmostEqual(heard[0], 0.0, delta=0.5, msg="the first clip starts on the hour")
        self.assertTrue(4.5 <= heard[-1] + 0.05 - heard[0] <= 6.5, f"sound from {heard[0]} s to {heard[-1]} s")
        self.assertEqual(self.sound_between(7.0, 60), [], "silence after the announcement")

    def test_every_clip_is_heard(self):
        # Each clip is at least 0.19 s long, so its start window has sound in it.
        silent = [start for start in self.CLIP_STARTS if not self.sound_between(start - 0.1, start + 0.3)]
        self.assertEqual(silent, [], f"clips starting at these seconds were not heard; program's stderr: {self.errors}")

    def test_trace_names_each_clip_as_it_starts(self):
        self.assertEqual(self.clips, ["提示音", "现在时间", *self.WORDS])


class OnTheHour(Announcement, unittest.TestCase):
    HOUR = datetime.datetime(2026, 12, 13, 13, 0, 0)
    CLIP_STARTS = [0.0, 0.5, 2.5, 3.3, 3.8, 4.3, 4.8, 5.3]  # 提示音, 现在时间, then the words
    WORDS = ["十", "三", "点", "零", "零", "分"]


class AtHalfPast(Announcement, unittest.TestCase):
    HOUR = datetime.datetime(2026, 12, 13, 13, 30, 0)
    CLIP_STARTS = [0.0, 0.5, 2.5, 3.3, 3.8, 4.3, 5.3]  # 提示音, 现在时间, then the words
    WORDS = ["十", "三", "点", "三十", "分"]


if __name__ == "__main__":
    unittest.main()
