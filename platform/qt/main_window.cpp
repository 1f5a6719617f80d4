#include "platform/qt/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "app/app.h"
#include "platform/qt/qtext.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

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

// A button drawn from two pictures: its normal face, and the second face while hovered or pressed. A
// disabled button shows its normal face in washed-out grey and ignores the mouse.
class ImageButton : public QAbstractButton {
public:
    ImageButton(const QString& normal, const QString& hover, QWidget* parent)
        : QAbstractButton(parent), normal_(normal), hover_(hover) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!isEnabled()) {
            if (greyed_.isNull()) greyed_ = greyedFace(normal_);
            p.drawPixmap(rect(), greyed_);
            return;
        }
        // While the mouse button is held, Qt keeps reporting the pressed button as under the mouse even
        // after the pointer has left it; only the down state counts then.
        const bool held = QApplication::mouseButtons() & Qt::LeftButton;
        p.drawPixmap(rect(), isDown() || (underMouse() && !held) ? hover_ : normal_);
    }

private:
    static QPixmap greyedFace(const QPixmap& face) {
        QImage grey = face.toImage().convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        QPainter p(&grey);
        p.fillRect(grey.rect(), QColor(232, 238, 232, 110));  // half-way towards the panel colour
        return QPixmap::fromImage(grey);
    }
    QPixmap normal_, hover_, greyed_;
};

// A centred one-line time field. Typing is free; the arrow keys, the mouse wheel and the adjuster beside
// it step the value within the field's range (no wrapping) and show it with two digits.
class TimeField : public QLineEdit {
public:
    TimeField(int min, int max, QWidget* parent) : QLineEdit(parent), min_(min), max_(max) {
        setAlignment(Qt::AlignCenter);
        setFrame(false);
    }
    std::function<void()> edited;
    QWidget* adjuster = nullptr;  // follows the field's enabled state

    void step(int by) {
        if (isReadOnly() || !isEnabled()) return;
        const int value = std::clamp(text().toInt() + by, min_, max_);
        setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        if (edited) edited();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Up) return step(+1);
        if (e->key() == Qt::Key_Down) return step(-1);
        QLineEdit::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        if (isEnabled() && e->angleDelta().y() != 0) step(e->angleDelta().y() > 0 ? +1 : -1);
        e->accept();
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && adjuster) adjuster->setEnabled(isEnabled());
        QLineEdit::changeEvent(e);
    }

private:
    int min_, max_;
};

// The up/down adjuster beside a time field: the upper half steps the field up, the lower half down,
// repeating while the button is held. It never takes the keyboard focus.
class FieldAdjuster : public QWidget {
public:
    static constexpr int kGap = 2;  // from the field's right edge
    static constexpr int kWidth = 11;

    explicit FieldAdjuster(TimeField* field) : QWidget(field->parentWidget()), field_(field) {
        const QRect f = field->geometry();
        setGeometry(f.right() + 1 + kGap, f.top(), kWidth, f.height());
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        field->adjuster = this;
        setEnabled(field->isEnabled());
        repeat_.setInterval(80);
        connect(&repeat_, &QTimer::timeout, this, [this] {
            repeat_.setInterval(60);
            if (pressed_ != 0 && pressed_ == half(mapFromGlobal(QCursor::pos()))) field_->step(pressed_);
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int mid = height() / 2;
        const QRect halves[2] = {QRect(0, 0, width(), mid), QRect(0, mid, width(), height() - mid)};
        for (int i = 0; i < 2; ++i) {
            const int dir = i == 0 ? +1 : -1;
            QColor face(192, 192, 192);
            if (!isEnabled())
                face = QColor(212, 214, 212);
            else if (pressed_ == dir)
                face = QColor(160, 160, 160);
            else if (hovered_ == dir)
                face = QColor(212, 212, 212);
            p.fillRect(halves[i], face);
        }
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawLine(0, mid, width() - 1, mid);
        // Arrows 7 px wide and 4 px high, centred in each half, drawn row by row so they stay crisp.
        p.setPen(isEnabled() ? QColor(84, 112, 84) : QColor(150, 150, 150));
        const int cx = (width() - 1) / 2;
        const int upApex = (mid - 4) / 2, downApex = mid + (height() - mid - 4) / 2 + 3;
        for (int i = 0; i < 4; ++i) {
            p.drawLine(cx - i, upApex + i, cx + i, upApex + i);
            p.drawLine(cx - i, downApex - i, cx + i, downApex - i);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
        pressed_ = half(e->position().toPoint());
        field_->step(pressed_);
        repeat_.start(400);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
        pressed_ = 0;
        repeat_.stop();
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override { setHovered(half(e->position().toPoint())); }
    void leaveEvent(QEvent*) override { setHovered(0); }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && !isEnabled()) {
            pressed_ = hovered_ = 0;
            repeat_.stop();
        }
        QWidget::changeEvent(e);
    }

private:
    int half(QPoint at) const {
        if (!rect().contains(at)) return 0;
        return at.y() < height() / 2 ? +1 : -1;
    }
    void setHovered(int h) {
        if (std::exchange(hovered_, h) != h) update();
    }
    TimeField* field_;
    QTimer repeat_;
    int pressed_ = 0;  // +1 upper half held, -1 lower half held
    int hovered_ = 0;
};

}  // namespace

MainWindowWidget::MainWindowWidget(App& app) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), app_(app) {
    setWindowTitle(qs(ui::kWindowTitle));
    setWindowIcon(QIcon(qs(ui::kAppIcon)));
    setFixedSize(ui::kWindowWidth, ui::kWindowHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(ui::kPanel));
    setPalette(pal);
    setAutoFillBackground(true);
    build();
}

