// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/system/kept_files.h"

#include "app/remote.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTime>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/remote.h"
#include "core/version.h"
#include "qt/common/log.h"
#include "qt/common/qtext.h"
#include "qt/common/weekdays.h"
#include "qt/system/boot_id.h"

using namespace Qt::StringLiterals;

namespace vintaro {
namespace {

// Keeps two INI files between starts: the settings in the user's config folder and the pending run
// in the state folder. Loading goes through Reader, which notes the first key it cannot accept and
// carries on with fallbacks; at the end a fault discards everything read, and setAside tries to
// move the file out of the way. Saving clears the old content, writes the values in the form
// Reader expects and syncs at once. Key names and text forms must therefore agree between each
// load and its save.
const char* const kFieldKeys[] = {"run/hours", "run/minutes", "run/seconds"};  // the three time fields

// Every key the program writes, read strictly: anything else than it writes makes the file damaged.
struct Reader {
    QSettings& file;
    QString fault;  // the first key that could not be read

    // A missing key gives the fallback without a fault. QSettings turns an unquoted value with
    // commas into a string list, so the type check refuses such a value where one text is
    // expected.
    QString text(const char* key, const QString& fallback, qsizetype longest = 64) {
        const QVariant v = file.value(QLatin1String(key));
        if (!v.isValid()) return fallback;
        if (v.typeId() != QMetaType::QString || v.toString().size() > longest) return wrong(key), fallback;
        return v.toString();
    }
    bool flag(const char* key, bool fallback) {
        const QString t = text(key, fallback ? u"true"_s : u"false"_s);
        if (t != u"true" && t != u"false") return wrong(key), fallback;
        return t == u"true";
    }
    // A missing key counts as 0, which saveRun relies on when it leaves out run/put_off.
    // toLongLong also fails on a number beyond 64 bits, so that is a fault and not a clipped
    // value.
    std::int64_t number(const char* key) {
        bool ok = false;
        const std::int64_t n = text(key, u"0"_s).toLongLong(&ok);
        if (!ok) wrong(key);
        return n;
    }
    // A key that is present but empty gives an empty list, not the fallback, so "none" can be
    // stored. A quoted text with commas comes as one element, which the callers join and split.
    QStringList list(const char* key, const QStringList& fallback) {
        const QVariant v = file.value(QLatin1String(key));
        if (!v.isValid()) return fallback;
        if (v.typeId() == QMetaType::QString) return v.toString().isEmpty() ? QStringList{} : QStringList{v.toString()};
        if (v.typeId() != QMetaType::QStringList || v.toStringList().size() > 16) return wrong(key), fallback;
        return v.toStringList();
    }
    // The power-off returned beside a fault is only a placeholder: the loaders drop the whole
    // result once a fault is noted.
    Action action(const char* key) {
        const std::optional<Action> a = actionOfKey(text(key, u"poweroff"_s).toStdString());
        if (!a) wrong(key);
        return a.value_or(Action::powerOff);
    }
    Weekdays days(const char* key) {
        const std::optional<Weekdays> d = weekdaysOf(list(key, {}).join(u','));
        if (!d) wrong(key);
        return d.value_or(0);
    }
    std::array<std::string, 3> fields() {
        std::array<std::string, 3> f;
        for (std::size_t i = 0; i < f.size(); ++i) f[i] = text(kFieldKeys[i], u"00"_s, 8).toStdString();
        return f;
    }
    // "23:00": a clock time as minutes of the day.
    int clockTime(const char* key, int fallback) {
        const QString t = text(key, {});
        // text gives an empty string for a missing key and for an empty or refused value alike.
        // contains tells them apart, so only a missing key takes the fallback and the others go on
        // to fail as a time.
        if (t.isEmpty() && !file.contains(QLatin1String(key))) return fallback;
        const QTime time = QTime::fromString(t, u"HH:mm"_s);
        if (!time.isValid()) return wrong(key), fallback;
        return time.hour() * 60 + time.minute();
    }
    int percent(const char* key, int fallback, int least) {
        bool ok = false;
        const int n = text(key, QString::number(fallback)).toInt(&ok);
        if (!ok || n < least || n > 100) return wrong(key), fallback;
        return n;
    }
    void wrong(const char* key) {
        // Only the first fault is kept. One bad value may be reported twice: a list under a clock
        // time's key is refused by text and then again by clockTime.
        if (fault.isEmpty()) fault = QString::fromLatin1(key);
    }
};

void writeFields(QSettings& file, const std::array<std::string, 3>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) file.setValue(QLatin1String(kFieldKeys[i]), qs(fields[i]));
}

QString flagText(bool on) { return on ? u"true"_s : u"false"_s; }

// A run of the tray menu's last runs as the file keeps it: "in-5400-poweroff" (a countdown of 5400 s),
// "at-23:30:00-reboot" (a timed run).
QString usualRunKey(const UsualRun& run) {
    const QString action = qs(actionKey(run.action));
    if (run.countdown) return u"in-%1-%2"_s.arg(run.seconds).arg(action);
    // A timed run's seconds count from midnight. For 84600, 84600 / 3600 = 23, 84600 / 60 % 60 =
    // 30 and 84600 % 60 = 0, each padded to two digits, which gives at-23:30:00.
    const int s = static_cast<int>(run.seconds);
    return u"at-%1:%2:%3-%4"_s.arg(s / 3600, 2, 10, QChar(u'0'))
        .arg(s / 60 % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'))
        .arg(action);
}
// Reverses usualRunKey and takes only the spelling that one writes. The split must give exactly
// three parts, so an action's key must not contain a '-'.
std::optional<UsualRun> usualRunOfKey(const QString& key) {
    const QStringList parts = key.split(u'-');
    if (parts.size() != 3 || parts[1].size() > 8) return std::nullopt;
    const std::optional<Action> action = actionOfKey(parts[2].toStdString());
    if (!action) return std::nullopt;
    UsualRun run{.countdown = parts[0] == u"in", .seconds = 0, .action = *action};
    if (run.countdown) {
        bool ok = false;
        run.seconds = parts[1].toLongLong(&ok);
        // Turning the number back into text refuses other spellings of it, such as "05400" or
        // "+5400" for 5400.
        if (!ok || parts[1] != QString::number(run.seconds)) return std::nullopt;
    } else {
        // Only eight characters, the length of HH:MM:SS, reach parseClockTime, so a time without
        // seconds is refused. "23:30:00" gives 82800 + 1800 + 0 = 84600.
        const std::optional<ClockTime> at = parts[1].size() == 8 ? parseClockTime(parts[1].toStdString()) : std::nullopt;
        if (parts[0] != u"at" || !at) return std::nullopt;
        run.seconds = at->hour * 3600 + at->minute * 60 + at->second;
    }
    return plausibleUsualRun(run) ? std::optional(run) : std::nullopt;
}

// Whether the file at `path` reads as the INI text the program writes: UTF-8 without control characters,
// each line blank, a comment, a [section] or a key=value. Qt's reader passes over much else (binary
// junk, a line cut short before its "="), which would read as an empty file and be overwritten.
bool readable(const QString& path, QSettings& file, QString& fault) {
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly) || raw.size() > 64 * 1024) {
        fault = u"cannot be read"_s;
        return false;
    }
    const QByteArray bytes = raw.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters, so encoding the text again
    // gives other bytes and the comparison fails.
    bool plain = text.toUtf8() == bytes;
    for (const QString& line : text.split(u'\n')) {
        const QString l = line.trimmed();
        // The untrimmed line is searched, since trimming would drop control characters at its
        // ends, such as a form feed. A tab is allowed, and so is the carriage return that a CRLF
        // line end leaves after the split.
        for (QChar c : line) plain = plain && (c >= u' ' || c == u'\t' || c == u'\r');
        plain = plain && (l.isEmpty() || l.startsWith(u';') || l.startsWith(u'#') ||
                          (l.startsWith(u'[') && l.endsWith(u']')) || l.contains(u'='));
    }
    if (!plain) fault = u"not an INI text file"_s;
    else if (file.status() == QSettings::FormatError) fault = u"not in INI format"_s;
    else if (file.status() == QSettings::AccessError) fault = u"cannot be read"_s;
    return fault.isEmpty();
}

