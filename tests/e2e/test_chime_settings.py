# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The spoken clock's settings as the settings file keeps them, heard from a PulseAudio null sink: a
voice at 60 % plays at the desktop's 60 % (about a fifth of the amplitude, -13 dB) of the same
announcement at 100 %, and in the quiet hours the full hour says nothing, though --say-time speaks.
"""

import datetime
import unittest

import harness

LOUD = 0.02  # RMS, of full scale (-34 dB); the null sink gives exact silence (0) otherwise
SETTINGS = "io.github.kestu.Vintaro.ini"


class ChimeSettingsTest(unittest.TestCase):
    def setUp(self):
        self.session = harness.Session()
        self.addCleanup(self.session.close)
        self.sound = self.session.start_sound()
        self.recorder = self.sound.record()
        self.recorder.wait_started()

    def settings(self, home, text):
        config = self.session.dir / home / "config"
        config.mkdir(parents=True)
        (config / SETTINGS).write_text(text)

    def say_time(self, home, env=None):
        """Starts the program speaking the time at once; returns it and the loudest 50 ms of what it said."""
        program = self.session.start_program("--dry-run", "--trace", "--say-time", sound=self.sound, home=home,
                                             env=env)
        self.addCleanup(program.stop)
        begin = program.wait_for(r"^clip 提示音$", 10).t
        end = program.wait_for(r"^clip 分$", 15).t + 1.0
        harness._poll("the last clip recorded", lambda: self.recorder.windows() and
                      self.recorder.windows()[-1][0] > end, 10)
        heard = [rms for t, rms in self.recorder.windows() if begin - 0.5 <= t < end]
        return program, max(heard)

    def test_the_volume_scales_the_voice_as_the_desktops_controls_count(self):
        _, full = self.say_time("full")
        self.settings("soft", "[chime]\nvolume=60\n")
        _, soft = self.say_time("soft")
        self.assertGreater(full, 5 * LOUD, "the full voice is heard")
        self.assertAlmostEqual(soft / full, 0.6 ** 3, delta=0.05)

    def test_in_the_quiet_hours_the_full_hour_says_nothing(self):
        self.settings("quiet", "[chime]\nquiet=true\nquiet_from=12:00\nquiet_to=14:00\n")
        program, said = self.say_time("quiet", env=harness.fake_clock_env("2026-05-01 12:59:48"))
        self.assertGreater(said, LOUD, "--say-time speaks in the quiet hours")
        after = datetime.datetime(2026, 5, 1, 13, 0, 6)
        program.wait_for(rf"^text 透明标签_系统时间 .*13：0：6）$", 20)
        hour_at = program.when_shown(datetime.datetime(2026, 5, 1, 13, 0, 0))
        self.assertEqual([line.text for line in program.lines("^clip 提示音$")], ["clip 提示音"],
                         "one announcement: --say-time's")
        self.assertEqual([round(t - hour_at, 2) for t, rms in self.recorder.windows()
                          if hour_at - 0.5 <= t < program.when_shown(after) and rms > LOUD], [])


if __name__ == "__main__":
    unittest.main()
