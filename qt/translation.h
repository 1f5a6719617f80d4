#pragma once
// The window and the tray menu are written in Chinese; an English translation is chosen by the locale.

#include <QString>
#include <string_view>

namespace vintaro {

enum class Language { chinese, english };

// From LANGUAGE (a list: its first Chinese or English entry), else the first of LC_ALL, LC_MESSAGES
// and LANG that is set. Chinese unless that names English.
Language interfaceLanguage();

// Installs the embedded translation for `language` (nothing to do for Chinese, the texts' own).
void installTranslation(Language language);

// A text of the window or the tray menu in the interface's language; itself where it has no translation.
QString translated(std::string_view chinese);

}  // namespace vintaro