// A file the program cannot use: told once, and moved aside (replacing an older one set aside) so
// the user's data is not lost and the next start does not trip over it again.
void setAside(const QString& path, const QString& why) {
    const QString aside = path + u".broken"_s;
    // QFile::rename does not overwrite an existing file, so an older one has to go first.
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    qCWarning(lcVintaro, "%s is damaged (%s); %s; starting from the defaults", qUtf8Printable(path), qUtf8Printable(why),
              moved ? qUtf8Printable(u"set aside as "_s + aside) : "it could not be set aside");
}

void tellWriteTrouble(bool& told, const QString& path, QSettings::Status status) {
    // The exchange runs only on a failure, so a good write leaves `told` alone. The first failure
    // sets it, and later ones under the same flag stay quiet.
    if (status == QSettings::NoError || std::exchange(told, true)) return;
    qCWarning(lcVintaro, "cannot write %s: %s", qUtf8Printable(path),
              status == QSettings::AccessError ? "no access" : "format error");
}

QString stateHome() {
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative XDG_STATE_HOME falls through to the default, so the result does
    // not depend on the working directory.
    if (QDir::isAbsolutePath(set)) return set;
    return QDir::homePath() + u"/.local/state"_s;
}

}  // namespace

KeptFiles::KeptFiles(bool settings, bool dryRun) : settings_(settings), dryRun_(dryRun) {}

