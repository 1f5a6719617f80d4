// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The files the program keeps between starts: written whole, read back strictly, and a damaged one set
// aside, never lost and never the cause of a crash.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include "qt/common/weekdays.h"
#include "qt/system/kept_files.h"

namespace vintaro {
namespace {

// XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_CACHE_HOME in a folder of the test's own, put back as they
// were after it.
struct TempHome {
    // The members declared below are initialised before this body runs, in the order of their
    // declaration. So config, state and cache already hold the caller's values, and dir already
    // exists, when the variables are overwritten here. Moving the reads of the old values into the
    // body after these calls would save the test's own paths instead.
    TempHome() {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
        // Only the config folder is made up front. The state and cache folders start out absent,
        // so saving a run also has to work where its folder does not exist yet.
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
    }
    // A destructor body runs before the members are destroyed, so the variables stop pointing into
    // dir before QTemporaryDir deletes it.
    ~TempHome() {
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("XDG_STATE_HOME", state);
        qputenv("XDG_CACHE_HOME", cache);
    }
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir dir;
};

// ASSERT_TRUE needs a void function and returns only from this helper, so a failed open is
// reported but the calling test goes on. The bytes are flushed when f goes out of scope, which
// means the file is complete once the call returns.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened and an empty one both give an empty array. Comparing the result
// with non-empty bytes therefore also proves that the file is there.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(KeptFiles, SettingsAndARunComeBackAsTheyWereWritten) {
    TempHome home;
    // The first flag decides whether the settings file is used at all: with false, loading gives
    // the defaults and saving writes nothing. The second one selects a trial run, whose file is
    // separate from that of a real run.
    KeptFiles files(true, false);
    Settings s;
    s.hourlyChime = false;
    s.countdownMode = true;
    s.fields = {"1", "30", "1.5"};
    s.action = Action::hibernate;
    s.repeat = 0b0100101;
    s.warnings = {1800, 10};
    s.keepAwake = false;
    // Presets are seconds in memory but whole minutes in the file, so only multiples of 60 survive
    // the round trip: 300, 2700 and 7200 are 5, 45 and 120 minutes.
    s.presets = {300, 2700, 7200};
    s.recent = {{false, 23 * 3600 + 30 * 60 + 15, Action::reboot}, {true, 5400, Action::powerOff}};
    s.quarterChime = true;
    s.quiet = true;
    // Both ends are minutes of the day, 1350 and 405. The start is the larger number because the
    // span runs over midnight, and loading must not refuse that order.
    s.quietHours = {22 * 60 + 30, 6 * 60 + 45};
    s.voiceVolume = 35;
    files.saveSettings(s);
    // A second object does the loading, so the values must come from the disk and not from
    // anything the first object remembers.
    EXPECT_EQ(KeptFiles(true, false).loadSettings(), s);

