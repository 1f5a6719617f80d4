// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// The real main window, built for a program on the simulated platform: every control where the layout
// table puts it, the embedded pictures, icon and clips, and the window's own behaviour (time field
// adjusters, button faces, dragging by the title strip, minimise and restore).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>

#include "core/version.h"
#include "qt/common/icons.h"
#include "qt/window/widgets.h"
#include "speech/clips.h"
#include "window_fixture.h"

namespace vintaro {
namespace {

TEST_F(Window, HasFixedSizeTitleAndNoSystemFrame) {
    const QSize size(ui::kWindowWidth, ui::kWindowHeight);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
    EXPECT_EQ(window.windowTitle(), qs(kWindowTitle));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window.windowIcon().isNull());
}

// Fills, pictures and captions are drawn by the window and the hidden fields live in the form only:
// none of them is a widget.
TEST_F(Window, EveryControlSitsAtItsLayoutRectInPaintOrder) {
    const QObjectList stacking = window.children();  // bottom to top
    qsizetype below = -1;
    for (const ui::Item& item : ui::kLayout) {
        SCOPED_TRACE(item.name);
        QWidget* w = window.widget(item.name);
        if (ui::paintedByWindow(item.look) || item.look == ui::Look::HiddenField) {
            EXPECT_EQ(w, nullptr);
            EXPECT_EQ(window.findChild<QWidget*>(qs(item.name)), nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &window);
        EXPECT_EQ(w->geometry(), toQRect(item.rect));
        EXPECT_TRUE(w->isVisible());
        const qsizetype at = stacking.indexOf(w);
        EXPECT_GT(at, below) << "drawn below an earlier item";
        below = at;
    }
}

// Each picture at its control's size, and drawn again at twice that for scaled screens.
TEST(Assets, EveryPictureLoadsAtItsControlsSizeAndTwiceThat) {
    for (const ui::Item& item : ui::kLayout) {
        for (std::string_view image : {item.image, item.hoverImage}) {
            if (image.empty()) continue;
            SCOPED_TRACE(image);
            const QPixmap picture(qs(image));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), toQRect(item.rect).size());
            const QString stem = qs(image).section(QLatin1Char('.'), 0, 0) + QLatin1String("@2x");
            const QPixmap large(QFile::exists(stem + ".jpg") ? stem + ".jpg" : stem + ".png");
            EXPECT_EQ(large.size(), 2 * toQRect(item.rect).size());
        }
    }
}

TEST(Assets, ProgramIconHoldsSixSquareSizes) {
    QImageReader reader(qs(ui::kAppIcon));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    std::multiset<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "image " << i;
        EXPECT_EQ(image.width(), image.height());
        EXPECT_TRUE(image.hasAlphaChannel()) << image.width() << " px";
        sizes.insert(image.width());
    }
    EXPECT_EQ(sizes, (std::multiset<int>{128, 72, 64, 48, 32, 16}));
}

// The frames the program shows are read from raw copies of the icon's: the same pixels, as they are drawn
// (Qt reads the icon's frames premultiplied, so a nearly transparent pixel keeps less of its colour).
TEST(Assets, IconFramesAreTheIconsOwn) {
    QImageReader reader(qs(ui::kAppIcon));
    std::set<int> compared;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (std::find(std::begin(ui::kAppIconSizes), std::end(ui::kAppIconSizes), frame.width()) == std::end(ui::kAppIconSizes))
            continue;
        const QImage copy = iconFrame(frame.width()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(copy.size(), frame.size());
        int differing = 0;
        QString first;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (copy.pixel(x, y) != frame.pixel(x, y) && differing++ == 0)
                    first = QStringLiteral("(%1,%2) %3 instead of %4").arg(x).arg(y).arg(copy.pixel(x, y), 8, 16).arg(frame.pixel(x, y), 8, 16);
        EXPECT_EQ(differing, 0) << frame.width() << " px, first at " << first.toStdString();
        compared.insert(frame.width());
    }
    EXPECT_EQ(compared, std::set<int>(std::begin(ui::kAppIconSizes), std::end(ui::kAppIconSizes)));
}

