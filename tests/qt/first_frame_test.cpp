// The window's first frame drawn from the picture kept at the last start: the picture and its file, and
// a window that comes up with it.

#include "qt/first_frame.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "qt/texts.h"
#include "qt/widgets.h"
#include "ui/layout.h"
#include "window_fixture.h"

namespace vintaro {
namespace {

QImage asDrawn(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The first frame as a next start draws it from the picture kept now: the clock from its glyphs, or
// with the font where `withGlyphs` is false.
QImage firstFrameOf(MainWindowWidget& window, bool withGlyphs = true) {
    const QImage picture = window.frameWithoutClock();
    const ClockGlyphs glyphs = withGlyphs ? window.learnClockGlyphs(picture) : ClockGlyphs();
    EXPECT_EQ(glyphs.isEmpty(), !withGlyphs) << "the glyphs draw the clock as its label does";
    QImage frame(picture.size(), QImage::Format_RGB32);
    QPainter painter(&frame);
    window.drawFirstFrame(painter, picture, glyphs);
    painter.end();
    return frame;
}

// The first frame is the window as its controls draw it, to the pixel, with the clock drawn from its
// glyphs or with the font: idle, in a countdown (the notice and the disabled controls) and with the
// boxes unticked.
TEST_F(Window, FirstFrameIsTheWindowAsItsControlsDrawIt) {
    QTest::mouseMove(&window, QPoint(1, 100));  // no control lit
    const auto same = [this](const char* state) {
        QCoreApplication::processEvents();
        const QImage drawn = asDrawn(window.grab().toImage());
        EXPECT_EQ(firstFrameOf(window), drawn) << state;
        EXPECT_EQ(firstFrameOf(window, false), drawn) << state << ", the clock drawn with the font";
    };
    same("idle");
    app.dispatch(hourlyChimeBox, Event::Click);
    app.dispatch(halfHourChimeBox, Event::Click);
    same("boxes unticked");
    app.dispatch(countdownModeBox, Event::Click);
    app.dispatch(executeButton, Event::Click);
    sim.advance(3000);
    ASSERT_TRUE(app.form.disabled(executeButton)) << "a countdown runs";
    same("counting down");
}

// Glyphs learnt once draw the clock as the font does at any time: months, days, hours, minutes and
// seconds of one digit and of two, and every digit in each place.
TEST_F(Window, ClockGlyphsDrawAnyTimeAsTheFontDoes) {
    const QImage picture = window.frameWithoutClock();
    const ClockGlyphs glyphs = window.learnClockGlyphs(picture);
    ASSERT_FALSE(glyphs.isEmpty());
    const auto frame = [&](const ClockGlyphs& clock) {
        QImage drawn(picture.size(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        window.drawFirstFrame(painter, picture, clock);
        return drawn;
    };
    QString shown;
    for (int i = 0; i < 120; ++i) {
        sim.setClock(toLocalMs({2026 + i / 12, 1 + i % 12, 1 + i * 5 % 28, i * 5 % 24, i * 7 % 60, i * 13 % 60}));
        sim.advance(1000);
        const QString now = clockDisplay(app.clockShown);
        ASSERT_NE(now, shown) << "the clock shows each time";
        shown = now;
        ASSERT_EQ(frame(glyphs), frame({})) << qUtf8Printable(now);
    }
}

// The next start's pointer is elsewhere: a control under the pointer is kept as it looks away from it.
TEST_F(Window, PictureShowsNoControlUnderThePointer) {
    QTest::mouseMove(&window, QPoint(1, 100));
    const QImage away = window.frameWithoutClock();
    QWidget* button = window.widget(executeButton);
    QTest::mouseMove(button, button->rect().center());
    ASSERT_TRUE(button->underMouse());
    EXPECT_EQ(window.frameWithoutClock(), away);
    EXPECT_TRUE(button->underMouse()) << "the button is still lit on the screen";
    QTest::mouseMove(&window, QPoint(1, 100));  // and the pointer left where the next test's window has no control
}

TEST_F(Window, FrameKeyFollowsWhatTheWindowShowsButNotTheClock) {
    const QByteArray before = window.frameKey();
    sim.advance(5000);
    EXPECT_EQ(window.frameKey(), before) << "the clock's text is drawn over the picture";
    app.dispatch(hourlyChimeBox, Event::Click);
    EXPECT_NE(window.frameKey(), before);
    app.dispatch(hourlyChimeBox, Event::Click);
    EXPECT_EQ(window.frameKey(), before);
    window.showAction(Action::reboot);  // the captions name the action
    EXPECT_NE(window.frameKey(), before);
}

// The clock's glyphs learnt in the window's font over a plain background, as a test's picture carries them.
ClockGlyphs someGlyphs(const QStringList& samples = {QStringLiteral("12:34"), QStringLiteral("56:78:90")}) {
    const QRect rect(10, 5, 80, 20);
    QImage background(rect.size(), QImage::Format_RGB32);
    background.fill(QColor(236, 233, 216));
    const QFont font = fontOf(ui::kYaHei12);
    const QColor ink(75, 101, 75);
    return ClockGlyphs::learn(font, ink, rect, background, samples, [&](QPainter& painter, const QString& text) {
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextForceLeftToRight, text);
    });
}

struct KeptPicture : ::testing::Test {
    QTemporaryDir dir;
    FirstFrame kept{dir.filePath("cache/first-frame")};
    QString font = dir.filePath("font.ttf");  // stands for a font file the picture was drawn with
    QImage picture() const {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(10, 120, 200));
        image.setPixelColor(3, 4, Qt::red);
        image.setDevicePixelRatio(2.0);
        return image;
    }
    QStringList fontSources() const { return {dir.path(), font}; }
    void save() { kept.save("key", picture(), fontSources(), someGlyphs()); }
    void writeFont(const QByteArray& bytes) const {
        QFile file(font);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(KeptPicture, IsReadBackOnlyUnderItsKey) {
    writeFont("glyphs");
    EXPECT_TRUE(kept.load("key").picture.isNull()) << "nothing kept yet";
    ASSERT_FALSE(someGlyphs().isEmpty());
    save();
    const FirstFrame::Kept read = kept.load("key");
    EXPECT_EQ(read.picture, picture());
    EXPECT_EQ(read.picture.devicePixelRatio(), 2.0);
    EXPECT_TRUE(read.drawnWith(fontSources()));
    EXPECT_FALSE(read.drawnWith({font}));
    EXPECT_EQ(read.clock, someGlyphs());
    EXPECT_TRUE(kept.load("another key").picture.isNull());
}

// A font file replaced, or one added beside the others, and the picture was drawn with other fonts than
// the window's now.
TEST_F(KeptPicture, IsNotUsedOnceAFontChanged) {
    writeFont("glyphs");
    save();
    ASSERT_FALSE(kept.load("key").picture.isNull());
    writeFont("other glyphs");
    EXPECT_TRUE(kept.load("key").picture.isNull()) << "a font replaced";
    save();
    ASSERT_FALSE(kept.load("key").picture.isNull());
    // A font added to the folder. Its time is moved on here: a file system's clock may not have moved yet.
    QFile added(dir.filePath("added.ttf"));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.close();
    const std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) + std::chrono::seconds(1));
    EXPECT_TRUE(kept.load("key").picture.isNull()) << "a font added to the folder";
}

// A file cut short or written by something else is no picture: the window is then drawn as on a first start.
TEST_F(KeptPicture, DamagedFileGivesNone) {
    writeFont("glyphs");
    save();
    QFile file(dir.filePath("cache/first-frame"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 1)},
        {"cut short in the rows", whole.left(64 + 40 * 4 * 10)},
        {"the header only", whole.left(64)},
        {"too long", whole + "x"},
        {"empty", {}},
        {"another format", QByteArray("P6\n40 30\n255\n") + QByteArray(3600, 'a')},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_TRUE(kept.load("key").picture.isNull()) << c.what;
    }
}

// A text with a character never learnt is left to the font, with nothing drawn.
TEST(ClockGlyphsTest, DrawOnlyWhatWasLearnt) {
    const ClockGlyphs glyphs = someGlyphs();
    ASSERT_FALSE(glyphs.isEmpty());
    QImage area(glyphs.rect().size(), QImage::Format_RGB32);
    area.fill(Qt::white);
    const QImage before = area;
    EXPECT_FALSE(glyphs.draw(area, QStringLiteral("12:3x")));
    EXPECT_EQ(area, before);
    EXPECT_TRUE(glyphs.draw(area, QStringLiteral("12:34")));
    EXPECT_NE(area, before);
}

// Glyphs that do not draw every sample as the reference does are not kept.
TEST(ClockGlyphsTest, NotKeptWhereTheyDifferFromTheReference) {
    const QRect rect(0, 0, 80, 20);
    QImage background(rect.size(), QImage::Format_RGB32);
    background.fill(Qt::white);
    const QFont font = fontOf(ui::kYaHei12);
    const auto drawnIn = [&](QColor ink) {
        return [&font, rect, ink](QPainter& painter, const QString& text) {
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextForceLeftToRight, text);
        };
    };
    const QStringList samples{QStringLiteral("12:34")};
    EXPECT_FALSE(ClockGlyphs::learn(font, Qt::black, rect, background, samples, drawnIn(Qt::black)).isEmpty());
    EXPECT_TRUE(ClockGlyphs::learn(font, Qt::black, rect, background, samples, drawnIn(Qt::darkGray)).isEmpty());
    EXPECT_TRUE(ClockGlyphs::learn(font, QColor(0, 0, 0, 128), rect, background, samples, drawnIn(QColor(0, 0, 0, 128)))
                    .isEmpty())
        << "blended as opaque ink only";
}

TEST(ClockGlyphsTest, DamagedBytesGiveNone) {
    const QByteArray whole = someGlyphs().toBytes();
    ASSERT_EQ(ClockGlyphs::fromBytes(whole), someGlyphs());
    QByteArray anotherFormat = whole;
    anotherFormat[3] = 9;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 1)},
        {"cut in half", whole.left(whole.size() / 2)},
        {"too long", whole + "x"},
        {"another format", anotherFormat},
        {"empty", {}},
    };
    for (const auto& c : cases) EXPECT_TRUE(ClockGlyphs::fromBytes(c.bytes).isEmpty()) << c.what;
}

