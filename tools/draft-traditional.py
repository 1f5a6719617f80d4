#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""Drafts the Traditional Chinese translations of the texts that have none yet.

    tools/draft-traditional.py                     # translations/vintaro_zh_TW.ts and vintaro_zh_HK.ts
    tools/draft-traditional.py translations/vintaro_zh_TW.ts

Run it after `cmake --build build --target update_translations` has added a new text to the .ts files
(as an empty, unfinished translation). Each such text gets a first draft from its Simplified source,
made by OpenCC (Debian's `opencc`, tools/install-deps.sh assets) with Taiwan's phrases (s2twp) or Hong
Kong's characters (s2hk), and then the program's own words for what OpenCC gets wrong in a user
interface (GLOSSARY). The draft stays marked unfinished: it is shipped (Traditional characters are
better than Simplified ones) but counts as untranslated, and Qt Linguist lists it, until someone has
read it and removed the mark (`type="unfinished"`). Translations already there, finished or not, are
left alone, so it can be run again at any time. It prints each draft it writes, for that review.
"""

import html
import re
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
PROFILES = {"zh_TW": "s2twp.json", "zh_HK": "s2hk.json"}

# What OpenCC writes, and what the program says instead (the words of the reviewed translations), in
# the order they are replaced. Taiwan's profile already gives 設定, 預設, 資料夾, 程式, 螢幕, 登出 and 登入;
# Hong Kong's converts characters only, to Hong Kong's forms (啓 is written 啟, as desktops there do).
GLOSSARY = {
    "zh_TW": [
        ("鎖屏", "鎖定螢幕"),
        ("重啟", "重新開機"),
        ("許可權", "權限"),
        ("計算機", "電腦"),
        ("幫助", "說明"),
        ("退出", "結束"),
        ("程序號", "PID"),
        ("托盤", "系統匣"),
        ("控制元件", "控制項"),
        ("列印", "輸出"),
        ("打印", "輸出"),
        ("引數", "參數"),
        ("響應", "回應"),
        ("筆記本", "筆電"),
    ],
    "zh_HK": [
        ("設置", "設定"),
        ("註銷", "登出"),
        ("鎖屏", "鎖定屏幕"),
        ("重啓", "重新開機"),
        ("默認", "預設"),
        ("文件夾", "資料夾"),
        ("文件", "檔案"),
        ("計算機", "電腦"),
        ("幫助", "說明"),
        ("退出", "結束"),
        ("進程號", "PID"),
        ("進程", "程序"),
        ("程序", "程式"),
        ("啓", "啟"),
        ("户", "戶"),
        ("打開", "開啟"),
        ("登錄", "登入"),
        ("支持", "支援"),
        ("托盤", "系統匣"),
        ("圖標", "圖示"),
        ("窗口", "視窗"),
        ("任務欄", "工作列"),
        ("控件", "控制項"),
        ("打印", "輸出"),
        ("保存", "儲存"),
        ("響應", "回應"),
        ("筆記本", "手提電腦"),
    ],
}

MESSAGE = re.compile(r"(<message[^>]*>.*?</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
EMPTY = '<translation type="unfinished"></translation>'
SEPARATOR = "\n@@@ vintaro @@@\n"  # ASCII, which OpenCC leaves as it is


def convert(texts, profile):
    """The texts through OpenCC with `profile`, in one run."""
    if not texts:
        return []
    if not shutil.which("opencc"):
        sys.exit("opencc is missing (tools/install-deps.sh assets installs it)")
    done = subprocess.run(["opencc", "-c", profile], input=SEPARATOR.join(texts), capture_output=True, text=True,
                          check=True)
    converted = done.stdout.split(SEPARATOR)
    if len(converted) != len(texts):
        sys.exit(f"opencc returned {len(converted)} texts for {len(texts)}")
    return converted


def reword(text, language):
    # "程序" (a running program, Taiwan's word for a process) comes out of both profiles for 进程, and
    # Hong Kong's for 程序 too: replace by placeholders first so that one rule does not undo another.
    pairs = GLOSSARY[language]
    for i, (found, _) in enumerate(pairs):
        text = text.replace(found, f"\0{i}\0")
    for i, (_, wanted) in enumerate(pairs):
        text = text.replace(f"\0{i}\0", wanted)
    return text


def draft(path):
    language = re.search(r"vintaro_(\w+)\.ts$", path.name)
    language = language and language[1]
    if language not in PROFILES:
        sys.exit(f"{path}: not one of {', '.join(f'vintaro_{lang}.ts' for lang in PROFILES)}")
    text = path.read_text(encoding="utf-8")
    parts = MESSAGE.split(text)
    todo = [i for i, part in enumerate(parts) if part.startswith("<message") and EMPTY in part]
    # The sources as the .ts holds them, XML-escaped: entities are ASCII and pass OpenCC unchanged.
    sources = [SOURCE.search(parts[i])[1] for i in todo]
    for i, source, converted in zip(todo, sources, convert(sources, PROFILES[language])):
        translation = reword(converted, language)
        parts[i] = parts[i].replace(EMPTY, f'<translation type="unfinished">{translation}</translation>')
        print(f"{path.name}: {html.unescape(source)!r} -> {html.unescape(translation)!r}")
    path.write_text("".join(parts), encoding="utf-8")
    print(f"{path.name}: {len(todo)} drafts to review (then remove their type=\"unfinished\")", file=sys.stderr)


def main(arguments):
    if any(a in ("-h", "--help") for a in arguments):
        print(__doc__.strip())
        return
    paths = [Path(a) for a in arguments] or [REPO / "translations" / f"vintaro_{lang}.ts" for lang in PROFILES]
    for path in paths:
        draft(path)


if __name__ == "__main__":
    main(sys.argv[1:])
