#include "qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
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
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/version.h"
#include "qt/accessible.h"
#include "qt/first_frame.h"
#include "qt/texts.h"
#include "qt/translation.h"
#include "qt/widgets.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

const QString kAdjusterSuffix = QStringLiteral("_adjuster");

QColor colour(ui::Rgb c) { return QColor(c.r, c.g, c.b); }
QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

Qt::Alignment alignment(ui::Align align) {
    return (align == ui::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

const ui::Item& layoutItem(ControlName name) {
    return *std::find_if(std::cbegin(ui::kLayout), std::cend(ui::kLayout), [name](const ui::Item& item) { return item.name == name; });
}

}  // namespace

MainWindowWidget::MainWindowWidget(const Form& form, WindowInput input, const FirstFrame* firstFrame)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form), input_(std::move(input)), firstFrame_(firstFrame) {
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
}

// The window is mapped first and its controls made after: the desktop shows the window while the fonts
// load and the pictures decode, and the first paint, which has to wait for those anyway, draws it whole.
// With a picture of the window kept from the last start, the controls wait for the window's first
// expose: if the picture was drawn from what the window shows now, it is the first frame, and the
// controls are made right after it.
void MainWindowWidget::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || built_ || awaitingExpose_) return;
    if (firstFrame_ && !isMinimized() && windowHandle()) {
        windowHandle()->installEventFilter(this);
        awaitingExpose_ = true;
        // Whether it shows what the window shows is known at the expose: the settings reach the window
        // after it is shown.
        standIn_ = firstFrame_->load();
        if (standIn_.picture.size() != size() * devicePixelRatio() ||
            standIn_.picture.devicePixelRatio() != devicePixelRatio())
            standIn_ = {};
        // Without the clock's glyphs, the fonts (fontconfig's configuration, the toolkit's list of them,
        // the clock's font and its glyphs) are made ready while the display server maps the window: the
        // first frame needs them whichever way it is drawn.
        if (standIn_.clock.isEmpty()) {
            const QRect clock = toQRect(layoutItem(clockLabel).rect);
            QImage scratch(clock.size() * devicePixelRatio(), QImage::Format_RGB32);
            scratch.setDevicePixelRatio(devicePixelRatio());
            QPainter painter(&scratch);
            painter.translate(-clock.topLeft());
            drawClockText(painter, clockDisplay({2034, 5, 6, 17, 8, 9}));  // every digit: the form sets the time later
        }
        return;
    }
    buildControls();
}