// A window given a kept picture of what it shows draws its first frame from it and makes its controls
// right after; given one of another state, it makes its controls before its first frame.
struct WindowWithKeptPicture : ::testing::Test {
    QTemporaryDir dir;
    FirstFrame kept{dir.filePath("first-frame")};
    SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0}) + 500};
    App app{sim};
    MainWindowWidget window{app.form, WindowInput{}, &kept};
    QSignalSpy keptFrames{&window, &MainWindowWidget::firstFrameKept};
    QSignalSpy painted{&window, &MainWindowWidget::firstPainted};

    // The picture a first start leaves: drawn by another window in `hourlyChime`'s state.
    void keepPictureOf(bool hourlyChime) {
        SimPlatform otherSim{toLocalMs({2024, 5, 1, 9, 0, 0}) + 500};
        App other{otherSim};
        MainWindowWidget drawn{other.form, {}, &kept};
        other.mirror = [&drawn](const Control& c, Prop p) { drawn.apply(c, p); };
        if (!hourlyChime) other.dispatch(hourlyChimeBox, Event::Click);
        other.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kept.load(drawn.frameKey()).picture.isNull(); }, 5000));
    }
    void start() {
        app.mirror = [this](const Control& c, Prop p) { window.apply(c, p); };
        app.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([this] { return painted.count() == 1; }, 5000));
    }
};

TEST_F(WindowWithKeptPicture, MatchingPictureIsTheFirstFrameAndTheControlsFollow) {
    keepPictureOf(true);
    start();
    ASSERT_EQ(keptFrames.count(), 1);
    EXPECT_TRUE(keptFrames.at(0).at(0).toBool()) << "the clock drawn from the kept glyphs";
    ASSERT_NE(window.widget(clockLabel), nullptr);
    QTest::mouseMove(&window, QPoint(1, 100));  // no control lit
    EXPECT_EQ(firstFrameOf(window), asDrawn(window.grab().toImage())) << "the controls draw what the picture showed";
}

TEST_F(WindowWithKeptPicture, PictureOfAnotherStateIsNotUsed) {
    keepPictureOf(false);
    start();
    EXPECT_EQ(keptFrames.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !kept.load(window.frameKey()).picture.isNull(); }, 5000))
        << "the window's own picture is kept for the next start";
}

}  // namespace
}  // namespace vintaro
