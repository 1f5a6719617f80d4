// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The window's own widgets: picture buttons, the time fields and the up/down adjusters beside them.

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <functional>

#include "ui/layout.h"

namespace vintaro {

// A button drawn from two pictures: its normal face, and the second face while hovered or pressed,
// with its caption (if any) drawn over the face. A disabled button shows its normal face in washed-out
// grey and ignores the mouse. With the keyboard focus it shows a dotted frame; Space, Enter and Return
// press it.
class ImageButton : public QAbstractButton {
public:
    // `hover` is read on the first hover or press, not before.
    ImageButton(const QPixmap& normal, QString hover, QWidget* parent);

    // A caption drawn from `left`, vertically centred, in the button's font and this colour.
    void setCaption(const QString& caption, int left, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap normal_, greyed_;
    QString hoverPath_;
    QPixmap hover_;
    int captionLeft_ = 0;
    QColor captionColour_;
};

// A picture from the embedded assets, read with the decoder its name says (so Qt probes no other). On
// a screen scaled above 1 the twice-as-large drawing (name@2x) is used where there is one.
QPixmap picture(const QString& path);

// The window's font for a layout font: 微软雅黑 and SimSun are Windows fonts; where they are missing, the
// installed CJK font stands in.
QFont fontOf(const ui::Font& font);



// A centred one-line time field. Typing takes only what can be part of a number; the arrow keys, the mouse wheel and the adjuster beside
// it step the value within the field's range (no wrapping) and show it with two digits. Its frame is
// grey, green while it has the focus and red while it is marked invalid.
class TimeField : public QLineEdit {
public:
    TimeField(int min, int max, QWidget* parent);

    // Told after a step changed the text (typing is reported by QLineEdit::textEdited).
    std::function<void()> stepped;
    // Told when Enter or Return is pressed in the field.
    std::function<void()> entered;
    QWidget* adjuster = nullptr;  // follows the field's enabled state

    void step(int by);
    // Replaces the text as a step does (told through `stepped`): an edit made by assistive technology.
    void edit(const QString& text);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setInvalid(bool invalid);
    bool invalid() const { return invalid_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int min_, max_;
    bool invalid_ = false;
};

// The text caret blinks while the user works in the program and holds still (shown, not blinking) from
// the start and once `rest` has passed without a key, click or wheel turn, as GTK's blink timeout does:
// a blinking caret wakes the program twice a second, and the window mostly sits untouched for hours.
class CaretBlink : public QObject {
public:
    explicit CaretBlink(std::chrono::milliseconds rest, QObject* parent = nullptr);
    ~CaretBlink() override;  // gives back the desktop's blink

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int flashTime_;  // the desktop's
    QTimer rest_;
};

// The up/down adjuster beside a time field: the upper half steps the field up, the lower half down,
// repeating while the button is held. It never takes the keyboard focus.
class FieldAdjuster : public QWidget {
public:
    static constexpr int kGap = 2;  // from the field's right edge
    static constexpr int kWidth = 11;

    explicit FieldAdjuster(TimeField* field);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    int half(QPoint at) const;
    void setHovered(int h);

    TimeField* field_;
    QTimer repeat_;
    int pressed_ = 0;  // +1 upper half held, -1 lower half held
    int hovered_ = 0;
};

// The choice of action, standing where the caption "秒关机!" stood: its face is the chosen entry's text
// in the caption's font and colour, with a small arrow after it, on the panel; its list opens with a
// click, Space, Alt+Down or F4, and the arrow keys change the choice as in any drop-down.
class ActionChoice : public QComboBox {
public:
    ActionChoice(QColor ink, QWidget* parent);

    // Opened, the list tells assistive technology which entry is current, as moving to it would.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ink_;
};

// The notice "( N )" between its captions. For assistive technology it is the whole sentence the window
// shows ("系统将在 ( 599 ) 秒后重启！"), asked of `sentence` whenever it is read; it is told as changed
// only by announce(), never for each second's count, which would drown whatever the reader says. Tab
// reaches it, framed like the other controls, and taking the focus announces it.
class NoticeLabel : public QLabel {
public:
    explicit NoticeLabel(QWidget* parent);

    std::function<QString()> sentence;
    // Tells assistive technology the sentence as it stands now.
    void announce();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vintaro
