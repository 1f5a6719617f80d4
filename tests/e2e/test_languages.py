# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""The program in the language the locale names, as a user sees it: the window read over AT-SPI, the
tray menu (and its submenu of actions) read from a real StatusNotifierItem host, Xfce's panel, and
`--help`; in Traditional Chinese with Taiwan's and Hong Kong's words, and in English."""

import re
import subprocess
import unittest

import harness
from test_accessibility import ScreenReader
from test_sni import ItemMenu

# The Simplified forms of the characters the program's texts use (those OpenCC changes to Traditional):
# none may be left in a Traditional Chinese text.
SIMPLIFIED = re.compile("[与个为于仅从会余关内写几则删务动区参变号后启员响唤图处复夹对将属帮并应开当录态总户托执报择数无"
                        "时显机权标栏样没点状盘笔线结绝统见计认记设该语请读调过运这进选钟销锁错长闭间项]")
CJK = re.compile(r"[\u3000-\u9fff\uff00-\uffef]")

TAIWAN = {
    "boxes": ["定時關機", "倒時關機", "正點報時", "半點報時"],
    "buttons": ["執行操作", "選擇撤銷", "最小化", "關閉"],
    "fields": ["小時", "分鐘", "秒"],
    "choice": "秒關機!",
    "menu": ["開啟Vintaro", "取消關機", "延後 10 分鐘", "-", "15 分鐘後關機", "30 分鐘後關機", "1 小時後關機",
             "1 小時 30 分鐘後關機", "-", "到時執行", "登入時啟動", "設定…", "-", "結束程式"],
    "actions": ["關機", "重新開機", "睡眠", "休眠", "登出", "鎖定螢幕", "停止播放"],
    "help": ["用法：vintaro [選項]", "lock（鎖定螢幕）或 stop-playback（停止播放", "顯示本說明並結束。"],
    "foreign": SIMPLIFIED,
}
HONG_KONG = dict(TAIWAN, actions=["關機", "重新開機", "睡眠", "休眠", "登出", "鎖定屏幕", "停止播放"],
                 help=["用法：vintaro [選項]", "lock（鎖定屏幕）或 stop-playback（停止播放", "顯示本說明並結束。"])
ENGLISH = {
    "boxes": ["At a time", "Countdown", "Hourly", "Half hour"],
    "buttons": ["Start", "Cancel", "Minimise", "Close"],
    "fields": ["Hours", "Minutes", "Seconds"],
    "choice": "s, off!",
    "menu": ["Open Vintaro", "Cancel power-off", "Put off 10 minutes", "-", "Power off in 15 min",
             "Power off in 30 min", "Power off in 1 h", "Power off in 1 h 30 min", "-", "Action", "Start at login",
             "Settings…", "-", "Exit"],
    "actions": ["Power off", "Restart", "Sleep", "Hibernate", "Log out", "Lock the screen", "Stop playback"],
    "help": ["Usage: vintaro [options]", "Show this help and exit."],
    "foreign": CJK,
}
LOCALES = [  # (environment, what the user sees)
    ({"LANG": "zh_TW.UTF-8"}, TAIWAN),
    ({"LANG": "zh_HK.UTF-8"}, HONG_KONG),
    ({"LANG": "en_US.UTF-8"}, ENGLISH),
]


class Languages(ScreenReader, ItemMenu, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()  # the session, its window manager and Xfce's panel
        cls.pyatspi = cls.listen(cls.session, cls.session.session_bus)

    def setUp(self):
        pass  # each locale starts its own program, one at a time on the panel's session bus

    def check_window(self, program, shown):
        pyatspi = self.pyatspi
        nodes = self.tree(self.application(program))
        for names, role in ((shown["boxes"], pyatspi.ROLE_CHECK_BOX), (shown["buttons"], pyatspi.ROLE_PUSH_BUTTON),
                            (shown["fields"], pyatspi.ROLE_SPIN_BUTTON)):
            for name in names:
                with self.subTest(control=name):
                    self.one(nodes, name, role)
        self.assertIn(shown["choice"], [n.name for n in nodes], "the chooser names its entry")
        written = [text for n in nodes for text in (n.name, n.description) if text]
        self.assertEqual([text for text in written if shown["foreign"].search(text)], [], written)

    def check_menu(self, shown):
        self.about_to_show()
        # Cancel and put off are off between runs.
        self.wait_menu([(label, label not in shown["menu"][1:3]) for label in shown["menu"]])
        actions = next(entry_id for entry_id, label, _ in self.menu() if label == shown["menu"][9])
        self.assertEqual([label for _, label, _ in self.menu(parent=actions)], shown["actions"])

    def check_help(self, env, shown):
        done = subprocess.run([harness.BINARY, "--help"], env={"PATH": "/usr/bin:/bin", **env}, capture_output=True,
                              text=True, timeout=10)
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        for line in shown["help"]:
            self.assertIn(line, done.stdout)
        words = re.sub(r"--?\w[\w-]*|[A-Z]{2,}|\bvintaro\b", "", done.stdout)  # what is not an option's name
        self.assertIsNone(shown["foreign"].search(words), done.stdout)

    def test_the_window_the_tray_menu_and_help_speak_the_locales_language(self):
        for env, shown in LOCALES:
            with self.subTest(**env):
                program = self.session.start_program("--dry-run", "--trace", session_bus=self.session.session_bus,
                                                     env={**env, **self.READ_ENV})
                try:  # one at a time: a second instance on the bus would hand over to the first and end
                    self.attach(program)
                    program.wait_for(r"^text 透明标签_系统时间 ", 5)
                    self.check_window(program, shown)
                    self.check_menu(shown)
                    self.check_help(env, shown)
                    self.assertEqual([line.text for line in program.lines(stream="err")], [])
                finally:
                    program.stop()


if __name__ == "__main__":
    unittest.main()