QString KeptFiles::settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + qs(kAppId) +
           u".ini"_s;
}

QString KeptFiles::runPath() const {
    // A dry run has a file of its own, so it neither overwrites a real run nor is taken up as one.
    return stateHome() + u'/' + qs(kAppId) + (dryRun_ ? u"/run-dry-run.ini"_s : u"/run.ini"_s);
}

void KeptFiles::removeOldCache() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' + qs(kAppId);
    QFile::remove(folder + u"/first-frame"_s);
    QDir().rmdir(folder);  // only when nothing else is in it
}

// No file, or settings switched off, gives the defaults without a warning. Reading goes on after a
// fault, but a single fault makes the end of the method return a fresh Settings, so values from a
// damaged file never reach the caller.
Settings KeptFiles::loadSettings() {
    Settings s;
    const QString path = settingsPath();
    if (!settings_ || !QFileInfo::exists(path)) return s;
    QSettings file(path, QSettings::IniFormat);
    Reader r{file, {}};
    if (readable(path, file, r.fault)) {
        s.hourlyChime = r.flag("chime/hourly", s.hourlyChime);
        s.halfHourChime = r.flag("chime/half_hour", s.halfHourChime);
        s.quarterChime = r.flag("chime/quarter", s.quarterChime);
        s.quiet = r.flag("chime/quiet", s.quiet);
        s.quietHours.from = r.clockTime("chime/quiet_from", s.quietHours.from);
        s.quietHours.to = r.clockTime("chime/quiet_to", s.quietHours.to);
        s.voiceVolume = r.percent("chime/volume", s.voiceVolume, kVoiceVolumeMin);
        const QString mode = r.text("run/mode", u"timed"_s);
        if (mode != u"timed" && mode != u"countdown") r.wrong("run/mode");
        s.countdownMode = mode == u"countdown";
        s.fields = r.fields();
        s.action = r.action("run/action");
        s.repeat = r.days("run/repeat");
        s.keepAwake = r.flag("run/keep_awake", s.keepAwake);
        // A condition run's defaults, written as on the command line; one that does not read is wrong.
        const std::array<std::string, 4> conditionDefaults = conditionValues(s.conditionDefaults);
        constexpr const char* conditionKeys[] = {"conditions/idle", "conditions/media", "conditions/cpu", "conditions/network"};
        // conditionKeys, kConditionKinds and the array from conditionValues are matched by index,
        // so their order must stay the same, here and in saveSettings.
        for (std::size_t k = 0; k < 4; ++k) {
            const QString value = r.text(conditionKeys[k], QString::fromStdString(conditionDefaults[k]), 32);
            const std::optional<Condition> c = parseCondition(kConditionKinds[k], value.toStdString(), s.conditionDefaults);
            // An empty value is a fault whatever parseCondition makes of it. After a fault c may
            // hold nothing, so the loop moves on before c is read.
            if (!c || value.isEmpty()) {
                r.wrong(conditionKeys[k]);
                continue;
            }
            switch (c->kind) {
                case ConditionKind::idle:
                    s.conditionDefaults.idleSeconds = c->seconds;
                    break;
                case ConditionKind::media:
                    s.conditionDefaults.mediaSeconds = c->seconds;
                    break;
                case ConditionKind::cpu:
                    s.conditionDefaults.cpuPercent = static_cast<int>(c->below);
                    s.conditionDefaults.cpuSeconds = c->seconds;
                    break;
                case ConditionKind::network:
                    s.conditionDefaults.networkBytes = static_cast<std::int64_t>(c->below);
                    s.conditionDefaults.networkSeconds = c->seconds;
                    break;
            }
        }
        // saveSettings writes one comma-joined text, while an unquoted line written by hand
        // arrives as a list; joining and splitting brings both to the same shape. An empty value
        // means no warnings, a missing key means 300, 60 and 10.
        const QStringList warnings =
            r.list("warnings/before", {u"300,60,10"_s}).join(u',').split(u',', Qt::SkipEmptyParts);
        s.warnings.clear();
        for (const QString& w : warnings) {
            bool ok = false;
            const int at = w.trimmed().toInt(&ok);
            if (!ok || std::find(kWarningChoices.begin(), kWarningChoices.end(), at) == kWarningChoices.end()) {
                r.wrong("warnings/before");
                break;
            }
            s.warnings.push_back(at);
        }
        // unique removes only equal neighbours, so the sort must come first: 10,300,10 becomes
        // 300,10,10 and then 300,10.
        std::sort(s.warnings.begin(), s.warnings.end(), std::greater<>());
        s.warnings.erase(std::unique(s.warnings.begin(), s.warnings.end()), s.warnings.end());

        // The tray menu's presets, in whole minutes, and its last runs started.
        const QStringList presets = r.list("tray/presets", {u"15,30,60,90"_s}).join(u',').split(u',', Qt::SkipEmptyParts);
        s.presets.clear();
        for (const QString& p : presets) {
            bool ok = false;
            const std::int64_t minutes = p.trimmed().toLongLong(&ok);
            // The range is checked before minutes become seconds (90 gives 5400), so a huge number
            // is never multiplied. A list longer than kMostPresets is refused at its first entry.
            if (!ok || minutes < 1 || minutes > kLongestPresetMinutes || presets.size() > qsizetype(kMostPresets)) {
                r.wrong("tray/presets");
                break;
            }
            s.presets.push_back(minutes * 60);
        }
        s.presets = tidyPresets(s.presets);
        const QStringList recent = r.list("tray/recent", {}).join(u',').split(u',', Qt::SkipEmptyParts);
        for (const QString& key : recent) {
            const std::optional<UsualRun> run = usualRunOfKey(key.trimmed());
            // The order in the file is kept. One key that does not read, or more than kRecentRuns
            // of them, makes the whole file damaged.
            if (!run || recent.size() > qsizetype(kRecentRuns)) {
                r.wrong("tray/recent");
                break;
            }
            s.recent.push_back(*run);
        }
    }
    if (r.fault.isEmpty()) return s;
    setAside(path, r.fault);
    return Settings{};
}

