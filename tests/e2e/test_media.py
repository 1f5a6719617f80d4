# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Stop playback (停止播放), the gentle sleep timer, against media players on a private session bus:
python-dbusmock objects that speak MPRIS as far as the program uses it (PlaybackStatus, Volume,
CanControl, Pause) and log every property write and Pause they receive.

At its due second the program fades the players that play down over about 30 seconds, pauses each of
them once and puts its volume back; a player without volume control is only paused at the end, one
that is not playing is left alone, one that leaves meanwhile is skipped. Nothing playing is told, not
taken for success. Cancelled, or the program ended, during the fade: the volume goes back and nothing is
paused. None of it ever reaches the mock logind on the private system bus.
"""

import re
import time
import unittest

import dbus

import harness

IDLE = rf"^text 透明标签_提示关机 {re.escape(harness.IDLE_NOTICE)}$"
PLAYER = "org.mpris.MediaPlayer2.Player"
LOGIND_ACTIONS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "LockSession", "TerminateSession")


VOLUME = re.compile(rf"^/org/mpris/MediaPlayer2 {re.escape(PLAYER)}\.Volume "
                    r"(?:dbus\.Double\()?([0-9.e-]+)(?:, variant_level=\d+)?\)?$")


def volumes(player, since=0.0):
    """[(time, value)] of the Volume writes `player` received."""
    return [(t, float(m[1])) for t, args in player.calls("Set", since) if (m := VOLUME.match(args))]


def volume_and_pause(player):
    """The Volume writes and Pauses `player` received, in the order it received them: [value or "Pause"]
    (the log's times are to the millisecond, which a pause and the write after it can share)."""
    return [float(m[1]) if (m := VOLUME.match(args)) else "Pause"
            for _, args in player.calls("(?:Set|Pause)")
            if args == "" or VOLUME.match(args)]


class MediaTest(harness.WithLogind, unittest.TestCase):

    def setUp(self):
        self.session_bus = self.session.start_bus("session")

    def start(self, *args):
        program = self.session.start_program("--trace", *args, system_bus=self.bus, session_bus=self.session_bus)
        self.addCleanup(program.stop)
        return program

    def player(self, name, status, volume=None, can_control=True):
        properties = {"PlaybackStatus": status, "CanControl": dbus.Boolean(can_control)}
        if volume is not None:
            properties["Volume"] = dbus.Double(volume)
        return self.session.mpris_player(self.session_bus, name, properties)

    def assert_logind_untouched(self, since):
        self.assertEqual({m: self.logind.calls(m, since) for m in LOGIND_ACTIONS if self.logind.calls(m, since)}, {})

    def test_the_playing_players_fade_are_paused_once_and_get_their_volume_back(self):
        music = self.player("music", "Playing", 0.8)
        no_volume = self.player("novolume", "Playing")
        no_control = self.player("nocontrol", "Playing", 0.5, can_control=False)
        paused = self.player("paused", "Paused", 0.6)
        leaving = self.player("leaving", "Playing", 0.7)
        program = self.start("--action", "stop-playback", "--in", "2")
        asked = program.wait_for(r"^request stop-playback$", 8).t

        # A player that leaves in the middle of the fade is skipped from then on.
        harness._poll("the leaving player's fade", lambda: len(volumes(leaving)) >= 5, 15)
        leaving.kill()

        done = program.wait_for(r"^paused (\d+)$", 45, after=asked)
        self.assertEqual(done.match[1], "3", "music, novolume and nocontrol")
        program.wait_for(IDLE, 3, after=done.t - 0.5)
        time.sleep(0.5)  # the volume goes back once the pause is answered

        # The volume steps down to silence over about 30 seconds, then one Pause, then the volume back.
        pauses = music.calls("Pause")
        self.assertEqual(len(pauses), 1)
        written = volumes(music)
        received = volume_and_pause(music)
        down, after = received[:received.index("Pause")], received[received.index("Pause") + 1:]
        self.assertGreaterEqual(len(down), 20, down)
        self.assertTrue(all(a > b for a, b in zip(down, down[1:])), f"only down: {down}")
        self.assertLess(down[0], 0.8)
        self.assertEqual(down[-1], 0.0)
        self.assertEqual(after, [0.8], "the volume as it was, once")
        fade = pauses[0][0] - written[0][0]
        self.assertTrue(25.0 <= fade <= 40.0, f"faded over {fade:.1f} s")

        # Without volume control: paused at the end only, its volume never written.
        for player in (no_volume, no_control):
            with self.subTest(player.name):
                self.assertEqual(len(player.calls("Pause")), 1)
                self.assertEqual(volumes(player), [])
                self.assertGreaterEqual(player.calls("Pause")[0][0] - asked, 25.0, "at the end of the fade")
        self.assertEqual(paused.calls("Pause"), [], "a paused player is left alone")
        self.assertEqual(volumes(paused), [])
        self.assertEqual(leaving.calls("Pause"), [])
        # Nothing said on stderr, but that there is no sound server here: the hourly chime speaks when the
        # test runs over a full hour.
        self.assertEqual([line for line in program.lines(r".", stream="err") if "no sound server" not in line.text], [])
        self.assert_logind_untouched(program.started)

    def test_nothing_playing_is_told_and_a_cancel_or_an_exit_puts_the_volume_back(self):
        paused = self.player("paused", "Paused", 0.6)
        with self.subTest("nothing playing, scheduled over D-Bus"):
            program = self.start()
            connection = self.session_bus.connect()
            self.addCleanup(connection.close)
            remote = connection.get_object("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro")
            vintaro = dbus.Interface(remote, "io.github.kestu.Vintaro")
            for near in ("stop_playback", "Stop-Playback", "stop-playback ", "stop"):
                with self.assertRaises(dbus.DBusException):
                    vintaro.SetAction(near)
            vintaro.ScheduleActionIn("stop-playback", dbus.UInt32(1))
            self.assertEqual(dbus.Interface(remote, "org.freedesktop.DBus.Properties").Get(
                "io.github.kestu.Vintaro", "Action"), "stop-playback")
            asked = program.wait_for(r"^request stop-playback$", 8).t
            told = program.wait_for(r"没有正在播放的媒体", 5, after=asked, stream="err")
            self.assertLess(told.t - asked, 3.0, "no fade to wait for")
            program.wait_for(r"^paused 0$", 1, after=asked)
            program.wait_for(IDLE, 3, after=asked)
            self.assertEqual(paused.calls("Pause"), [])
            program.stop()

        music = self.player("music", "Playing", 0.8)
        for how in ("cancel", "exit"):
            with self.subTest(how):
                program = self.start("--action", "stop-playback", "--in", "1")
                asked = program.wait_for(r"^request stop-playback$", 8).t
                harness._poll("a few steps of the fade", lambda: len(volumes(music, asked)) >= 3, 10)
                stopped = time.monotonic()
                if how == "cancel":
                    connection = self.session_bus.connect()
                    self.addCleanup(connection.close)
                    dbus.Interface(connection.get_object("io.github.kestu.Vintaro", "/io/github/kestu/Vintaro"),
                                   "io.github.kestu.Vintaro").Cancel()
                    program.wait_for(r"^fade called off$", 3, after=asked)
                    program.wait_for(IDLE, 3, after=asked)
                else:
                    program.stop()
                harness._poll("the volume back", lambda: [v for t, v in volumes(music, stopped)][-1:] == [0.8], 3)
                time.sleep(2.5)  # no step and no pause comes after it
                written = [v for t, v in volumes(music, asked)]
                self.assertEqual(written.count(0.8), 1, written)
                self.assertEqual(written[-1], 0.8, "put back, then nothing")
                self.assertTrue(all(a > b for a, b in zip(written[:-1], written[1:-1])), f"only down before: {written}")
                self.assertEqual(music.calls("Pause", asked), [])
                program.stop()
        self.assert_logind_untouched(0.0)


if __name__ == "__main__":
    unittest.main()
