# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The user's own voice, heard from the null sink of PulseAudio and of PipeWire (pipewire-pulse).

A voice folder under a temporary XDG_DATA_HOME holds three clips: intro_a.wav, a 2 kHz tone made from a
96 kHz stereo recording by tools/make-voice.sh (16-bit), hour_word.wav, a 1 kHz tone in 8-bit samples at
8 kHz, and intro_b.wav, cut off in the middle of its samples. `--say-time` then announces the time: the
chime heard is the user's tone (the built-in chime rings at 784 and 659 Hz), "现在时间" is the built-in
clip in place of the broken one, "点" is the 8-bit tone without an offset, and stderr names the broken
file once, also after a second announcement asked for by a second start.
"""

import math
import pathlib
import struct
import subprocess
import unittest
import wave

import dbus

import harness

ROOT = pathlib.Path(__file__).resolve().parents[2]
LOUD = 0.02  # RMS, of full scale (-34 dB); the null sink gives exact silence (0) otherwise
TONE_HZ = 2000
EIGHT_BIT_HZ = 1000


def write_tone(path, rate, channels, seconds, hz, lead=0.3, width=2):
    """PCM of `width` bytes a sample (2: signed 16-bit, 1: unsigned 8-bit): `lead` seconds of silence, then
    the tone at 0.6 of full scale, then silence again."""
    frames = []
    for i in range(int((seconds + 2 * lead) * rate)):
        t = i / rate
        value = 0.6 * math.sin(2 * math.pi * hz * t) if lead <= t < lead + seconds else 0.0
        if width == 2:
            frames.append(struct.pack("<" + "h" * channels, *[round(32767 * value)] * channels))
        else:
            frames.append(bytes([128 + round(127 * value)] * channels))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(b"".join(frames))


def pitch(samples):
    """The frequency of a steady tone in the recorder's samples, from the spacing of its upward zero
    crossings; a gap in the sound (an underrun on a busy machine) makes one long spacing, left out."""
    ups = [i for i in range(1, len(samples)) if samples[i - 1] < 0 <= samples[i]]
    spacings = sorted(b - a for a, b in zip(ups, ups[1:]))
    if not spacings:
        return 0.0
    periods = [d for d in spacings if d <= 1.5 * spacings[len(spacings) // 2]]
    return harness.Recorder.RATE * len(periods) / sum(periods)


class VoiceFolder:
    SERVER = "pulseaudio"

    @classmethod
    def setUpClass(cls):
        cls.session = harness.Session()
        try:
            data = cls.session.dir / "data"
            voice = data / "io.github.kestu.Vintaro" / "voice"
            recordings = cls.session.dir / "recordings"
            recordings.mkdir()
            write_tone(recordings / "intro_a.wav", 96000, 2, 0.35, TONE_HZ)
            made = subprocess.run([str(ROOT / "tools" / "make-voice.sh"), "--out", str(voice), str(recordings)],
                                  capture_output=True, text=True, timeout=60)
            assert made.returncode == 0, f"make-voice.sh failed: {made.stdout}{made.stderr}"
            write_tone(recordings / "intro_b.wav", 22050, 1, 1.0, 440)
            broken = (recordings / "intro_b.wav").read_bytes()
            (voice / "intro_b.wav").write_bytes(broken[:len(broken) // 2])
            write_tone(voice / "hour_word.wav", 8000, 1, 0.3, EIGHT_BIT_HZ, lead=0.02, width=1)

            sound = cls.session.start_sound(cls.SERVER)
            recorder = sound.record()
            recorder.wait_started()
            user_bus = cls.session.start_bus("session")
            env = {"XDG_DATA_HOME": str(data)}
            program = cls.session.start_program("--dry-run", "--trace", "--say-time", sound=sound,
                                                session_bus=user_bus, env=env)
            first_end = program.wait_for(r"^clip 分$", 15)
            cls.hour_word_at = program.wait_for(r"^clip 点 \(voice folder\)$", 1).t

            connection = dbus.bus.BusConnection(user_bus.address)
            harness._poll("the program's name on the session bus",
                          lambda: connection.name_has_owner("io.github.kestu.Vintaro"), 5)
            connection.close()
            later = cls.session.start_program("--dry-run", "--say-time", sound=sound, session_bus=user_bus,
                                              env=env, wait_window=False)
            cls.later_exit = later.wait_exit(10)
            program.wait_for(r"^clip 分$", 15, after=first_end.t + 0.01)
            cls.recorder = recorder  # it holds the first announcement's first clips long since
            cls.windows = recorder.windows()
            cls.clips = [line.text.split(" ", 1)[1] for line in program.lines("^clip ")]
            cls.errors = [line.text for line in program.lines(stream="err")]
        finally:
            cls.session.close()

    def loud(self, begin, end):
        return [start for start, rms in self.windows if begin <= start < end and rms > LOUD]

    def test_the_chime_is_the_users_tone(self):
        onset = self.loud(0, math.inf)[0]  # nothing else plays before it
        heard = pitch(self.recorder.samples(onset + 0.05, onset + 0.3))
        self.assertAlmostEqual(heard, TONE_HZ, delta=150, msg="the user's 2 kHz tone, not the built-in chime")

    def test_the_built_in_clip_speaks_for_the_broken_one(self):
        # The user's tone lasts 0.35 s; 现在时间 starts 0.5 s after it and is spoken for over a second,
        # where a clip left out would leave silence until 2.5 s.
        onset = self.loud(0, math.inf)[0]
        heard = self.loud(onset + 0.5, onset + 2.0)
        self.assertGreater(len(heard), 10, f"现在时间 is heard; program's stderr: {self.errors}")

    def test_an_8_bit_clip_plays_at_its_pitch_without_an_offset(self):
        samples = self.recorder.samples(self.hour_word_at + 0.08, self.hour_word_at + 0.28)
        mean, rms = self.recorder.level(self.hour_word_at + 0.08, self.hour_word_at + 0.28)
        self.assertGreater(rms, LOUD, f"点 is heard; program's stderr: {self.errors}")
        self.assertAlmostEqual(pitch(samples), EIGHT_BIT_HZ, delta=100)
        self.assertLess(abs(mean), 0.01, "8-bit samples are centred on 128")

    def test_the_broken_clip_is_named_in_one_warning(self):
        warnings = [line for line in self.errors if "voice clip" in line]
        self.assertEqual(len(warnings), 1, self.errors)
        self.assertIn("io.github.kestu.Vintaro/voice/intro_b.wav", warnings[0])
        self.assertIn("data chunk is truncated", warnings[0])


class UnderPulseAudio(VoiceFolder, unittest.TestCase):
    SERVER = "pulseaudio"


class UnderPipeWire(VoiceFolder, unittest.TestCase):
    SERVER = "pipewire"


if __name__ == "__main__":
    unittest.main()