void KeptFiles::saveSettings(const Settings& s) {
    if (!settings_) return;
    const QString path = settingsPath();
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    // Every value as text, as the file is read back (a QSettings of this process would hand a bool back).
    file.setValue(u"chime/hourly"_s, flagText(s.hourlyChime));
    file.setValue(u"chime/half_hour"_s, flagText(s.halfHourChime));
    file.setValue(u"chime/quarter"_s, flagText(s.quarterChime));
    file.setValue(u"chime/quiet"_s, flagText(s.quiet));
    // The minutes must lie in 0 to 1439: 1380 gives 23:00, but 1440 makes an invalid QTime, whose
    // text is empty and would count as damage at the next load.
    const auto clockTime = [](int minutes) { return QTime(minutes / 60, minutes % 60).toString(u"HH:mm"_s); };
    file.setValue(u"chime/quiet_from"_s, clockTime(s.quietHours.from));
    file.setValue(u"chime/quiet_to"_s, clockTime(s.quietHours.to));
    file.setValue(u"chime/volume"_s, QString::number(s.voiceVolume));
    file.setValue(u"run/mode"_s, s.countdownMode ? u"countdown"_s : u"timed"_s);
    writeFields(file, s.fields);
    file.setValue(u"run/action"_s, qs(actionKey(s.action)));
    file.setValue(u"run/repeat"_s, weekdaysText(s.repeat));
    file.setValue(u"run/keep_awake"_s, flagText(s.keepAwake));
    const std::array<std::string, 4> conditionTexts = conditionValues(s.conditionDefaults);
    file.setValue(u"conditions/idle"_s, QString::fromStdString(conditionTexts[0]));
    file.setValue(u"conditions/media"_s, QString::fromStdString(conditionTexts[1]));
    file.setValue(u"conditions/cpu"_s, QString::fromStdString(conditionTexts[2]));
    file.setValue(u"conditions/network"_s, QString::fromStdString(conditionTexts[3]));
    QStringList warnings;
    for (int at : s.warnings) warnings.append(QString::number(at));
    // QSettings quotes a text with commas, so it comes back as one string. With no warnings the
    // value is written empty, which Reader's list tells apart from a missing key.
    file.setValue(u"warnings/before"_s, warnings.join(u','));
    QStringList presets;
    // Seconds go back to whole minutes, 5400 to 90; a remainder below a minute would be lost.
    for (std::int64_t seconds : s.presets) presets.append(QString::number(seconds / 60));
    file.setValue(u"tray/presets"_s, presets.join(u','));
    QStringList recent;
    for (const UsualRun& run : s.recent) recent.append(usualRunKey(run));
    file.setValue(u"tray/recent"_s, recent.join(u','));
    file.sync();  // at once, atomically: a program killed a moment later keeps what the user did
    tellWriteTrouble(settingsTrouble_, path, file.status());
}

