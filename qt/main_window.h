#pragma once
// MainWindow as Qt widgets, built from the layout table and kept in step with the form model.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "core/form.h"
#include "platform/platform.h"
#include "qt/clock_glyphs.h"
#include "qt/first_frame.h"
#include "qt/qtext.h"

class QPainter;

namespace vintaro {

class TimeField;
namespace ui {
struct Item;
}

// What the window tells the program (a click on a button or box, and a field's new text), and how it
// shows a control's text where that is not the text itself.
struct WindowInput {
    std::function<void(ControlName)> clicked;
    std::function<void(ControlName, std::string)> typed;
    // The text a label shows; by default its text. The clock's text is made for the trace and shown in
    // the interface's language.
    std::function<QString(const Control&)> shown;
    // The desktop minimised or restored the window itself (its taskbar entry, a window list, a key of
    // the window manager's).
    std::function<void(WindowState)> windowStateChanged;
};

class MainWindowWidget : public QWidget {
    Q_OBJECT
public:
    // The window's controls are built as `form` has them when it is first shown. With `firstFrame`, the
    // window's first frame is drawn from the picture kept there when it matches, and the controls are
    // made right after it; the picture is kept again once the window has been drawn.
    MainWindowWidget(const Form& form, WindowInput input, const FirstFrame* firstFrame = nullptr);
    ~MainWindowWidget() override;

    void setVisible(bool visible) override;

    // Shows a property change of the form.
    void apply(const Control& control, Prop prop);

    // Names `action` in the chooser and the notice's captions.
    void showAction(Action action);
    // The schedule of a repeating run while it is active, or empty.
    void showSchedule(const QString& schedule);
    void setActionChoiceEnabled(bool enabled);
    // Offers `action` as unavailable in the chooser, saying `why`.
    void setActionUnavailable(Action action, const QString& why);
    // Told when the user picks an action in the chooser.
    std::function<void(Action)> actionChosen;
    // Told when the user asks, from the execute button's menu, for a run that waits for a process.
    std::function<void()> processRunAsked;
    // Told when the user asks for the settings (Ctrl+, or the window's own menu).
    std::function<void()> settingsAsked;
    // The notice's tooltip, asked for each time it is about to show; none when empty.
    std::function<QString()> noticeTip;

    QWidget* widget(ControlName name) const { return widgets_.value(qs(name)); }
    // The up/down adjuster beside a time field, or none.
    QWidget* adjuster(ControlName field) const;
    // Where the window draws a caption, in the interface's language, and the control it names (if any).
    struct Caption {
        const ui::Item* item;
        QString text;
        QFont font;
        QWidget* labels;
    };
    const QList<Caption>& captions() const { return captions_; }

    // The window as drawn, without the clock's text, and what it was drawn from: what a next start's
    // first frame is made of.
    QImage frameWithoutClock();
    QByteArray frameKey() const;
    // The clock's glyphs, learnt over `picture` (the window without the clock); empty where they cannot
    // draw the clock exactly as its label does.
    ClockGlyphs learnClockGlyphs(const QImage& picture) const;
    // Draws the clock's text as its label does.
    void drawClock(QPainter& painter) const;
    // The first frame: `picture` and the clock's text over it, from `clock` where it has every character
    // at its place, otherwise with the font.
    // Says whether the clock was drawn from `clock`.
    bool drawFirstFrame(QPainter& painter, const QImage& picture, const ClockGlyphs& clock) const;

signals:
    // Once, when the window has been drawn for the first time with its controls.
    void firstPainted();
    // When the first frame was drawn from the kept picture, before the controls were made; its clock from
    // the kept glyphs, or with the font.
    void firstFrameKept(bool clockFromGlyphs);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void keepFirstFrame();
    QString shownText(const Control& c) const;
    void drawClockText(QPainter& painter, const QString& text) const;
    void build(const Form& form);
    void nameControls();
    void showCentred();
    QAction* settingsItem_ = nullptr;
    const Caption* captionAt(QPoint at) const;

    static constexpr int kTitleStripHeight = 21;  // the strip picture's height: pressing there drags

    const Form& form_;
    WindowInput input_;
    bool built_ = false;
    const FirstFrame* firstFrame_;
    bool awaitingExpose_ = false;  // the controls wait for the first expose, to know whether the kept picture is used
    // What the last start kept: the first frame while the controls are not made yet, and what this start
    // compares with its own picture before keeping it.
    FirstFrame::Kept standIn_;
    QHash<QString, QWidget*> widgets_;
    QHash<const ui::Item*, QPixmap> pictures_;  // the pictures the window draws itself
    QList<Caption> captions_;
    const Caption* pressedCaption_ = nullptr;
    QMetaObject::Connection focusFollower_;  // a checkbox's caption pressed with the left button
    QPoint dragOffset_;  // mouse position minus window position while dragging without the window manager
    bool dragging_ = false;
    bool painted_ = false;
    void updateCaptions();
    Action action_ = Action::powerOff;
    QString schedule_;
    QHash<int, QString> unavailable_;  // the actions the system cannot carry out, and why
    bool followingDesktop_ = false;  // the form is taking the state the desktop gave the window
};

}  // namespace vintaro
