#include "qt/main_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "core/version.h"
#include "qt/widgets.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

const QString kAdjusterSuffix = QStringLiteral("_adjuster");

QColor colour(ui::Rgb c) { return QColor(c.r, c.g, c.b); }
QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

// 微软雅黑 and SimSun are Windows fonts; elsewhere the installed CJK font stands in.
QFont toQFont(const ui::Font& f) {
    QFont font(qs(f.family));
    font.setFamilies({qs(f.family), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("sans-serif")});
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

}  // namespace

MainWindowWidget::MainWindowWidget(const Form& form, WindowInput input)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form), input_(std::move(input)) {
    setWindowTitle(qs(kWindowTitle));
    setWindowIcon(appIcon());
    setFixedSize(ui::kWindowWidth, ui::kWindowHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(ui::kPanel));
    setPalette(pal);
    setAutoFillBackground(true);
}

// The window is mapped first and its controls made after: the desktop shows the window while the fonts
// load and the pictures decode, and the first paint, which has to wait for those anyway, draws it whole.
void MainWindowWidget::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || built_) return;
    built_ = true;
    build(form_);
    // A control made inside a window already shown stays hidden until shown (the working fields hid themselves).
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
}

void MainWindowWidget::build(const Form& form) {
    for (const ui::Item& item : ui::kLayout) {
        const QString name = qs(item.name);
        QWidget* w = nullptr;
        switch (item.look) {
            case ui::Look::Picture: {
                auto* label = new QLabel(this);
                label->setPixmap(picture(qs(item.image)));
                w = label;
                break;
            }
            case ui::Look::Fill: {
                auto* label = new QLabel(this);
                label->setAutoFillBackground(true);
                QPalette pal = label->palette();
                pal.setColor(QPalette::Window, colour(item.colour));
                label->setPalette(pal);
                w = label;
                break;
            }
            case ui::Look::Title:
            case ui::Look::TransparentLabel: {
                auto* label = new QLabel(this);  // no background of its own: what lies beneath shows through
                label->setFont(toQFont(item.font));
                QPalette pal = label->palette();
                pal.setColor(QPalette::WindowText, colour(item.colour));
                label->setPalette(pal);
                label->setAlignment(item.look == ui::Look::Title ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                if (item.look == ui::Look::Title) label->setText(qs(kWindowTitle));
                w = label;
                break;
            }
            case ui::Look::Checkbox: {
                auto* box = new QCheckBox(this);
                connect(box, &QCheckBox::clicked, this, [this, n = item.name] { input_.clicked(n); });
                w = box;
                break;
            }
            case ui::Look::TimeField:
            case ui::Look::HiddenField: {
                int min = 0, max = 99;
                for (const auto& r : ui::kFieldRanges)
                    if (r.name == item.name) min = r.min, max = r.max;
                auto* field = new TimeField(min, max, this);
                field->setFont(toQFont(item.font.family.empty() ? ui::kYaHei12 : item.font));
                if (item.look == ui::Look::TimeField)  // the hidden working fields are never drawn
                    field->setStyleSheet(
                    QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid #808080; }"
                                   " QLineEdit:disabled { color: #8c8c8c; }"
                                   " QLineEdit[invalid=\"true\"] { border: 2px solid #d00000; }")
                        .arg(colour(item.colour).name(), colour(ui::kFieldBackground).name()));
                auto store = [this, field, n = item.name] { input_.typed(n, field->text().toStdString()); };
                connect(field, &QLineEdit::textEdited, this, store);
                field->stepped = store;
                if (item.look == ui::Look::HiddenField) field->hide();
                w = field;
                break;
            }
            case ui::Look::ImageButton: {
                auto* button = new ImageButton(picture(qs(item.image)), qs(item.hoverImage), this);
                connect(button, &QAbstractButton::clicked, this,
                        [this, n = item.name] { input_.clicked(n); });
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
    // Every control starts as the form has it.
    for (const Control& c : form.controls())
        for (Prop p : {Prop::text, Prop::checked, Prop::disabled}) apply(c, p);
}

void MainWindowWidget::apply(const Control& c, Prop prop) {
    if (c.kind == Kind::Window) {
        // Minimising iconifies the window and leaves its taskbar entry in place (the window never asks
        // to skip the taskbar), so it stays reachable when the desktop has no notification area.
        if (prop == Prop::windowState && c.windowState == WindowState::minimized) showMinimized();
        if (prop == Prop::windowState && c.windowState == WindowState::normal) showCentred();
        return;
    }
    QWidget* w = widgets_.value(QString::fromStdString(c.name));
    if (!w) return;
    const QString text = QString::fromStdString(c.text.value_or(""));
    switch (prop) {
        case Prop::text:
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != text) edit->setText(text);
            break;
        case Prop::checked:
            if (auto* box = qobject_cast<QCheckBox*>(w)) box->setChecked(c.checked);
            break;
        case Prop::disabled:
            w->setEnabled(!c.disabled);
            break;
        case Prop::invalid:
            // A red frame on a field that execute could not read; the style sheet picks it up on re-polish.
            w->setProperty("invalid", c.invalid);
            w->style()->unpolish(w);
            w->style()->polish(w);
            break;
        default:
            break;
    }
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

void MainWindowWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

// The window has no system frame; a close request from the desktop acts like the close button.
void MainWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    input_.clicked(图形按钮1);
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
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vintaro
