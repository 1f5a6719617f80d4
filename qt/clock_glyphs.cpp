/*
 * Draws a centred line of text by blending stored glyph coverage into an image, with no text
 * layout at drawing time. learn() lays out sample texts, notes one advance per character and
 * renders each glyph at each sub-pixel offset it meets, then compares its own drawing with the
 * caller's reference and returns an empty object on any mismatch. draw() places the same glyphs by
 * integer arithmetic and returns false for a character or offset that was not learnt. toBytes()
 * and fromBytes() carry the tables across, sorted by character and fraction as the binary search
 * in glyph() needs them.
 */
#include "qt/clock_glyphs.h"

#include <QDataStream>
#include <QGlyphRun>
#include <QIODevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <set>
#include <tuple>

namespace vintaro {
namespace {

// x·a/255 for the four bytes of x at once, rounded as the toolkit's raster engine rounds it.
QRgb byteMul(QRgb x, uint a) {
    // Two channels, 16 bits apart, share each multiplication: a product is at most 255 * 255 =
    // 65025, and the rounding terms keep it under 65536, so nothing carries into the neighbour.
    // For a channel of 200 and a of 128: 25600 + 100 + 128 = 25828, and the shift by 8 leaves 100.
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

// Text in an opaque colour over an opaque pixel, `coverage` of it: what the raster engine does for each
// pixel of a glyph drawn with greyscale antialiasing.
QRgb blend(QRgb under, QRgb ink, uint coverage) {
    if (coverage == 255) return ink;
    // The ink is opaque, so the alpha of `part` equals the coverage and the pixel beneath gets the
    // rest. White over black at coverage 128 gives 128 in each colour channel, and alpha 128 + 127
    // = 255: the result stays opaque.
    const QRgb part = byteMul(ink, coverage);
    return part + byteMul(under, 255 - qAlpha(part));
}

// Division in C++ truncates towards zero, which is wrong for positions left of the origin: -1 /
// 128 is 0, but the pixel is -1, with 127 as the fraction that remains.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A glyph of the text as the layout places it: x and y in 128ths of a pixel, in window coordinates.
struct Placed {
    QRawFont font;
    quint32 index;
    qint64 x, y;
};

// The text laid out as QPainter::drawText lays out one line centred in `rect`, and where the line ends;
// no glyphs where they are not one to a character, or stand off the grid of 128ths.
struct Line {
    std::vector<Placed> glyphs;
    qint64 end = 0;
};

Line layOut(const QString& text, const QFont& font, QRect rect) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(rect.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QPointF origin(rect.x() + (rect.width() - line.horizontalAdvance()) / 2,
                         rect.y() + (rect.height() - line.height()) / 2);
    const qreal end = (origin.x() + line.horizontalAdvance()) * 128;
    // Passes only whole 128ths: 10.5 pixels are 1344, while 10.3 would be 1318.4. A position
    // between them has no integer fraction to be stored under.
    if (end != std::floor(end)) return {};
    std::vector<Placed> placed;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QPointF at = (positions[i] + origin) * 128;
            if (at.x() != std::floor(at.x()) || at.y() != std::floor(at.y())) return {};
            placed.push_back({run.rawFont(), indexes[i], qint64(at.x()), qint64(at.y())});
        }
    }
    // The layout may return several glyph runs, so sorting by x restores left-to-right order;
    // learn() then pairs glyph i with character i.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    // A ligature, for one, gives fewer glyphs than characters and would break that pairing.
    if (qsizetype(placed.size()) != text.size()) return {};
    return {std::move(placed), qint64(end)};
}

}  // namespace

