// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The user's voice folder: which files replace their built-in clips, which are refused with one warning
// each, and that nothing in the folder can stall or fool the player.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "qt/sound/sound_output.h"
#include "qt/sound/voice_folder.h"
#include "speech/clips.h"

namespace vintaro {
namespace {

// A WAV image of `seconds` of 16-bit mono silence at `rate`.
QByteArray wav(int rate, double seconds) {
    QByteArray b;
    auto put32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i) b.append(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&b](quint16 v) { b.append(static_cast<char>(v)).append(static_cast<char>(v >> 8)); };
    const auto data = static_cast<quint32>(rate * seconds) * 2;
    b.append("RIFF");
    put32(36 + data);
    b.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<quint32>(rate));
    put32(static_cast<quint32>(rate) * 2);
    put16(2);
    put16(16);
    b.append("data");
    put32(data);
    b.append(QByteArray(static_cast<qsizetype>(data), '\0'));
    return b;
}

// The program's warnings while the object lives.
class Warnings {
public:
    Warnings() {
        seen_ = &list_;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("io.github.kestu.vintaro"))
                seen_->append(text);
        });
    }
    ~Warnings() {
        qInstallMessageHandler(previous_);
        seen_ = nullptr;
    }
    // The warnings since the last call.
    QStringList take() { return std::exchange(list_, {}); }

private:
    static inline QStringList* seen_ = nullptr;
    QtMessageHandler previous_;
    QStringList list_;
};

class VoiceFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const Clip& clip) const { return dir.filePath(voiceFileName(clip)); }
    void write(const Clip& clip, const QByteArray& bytes) const {
        QFile f(path(clip));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
    Warnings warnings;
};

TEST_F(VoiceFolderTest, FileNamesAreTheBuiltInClipsNames) {
    EXPECT_EQ(voiceFileName(clipIntroA), QStringLiteral("intro_a.wav"));
    EXPECT_EQ(voiceFileName(clipDigit[7]), QStringLiteral("digit_7.wav"));
    EXPECT_EQ(voiceFileName(clipMinuteWord), QStringLiteral("minute_word.wav"));
}

// Each kind of file, looked up twice: the verdict of the first lookup holds, and a refused file is named
// in exactly one warning.
TEST_F(VoiceFolderTest, PlayableFilesReplaceTheirClipsAndEachBadOneIsNamedOnce) {
    const QByteArray good = wav(22050, 0.3);
    QTemporaryDir elsewhere;
    {
        QFile f(elsewhere.filePath(QStringLiteral("take3.wav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good);
    }
    write(clipIntroA, good);
    write(clipIntroB, wav(96000, 0.3));
    write(clipDigit[1], good.left(good.size() - 10));              // truncated
    write(clipDigit[2], QByteArray(5000, 'x'));                    // not a WAV at all
    write(clipDigit[3], QByteArray(kMaxVoiceFileBytes + 1, 'x'));  // refused before it is read
    ASSERT_TRUE(QDir(dir.path()).mkdir(voiceFileName(clipDigit[4])));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(clipDigit[5])).constData(), 0600), 0);  // would block a read
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("take3.wav")), path(clipDigit[6])));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.wav")), path(clipDigit[7])));  // dangling

    struct Case {
        const Clip& clip;
        bool played;
        const char* warning;  // a part of the one warning, or none
    };
    const Case cases[] = {
        {clipIntroA, true, nullptr},
        {clipIntroB, false, "sample rate 96000 Hz, not 8000 to 48000"},
        {clipDigit[0], false, nullptr},  // not there
        {clipDigit[1], false, "data chunk is truncated"},
        {clipDigit[2], false, "not a RIFF/WAVE image"},
        {clipDigit[3], false, "4194305 bytes, more than 4194304"},
        {clipDigit[4], false, "not a regular file"},
        {clipDigit[5], false, "not a regular file"},
        {clipDigit[6], true, nullptr},  // a link to the user's recording elsewhere
        {clipDigit[7], false, nullptr},
    };
    VoiceFolder folder(dir.path());
    for (int round = 1; round <= 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(voiceFileName(c.clip).toStdString() + ", round " + std::to_string(round));
            const QByteArray* found = folder.find(c.clip);
            EXPECT_EQ(found != nullptr, c.played);
            if (found) {
                EXPECT_EQ(*found, good);
            }
            const QStringList said = warnings.take();
            if (c.warning && round == 1) {
                ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
                EXPECT_TRUE(said[0].contains(path(c.clip))) << said[0].toStdString();
                EXPECT_TRUE(said[0].contains(QLatin1String(c.warning))) << said[0].toStdString();
            } else {
                EXPECT_EQ(said, QStringList());
            }
        }
    }
}

// The user fixes a clip, or takes it away, while the program runs: the next announcement hears the change.
TEST_F(VoiceFolderTest, AReplacedOrRemovedFileIsLookedAtAfresh) {
    VoiceFolder folder(dir.path());
    EXPECT_EQ(folder.find(clipHourWord), nullptr);

    write(clipHourWord, wav(4000, 0.3));
    EXPECT_EQ(folder.find(clipHourWord), nullptr);
    EXPECT_EQ(warnings.take().size(), 1);

    const QByteArray fixed = wav(16000, 0.3);
    write(clipHourWord, fixed);
    const QByteArray* found = folder.find(clipHourWord);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, fixed);

    ASSERT_TRUE(QFile::remove(path(clipHourWord)));
    EXPECT_EQ(folder.find(clipHourWord), nullptr);
    EXPECT_EQ(warnings.take(), QStringList());
}

TEST(VoiceFolderPath, LiesInTheUsersDataDirectory) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/vintaro-voice-test-data");
    EXPECT_EQ(voiceFolderPath(), QStringLiteral("/tmp/vintaro-voice-test-data/io.github.kestu.Vintaro/voice"));
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

// The voice's volume: percent on the desktop mixers' cubic scale, and samples scaled around their
// silence, the sign kept.
TEST(VoiceVolume, ScalesSamplesAroundTheirSilence) {
    EXPECT_DOUBLE_EQ(volumeFactor(100), 1.0);
    EXPECT_DOUBLE_EQ(volumeFactor(50), 0.125);
    EXPECT_DOUBLE_EQ(volumeFactor(10), 0.001);
    struct Case {
        const char* what;
        double factor;
        std::vector<std::int16_t> in, out;
    };
    const Case cases[] = {
        {"a quarter", 0.25, {0, 1000, -1000, 32767, -32768, 3, -3}, {0, 250, -250, 8192, -8192, 1, -1}},
        {"as recorded", 1.0, {0, 32767, -32768, 7}, {0, 32767, -32768, 7}},
        {"silenced", 0.0, {1000, -1000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::int16_t> samples = c.in;
        scaleSamples(samples, c.factor);
        EXPECT_EQ(samples, c.out);
    }
}

}  // namespace
}  // namespace vintaro
