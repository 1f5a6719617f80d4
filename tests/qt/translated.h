// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The interface in another language than its own Simplified Chinese, for the tests of its texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>

#include "qt/common/translation.h"

namespace vintaro {

// The languages the program is shown in, its own first.
inline constexpr Language kLanguages[] = {Language::chinese, Language::taiwan, Language::hongKong,
                                          Language::english};

inline const char* nameOf(Language language) {
    constexpr const char* names[] = {"Simplified Chinese", "Taiwan", "Hong Kong", "English"};
    return names[static_cast<int>(language)];
}

// Installs the embedded translation of a language for the life of the object (none for Simplified
// Chinese), as the program does at start.
struct Translated {
    explicit Translated(Language language) {
        if (language == Language::chinese) return;
        EXPECT_TRUE(translator.load(translationFile(language))) << nameOf(language);
        QApplication::installTranslator(&translator);
    }
    ~Translated() { QApplication::removeTranslator(&translator); }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;
    QTranslator translator;
};

// What must not show in a language's texts: any Chinese character or full-width sign in English; in
// Traditional Chinese the Simplified forms of the characters the program's texts use (those OpenCC
// changes from Simplified to Traditional), so that a text left untranslated, or translated only in
// part, shows. Nothing in Simplified Chinese.
inline QRegularExpression foreignTo(Language language) {
    switch (language) {
        case Language::english:
            return QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        case Language::taiwan:
        case Language::hongKong:
            return QRegularExpression(QStringLiteral(
                "[与个为于仅从会余关内写几则删务动区参变号后启员响唤图处复夹对将属帮并应开当录态总户托执报择数无时显机权"
                "标栏样没点状盘笔线结绝统见计认记设该语请读调过运这进选钟销锁错长闭间项]"));
        case Language::chinese:
            break;
    }
    return QRegularExpression(QStringLiteral("(?!)"));
}

}  // namespace vintaro
