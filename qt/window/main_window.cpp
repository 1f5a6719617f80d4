// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/window/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <utility>

#include "core/version.h"
#include "qt/common/icons.h"
#include "qt/common/log.h"
#include "qt/common/look.h"
#include "qt/window/accessible.h"
#include "qt/common/texts.h"
#include "qt/common/translation.h"
#include "qt/window/widgets.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

const QString kAdjusterSuffix = QStringLiteral("_adjuster");
// The captions before and after the notice "( N )".
constexpr std::string_view kNoticeLead = "图片框10a", kNoticeTail = "图片框10b";

QColor colour(ui::Rgb c) { return QColor(c.r, c.g, c.b); }
QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

Qt::Alignment alignment(ui::Align align) {
    return (align == ui::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

MainWindowWidget::MainWindowWidget(const Form& form, WindowInput input)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form), input_(std::move(input)) {
    installAccessibleRoles();
    setWindowTitle(qs(kWindowTitle));
    setWindowIcon(appIcon());
    setFixedSize(ui::kWindowWidth, ui::kWindowHeight);
    setPalette(windowPalette());
    setStyle(controlStyle());
    setAutoFillBackground(true);
    new CaretBlink(std::chrono::seconds(10), this);  // the hours field has the focus from the start
    // The settings have no place in the window's layout: a shortcut and the window's own menu reach them.
    settingsItem_ = new QAction(translated(QT_TRANSLATE_NOOP("vintaro", "设置…")), this);
    settingsItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settingsItem_, &QAction::triggered, this, [this] {
        if (settingsAsked) settingsAsked();
    });
    addAction(settingsItem_);

    wayland_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    focusAnswer_ = new QTimer(this);
    focusAnswer_->setSingleShot(true);
    focusAnswer_->setInterval(kFocusAnswerMs);
    connect(focusAnswer_, &QTimer::timeout, this, [this] {
        if (isActiveWindow() || std::exchange(refusalTold_, true)) return;
        qCWarning(lcVintaro).noquote()
            << (askedWithToken_
                    ? QStringLiteral("the window was brought back, but the desktop refused it the focus for the "
                                     "activation token it was asked with; it may stay behind other windows")
                    : QStringLiteral("the window was brought back, but the desktop did not give it the focus: on "
                                     "Wayland only a request that carries the desktop's activation token "
                                     "(XDG_ACTIVATION_TOKEN, xdg-activation-v1) may take it, and this one had none; "
                                     "it may stay behind other windows"));
    });
}

// The window is mapped first and its controls made after: the desktop shows the window while the fonts
// load and the pictures decode, and the first paint, which has to wait for those anyway, draws it whole.
void MainWindowWidget::setVisible(bool visible) {
    if (!visible) drawnSinceMapped_ = false;
    QWidget::setVisible(visible);
    if (!visible || built_) return;
    built_ = true;
    build(form_);
    nameControls();
    // A control made inside a window already shown stays hidden until shown.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->show();
    widget(ui::kFirstFocus)->setFocus();
    widget(noticeLabel)->installEventFilter(this);
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == widget(noticeLabel)) {
        const QString tip = noticeTip ? noticeTip() : QString();
        if (tip.isEmpty()) return true;  // nothing to say: no tooltip
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget(noticeLabel));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The focus leaves the controls while they are taken down, after the captions have gone.
MainWindowWidget::~MainWindowWidget() { disconnect(focusFollower_); }

