// The window's first frame drawn from the picture kept at the last start: the picture and its file, and
// a window that comes up with it.

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "qt/first_frame.h"
#include "window_fixture.h"

namespace vintaro {
namespace {

QImage asDrawn(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The kept picture with the clock drawn over it, as the first frame shows it.
QImage firstFrameOf(MainWindowWidget& window) {
    QImage frame = window.frameWithoutClock();
    QPainter painter(&frame);
    window.drawClock(painter);
    painter.end();
    return asDrawn(frame);
}

// The first frame is the window as its controls draw it, to the pixel: idle, in a countdown (the notice
// and the disabled controls) and with the boxes unticked.
TEST_F(Window, FirstFrameIsTheWindowAsItsControlsDrawIt) {
    QTest::mouseMove(&window, QPoint(1, 100));  // no control lit
    const auto same = [this](const char* state) {
        QCoreApplication::processEvents();
        EXPECT_EQ(firstFrameOf(window), asDrawn(window.grab().toImage())) << state;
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

struct KeptPicture : ::testing::Test {
    QTemporaryDir dir;
    FirstFrame kept{dir.filePath("cache/first-frame")};
    QImage picture() const {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(10, 120, 200));
        image.setPixelColor(3, 4, Qt::red);
        image.setDevicePixelRatio(2.0);
        return image;
    }
};

TEST_F(KeptPicture, IsReadBackOnlyUnderItsKey) {
    EXPECT_TRUE(kept.load("key").isNull()) << "nothing kept yet";
    kept.save("key", picture());
    const QImage read = kept.load("key");
    EXPECT_EQ(read, picture());
    EXPECT_EQ(read.devicePixelRatio(), 2.0);
    EXPECT_TRUE(kept.load("another key").isNull());
}

// A file cut short or written by something else is no picture: the window is then drawn as on a first start.
TEST_F(KeptPicture, DamagedFileGivesNone) {
    kept.save("key", picture());
    QFile file(dir.filePath("cache/first-frame"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 1)},
        {"the header only", whole.left(64)},
        {"too long", whole + "x"},
        {"empty", {}},
        {"another format", QByteArray("P6\n40 30\n255\n") + QByteArray(3600, 'a')},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_TRUE(kept.load("key").isNull()) << c.what;
    }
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kept.load(drawn.frameKey()).isNull(); }, 5000));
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
    EXPECT_EQ(keptFrames.count(), 1);
    ASSERT_NE(window.widget(clockLabel), nullptr);
    QTest::mouseMove(&window, QPoint(1, 100));  // no control lit
    EXPECT_EQ(firstFrameOf(window), asDrawn(window.grab().toImage())) << "the controls draw what the picture showed";
}

TEST_F(WindowWithKeptPicture, PictureOfAnotherStateIsNotUsed) {
    keepPictureOf(false);
    start();
    EXPECT_EQ(keptFrames.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !kept.load(window.frameKey()).isNull(); }, 5000))
        << "the window's own picture is kept for the next start";
}

}  // namespace
}  // namespace vintaro
