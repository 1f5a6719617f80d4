// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/common/translation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <optional>

namespace vintaro {
namespace {

// Picks the interface's language from the environment, loads its embedded .qm file into one shared
// translator and looks texts up there by their Chinese source. For translated texts,
// installTranslation has to run before the first lookup, and again once the application object
// exists: until then translated asks the shared translator directly, afterwards it goes through
// Qt's installed translators. A missing file or entry leaves the Chinese text.
constexpr char kContext[] = "vintaro";  // the one context of translations/vintaro_*.ts

// A locale name as the environment gives it: language[_script][_REGION][.encoding][@modifier], with "-"
// as well as "_" ("zh_TW.UTF-8", "zh-Hant", "zh_Hant_HK", "en").
std::optional<Language> named(QStringView locale) {
    // left() gives the whole view when indexOf returns -1, so a name with no modifier or encoding
    // stays uncut.
    locale = locale.left(locale.indexOf(QLatin1Char('@'))).left(locale.indexOf(QLatin1Char('.')));
    QString script, region;
    const QStringList parts = locale.toString().split(QRegularExpression(QStringLiteral("[_-]")));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4) script = parts[i].toLower();
        else if (region.isEmpty()) region = parts[i].toUpper();
    }
    if (parts.front().compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return Language::english;
    if (parts.front().compare(QLatin1String("zh"), Qt::CaseInsensitive) != 0) return std::nullopt;
    // The order matters: zh_Hans_HK is Simplified whatever its region, and zh_Hant_HK gets Hong
    // Kong's wording before the script alone would choose Taiwan's.
    if (script == QLatin1String("hans")) return Language::chinese;
    if (region == QLatin1String("HK") || region == QLatin1String("MO")) return Language::hongKong;
    if (region == QLatin1String("TW") || script == QLatin1String("hant")) return Language::taiwan;
    return Language::chinese;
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
        // The first variable set decides even when its language is neither: LC_ALL=fr_FR with
        // LANG=en_US gives Chinese.
        if (!value.isEmpty()) return named(value).value_or(Language::chinese);
    }
    return Language::chinese;
}

QString translationFile(Language language) {
    switch (language) {
        case Language::taiwan: return QStringLiteral(":/i18n/vintaro_zh_TW.qm");
        case Language::hongKong: return QStringLiteral(":/i18n/vintaro_zh_HK.qm");
        case Language::english: return QStringLiteral(":/i18n/vintaro_en.qm");
        case Language::chinese: break;
    }
    return {};
}

void installTranslation(Language language) {
    if (language == Language::chinese) return;
    QTranslator& translation = translator();
    // A second call finds the translator filled and goes straight on to installing it.
    if (translation.isEmpty() && !translation.load(translationFile(language))) return;
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(&translation);
}

QString translated(std::string_view chinese, const char* disambiguation) {
    // A string_view need not end in a zero, which translate() relies on; the copy does.
    const QByteArray source(chinese.data(), static_cast<qsizetype>(chinese.size()));
    if (!QCoreApplication::instance()) {
        const QString text = translator().translate(kContext, source.constData(), disambiguation);
        return text.isNull() ? QString::fromUtf8(source) : text;
    }
    return QCoreApplication::translate(kContext, source.constData(), disambiguation);
}

}  // namespace vintaro