void MainWindowWidget::buildControls() {
    if (built_) return;
    built_ = true;
    standIn_.clock = {};  // drawn: its memory goes to the controls
    build(form_);
    nameControls();
    // A control made inside a window already shown stays hidden until shown.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->show();
    widget(ui::kFirstFocus)->setFocus();
    widget(noticeLabel)->installEventFilter(this);
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && awaitingExpose_ && watched == windowHandle()) {
        windowHandle()->removeEventFilter(this);
        awaitingExpose_ = false;
        // Made before the expose is painted, so the first frame has them, unless the picture shows what
        // the window shows now.
        if (!standIn_.isFor(frameKey())) buildControls();
        return false;
    }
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
                auto* label = new QLabel(this);  // no background of its own: what lies beneath shows through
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
                // run that waits for a program to end, which has no place of its own in the window.
                if (item.name == executeButton) {
                    button->setContextMenuPolicy(Qt::CustomContextMenu);
                    connect(button, &QWidget::customContextMenuRequested, this, [this, button](QPoint at) {
                        auto* menu = new QMenu(this);
                        menu->setAttribute(Qt::WA_DeleteOnClose);
                        menu->addAction(translated(QT_TRANSLATE_NOOP("vintaro", "程序结束时执行…")), this, [this] {
                            if (processRunAsked) processRunAsked();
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
        if (prop == Prop::windowState && c.windowState == WindowState::minimized) showMinimized();
        if (prop == Prop::windowState && c.windowState == WindowState::normal) showCentred();
        return;
    }
    QWidget* w = widgets_.value(QString::fromStdString(c.name));
    if (!w) return;
    switch (prop) {
        case Prop::text: {
            const QString text = shownText(c);
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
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
    action_ = action;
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

// The window is placed before it is shown, so it is mapped once, where it belongs.
void MainWindowWidget::showCentred() {
    if (const QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    showNormal();
    raise();
    activateWindow();
}

// Below the controls: the fills, pictures and captions in layout order, and the focus frame of a
// checkbox around its caption. Most repaints are a label's few pixels (the clock's, once a second):
// only what overlaps them is drawn.
void MainWindowWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!built_ && !standIn_.picture.isNull()) {
        // The kept picture and the clock: the window as its controls will draw it. They are made as soon
        // as this frame is out.
        const bool fromGlyphs = drawFirstFrame(p, standIn_.picture, standIn_.clock);
        QMetaObject::invokeMethod(this, &MainWindowWidget::buildControls, Qt::QueuedConnection);
        emit firstFrameKept(fromGlyphs);
        return;
    }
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
        // Kept for the next start once this frame, with the controls' part of it, is out.
        if (firstFrame_) QMetaObject::invokeMethod(this, &MainWindowWidget::keepFirstFrame, Qt::QueuedConnection);
    }
}

// The window's own paint and each control's but the clock's, in the order they are stacked. A control
// under the pointer is drawn as it is away from it: the next start's pointer is elsewhere.
QImage MainWindowWidget::frameWithoutClock() {
    const qreal ratio = devicePixelRatio();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    render(&image, QPoint(), QRegion(), DrawWindowBackground);
    const QWidget* clock = widget(clockLabel);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == clock || !control->isVisible()) continue;
        const bool lit = control->underMouse();
        control->setAttribute(Qt::WA_UnderMouse, false);
        control->render(&image, control->pos(), QRegion(), DrawChildren);
        control->setAttribute(Qt::WA_UnderMouse, lit);
    }
    return image;
}

// Kept when it differs from what the start found kept (read when the window was shown): the key, the
// picture or the fonts' sources. Glyphs that could not be learnt are not tried again until one of them
// changes.
void MainWindowWidget::keepFirstFrame() {
    const QByteArray key = frameKey();
    const QImage picture = frameWithoutClock();
    const QStringList fontSources = windowFontSources();
    const FirstFrame::Kept was = standIn_.picture.isNull() ? firstFrame_->load() : std::exchange(standIn_, {});
    // The picture shows the window's title in the clock's font: a change in how that font is drawn that
    // no file shows (its hinting set on the display, say) changes the picture too.
    if (was.isFor(key) && was.picture == picture && was.drawnWith(fontSources)) return;
    firstFrame_->save(key, picture, fontSources, learnClockGlyphs(picture));
}

namespace {

// Every shape the clock's text takes (month, day, hour, minute and second of one digit or two), each ten
// times over, so that every digit stands at every place a digit does.
QStringList clockSamples() {
    QStringList samples;
    for (int shape = 0; shape < 32; ++shape) {
        const auto field = [shape](int bit) { return shape & (1 << bit) ? 10 : 1; };
        const QString text = clockDisplay({2000, field(0), field(1), field(2), field(3), field(4)});
        for (int turn = 0; turn < 10; ++turn) {
            QString sample = text;
            int place = 0;
            for (QChar& c : sample)
                if (c >= u'0' && c <= u'9') c = QChar(u'0' + (turn + place++) % 10);
            samples << sample;
        }
    }
    return samples;
}

}  // namespace

ClockGlyphs MainWindowWidget::learnClockGlyphs(const QImage& picture) const {
    const ui::Item& item = layoutItem(clockLabel);
    const QRect rect = toQRect(item.rect);
    if (picture.devicePixelRatio() != 1.0) return {};
    return ClockGlyphs::learn(fontOf(item.font), colour(item.colour), rect, picture.copy(rect), clockSamples(),
                              [this](QPainter& painter, const QString& text) { drawClockText(painter, text); });
}

bool MainWindowWidget::drawFirstFrame(QPainter& painter, const QImage& picture, const ClockGlyphs& clock) const {
    painter.drawImage(QPoint(0, 0), picture);
    const QString text = shownText(form_.control(clockLabel));
    if (!clock.isEmpty() && picture.devicePixelRatio() == 1.0 && clock.rect() == toQRect(layoutItem(clockLabel).rect)) {
        QImage area = picture.copy(clock.rect());
        if (clock.draw(area, text)) {
            painter.drawImage(clock.rect().topLeft(), area);
            return true;
        }
    }
    drawClockText(painter, text);
    return false;
}

void MainWindowWidget::drawClock(QPainter& painter) const { drawClockText(painter, shownText(form_.control(clockLabel))); }

void MainWindowWidget::drawClockText(QPainter& painter, const QString& text) const {
    const ui::Item& item = layoutItem(clockLabel);
    painter.setFont(fontOf(item.font));
    painter.setPen(colour(item.colour));
    painter.drawText(toQRect(item.rect), Qt::AlignCenter | Qt::TextForceLeftToRight, text);
}

// Everything the window's picture is drawn from but the clock's text and the fonts (kept beside it): this
// build of the program and the toolkit, the screen's scale, the captions (in the interface's language) and every
// control's state.
QByteArray MainWindowWidget::frameKey() const {
    QByteArray key;
    const auto add = [&key](const QString& text) { key += text.toUtf8() + '\n'; };
    const QFileInfo binary(QCoreApplication::applicationFilePath());
    add(QStringLiteral("%1 %2 %3 %4").arg(qs(kVersion), QLatin1String(qVersion())).arg(binary.size()).arg(binary.lastModified().toMSecsSinceEpoch()));
    add(QStringLiteral("%1x%2@%3").arg(width()).arg(height()).arg(devicePixelRatio()));
    for (const ui::Item& item : ui::kLayout)
        if (item.look == ui::Look::Caption) add(captionFor(item.caption, action_));
    add(schedule_);
    add(QString::number(static_cast<int>(action_)));
    for (Action a : kActions) add(unavailable_.value(static_cast<int>(a)));
    for (const Control& c : form_.controls())
        if (c.name != clockLabel)
            add(QStringLiteral("%1 %2 %3%4%5").arg(QString::fromStdString(c.name), shownText(c)).arg(c.checked).arg(c.disabled).arg(c.invalid));
    return key;
}

QString MainWindowWidget::shownText(const Control& c) const {
    return input_.shown ? input_.shown(c) : QString::fromStdString(c.text.value_or(""));
}

// The form follows a minimise or restore that came from the desktop, so the clock wakes for a window
// restored from its taskbar entry and rests when it is minimised there.
void MainWindowWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !input_.windowStateChanged || !isVisible()) return;
    const WindowState now = isMinimized() ? WindowState::minimized : WindowState::normal;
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
