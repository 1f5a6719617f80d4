// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <optional>

namespace vintaro {
namespace {

constexpr char kContext[] = "vintaro";  // the one context of translations/vintaro_en.ts

std::optional<Language> named(QStringView locale) {
    if (locale.startsWith(QLatin1String("zh"))) return Language::chinese;
    if (locale.startsWith(QLatin1String("en"))) return Language::english;
    return std::nullopt;
}

// The translation in use; the command line uses it before the application object exists.
QTranslator& translator() {
    static QTranslator instance;
    return instance;
}

}  // namespace

Language interfaceLanguage() {
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const auto language = named(entry)) return *language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return named(value).value_or(Language::chinese);
    }
    return Language::chinese;
}

void installTranslation(Language language) {
    if (language == Language::chinese) return;
    QTranslator& english = translator();
    if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/vintaro_en.qm"))) return;
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(&english);
}

QString translated(std::string_view chinese, const char* disambiguation) {
    const QByteArray source(chinese.data(), static_cast<qsizetype>(chinese.size()));
    if (!QCoreApplication::instance()) {
        const QString text = translator().translate(kContext, source.constData(), disambiguation);
        return text.isNull() ? QString::fromUtf8(source) : text;
    }
    return QCoreApplication::translate(kContext, source.constData(), disambiguation);
}

}  // namespace vintaro