void MainWindowWidget::build(const Form& form) {
    for (const ui::Item& item : ui::kLayout) {
        const QString name = qs(item.name);
        QWidget* w = nullptr;
        switch (item.look) {
            case ui::Look::Picture:
                pictures_.insert(&item, picture(qs(item.image)));
                continue;
            case ui::Look::Fill:
                continue;
            case ui::Look::Caption:
                captions_.append({&item, captionFor(item.caption, action_), fontOf(item.font), nullptr});
                continue;
            case ui::Look::HiddenField:  // the countdown's working fields live in the form only
                continue;
            case ui::Look::Title:
            case ui::Look::TransparentLabel: {
                // No background of its own: what lies beneath shows through.
                QLabel* label = nullptr;
                if (item.name == noticeLabel) {
                    auto* notice = new NoticeLabel(this);
                    notice->sentence = [this] { return noticeSentence(); };
                    label = notice;
                } else {
                    label = new QLabel(this);
                }
                label->setFont(fontOf(item.font));
                QPalette pal = windowPalette();  // not the label's own, which a theme may have set for labels
                pal.setColor(QPalette::WindowText, colour(item.colour));
                label->setPalette(pal);
                label->setAlignment(item.look == ui::Look::Title ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                if (item.look == ui::Look::Title) label->setText(qs(kWindowTitle));
                w = label;
                break;
            }
            case ui::Look::Checkbox: {
                // Every way the box changes by the user (mouse, Space, an assistive technology's Toggle)
                // comes as `toggled`; the form's own changes reach the box with signals blocked.
                auto* box = new QCheckBox(this);
                connect(box, &QCheckBox::toggled, this, [this, n = item.name] { input_.clicked(n); });
                w = box;
                break;
            }
            case ui::Look::TimeField: {
                int min = 0, max = 99;
                for (const auto& r : ui::kFieldRanges)
                    if (r.name == item.name) min = r.min, max = r.max;
                auto* field = new TimeField(min, max, this);
                field->setFont(fontOf(item.font));
                QPalette pal = windowPalette();
                pal.setColor(QPalette::Text, colour(item.colour));
                pal.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
                pal.setColor(QPalette::Base, colour(ui::kFieldBackground));
                field->setPalette(pal);
                auto store = [this, field, n = item.name] { input_.typed(n, field->text().toStdString()); };
                connect(field, &QLineEdit::textEdited, this, store);
                field->stepped = store;
                field->entered = [this] { input_.clicked(executeButton); };
                w = field;
                break;
            }
            case ui::Look::ActionChoice: {
                auto* choice = new ActionChoice(colour(item.colour), this);
                choice->setFont(fontOf(item.font));
                for (Action a : kActions) {
                    choice->addItem(actionText(a, ActionWording::choice), static_cast<int>(a));
                    choice->setItemData(choice->count() - 1, actionText(a, ActionWording::name), Qt::AccessibleTextRole);
                }
                choice->setCurrentIndex(static_cast<int>(action_));
                choice->setEnabled(form.disabled(menuCancelCaption));  // chosen between runs only
                connect(choice, &QComboBox::activated, this, [this, choice](int index) {
                    if (actionChosen) actionChosen(static_cast<Action>(choice->itemData(index).toInt()));
                });
                w = choice;
                break;
            }
            case ui::Look::ImageButton: {
                auto* button = new ImageButton(picture(qs(item.image)), qs(item.hoverImage), this);
                if (!item.caption.empty()) {
                    button->setFont(fontOf(item.font));
                    button->setCaption(translated(item.caption), item.captionLeft, colour(item.colour));
                }
                connect(button, &QAbstractButton::clicked, this,
                        [this, n = item.name] { input_.clicked(n); });
                // The execute button's own menu (right button, the Menu key or Shift+F10) starts the
                // runs that wait for a program to end or for the machine to be quiet, which have no
                // place of their own in the window.
                if (item.name == executeButton) {
                    button->setContextMenuPolicy(Qt::CustomContextMenu);
                    connect(button, &QWidget::customContextMenuRequested, this, [this, button](QPoint at) {
                        auto* menu = new QMenu(this);
                        menu->setAttribute(Qt::WA_DeleteOnClose);
                        menu->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "程序结束时执行…")), this, [this] {
                            if (processRunAsked) processRunAsked();
                        });
                        menu->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "空闲时执行…")), this, [this] {
                            if (conditionRunAsked) conditionRunAsked();
                        });
                        menu->popup(button->mapToGlobal(at));
                    });
                }
                w = button;
                break;
            }
        }
        w->setObjectName(name);
        w->setGeometry(toQRect(item.rect));
        widgets_.insert(name, w);
        // The adjuster sits beside its field, so it is placed once the field has its geometry.
        if (item.look == ui::Look::TimeField)
            (new FieldAdjuster(static_cast<TimeField*>(w)))->setObjectName(name + kAdjusterSuffix);
    }
    for (QWidget* w : findChildren<QWidget*>()) w->setStyle(controlStyle());
    for (auto [action, why] : unavailable_.asKeyValueRange()) setActionUnavailable(static_cast<Action>(action), why);
    // Every control starts as the form has it.
    for (const Control& c : form.controls())
        for (Prop p : {Prop::text, Prop::checked, Prop::disabled, Prop::invalid}) apply(c, p);
}

