# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The spoken time on the full hour and at half past, recorded from the null sink of a sound server:
PulseAudio, and PipeWire with wireplumber and pipewire-pulse, as desktops run them.

The program starts under a faked clock three seconds before the announcement and its sound goes to a
private server whose only sink is recorded. The announcement of 13:00 is the chime and "现在时间", then
from 2.5 s on "十 三 点 零 零 分", one clip after another; at 13:30 "十 三 点 三十 分". Every word is heard,
and between the words and after the last one the recording is silence: no offset (a server that fills
a stream's gaps with something other than silence shows one), nothing above -40 dB. Then the program's
stream ends.
"""

import datetime
import math
import pathlib
import unittest
import wave

import harness

CLIPS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "clips"
LOUD = 0.02  # RMS, of full scale (-34 dB); the null sink gives exact silence (0) otherwise
QUIET_DB = -40.0  # the most a pause may hold
MAX_OFFSET = 0.001  # of full scale: the mean of a pause
AFTER_LAST = 3.5  # seconds after the last word checked for silence


def clip_seconds(name):
    with wave.open(str(CLIPS / f"{name}.wav")) as w:
        return w.getnframes() / w.getframerate()


class Announcement:
    """Records the announcement at HOUR from SERVER's sink; CLIPS are (seconds after the hour at which the
    clip starts, its file) and WORDS what the trace names after the chime and "现在时间"."""

    SERVER = "pulseaudio"
    HOUR = None
    CLIPS = None
    WORDS = None

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        try:
            sound = cls.session.start_sound(cls.SERVER)
            recorder = sound.record()
            recorder.wait_started()
            start = cls.HOUR - datetime.timedelta(seconds=3)
            program = cls.session.start_program("--dry-run", "--trace", sound=sound,
                                                env=harness.fake_clock_env(start.strftime("%Y-%m-%d %H:%M:%S")))
            ended = cls.HOUR + datetime.timedelta(seconds=10)
            program.wait_for(rf"^text 透明标签_系统时间 .*{ended.hour}：{ended.minute}：{ended.second}）$", 20)
            # Seconds after the hour (by the program's clock) at which each 50 ms window was recorded, and its
            # loudness.
            cls.hour_at = program.when_shown(cls.HOUR)
            cls.recorder = recorder
            cls.windows = [(t - cls.hour_at, rms) for t, rms in recorder.windows()]
            cls.errors = [line.text for line in program.lines(stream="err")]
            cls.clips = [line.text.split(" ", 1)[1] for line in program.lines("^clip ")]
            # The stream ends a few seconds after the last word: no stream of the program's is left open.
            try:
                harness._poll("the program's stream to end", lambda: "Kestu Vintaro" not in sound.playing(), 10)
                cls.left_playing = []
            except TimeoutError:
                cls.left_playing = sound.playing()
        finally:
            cls.session.close()

    def sound_between(self, begin, end):
        return [round(t, 2) for t, rms in self.windows if begin <= t < end and rms > LOUD]

    def onset(self, after, before):
        """The first moment from `after` to `before` seconds after the hour at which the recording moves (one
        sample to the next by more than 0.5% of full scale), or None. A steady offset does not move."""
        samples = self.recorder.samples(self.hour_at + after, self.hour_at + before)
        for i in range(1, len(samples)):
            if abs(samples[i] - samples[i - 1]) > 164:
                return after + i / harness.Recorder.RATE
        return None

    def pauses(self):
        """[(begin, end)] in seconds after the hour: from just after each word's end to just before the next
        word, and AFTER_LAST seconds after the last word. Each word is found where it starts in the
        recording, so the pauses are those that were played, whatever the latency of each clip; stretches
        too short to measure are left out."""
        pauses = []
        end_of_previous = -1.0
        onsets = []
        for start, name in self.CLIPS:
            onset = self.onset(max(start - 0.2, end_of_previous + 0.02), start + 0.5)
            self.assertIsNotNone(onset, f"the clip {name} starting at {start} s is not heard")
            onsets.append(onset)
            end_of_previous = onset + clip_seconds(name)
        for i, (onset, (_, name)) in enumerate(zip(onsets, self.CLIPS)):
            begin = onset + clip_seconds(name) + 0.03
            end = onsets[i + 1] - 0.03 if i + 1 < len(onsets) else begin + AFTER_LAST
            if end - begin >= 0.05:
                pauses.append((round(begin, 3), round(end, 3)))
        return pauses

    def level(self, begin, end):
        """(mean, RMS in dB) of the recording from `begin` to `end` seconds after the hour."""
        mean, rms = self.recorder.level(self.hour_at + begin, self.hour_at + end)
        return mean, harness.decibels(rms)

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
        silent = [start for start, _ in self.CLIPS if not self.sound_between(start - 0.1, start + 0.3)]
        self.assertEqual(silent, [], f"clips starting at these seconds were not heard; program's stderr: {self.errors}")

    def test_the_pauses_and_the_end_are_silence(self):
        pauses = self.pauses()
        self.assertGreaterEqual(len(pauses), 3, pauses)
        self.assertGreaterEqual(pauses[-1][1] - pauses[-1][0], AFTER_LAST - 0.01, "the stretch after the last word")
        levels = {pause: self.level(*pause) for pause in pauses}
        loud = {pause: (round(mean, 4), round(db, 1)) for pause, (mean, db) in levels.items()
                if abs(mean) > MAX_OFFSET or db > QUIET_DB}
        self.assertEqual(loud, {}, f"(mean, RMS dB) in the pauses that are not silent, of {len(pauses)}")

    def test_the_stream_ends_after_the_last_word(self):
        self.assertNotIn("Kestu Vintaro", self.left_playing)

    def test_trace_names_each_clip_as_it_starts(self):
        self.assertEqual(self.clips, ["提示音", "现在时间", *self.WORDS])


ON_THE_HOUR = [(0.0, "intro_a"), (0.5, "intro_b"), (2.5, "tens_1"), (3.3, "digit_3"), (3.8, "hour_word"),
               (4.3, "digit_0"), (4.8, "digit_0"), (5.3, "minute_word")]


class OnTheHour(Announcement, unittest.TestCase):
    HOUR = datetime.datetime(2026, 12, 13, 13, 0, 0)
    CLIPS = ON_THE_HOUR
    WORDS = ["十", "三", "点", "零", "零", "分"]


class AtHalfPast(Announcement, unittest.TestCase):
    HOUR = datetime.datetime(2026, 12, 13, 13, 30, 0)
    CLIPS = [(0.0, "intro_a"), (0.5, "intro_b"), (2.5, "tens_1"), (3.3, "digit_3"), (3.8, "hour_word"),
             (4.3, "tens_3"), (5.3, "minute_word")]
    WORDS = ["十", "三", "点", "三十", "分"]


class OnTheHourUnderPipeWire(Announcement, unittest.TestCase):
    SERVER = "pipewire"
    HOUR = datetime.datetime(2026, 12, 13, 13, 0, 0)
    CLIPS = ON_THE_HOUR
    WORDS = ["十", "三", "点", "零", "零", "分"]


if __name__ == "__main__":
    unittest.main()
