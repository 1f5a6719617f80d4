#include "qt/widgets.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QWheelEvent>
#include <algorithm>

#include "qt/qtext.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

QPixmap greyedFace(const QPixmap& face) {
    QImage grey = face.toImage().convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    QPainter p(&grey);
    p.fillRect(grey.rect(), QColor(232, 238, 232, 110));  // half-way towards the panel colour
    return QPixmap::fromImage(grey);
}

// A reader for an embedded image of a known format. Left to detect the format, a reader asks each image
// plugin in turn whether it can read the data, and so loads every plugin ahead of the one it needs (svg
// with the Qt SVG library, gif, ico): this one loads only the plugin of `format`, or none for BMP and PNG.
void readEmbedded(QImageReader& reader, const QString& path, const char* format) {
    reader.setFileName(path);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

}  // namespace

QPixmap picture(const QString& path) {
    const char* format = path.endsWith(QLatin1String(".bmp"))   ? "bmp"
                         : path.endsWith(QLatin1String(".png")) ? "png"
                                                                : "jpeg";
    QImageReader reader;
    readEmbedded(reader, path, format);
    return QPixmap::fromImageReader(&reader);
}

const QIcon& appIcon() {
    static const QIcon icon = [] {
        // The icon file holds six sizes; the window, its taskbar entry, the tray and the notifications use
        // these three (Qt scales from the nearest), so the others are never decoded or sent to the display.
        QIcon icon;
        QImageReader reader;
        readEmbedded(reader, qs(ui::kAppIcon), "ico");
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QSize size = reader.size();
            if (size.width() == 16 || size.width() == 32 || size.width() == 48) icon.addPixmap(QPixmap::fromImageReader(&reader));
        }
        return icon;
    }();
    return icon;
}

ImageButton::ImageButton(const QPixmap& normal, QString hover, QWidget* parent)
    : QAbstractButton(parent), normal_(normal), hoverPath_(std::move(hover)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!isEnabled()) {
        if (greyed_.isNull()) greyed_ = greyedFace(normal_);
        p.drawPixmap(rect(), greyed_);
        return;
    }
    // While the mouse button is held, Qt keeps reporting the pressed button as under the mouse even
    // after the pointer has left it; only the down state counts then.
    const bool held = QApplication::mouseButtons() & Qt::LeftButton;
    const bool lit = isDown() || (underMouse() && !held);
    if (lit && hover_.isNull()) hover_ = picture(hoverPath_);
    p.drawPixmap(rect(), lit ? hover_ : normal_);
}

TimeField::TimeField(int min, int max, QWidget* parent) : QLineEdit(parent), min_(min), max_(max) {
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // Characters that can never be part of a number are refused as they are typed or pasted.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.+\\- \\t]*")), this));
}

void TimeField::step(int by) {
    if (isReadOnly() || !isEnabled()) return;
    const int value = std::clamp(text().toInt() + by, min_, max_);
    setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    if (stepped) stepped();
}

void TimeField::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up) return step(+1);
    if (e->key() == Qt::Key_Down) return step(-1);
    QLineEdit::keyPressEvent(e);
}

void TimeField::wheelEvent(QWheelEvent* e) {
    if (isEnabled() && e->angleDelta().y() != 0) step(e->angleDelta().y() > 0 ? +1 : -1);
    e->accept();
}

void TimeField::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && adjuster) adjuster->setEnabled(isEnabled());
    QLineEdit::changeEvent(e);
}

FieldAdjuster::FieldAdjuster(TimeField* field) : QWidget(field->parentWidget()), field_(field) {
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

void FieldAdjuster::paintEvent(QPaintEvent*) {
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

void FieldAdjuster::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    pressed_ = half(e->position().toPoint());
    field_->step(pressed_);
    repeat_.start(400);
    update();
}

void FieldAdjuster::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    pressed_ = 0;
    repeat_.stop();
    update();
}

void FieldAdjuster::mouseMoveEvent(QMouseEvent* e) { setHovered(half(e->position().toPoint())); }

void FieldAdjuster::leaveEvent(QEvent*) { setHovered(0); }

void FieldAdjuster::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = hovered_ = 0;
        repeat_.stop();
    }
    QWidget::changeEvent(e);
}

int FieldAdjuster::half(QPoint at) const {
    if (!rect().contains(at)) return 0;
    return at.y() < height() / 2 ? +1 : -1;
}

void FieldAdjuster::setHovered(int h) {
    if (std::exchange(hovered_, h) != h) update();
}

}  // namespace vintaro