// Names for assistive technology and the keyboard's path through the window.
void MainWindowWidget::nameControls() {
    for (Caption& caption : captions_)
        if (!caption.item->labels.empty()) {
            caption.labels = widget(caption.item->labels);
            caption.labels->setAccessibleName(caption.text);
        }
    for (const ui::Item& item : ui::kLayout)
        if (!item.spokenName.empty()) {
            widget(item.name)->setAccessibleName(translated(item.spokenName));
            widget(item.name)->setAccessibleDescription(translated(item.spokenName));
            // A drop-down is read by its entry; its list, opened, by what it chooses.
            if (auto* choice = qobject_cast<QComboBox*>(widget(item.name)))
                choice->view()->setAccessibleName(translated(item.spokenName));
        }
    QWidget* before = nullptr;
    for (ControlName name : ui::kTabOrder) {
        if (before) setTabOrder(before, widget(name));
        before = widget(name);
    }
    // A checkbox shows its focus as a frame around its caption, which the window draws.
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        for (const Caption& caption : captions_)
            if (caption.labels && (caption.labels == from || caption.labels == to)) update(toQRect(caption.item->rect));
    });
}

void MainWindowWidget::apply(const Control& c, Prop prop) {
    if (c.kind == Kind::Window) {
        // Minimising iconifies the window and leaves its taskbar entry in place (the window never asks
        // to skip the taskbar), so it stays reachable when the desktop has no notification area.
        if (followingDesktop_) return;  // the window is already in that state, where the desktop put it
        if (prop == Prop::windowState && c.windowState == WindowState::minimized) minimise();
        if (prop == Prop::windowState && c.windowState == WindowState::normal) showCentred();
        return;
    }
    QWidget* w = widgets_.value(QString::fromStdString(c.name));
    if (!w) return;
    switch (prop) {
        case Prop::text: {
            const QString text = shownText(c);
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
            // A run starting or ending is told; the count going down is not.
            if (c.name == noticeLabel && std::exchange(noticeCounting_, c.text && *c.text != idleNotice) != noticeCounting_)
                announceNotice();
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != text) edit->setText(text);
            break;
        }
        case Prop::checked:
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                const QSignalBlocker quiet(box);
                box->setChecked(c.checked);
            }
            break;
        case Prop::disabled:
            w->setEnabled(!c.disabled);
            break;
        case Prop::invalid:
            if (auto* field = dynamic_cast<TimeField*>(w)) field->setInvalid(c.invalid);
            break;
        default:
            break;
    }
}

void MainWindowWidget::showAction(Action action) {
    if (std::exchange(action_, action) != action) announceNotice();
    updateCaptions();
    if (auto* choice = qobject_cast<QComboBox*>(widget(actionChoice))) {
        const QSignalBlocker quiet(choice);
        choice->setCurrentIndex(static_cast<int>(action));
    }
}

// A repeating run's schedule stands in the heading of the time fields while it is active.
void MainWindowWidget::showSchedule(const QString& schedule) {
    schedule_ = schedule;
    updateCaptions();
}

void MainWindowWidget::updateCaptions() {
    for (Caption& caption : captions_) {
        QString text = captionFor(caption.item->caption, action_);
        if (caption.item->name == "图片框1a" && !schedule_.isEmpty())
            text = translated(QT_TRANSLATE_NOOP("vintaro", "（%1）")).arg(schedule_);
        if (text == caption.text) continue;
        caption.text = text;
        update(toQRect(caption.item->rect));
    }
}

