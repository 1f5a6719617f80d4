#include "platform/qt/main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "app/app.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QColor colour(ui::Rgb c) { return QColor(c.r, c.g, c.b); }
QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

// 微软雅黑 and SimSun are Windows fonts; elsewhere the installed CJK font stands in.
QFont toQFont(const ui::Font& f) {
    QFont font(qs(f.family));
    font.setFamilies({qs(f.family), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("sans-serif")});
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

// A button drawn from two pictures: its normal face, and the second face while hovered or pressed.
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
        const bool lit = isEnabled() && (underMouse() || isDown());
        p.drawPixmap(rect(), lit ? hover_ : normal_);
        if (!isEnabled()) p.fillRect(rect(), QColor(232, 238, 232, 130));
    }

private:
    QPixmap normal_, hover_;
};

// A centred one-line time field. Typing is free; the arrow keys and the mouse wheel step the value
// within the field's range and show it with two digits.
class TimeField : public QLineEdit {
public:
    TimeField(int min, int max, QWidget* parent) : QLineEdit(parent), min_(min), max_(max) {
        setAlignment(Qt::AlignCenter);
        setFrame(false);
    }
    std::function<void()> edited;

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

private:
    void step(int by) {
        if (isReadOnly() || !isEnabled()) return;
        const int value = std::clamp(text().toInt() + by, min_, max_);
        setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        if (edited) edited();
    }
    int min_, max_;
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
                label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour(item.colour).name()));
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
                field->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid #808080;")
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
                connect(button, &QAbstractButton::clicked, this, [this, n = item.name] { app_.dispatch(n, Event::Click); });
                w = button;
                break;
            }
        }
        w->setObjectName(name);
        w->setGeometry(toQRect(item.rect));
        widgets_.insert(name, w);
    }
    // Every control starts as the form has it.
    for (const Control& c : app_.form.controls())
        for (Prop p : {Prop::text, Prop::checked, Prop::disabled}) apply(c, p);
}

void MainWindowWidget::apply(const Control& c, Prop prop) {
    if (c.kind == Kind::Window) {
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
        case Prop::disabled: w->setEnabled(c.disabled == 0); break;
        default: break;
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

// The title strip moves the window, as a system caption would.
void MainWindowWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().y() < 21 && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace vintaro
