// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's texts are written in Chinese; an English translation is chosen by the locale, for the
// window, the tray, the notifications and the command line alike.

#include <QString>
#include <string_view>

namespace vintaro {

enum class Language { chinese, english };

// From LANGUAGE (a list: its first Chinese or English entry), else the first of LC_ALL, LC_MESSAGES
// and LANG that is set. Chinese unless that names English: the program is presented in Chinese.
Language interfaceLanguage();

// Installs the embedded translation for `language` (nothing to do for Chinese, the texts' own): for the
// texts made before the application object exists (the command line's), and, called again once it
// exists, for the application's.
void installTranslation(Language language);

// A text in the interface's language; itself where it has no translation (and before the application
// object exists).
// `disambiguation` tells apart one Chinese text that other languages say differently (marked with
// QT_TRANSLATE_NOOP3).
QString translated(std::string_view chinese, const char* disambiguation = nullptr);

}  // namespace vintaro