// The sentence the notice makes with its two captions, as the window shows it.
QString MainWindowWidget::noticeSentence() const {
    QStringList words;
    for (const Caption& caption : captions_)
        if (caption.item->name == kNoticeLead || caption.item->name == kNoticeTail) words.append(caption.text);
    if (words.size() != 2) return {};
    const QWidget* notice = widget(noticeLabel);
    return words[0] + QLatin1Char(' ') + static_cast<const QLabel*>(notice)->text() + QLatin1Char(' ') + words[1];
}

// Several changes in one event (a run from outside starts with its own action) are told once, as they
// end up; the event loop comes back to it before the next second's tick.
void MainWindowWidget::announceNotice() {
    if (std::exchange(announcing_, true)) return;
    QTimer::singleShot(0, this, [this] {
        announcing_ = false;
        if (auto* notice = dynamic_cast<NoticeLabel*>(widget(noticeLabel))) notice->announce();
    });
}

void MainWindowWidget::setActionChoiceEnabled(bool enabled) {
    if (QWidget* choice = widget(actionChoice)) choice->setEnabled(enabled);
}

void MainWindowWidget::setActionUnavailable(Action action, const QString& why) {
    unavailable_.insert(static_cast<int>(action), why);
    auto* choice = qobject_cast<QComboBox*>(widget(actionChoice));
    auto* model = choice ? qobject_cast<QStandardItemModel*>(choice->model()) : nullptr;
    if (!model) return;
    QStandardItem* entry = model->item(static_cast<int>(action));
    entry->setEnabled(false);
    entry->setToolTip(why);
    entry->setData(actionText(action, ActionWording::name) + QStringLiteral(": ") + why, Qt::AccessibleTextRole);
}

QWidget* MainWindowWidget::adjuster(ControlName field) const {
    return findChild<QWidget*>(qs(field) + kAdjusterSuffix);
}

// xdg-shell never tells a program that its window was minimised or restored, and Qt takes the state
// back at once: on Wayland the window keeps it itself, until the program shows it again or the desktop
// gives it the focus (restored from a taskbar entry or an overview).
void MainWindowWidget::minimise() {
    if (wayland_ && isVisible()) minimisedOnWayland_ = true;
    focusOnPaint_ = false;
    focusAnswer_->stop();
    showMinimized();
}

// The window is placed before it is shown, so it is mapped once, where it belongs (on X11: a Wayland
// desktop places windows itself).
void MainWindowWidget::showCentred() {
    const bool comingBack = built_;  // not the first show
    if (std::exchange(minimisedOnWayland_, false)) {
        // xdg-shell has no request that restores a minimised window, and a desktop without
        // xdg-activation-v1 no way at all: the window is mapped afresh, which every desktop shows, as
        // it shows a new window.
        hide();
        if (traced) traced(QStringLiteral("window mapped again"));
    }
    if (const QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    showNormal();
    raise();
    askFocus(comingBack);
}

// On Wayland the focus is the desktop's to give, to a request that carries its activation token (the
// one a launcher gave this start, or a later start handed over); Qt's Wayland plugin sends the token
// it finds in XDG_ACTIVATION_TOKEN (xdg-activation-v1), and without one asks with the last input's
// serial. The request goes out once the window is drawn, so it names a window the desktop has mapped.
void MainWindowWidget::askFocus(bool comingBack) {
    if (!wayland_) {
        activateWindow();
        return;
    }
    comingBack_ = comingBack_ || comingBack;
    if (!drawnSinceMapped_) {
        focusOnPaint_ = true;
        return;
    }
    focusOnPaint_ = false;
    const QString token = std::exchange(activationToken_, QString());
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");  // used or not, never left for the programs the window starts
    if (traced) traced(token.isEmpty() ? QStringLiteral("focus asked") : QStringLiteral("focus asked with token ") + token);
    // The desktop does not answer a refusal: one that does not give the focus in time is told, once.
    if (std::exchange(comingBack_, false) && !refusalTold_ && !isActiveWindow()) {
        askedWithToken_ = !token.isEmpty();
        focusAnswer_->start();
    }
}

// Below the controls: the fills, pictures and captions in layout order, and the focus frame of a
// checkbox around its caption. Most repaints are a label's few pixels (the clock's, once a second):
// only what overlaps them is drawn.
void MainWindowWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect dirty = event->rect();
    auto caption = captions_.cbegin();
    for (const ui::Item& item : ui::kLayout) {
        const QRect rect = toQRect(item.rect);
        const bool drawn = rect.intersects(dirty);
        if (item.look == ui::Look::Fill && drawn) p.fillRect(rect, colour(item.colour));
        if (item.look == ui::Look::Picture && drawn) p.drawPixmap(rect, pictures_.value(&item));
        if (item.look != ui::Look::Caption) continue;
        if (drawn) {
            p.setFont(caption->font);
            p.setPen(colour(item.colour));
            p.drawText(rect, alignment(item.align), caption->text);
            if (caption->labels && caption->labels->hasFocus()) {
                const QRect text = p.fontMetrics().boundingRect(rect, alignment(item.align), caption->text);
                p.setPen(QPen(colour(item.colour), 1, Qt::DotLine));
                p.drawRect(text.adjusted(-2, -1, 1, 0) & rect.adjusted(0, 0, -1, -1));
            }
        }
        ++caption;
    }
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
    if (!std::exchange(drawnSinceMapped_, true) && focusOnPaint_)
        QTimer::singleShot(0, this, [this] {  // after the frame has gone out
            if (focusOnPaint_) askFocus(false);
        });
}

