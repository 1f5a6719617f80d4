// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// MainWindow as Qt widgets, built from the layout table and kept in step with the form model.

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "core/form.h"
#include "platform/platform.h"
#include "qt/common/qtext.h"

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
    // The window's controls are built as `form` has them when it is first shown.
    MainWindowWidget(const Form& form, WindowInput input);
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
    // And for a run that waits for the user away, the media stopped, the CPU or the network quiet.
    std::function<void()> conditionRunAsked;
    // Told when the user asks for the settings (Ctrl+, or the window's own menu).
    std::function<void()> settingsAsked;
    // Tells assistive technology the notice's whole sentence as it stands (at a warning, say), once
    // the event at hand is over. A run starting or ending and a change of action are told without it.
    void announceNotice();
    // What the notice says with its captions: "系统将在 ( 599 ) 秒后重启！".
    QString noticeSentence() const;
    // The notice's tooltip, asked for each time it is about to show; none when empty.
    std::function<QString()> noticeTip;
    // Told what the window asks of a Wayland desktop to come back (for the trace).
    std::function<void(const QString&)> traced;

    // The desktop's activation token for the next time the window is brought to the front (once).
    void giveActivationToken(const QString& token) { activationToken_ = token; }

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

signals:
    // Once, when the window has been drawn for the first time.
    void firstPainted();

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
    QString shownText(const Control& c) const;
    void build(const Form& form);
    void nameControls();
    void showCentred();
    void minimise();
    void askFocus(bool comingBack);
    QAction* settingsItem_ = nullptr;
    const Caption* captionAt(QPoint at) const;

    static constexpr int kFocusAnswerMs = 3000;  // a desktop answers within a frame or two
    static constexpr int kTitleStripHeight = 21;  // the strip picture's height: pressing there drags

    const Form& form_;
    WindowInput input_;
    bool built_ = false;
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
    bool noticeCounting_ = false;  // the notice shows a count, not the idle "( xxxxx )"
    bool announcing_ = false;      // an announcement of the notice waits for the event loop
    bool followingDesktop_ = false;  // the form is taking the state the desktop gave the window

    // Wayland: no window is placed or restored by the program, and none is told it was minimised.
    bool wayland_ = false;
    bool minimisedOnWayland_ = false;  // the program minimised it, and the desktop has not given it back
    bool drawnSinceMapped_ = false;    // drawn since it was last mapped: a request for the focus may go out
    bool focusOnPaint_ = false;        // the focus is asked for once the window is drawn
    bool comingBack_ = false;          // that request brings the window back (not its first show)
    QString activationToken_;
    QTimer* focusAnswer_ = nullptr;    // how long the desktop has to give the focus before it counts as refused
    bool askedWithToken_ = false;
    bool refusalTold_ = false;
};

}  // namespace vintaro