ClockGlyphs ClockGlyphs::learn(const QFont& font, QColor ink, QRect rect, const QImage& background,
                               const QStringList& samples, const Reference& reference) {
    ClockGlyphs learnt;
    learnt.rect_ = rect;
    learnt.ink_ = ink.rgba();
    // blend() needs an opaque ink, and the background must match the rectangle pixel for pixel,
    // unscaled.
    if (qAlpha(learnt.ink_) != 255 || background.size() != rect.size() || background.devicePixelRatio() != 1.0 ||
        samples.isEmpty())
        return {};
    const QImage under = background.convertToFormat(QImage::Format_RGB32);

    // Each character's advance, and where each glyph stands in each sample.
    std::vector<std::vector<Placed>> laidOut;
    for (const QString& sample : samples) {
        Line line = layOut(sample, font, rect);
        if (line.glyphs.empty()) return {};
        for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
            // The advance is the distance to the next glyph, or to the end of the line for the
            // last one, so any kerning in the sample is included.
            const qint64 advance = (i + 1 < line.glyphs.size() ? line.glyphs[i + 1].x : line.end) - line.glyphs[i].x;
            const char16_t character = sample[qsizetype(i)].unicode();
            if (advance % 2 != 0) return {};
            // draw() knows one advance per character, so a character whose advance differs between
            // two places makes the font unusable here.
            const auto known = learnt.advances_.constFind(character);
            if (known == learnt.advances_.cend())
                learnt.advances_.insert(character, int(advance / 2));
            else if (*known != advance / 2)
                return {};
        }
        laidOut.push_back(std::move(line.glyphs));
    }

    // The picture of each glyph at each fraction of a pixel the samples place it at, drawn alone in white
    // on black: its coverage.
    std::set<std::pair<char16_t, int>> made;
    for (qsizetype s = 0; s < samples.size(); ++s) {
        for (qsizetype i = 0; i < samples[s].size(); ++i) {
            const Placed& g = laidOut[std::size_t(s)][std::size_t(i)];
            const char16_t character = samples[s][i].unicode();
            // The rectangle starts on a whole pixel, so this fraction is the same in window
            // coordinates as in draw(), which counts from the rectangle's left.
            const int fraction = int(g.x - floorDiv(g.x, 128) * 128);
            if (!made.insert({character, fraction}).second) continue;
            // Room at both sides, so that ink reaching left of the glyph's origin is caught too;
            // `left` is then stored as a negative offset.
            constexpr int margin = 64;
            QImage alone(rect.width() + 2 * margin, rect.height(), QImage::Format_RGB32);
            alone.fill(Qt::black);
            QPainter painter(&alone);
            painter.setPen(Qt::white);
            QGlyphRun run;
            run.setRawFont(g.font);
            run.setGlyphIndexes({g.index});
            run.setPositions({QPointF(0, 0)});
            painter.drawGlyphRun(QPointF(margin + fraction / 128.0, (g.y - 128.0 * rect.y()) / 128), run);
            painter.end();
            // The bounds start crossed and stay so for a glyph without ink, such as a space. It is
            // stored with width and height 0 and no coverage, and draw() still finds it.
            int left = alone.width(), top = alone.height(), right = -1, bottom = -1;
            for (int y = 0; y < alone.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
                for (int x = 0; x < alone.width(); ++x)
                    if (qRed(line[x]))
                        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
            }
            learnt.glyphs_.push_back({character, fraction, left - margin, top, std::max(0, right - left + 1),
                                      std::max(0, bottom - top + 1), learnt.coverage_.size()});
            for (int y = top; y <= bottom; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
                for (int x = left; x <= right; ++x) learnt.coverage_ += char(qRed(line[x]));
            }
        }
    }
    // Must come before the check below, since draw() looks glyphs up by binary search.
    std::sort(learnt.glyphs_.begin(), learnt.glyphs_.end(), [](const Glyph& a, const Glyph& b) {
        return std::tie(a.character, a.fraction) < std::tie(b.character, b.fraction);
    });

    // Kept only if it draws every sample as the toolkit does, to the pixel.
    for (const QString& sample : samples) {
        QImage ours = under.copy();
        QImage theirs = under.copy();
        QPainter painter(&theirs);
        // The reference draws in window coordinates; this brings the rectangle's top left to pixel
        // 0, 0 of the image.
        painter.translate(-rect.topLeft());
        reference(painter, sample);
        painter.end();
        if (!learnt.draw(ours, sample) || ours != theirs) return {};
    }
    return learnt;
}

const ClockGlyphs::Glyph* ClockGlyphs::glyph(char16_t character, int fraction) const {
    // The search gives the first entry not below the key, which may be another character or
    // fraction, hence the comparison afterwards.
    const auto found = std::lower_bound(glyphs_.cbegin(), glyphs_.cend(), std::pair(character, fraction),
                                        [](const Glyph& g, const std::pair<char16_t, int>& key) {
                                            return std::tie(g.character, g.fraction) < std::tie(key.first, key.second);
                                        });
    return found != glyphs_.cend() && found->character == character && found->fraction == fraction ? &*found : nullptr;
}

