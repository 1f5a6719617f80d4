// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/window/widgets.h"

#include <fontconfig/fontconfig.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>

#include "qt/common/qtext.h"
#include "ui/layout.h"

namespace vintaro {
namespace {

QPixmap greyedFace(const QPixmap& face) {
    QImage grey = face.toImage().convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    QPainter p(&grey);
    p.fillRect(grey.rect(), QColor(ui::kPanel.r, ui::kPanel.g, ui::kPanel.b, 110));  // half-way towards the panel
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

const char* formatOf(const QString& path) {
    return path.endsWith(QLatin1String(".bmp")) ? "bmp" : path.endsWith(QLatin1String(".png")) ? "png" : "jpeg";
}

// name.jpg -> name@2x.jpg or name@2x.png, whichever is embedded.
QString doubleSized(const QString& path) {
    const QString stem = path.left(path.lastIndexOf(QLatin1Char('.'))) + QLatin1String("@2x");
    for (const char* extension : {".jpg", ".png"})
        if (QFile::exists(stem + QLatin1String(extension))) return stem + QLatin1String(extension);
    return {};
}

// Whether a font of this family is installed, under any of its names: in a Chinese locale Qt lists
// WenQuanYi Micro Hei as 文泉驿微米黑, and fontconfig knows both. Asked directly, as QFontDatabase::hasFamily
// would have fontconfig run its substitution rules for each name (a millisecond each, before the first paint).
bool installed(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

// The families a layout font is asked for by: the first installed one of its own and the CJK fonts that
// stand in for it, alone; worked out once for each family. Asked for a family that is not installed, or
// for more than one, Qt has fontconfig sort every installed font by its likeness to the first (for each
// style and script, a few milliseconds each, all before the first paint), and settles on the same
// stand-in. With none of them installed, the list is left to Qt and fontconfig.
QStringList installedFamilies(std::string_view family) {
    static QHash<QString, QStringList> known;
    const QString own = qs(family);
    auto found = known.constFind(own);
    if (found == known.cend()) {
        const QStringList candidates{own, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
        const auto first = std::find_if(candidates.cbegin(), candidates.cend(), installed);
        found = known.insert(own, first != candidates.cend() ? QStringList{*first}
                                                             : candidates + QStringList{QStringLiteral("sans-serif")});
    }
    return *found;
}

// Characters that can be part of a number: the digits, the point, the signs, space and tab. A plain check:
// a regular expression would be compiled (and JIT-compiled) for each field before the window's first paint.
class NumberCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const auto numeric = [](QChar c) { return (c >= u'0' && c <= u'9') || QStringView(u".+- \t").contains(c); };
        return std::all_of(input.cbegin(), input.cend(), numeric) ? Acceptable : Invalid;
    }
};

}  // namespace

QFont fontOf(const ui::Font& f) {
    QFont font(installedFamilies(f.family));
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

QPixmap picture(const QString& path) {
    const auto read = [](const QString& file) {
        QImageReader reader;
        readEmbedded(reader, file, formatOf(file));
        return QPixmap::fromImageReader(&reader);
    };
    if (qApp->devicePixelRatio() > 1.0) {
        if (const QString large = doubleSized(path); !large.isEmpty()) {
            QPixmap pixmap = read(large);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return read(path);
}

ImageButton::ImageButton(const QPixmap& normal, QString hover, QWidget* parent)
    : QAbstractButton(parent), normal_(normal), hoverPath_(std::move(hover)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageButton::setCaption(const QString& caption, int left, QColor colour) {
    setText(caption);  // also its accessible name
    captionLeft_ = left;
    captionColour_ = colour;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QColor ink = captionColour_;
    if (!isEnabled()) {
        if (greyed_.isNull()) greyed_ = greyedFace(normal_);
        p.drawPixmap(rect(), greyed_);
        ink = QColor(150, 150, 150);
    } else {
        // While the mouse button is held, Qt keeps reporting the pressed button as under the mouse even
        // after the pointer has left it; only the down state counts then.
        const bool held = QApplication::mouseButtons() & Qt::LeftButton;
        const bool lit = isDown() || (underMouse() && !held);
        if (lit && hover_.isNull()) hover_ = picture(hoverPath_);
        p.drawPixmap(rect(), lit ? hover_ : normal_);
    }
    if (!text().isEmpty()) {
        p.setPen(ink);
        p.drawText(rect().adjusted(captionLeft_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasFocus()) {
        // Dotted: in the caption's ink on the light faces, in the glyphs' orange on the dark title strip.
        const bool onStrip = text().isEmpty();
        const int inset = onStrip ? 0 : 2;
        p.setPen(QPen(onStrip ? QColor(255, 176, 72) : captionColour_, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(inset, inset, -1 - inset, -1 - inset));
    }
}

void ImageButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

TimeField::TimeField(int min, int max, QWidget* parent) : QLineEdit(parent), min_(min), max_(max) {
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setTextMargins(1, 1, 1, 1);  // inside the frame the field draws itself
    // Characters that can never be part of a number are refused as they are typed or pasted.
    setValidator(new NumberCharacters(this));
}

void TimeField::step(int by) {
    if (isReadOnly() || !isEnabled()) return;
    const int value = std::clamp(text().toInt() + by, min_, max_);
    setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    if (stepped) stepped();
}

void TimeField::edit(const QString& text) {
    if (isReadOnly() || !isEnabled() || text == this->text()) return;
    setText(text);
    if (stepped) stepped();
}

void TimeField::setInvalid(bool invalid) {
    if (std::exchange(invalid_, invalid) != invalid) update();
}

void TimeField::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    QPainter p(this);
    if (invalid_) {
        p.setPen(QPen(QColor(208, 0, 0), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    } else {
        p.setPen(hasFocus() ? QColor(46, 125, 62) : QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (hasFocus()) p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TimeField::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (entered) entered();
        return;
    }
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

CaretBlink::CaretBlink(std::chrono::milliseconds rest, QObject* parent)
    : QObject(parent), flashTime_(QApplication::cursorFlashTime()) {
    rest_.setSingleShot(true);
    rest_.setInterval(rest);
    connect(&rest_, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
    QApplication::setCursorFlashTime(0);
    qApp->installEventFilter(this);
}

CaretBlink::~CaretBlink() { QApplication::setCursorFlashTime(flashTime_); }

bool CaretBlink::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            if (QApplication::cursorFlashTime() != flashTime_) QApplication::setCursorFlashTime(flashTime_);
            rest_.start();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, e);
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

ActionChoice::ActionChoice(QColor ink, QWidget* parent) : QComboBox(parent), ink_(ink) {
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

// Drawn as the caption it replaces, so the window looks as it did until the user looks for the choice:
// the text from the left edge, vertically centred, cut with an ellipsis where a translation is long.
void ActionChoice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ink = isEnabled() ? ink_ : palette().color(QPalette::Disabled, QPalette::WindowText);
    constexpr int kArrow = 7;
    const QString text = fontMetrics().elidedText(currentText(), Qt::ElideRight, width() - kArrow - 3);
    const int textWidth = fontMetrics().horizontalAdvance(text);
    p.setFont(font());
    p.setPen(ink);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    // A small arrow pointing down, just after the text.
    const int x = textWidth + 3, y = height() / 2 - 1;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + kArrow, y), QPoint(x + kArrow / 2 + 1, y + 4)}));
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRect(QRect(0, 1, x + kArrow + 2, height() - 3));
    }
}

}  // namespace vintaro

namespace vintaro {

void ActionChoice::showPopup() {
    QComboBox::showPopup();
    QAbstractItemView* list = view();
    if (!QAccessible::isActive() || !list->currentIndex().isValid()) return;
    QAccessibleEvent current(list, QAccessible::Focus);
    current.setChild(list->currentIndex().row());
    QAccessible::updateAccessibility(&current);
}

// The accessible name the label holds is the sentence as last announced. A QLabel with no accessible
// name of its own tells every new text as a name change; with one it stays quiet, and the notice's
// accessible interface reads the sentence afresh.
NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral(" "));
}

void NoticeLabel::announce() {
    const QString now = sentence ? sentence() : text();
    if (accessibleName() != now) {
        setAccessibleName(now);  // tells the change itself
        return;
    }
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// Before the focus is told, so a reader that keeps names hears the count of this second.
void NoticeLabel::focusInEvent(QFocusEvent* event) {
    announce();
    QLabel::focusInEvent(event);
    update();
}

void NoticeLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void NoticeLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vintaro
