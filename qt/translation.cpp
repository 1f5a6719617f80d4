#include "qt/translation.h"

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
    static QTranslator translator;
    if (translator.load(QStringLiteral(":/i18n/vintaro_en.qm"))) QCoreApplication::installTranslator(&translator);
}

QString translated(std::string_view chinese, const char* disambiguation) {
    const QByteArray source(chinese.data(), static_cast<qsizetype>(chinese.size()));
    return QCoreApplication::translate(kContext, source.constData(), disambiguation);
}

}  // namespace vintaro