std::optional<KeptRun> KeptFiles::loadRun() {
    const QDateTime now = QDateTime::currentDateTime();
    QElapsedTimer monotonic;
    monotonic.start();
    // Adding the offset turns UTC milliseconds into local wall-clock ones: at UTC+8 it is 28800 s,
    // so 28800000 ms are added. The timer must have been started before its reference can be read.
    return loadRun(now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL, monotonic.msecsSinceReference(),
                   currentBootId());
}

// Runs are loaded even when settings are switched off. A good file stays in place after loading;
// it goes when saveRun is called without a run.
std::optional<KeptRun> KeptFiles::loadRun(LocalMs now, std::int64_t monotonicMs, const std::string& bootId) {
    const QString path = runPath();
    if (!QFileInfo::exists(path)) return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    Reader r{file, {}};
    KeptRun k;
    if (readable(path, file, r.fault)) {
        const QString mode = r.text("run/mode", {});
        // The mode has no fallback here: a run file without one is damaged, whereas in the
        // settings a missing mode means timed.
        if (mode != u"timed" && mode != u"countdown") r.wrong("run/mode");
        k.countdown = mode == u"countdown";
        k.action = r.action("run/action");
        k.fields = r.fields();
        k.repeat = r.days("run/repeat");
        k.dueSecond = r.number("run/due_second");
        k.dueMonotonicMs = r.number("run/due_monotonic_ms");
        k.putOff = r.number("run/put_off");
        k.bootId = r.text("run/boot_id", {}).toStdString();
        // The times are judged only when every key has read well; otherwise a fallback could be
        // judged as if the file held it. A time that fails is reported under its own key and
        // condemns the file like any other fault.
        if (r.fault.isEmpty()) {
            if (const std::optional<KeptTimeFault> f = keptTimeFault(k, now, monotonicMs, bootId))
                r.wrong(*f == KeptTimeFault::dueSecond      ? "run/due_second"
                        : *f == KeptTimeFault::dueMonotonic ? "run/due_monotonic_ms"
                                                            : "run/put_off");
        }
    }
    if (r.fault.isEmpty()) return k;
    setAside(path, r.fault);
    return std::nullopt;
}

void KeptFiles::saveRun(const std::optional<KeptRun>& run) {
    const QString path = runPath();
    // No run means no file, and a file already gone is not an error, so clearing twice does no
    // harm.
    if (!run) {
        if (QFile::exists(path) && !QFile::remove(path)) tellWriteTrouble(runTrouble_, path, QSettings::AccessError);
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    file.setValue(u"run/mode"_s, run->countdown ? u"countdown"_s : u"timed"_s);
    file.setValue(u"run/action"_s, qs(actionKey(run->action)));
    writeFields(file, run->fields);
    file.setValue(u"run/repeat"_s, weekdaysText(run->repeat));
    file.setValue(u"run/due_second"_s, QString::number(run->dueSecond));
    file.setValue(u"run/due_monotonic_ms"_s, QString::number(run->dueMonotonicMs));
    // Left out when it is 0, the value Reader's number gives for a missing key.
    if (run->putOff) file.setValue(u"run/put_off"_s, QString::number(run->putOff));
    file.setValue(u"run/boot_id"_s, qs(run->bootId));
    // sync writes the values out now, so the status passed on below tells whether that worked.
    file.sync();
    tellWriteTrouble(runTrouble_, path, file.status());
}

}  // namespace vintaro