void MainWindowWidget::build() {
    for (const ui::Item& item : ui::kLayout) {
        const QString name = qs(item.name);
        QWidget* w = nullptr;
        switch (item.look) {
            case ui::Look::Picture: {
                auto* label = new QLabel(this);
                label->setPixmap(QPixmap(qs(item.image)));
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
                auto* label = new QLabel(this);
                label->setFont(toQFont(item.font));
                label->setStyleSheet(
                    QStringLiteral("color: %1; background: transparent;").arg(colour(item.colour).name()));
                label->setAlignment(item.look == ui::Look::Title ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                if (item.look == ui::Look::Title) label->setText(qs(ui::kWindowTitle));
                w = label;
                break;
            }
            case ui::Look::Checkbox: {
                auto* box = new QCheckBox(this);
                connect(box, &QCheckBox::clicked, this, [this, n = item.name] { app_.dispatch(n, Event::Click); });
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
                field->setStyleSheet(
                    QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid #808080; }"
                                   " QLineEdit:disabled { color: #8c8c8c; }")
                        .arg(colour(item.colour).name(), colour(ui::kFieldBackground).name()));
                auto store = [this, field, n = item.name] { app_.form.setText(n, field->text().toStdString()); };
                connect(field, &QLineEdit::textEdited, this, store);
                field->edited = store;
                if (item.look == ui::Look::HiddenField) field->hide();
                w = field;
                break;
            }
            case ui::Look::ImageButton: {
                auto* button = new ImageButton(qs(item.image), qs(item.hoverImage), this);
                connect(button, &QAbstractButton::clicked, this,
                        [this, n = item.name] { app_.dispatch(n, Event::Click); });
                w = button;
                break;
            }
        }
        w->setObjectName(name);
        w->setGeometry(toQRect(item.rect));
        widgets_.insert(name, w);
        // The adjuster sits beside its field, so it is placed once the field has its geometry.
        if (item.look == ui::Look::TimeField)
            (new FieldAdjuster(static_cast<TimeField*>(w)))->setObjectName(name + QStringLiteral("_adjuster"));
    }
    // Every control starts as the form has it.
    for (const Control& c : app_.form.controls())
        for (Prop p : {Prop::text, Prop::checked, Prop::disabled}) apply(c, p);
}

void MainWindowWidget::apply(const Control& c, Prop prop) {
    if (c.kind == Kind::Window) {
        // Minimising iconifies the window and leaves its taskbar entry in place (the window never asks
        // to skip the taskbar), so it stays reachable when the desktop has no notification area.
        if (prop == Prop::windowState && c.windowState == kWindowMinimized) showMinimized();
        if (prop == Prop::windowState && c.windowState == kWindowNormal) showCentred();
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
            if (auto* box = qobject_cast<QCheckBox*>(w)) box->setChecked(c.checked == 1);
            break;
        case Prop::disabled:
            w->setEnabled(c.disabled == 0);
            break;
        default:
            break;
    }
}

void MainWindowWidget::showCentred() {
    showNormal();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    raise();
    activateWindow();
}

// The window has no system frame; a close request from the desktop acts like the close button.
void MainWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    app_.dispatch(图形按钮1, Event::Click);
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
