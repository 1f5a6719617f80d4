// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/system/autostart_xdg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/version.h"
#include "qt/system/autostart.h"
#include "qt/common/qtext.h"
#include "qt/common/translation.h"

using namespace Qt::StringLiterals;

namespace vintaro {
namespace {

// An argument with one of these is quoted; inside the quotes the last four are escaped with a backslash.
const QString kReserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
const QString kEscapedInQuotes = u"\"`$\\"_s;

QString execArgument(const QString& argument) {
    QString quoted = argument;
    if (argument.isEmpty() ||
        std::any_of(argument.begin(), argument.end(), [](QChar c) { return kReserved.contains(c); })) {
        quoted = u"\""_s;
        for (QChar c : argument) {
            if (kEscapedInQuotes.contains(c)) quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    }
    return quoted.replace(u"%"_s, u"%%"_s);  // a lone % would start a field code
}

// A string value keeps its backslashes and control characters as escapes (the backslash first, so the
// escapes' own are not doubled).
QString escapedValue(QString value) {
    return value.replace(u'\\', u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s).replace(u'\r', u"\\r"_s);
}

// An entry there but hidden, or switched off the way GNOME's and Xfce's settings switch it off, does
// not start the program.
bool switchedOff(QFile& entry) {
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QByteArray line = entry.readLine().trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return true;
    }
    return false;
}

}  // namespace

QString autostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/autostart/io.github.kestu.Vintaro.desktop"_s;
}

QString execValue(const QStringList& argv) {
    QStringList arguments;
    for (const QString& argument : argv) arguments.append(execArgument(argument));
    return escapedValue(arguments.join(u' '));
}

QByteArray autostartEntry(const QString& program) {
    const QString entry =
        u"[Desktop Entry]\n"
        u"Type=Application\n"
        u"Name=%1\n"
        u"Icon=io.github.kestu.Vintaro\n"
        u"Exec=%2\n"
        u"Terminal=false\n"
        u"X-GNOME-Autostart-enabled=true\n"_s;
    return entry.arg(qs(kProductName), execValue({program, u"--minimized"_s})).toUtf8();
}

bool startsAtLogin() {
    QFile entry(autostartEntryPath());
    if (!QFileInfo(entry).isFile() || !entry.open(QIODevice::ReadOnly)) return false;
    return !switchedOff(entry);
}

QString programLinkPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/io.github.kestu.Vintaro/vintaro"_s;
}

bool launchersMishandle(const QString& path) {
    return std::any_of(path.begin(), path.end(),
                       [](QChar c) { return c == u'%' || c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

namespace {

// The link is made beside and renamed over the old one, so it always leads somewhere.
std::optional<QString> linkTo(const QString& program, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    const QString made = link + u".new"_s;
    QFile::remove(made);
    if (!QFile::link(program, made) || std::rename(QFile::encodeName(made).constData(), QFile::encodeName(link).constData()) != 0) {
        const QString why = qt_error_string(errno);
        QFile::remove(made);
        return translated(QT_TRANSLATE_NOOP("vintaro", "无法写入 %1：%2")).arg(link, why);
    }
    return std::nullopt;
}

// Only a link the program made goes: a file of the user's of that name stays.
void removeLink(const QString& link) {
    if (QFileInfo(link).isSymLink()) QFile::remove(link);
}

}  // namespace

// Written whole or not at all: the session never finds half an entry.
std::optional<QString> writeAutostartEntry(const QString& program) {
    const QString path = autostartEntryPath();
    QString started = program;
    const QString link = programLinkPath();
    if (launchersMishandle(program)) {
        if (launchersMishandle(link))
            return translated(QT_TRANSLATE_NOOP("vintaro", "无法写入 %1：程序的路径和数据文件夹的路径都含有 % 或控制字符，有的桌面在登录时无法启动"))
                .arg(path);
        if (const std::optional<QString> error = linkTo(program, link)) return error;
        started = link;
    } else {
        removeLink(link);
    }
    QSaveFile entry(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (entry.open(QIODevice::WriteOnly) && entry.write(autostartEntry(started)) >= 0 && entry.commit())
        return std::nullopt;
    return translated(QT_TRANSLATE_NOOP("vintaro", "无法写入 %1：%2")).arg(path, entry.errorString());
}

std::optional<QString> setStartsAtLogin(bool on) {
    if (on) return writeAutostartEntry(QCoreApplication::applicationFilePath());
    const QString path = autostartEntryPath();
    removeLink(programLinkPath());
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return std::nullopt;
    QFile entry(path);
    if (entry.remove()) return std::nullopt;
    return translated(QT_TRANSLATE_NOOP("vintaro", "无法删除 %1：%2")).arg(path, entry.errorString());
}

}  // namespace vintaro
