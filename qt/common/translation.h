// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The program's texts are written in Simplified Chinese; a translation (Traditional Chinese with Taiwan's
// or Hong Kong's wording, or English) is chosen by the locale, for the window, the tray, the
// notifications and the command line alike.

#include <QString>
#include <string_view>

namespace vintaro {

// chinese: Simplified, the texts' own; taiwan and hongKong: Traditional characters, each place's wording.
enum class Language { chinese, taiwan, hongKong, english };

// From LANGUAGE (a list: its first Chinese or English entry), else the first of LC_ALL, LC_MESSAGES
// and LANG that is set. Simplified Chinese unless that names English or Traditional Chinese: zh_TW,
// zh_HK and zh_MO (Hong Kong's wording for Macau too), or the script zh_Hant (Taiwan's wording unless
// the region is Hong Kong's or Macau's); zh_Hans is Simplified wherever it is.
Language interfaceLanguage();

// The embedded translation of `language` (":/i18n/vintaro_zh_TW.qm"); none for Simplified Chinese.
QString translationFile(Language language);

// Installs the embedded translation for `language` (nothing to do for Simplified Chinese): for the
// texts made before the application object exists (the command line's), and, called again once it
// exists, for the application's.
void installTranslation(Language language);

// A text in the interface's language; itself where it has no translation (and before the application
// object exists).
// `disambiguation` tells apart one Chinese text that other languages say differently (marked with
// QT_TRANSLATE_NOOP3).
QString translated(std::string_view chinese, const char* disambiguation = nullptr);

}  // namespace vintaro