    const KeptRun run{.countdown = true,
                      .action = Action::lock,
                      .fields = {"00", "45", "00"},
                      .repeat = 0,
                      .dueSecond = 1'714'567'890,
                      .dueMonotonicMs = 123'456'789,
                      .putOff = 1'200,
                      .bootId = "8d6a1c9e-0f3b-4a51-9f0e-2c1d7b9e4a10"};
    files.saveRun(run);
    EXPECT_EQ(files.loadRun(), run);
    EXPECT_FALSE(KeptFiles(true, true).loadRun()) << "a trial run is kept apart from real ones";
    // Saving no run is how a kept run is cleared: the file itself goes, so the next load finds
    // nothing instead of an empty run.
    files.saveRun(std::nullopt);
    EXPECT_FALSE(QFile::exists(files.runPath()));
    EXPECT_FALSE(files.loadRun());
}

TEST(KeptFiles, DefaultsLeaveTheSettingsFileAlone) {
    TempHome home;
    const QByteArray mine = "[chime]\nhourly=false\n";
    write(KeptFiles::settingsPath(), mine);
    // With the first flag false the file is neither read nor replaced. The last check compares its
    // bytes, so rewriting it with equal settings in another layout would fail too.
    KeptFiles files(false, false);
    EXPECT_EQ(files.loadSettings(), Settings{});
    files.saveSettings(Settings{});
    EXPECT_EQ(read(KeptFiles::settingsPath()), mine);
}

// Each damaged file gives the defaults, one warning, and stays on disk as "<name>.broken".
TEST(KeptFiles, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // One bad value condemns the whole file, even when other lines are valid: "before=300, 7"
    // fails for the 7 alone. Several cases sit just past a limit: 99:59 is 5999 minutes, so 6000
    // is the first preset too long, and 24:00 is the first time past the day. A new setting with a
    // restricted range needs its case here.
    const Case cases[] = {
        {"truncated in a value", "[chime]\nhourly=false\nhalf_hour=fal"},
        {"binary junk", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe[\x01=\x02\n\0\0", 22)},
        {"a value of the wrong type", "[run]\naction=reboot\nrepeat=mon,someday\n"},
        {"a number where a word belongs", "[chime]\nhourly=1\n"},
        {"a warning time not offered", "[warnings]\nbefore=300, 7\n"},
        {"a list where one value belongs", "[run]\nmode=timed, countdown\n"},
        {"a flag neither true nor false", "[run]\nkeep_awake=no\n"},
        {"a preset of no time", "[tray]\npresets=0, 15\n"},
        {"a preset longer than 99:59", "[tray]\npresets=6000\n"},
        {"a preset that is not whole minutes", "[tray]\npresets=1.5\n"},
        {"seven presets", "[tray]\npresets=1, 2, 3, 4, 5, 6, 7\n"},
        {"four last runs", "[tray]\nrecent=in-60-lock, in-61-lock, in-62-lock, in-63-lock\n"},
        {"a last run of no time", "[tray]\nrecent=in-0-poweroff\n"},
        {"a last run at a time no clock shows", "[tray]\nrecent=at-24:00:00-poweroff\n"},
        {"a last run's time written otherwise", "[tray]\nrecent=at-7:00:00-poweroff\n"},
        {"a last run of an unknown action", "[tray]\nrecent=in-60-shutdown\n"},
        {"a last run of neither kind", "[tray]\nrecent=soon-60-poweroff\n"},
        {"a quiet hour past the day", "[chime]\nquiet_from=24:00\n"},
        {"a quiet hour without minutes", "[chime]\nquiet_to=7\n"},
        {"a volume above 100", "[chime]\nvolume=150\n"},
        {"a volume below the least offered", "[chime]\nvolume=0\n"},
        {"a volume that is no number", "[chime]\nvolume=loud\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, so that a ".broken" file left by the case before cannot
        // satisfy the checks below.
        TempHome home;
        const QString path = KeptFiles::settingsPath();
        write(path, c.bytes);
        // Loading is what moves the damaged file aside, so this call has to come before the checks
        // on the disk.
        EXPECT_EQ(KeptFiles(true, false).loadSettings(), Settings{});
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(read(path + QStringLiteral(".broken")), c.bytes) << "the user's file is kept as it was";
        // The next start finds no file, and a fresh one is written.
        EXPECT_EQ(KeptFiles(true, false).loadSettings(), Settings{});
    }

    TempHome home;
    KeptFiles files(true, false);
    // The run file follows the same rule under its own name. A due time that cannot be read gives
    // no run at all, not one with a due time of zero.
    write(files.runPath(), "[run]\nmode=countdown\ndue_second=soon\n");
    EXPECT_FALSE(files.loadRun());
    EXPECT_TRUE(QFile::exists(files.runPath() + QStringLiteral(".broken")));
}

// A run file edited between a kill and the next start, with times the program never writes: a number
// no clock gives, or a due time further ahead than the run could ever be. It is set aside as damaged,
// so nothing acts on it. Times behind now are the program's own (it may have been gone all night): they
// are read, and the run is told as missed.
TEST(KeptFiles, ARunFileWithTimesTheProgramNeverWritesIsSetAside) {
    // A fixed moment, handed to loadRun below, keeps the verdicts independent of the machine's
    // clock. LocalMs counts milliseconds, while due_second counts seconds, hence the division.
    const LocalMs now = toLocalMs({2026, 12, 13, 12, 0, 0});
    const std::int64_t second = now / 1000;
    // The monotonic clock's reading at the load, in milliseconds. It means something only within
    // one boot: the case of another boot has a due time of 45,000,000, which is 40,000 seconds
    // ahead of this for a 10-minute countdown, and is still accepted because the boot ids differ.
    constexpr std::int64_t kMonotonic = 5'000'000;
    const std::string boot = "this-boot";
    struct Case {
        const char* name;
        QByteArray run;  // the [run] section's lines beside mode, the fields and the boot
        bool countdown;
        const char* bootId;
        bool setAside;
    };
    // The cast picks the 64-bit overload of QByteArray::number, whichever built-in type
    // std::int64_t is on the platform.
    const auto n = [](std::int64_t v) { return QByteArray::number(static_cast<qlonglong>(v)); };
    // Two cases pin the limit for a timed run from both sides. With a put-off of 600 seconds, 600
    // + 86,400 + 3,600 + 600 = 91,200 seconds ahead is accepted and 91,201 is refused. The longest
    // put-off is 12 hours, 43,200 seconds, so 43,201 is refused. Changing a limit in the loader
    // means changing these numbers with it.
    const Case cases[] = {
        {"countdown due at the largest 64-bit number",
         "due_second=" + n(second) + "\ndue_monotonic_ms=9223372036854775807\n", true, "this-boot", true},
        {"countdown due at the smallest", "due_second=" + n(second) + "\ndue_monotonic_ms=-9223372036854775808\n", true,
         "this-boot", true},
        {"countdown due past 64 bits", "due_second=" + n(second) + "\ndue_monotonic_ms=9223372036854775808\n", true,
         "this-boot", true},
        {"countdown of 10 minutes due a day ahead",
         "due_second=" + n(second) + "\ndue_monotonic_ms=" + n(kMonotonic + 86'400'000) + "\n", true, "this-boot",
         true},
        {"countdown of another boot due at the largest second", "due_second=9223372036854775807\ndue_monotonic_ms=1\n",
         true, "earlier-boot", true},
        {"timed run due at the largest 64-bit number", "due_second=9223372036854775807\n", false, "this-boot", true},
        {"timed run due before 1970", "due_second=-1\n", false, "this-boot", true},
        {"timed run due three days ahead", "due_second=" + n(second + 3 * 86'400) + "\n", false, "this-boot", true},
        {"timed run of another boot due at the smallest", "due_second=-9223372036854775808\n", false, "earlier-boot",
         true},
        {"a due time that is not a number", "due_second=1e9\n", false, "this-boot", true},
        {"an empty due time", "due_second=\n", false, "this-boot", true},
        {"a put-off longer than 12 hours", "due_second=" + n(second + 600) + "\nput_off=43201\n", false, "this-boot",
         true},
        {"a put-off that is not a number", "due_second=" + n(second + 600) + "\nput_off=10m\n", false, "this-boot",
         true},
        {"timed run due further ahead than its put-off",
         "due_second=" + n(second + 10 * 60 + 86'400 + 3600 + 601) + "\nput_off=600\n", false, "this-boot", true},
        // What the program writes.
        {"countdown due in 5 minutes",
         "due_second=" + n(second + 300) + "\ndue_monotonic_ms=" + n(kMonotonic + 300'000) + "\n", true, "this-boot",
         false},
        {"countdown of another boot", "due_second=" + n(second) + "\ndue_monotonic_ms=" + n(kMonotonic * 9) + "\n",
         true, "earlier-boot", false},
        {"timed run due in 10 minutes", "due_second=" + n(second + 600) + "\n", false, "this-boot", false},
        {"timed run due 9 hours ago", "due_second=" + n(second - 9 * 3600) + "\n", false, "this-boot", false},
        {"timed run put off as far as it may be",
         "due_second=" + n(second + 10 * 60 + 86'400 + 3600 + 600) + "\nput_off=600\n", false, "this-boot", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        KeptFiles files(true, false);
        // Every case has the same fields, 00:10:00, so a countdown here is 600 seconds long. That
        // is why one due 300,000 ms ahead passes and one due 86,400,000 ms ahead does not.
        const QByteArray text = QByteArray("[run]\nmode=") + (c.countdown ? "countdown" : "timed") +
                                "\nhours=00\nminutes=10\nseconds=00\nboot_id=" + c.bootId + "\n" + c.run;
        write(files.runPath(), text);
        // The two checks belong together: a refused run must also leave its ".broken" file, and an
        // accepted one must leave none.
        EXPECT_EQ(!files.loadRun(now, kMonotonic, boot), c.setAside);
        EXPECT_EQ(QFile::exists(files.runPath() + QStringLiteral(".broken")), c.setAside);
    }
}

TEST(KeptFiles, AFileWithKeysOfALaterVersionOrMissingOnesIsRead) {
    TempHome home;
    // An unknown key and an unknown section are passed over, and absent keys keep their defaults.
    // Only a bad value under a known key counts as damage.
    write(KeptFiles::settingsPath(), "[chime]\nhalf_hour=false\nvoice=female\n[later]\nx=y\n");
    Settings expected;
    expected.halfHourChime = false;
    EXPECT_EQ(KeptFiles(true, false).loadSettings(), expected);
}

TEST(KeptFiles, AFolderThatCannotBeWrittenCostsTheSettingsNotTheProgram) {
    TempHome home;
    // A file where the folder should be: no one, not even root, can write below it.
    write(home.dir.filePath(QStringLiteral("blocked")), "not a folder");
    // This replaces the paths TempHome has just set. Its destructor still puts back the values
    // from before the test, since it saved those first.
    qputenv("XDG_CONFIG_HOME", home.dir.filePath(QStringLiteral("blocked")).toUtf8());
    qputenv("XDG_STATE_HOME", home.dir.filePath(QStringLiteral("blocked")).toUtf8());
    KeptFiles files(true, false);
    // Two saves in a row, because a save after a failed one must return normally as well.
    files.saveSettings(Settings{.hourlyChime = false});
    files.saveSettings(Settings{.halfHourChime = false});
    files.saveRun(KeptRun{});
    EXPECT_EQ(files.loadSettings(), Settings{});
    EXPECT_FALSE(files.loadRun());
}

// Earlier builds kept a picture of the window in the cache: it goes, and its folder with it unless
// something else is in there.
TEST(KeptFiles, TheWindowPictureEarlierBuildsKeptIsRemoved) {
    TempHome home;
    const QString folder = home.dir.filePath(QStringLiteral("cache/io.github.kestu.Vintaro"));
    const QString picture = folder + QStringLiteral("/first-frame");
    const QString other = folder + QStringLiteral("/other");
    // (case, the files there before)
    const struct {
        const char* what;
        QStringList files;
    } cases[] = {
        {"the picture alone", {picture}},
        {"the picture and another file", {picture, other}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        // The cases share one home, so what the last one left is cleared first. For the case
        // without files the folder then does not exist, and removeOldCache must cope with that and
        // not create it.
        QDir(folder).removeRecursively();
        for (const QString& file : c.files) write(file, "kept");
        KeptFiles::removeOldCache();
        EXPECT_FALSE(QFileInfo::exists(picture)) << c.what;
        EXPECT_EQ(QFileInfo::exists(other), c.files.contains(other)) << c.what;
        // The folder may go only when it is empty: it survives exactly when the other file was in
        // it.
        EXPECT_EQ(QFileInfo::exists(folder), c.files.contains(other)) << c.what;
    }
}

TEST(KeptFiles, WeekdaysAreWrittenByName) {
    EXPECT_EQ(weekdaysText(0), QString());
    EXPECT_EQ(weekdaysText(kEveryDay), QStringLiteral("daily"));
    // Days are joined by a comma without a space, but reading also takes "mon, sun", as a person
    // might type it.
    EXPECT_EQ(weekdaysText(0b1000001), QStringLiteral("mon,sun"));
    EXPECT_EQ(weekdaysOf(QStringLiteral("mon, sun")), Weekdays(0b1000001));
    EXPECT_EQ(weekdaysOf(QStringLiteral("daily")), kEveryDay);
    // Only the short names are known. An unknown word gives nullopt, which stays distinct from 0,
    // the valid set of no days.
    EXPECT_EQ(weekdaysOf(QStringLiteral("Monday")), std::nullopt);
}

}  // namespace
}  // namespace vintaro