bool ClockGlyphs::draw(QImage& area, const QString& text) const {
    if (glyphs_.empty() || area.size() != rect_.size() ||
        (area.format() != QImage::Format_RGB32 && area.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // Summed in 64ths of a pixel, so half the free space comes out whole in 128ths: a 100-pixel
    // rectangle and 80 pixels of text give 6400 - 5120 = 1280, which is 10 pixels.
    qint64 width = 0;
    for (const QChar c : text) {
        const auto advance = advances_.constFind(c.unicode());
        if (advance == advances_.cend()) return false;
        width += *advance;
    }
    // Centred as the layout centres it; positions in 128ths of a pixel from the rectangle's left.
    qint64 x = 64LL * rect_.width() - width;
    // Every glyph is found before the first pixel changes, so a false return leaves the image as
    // it was.
    std::vector<std::pair<const Glyph*, qint64>> placed;
    for (const QChar c : text) {
        const qint64 whole = floorDiv(x, 128);
        const Glyph* g = glyph(c.unicode(), int(x - whole * 128));
        if (!g) return false;
        placed.emplace_back(g, whole);
        // Advances are in 64ths and x is in 128ths, hence the doubling.
        x += 2 * advances_.value(c.unicode());
    }
    for (const auto& [g, whole] : placed) {
        for (int row = 0; row < g->height; ++row) {
            const int y = g->top + row;
            if (y < 0 || y >= area.height()) continue;
            auto* line = reinterpret_cast<QRgb*>(area.scanLine(y));
            const auto* coverage = reinterpret_cast<const uchar*>(coverage_.constData()) + g->coverage + row * g->width;
            for (int col = 0; col < g->width; ++col) {
                const qint64 at = whole + g->left + col;
                if (at < 0 || at >= area.width() || !coverage[col]) continue;
                line[at] = blend(line[at], ink_, coverage[col]);
            }
        }
    }
    return true;
}

namespace {
// Bytes that start with another number are refused, so a change to the stored fields or their
// units needs a new one.
constexpr quint32 kFormat = 2;
constexpr int kMostGlyphs = 4096;
}  // namespace

QByteArray ClockGlyphs::toBytes() const {
    QByteArray bytes;
    if (isEmpty()) return bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // fromBytes() reads the same fields in the same order and widths; change both together.
    out << kFormat << rect_ << quint32(ink_) << quint32(advances_.size());
    for (auto a = advances_.cbegin(); a != advances_.cend(); ++a) out << quint16(a.key()) << qint32(a.value());
    out << quint32(glyphs_.size());
    for (const Glyph& g : glyphs_)
        out << quint16(g.character) << qint32(g.fraction) << qint32(g.left) << qint32(g.top) << qint32(g.width)
            << qint32(g.height) << qint64(g.coverage);
    out << coverage_;
    return bytes;
}

// Gives an empty object for bytes it refuses. The font is not among the stored fields, so the
// caller must know that the bytes belong to the one in use.
ClockGlyphs ClockGlyphs::fromBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QDataStream in(bytes);
    ClockGlyphs read;
    quint32 format = 0, ink = 0, advances = 0, glyphs = 0;
    in >> format >> read.rect_ >> ink >> advances;
    read.ink_ = ink;
    if (in.status() != QDataStream::Ok || format != kFormat || advances > kMostGlyphs || read.rect_.isEmpty())
        return {};
    for (quint32 i = 0; i < advances; ++i) {
        quint16 character = 0;
        qint32 advance = 0;
        in >> character >> advance;
        read.advances_.insert(character, advance);
    }
    in >> glyphs;
    if (in.status() != QDataStream::Ok || glyphs == 0 || glyphs > kMostGlyphs) return {};
    read.glyphs_.reserve(glyphs);
    for (quint32 i = 0; i < glyphs; ++i) {
        quint16 character = 0;
        qint64 coverage = 0;
        Glyph g;
        in >> character >> g.fraction >> g.left >> g.top >> g.width >> g.height >> coverage;
        g.character = character;
        g.coverage = coverage;
        if (in.status() != QDataStream::Ok || g.fraction < 0 || g.fraction >= 128 || g.width < 0 || g.height < 0 ||
            g.width > 4096 || g.height > 4096 || coverage < 0)
            return {};
        if (!read.glyphs_.empty() &&
            std::tie(read.glyphs_.back().character, read.glyphs_.back().fraction) >= std::tie(g.character, g.fraction))
            return {};  // the lookup needs them in order
        read.glyphs_.push_back(g);
    }
    in >> read.coverage_;
    for (const Glyph& g : read.glyphs_)
        if (g.coverage + qsizetype(g.width) * g.height > read.coverage_.size()) return {};
    // Bytes left over mean that the data is not what toBytes() writes.
    if (!in.atEnd()) return {};
    return read;
}

}  // namespace vintaro