TEST(Assets, EveryClipIsAnEmbeddedWave) {
    for (const Clip* clip : allClips) {
        SCOPED_TRACE(clip->resource);
        QFile file(qs(clip->resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
        EXPECT_GT(file.size(), 44);
    }
}

// Each adjuster sits in the gap between its field and the unit picture, as tall as the field, covering
// nothing but the background panels.
TEST_F(Window, AdjustersSitBesideTheirFieldsOverNothingElse) {
    for (const ui::FieldRange& range : ui::kFieldRanges) {
        SCOPED_TRACE(range.name);
        const QWidget* adj = adjuster(range.name);
        ASSERT_NE(adj, nullptr);
        EXPECT_TRUE(adj->isVisible());
        const QRect f = field(range.name)->geometry(), a = adj->geometry();
        EXPECT_GT(a.left(), f.right());
        EXPECT_EQ(a.top(), f.top());
        EXPECT_EQ(a.height(), f.height());
        EXPECT_GE(a.width(), 9);
        for (const ui::Item& item : ui::kLayout) {
            if (item.look == ui::Look::Fill || item.look == ui::Look::HiddenField) continue;
            EXPECT_FALSE(a.intersects(toQRect(item.rect))) << "covers " << item.name;
        }
    }
}

enum class Gesture { AdjusterUp, AdjusterDown, KeyUp, KeyDown, WheelUp, WheelDown };

void perform(QLineEdit* field, QWidget* adjuster, Gesture g) {
    const auto wheel = [field](int dy) {
        const QPointF at(field->width() / 2.0, field->height() / 2.0);
        QWheelEvent e(at, field->mapToGlobal(at), {}, {0, dy}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field, &e);
    };
    switch (g) {
        case Gesture::AdjusterUp:
            QTest::mouseClick(adjuster, Qt::LeftButton, {}, QPoint(adjuster->width() / 2, 3));
            break;
        case Gesture::AdjusterDown:
            QTest::mouseClick(adjuster, Qt::LeftButton, {}, QPoint(adjuster->width() / 2, adjuster->height() - 4));
            break;
        case Gesture::KeyUp:
            QTest::keyClick(field, Qt::Key_Up);
            break;
        case Gesture::KeyDown:
            QTest::keyClick(field, Qt::Key_Down);
            break;
        case Gesture::WheelUp:
            wheel(120);
            break;
        case Gesture::WheelDown:
            wheel(-120);
            break;
    }
}

// Stepping stays within the field's range (no wrapping), shows two digits and reaches the form.
TEST_F(Window, StepsClampWithinTheFieldsRangeAndReachTheForm) {
    struct Case {
        ControlName field;
        std::string before;
        Gesture gesture;
        std::string after;
    };
    const Case cases[] = {
        {hoursField, "22", Gesture::AdjusterUp, "23"},   {hoursField, "23", Gesture::AdjusterUp, "23"},
        {hoursField, "00", Gesture::AdjusterDown, "00"}, {hoursField, "7", Gesture::AdjusterDown, "06"},
        {hoursField, "30", Gesture::AdjusterDown, "23"}, {hoursField, "ab", Gesture::AdjusterUp, "01"},
        {minutesField, "58", Gesture::AdjusterUp, "59"},   {minutesField, "59", Gesture::KeyUp, "59"},
        {minutesField, "00", Gesture::KeyDown, "00"},      {minutesField, "23", Gesture::AdjusterUp, "24"},
        {secondsField, "59", Gesture::WheelUp, "59"},      {secondsField, "05", Gesture::WheelDown, "04"},
        {secondsField, "00", Gesture::AdjusterDown, "00"}, {secondsField, "9", Gesture::KeyUp, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " from " + c.before + " gesture " +
                     std::to_string(static_cast<int>(c.gesture)));
        app.formForTest().setText(c.field, c.before);
        ASSERT_EQ(field(c.field)->text().toStdString(), c.before);
        perform(field(c.field), adjuster(c.field), c.gesture);
        EXPECT_EQ(field(c.field)->text().toStdString(), c.after);
        EXPECT_EQ(app.form().text(c.field), c.after);
    }
}

TEST_F(Window, TypingReachesTheFormAndRefusesWhatCanNeverBeANumber) {
    QLineEdit* f = field(minutesField);
    f->selectAll();
    QTest::keyClicks(f, "7x,e 1.5-");
    EXPECT_EQ(f->text(), QStringLiteral("7 1.5-"));
    EXPECT_EQ(app.form().text(minutesField), "7 1.5-");
}

TEST_F(Window, AnUnreadableFieldIsFramedUntilItIsEdited) {
    QLineEdit* f = field(secondsField);
    f->selectAll();
    QTest::keyClicks(f, "1.2.3");
    app.dispatch(executeButton, Event::Click);
    auto* time = dynamic_cast<TimeField*>(f);
    EXPECT_TRUE(time->invalid());
    EXPECT_EQ(app.form().text(noticeLabel), "( xxxxx )") << "no run started";
    QTest::keyClick(f, Qt::Key_Backspace);
    EXPECT_FALSE(time->invalid());
}

TEST_F(Window, DisabledFieldDisablesItsAdjuster) {
    app.formForTest().setDisabled({secondsField}, true);
    EXPECT_FALSE(field(secondsField)->isEnabled());
    EXPECT_FALSE(adjuster(secondsField)->isEnabled());
    EXPECT_TRUE(adjuster(minutesField)->isEnabled());
    for (Gesture g : {Gesture::AdjusterUp, Gesture::KeyUp, Gesture::WheelUp})
        perform(field(secondsField), adjuster(secondsField), g);
    EXPECT_EQ(app.form().text(secondsField), "00");

    app.formForTest().setDisabled({secondsField}, false);
    EXPECT_TRUE(adjuster(secondsField)->isEnabled());
    perform(field(secondsField), adjuster(secondsField), Gesture::AdjusterUp);
    EXPECT_EQ(app.form().text(secondsField), "01");
}

QImage faceOf(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage picture(std::string_view path) { return QImage(qs(path)).convertToFormat(QImage::Format_RGB32); }

int maxSaturation(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max(most, std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
        }
    return most;
}

// Whether two faces agree everywhere but in `except` (where a caption is drawn over them).
bool sameOutside(const QImage& a, const QImage& b, QRect except) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!except.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Normal face at rest, the second face while hovered or pressed, a grey face while disabled; the
// caption over the face in every state.
TEST_F(Window, ImageButtonsShowTheirSecondFaceWhileHoveredOrPressed) {
    for (const ui::Item& item : ui::kLayout) {
        if (item.look != ui::Look::ImageButton) continue;
        SCOPED_TRACE(item.name);
        auto* button = qobject_cast<QAbstractButton*>(window.widget(item.name));
        ASSERT_NE(button, nullptr);
        const QImage normal = picture(item.image), second = picture(item.hoverImage);
        ASSERT_NE(normal, second);
        const QRect caption = item.caption.empty() ? QRect() : QRect(item.captionLeft, 0, item.rect.w, item.rect.h);

        QTest::mouseMove(&window, QPoint(1, 100));
        const QImage rest = faceOf(button);
        EXPECT_TRUE(sameOutside(rest, normal, caption));
        if (!caption.isNull()) {
            EXPECT_FALSE(sameOutside(rest, normal, {})) << "the caption is drawn";
        }
        QTest::mouseMove(button, button->rect().center());
        EXPECT_TRUE(button->underMouse());
        const QImage lit = faceOf(button);
        EXPECT_TRUE(sameOutside(lit, second, caption));
        QTest::mouseMove(&window, QPoint(1, 100));
        EXPECT_EQ(faceOf(button), rest);

        button->setDown(true);
        EXPECT_EQ(faceOf(button), lit);
        button->setDown(false);

        // With the keyboard focus a frame shows over either face.
        button->setFocus();
        const QImage restFocused = faceOf(button);
        EXPECT_NE(restFocused, rest);
        button->setDown(true);
        const QImage litFocused = faceOf(button);
        button->setDown(false);
        EXPECT_NE(litFocused, lit);

        // Pressed, then dragged off with the button held: back to the normal face.
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_EQ(faceOf(button), litFocused);
        QTest::mouseMove(button, button->rect().center() + QPoint(0, 40));
        EXPECT_EQ(faceOf(button), restFocused);
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center() + QPoint(0, 40));
        button->clearFocus();

        button->setEnabled(false);
        const QImage greyed = faceOf(button);
        EXPECT_NE(greyed, rest);
        EXPECT_LE(maxSaturation(greyed), 6);
        EXPECT_GT(maxSaturation(normal), 40);
        button->setEnabled(true);
    }
}

// Without a window manager to move it (here: the offscreen platform), the window follows the mouse
// from any point of the title strip, including the labels lying on it.
TEST_F(Window, DraggingTheTitleStripMovesTheWindow) {
    window.move(100, 100);
    for (QPoint grip : {QPoint(60, 10), QPoint(300, 2), QPoint(10, 18)}) {
        SCOPED_TRACE(grip.x());
        const QPoint start = window.pos();
        QWidget* under = window.childAt(grip);
        if (!under) under = &window;  // the strip itself is drawn by the window
        const QPoint local = under->mapFrom(&window, grip);
        QTest::mousePress(under, Qt::LeftButton, {}, local);
        QTest::mouseMove(under, local + QPoint(40, 25));
        QTest::mouseRelease(under, Qt::LeftButton, {}, local + QPoint(40, 25));
        EXPECT_EQ(window.pos(), start + QPoint(40, 25));
    }

    // Below the strip a press moves nothing.
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::mouseMove(&window, QPoint(240, 140));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(240, 140));
    EXPECT_EQ(window.pos(), start);
}

TEST_F(Window, MinimiseThenTrayDoubleClickRestoresCentred) {
    const QRect area = window.screen()->availableGeometry();
    EXPECT_LE((window.geometry().center() - area.center()).manhattanLength(), 2);

    window.move(area.topLeft() + QPoint(5, 5));
    app.dispatch(minimizeButton, Event::Click);
    sim.advance(100);
    EXPECT_TRUE(window.isMinimized());

    app.dispatch(MainWindow, Event::Tray, TrayCode::doubleClick);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_LE((window.geometry().center() - area.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace vintaro