QString MainWindowWidget::shownText(const Control& c) const {
    return input_.shown ? input_.shown(c) : QString::fromStdString(c.text.value_or(""));
}

// The form follows a minimise or restore that came from the desktop, so the clock wakes for a window
// restored from its taskbar entry and rests when it is minimised there.
void MainWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        focusAnswer_->stop();
        // On Wayland a window the program minimised that gets the focus was restored by the desktop.
        if (!std::exchange(minimisedOnWayland_, false) || !input_.windowStateChanged) return;
    } else if (event->type() != QEvent::WindowStateChange || !input_.windowStateChanged || !isVisible()) {
        return;
    }
    const WindowState now = isMinimized() || minimisedOnWayland_ ? WindowState::minimized : WindowState::normal;
    if (now == form_.windowState()) return;
    followingDesktop_ = true;
    input_.windowStateChanged(now);
    followingDesktop_ = false;
}

// Esc minimises, as the minimise button does.
void MainWindowWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        input_.clicked(minimizeButton);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Right-clicking the window (or the Menu key on a control without a menu of its own) offers the
// settings. The time fields and the execute button keep their own menus.
void MainWindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(settingsItem_);
    menu->popup(event->globalPos());
}

const MainWindowWidget::Caption* MainWindowWidget::captionAt(QPoint at) const {
    for (const Caption& caption : captions_)
        if (caption.labels && toQRect(caption.item->rect).contains(at)) return &caption;
    return nullptr;
}

// The window has no system frame; a close request from the desktop acts like the close button.
void MainWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    input_.clicked(closeButton);
}

// The title strip moves the window, as a system caption would: the window manager moves it where it
// can; otherwise (no window manager, or one without _NET_WM_MOVERESIZE) the window follows the mouse.
void MainWindowWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().y() < kTitleStripHeight) {
        if (windowHandle() && windowHandle()->startSystemMove()) return;
        dragOffset_ = event->globalPosition().toPoint() - pos();
        dragging_ = true;
        return;
    }
    // A checkbox's caption is part of it, as a label beside a box is: clicking it clicks the box.
    if (event->button() == Qt::LeftButton) pressedCaption_ = captionAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void MainWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        return;
    }
    if (event->button() == Qt::LeftButton && pressedCaption_) {
        const Caption* pressed = std::exchange(pressedCaption_, nullptr);
        if (pressed == captionAt(event->position().toPoint())) {
            pressed->labels->setFocus(Qt::MouseFocusReason);
            input_.clicked(pressed->item->labels);
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vintaro
