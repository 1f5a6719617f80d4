#pragma once
// The window's own widgets: picture buttons, the time fields and the up/down adjusters beside them.

#include <QAbstractButton>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <functional>

namespace vintaro {

// A button drawn from two pictures: its normal face, and the second face while hovered or pressed. A
// disabled button shows its normal face in washed-out grey and ignores the mouse.
class ImageButton : public QAbstractButton {
public:
    // `hover` is read on the first hover or press, not before.
    ImageButton(const QPixmap& normal, QString hover, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_, greyed_;
    QString hoverPath_;
    QPixmap hover_;
};

// A picture from the embedded assets, read with the decoder its name says (so Qt probes no other).
QPixmap picture(const QString& path);

// The program's icon, one object for the window and the tray, with the sizes they use.
const QIcon& appIcon();

// A centred one-line time field. Typing takes only what can be part of a number; the arrow keys, the mouse wheel and the adjuster beside
// it step the value within the field's range (no wrapping) and show it with two digits.
class TimeField : public QLineEdit {
public:
    TimeField(int min, int max, QWidget* parent);

    // Told after a step changed the text (typing is reported by QLineEdit::textEdited).
    std::function<void()> stepped;
    QWidget* adjuster = nullptr;  // follows the field's enabled state

    void step(int by);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int min_, max_;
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

}  // namespace vintaro
