#pragma once
// The clock's text drawn without a font: the picture of each glyph as the toolkit draws it, at each
// fraction of a pixel it stands at, blended in as the toolkit's raster engine blends text. Kept with the
// window's picture, it lets the first frame show the time before fontconfig and the font database are
// loaded, which is most of the first paint's own work. It is learnt from the toolkit's drawing and kept
// only where it draws every sample text exactly as the toolkit does.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vintaro {

class ClockGlyphs {
public:
    // Draws a text centred in the rectangle with the font and the ink, as the window's label does.
    using Reference = std::function<void(QPainter&, const QString&)>;
    // Learns how `font` in `ink` draws `samples` centred in `rect` (window coordinates, one device pixel
    // to the point), and checks the result against `reference` drawing each sample over `background`, the
    // window's pixels under `rect`. Empty where any sample differs by a pixel, or where the text is not
    // drawn one glyph to a character.
    static ClockGlyphs learn(const QFont& font, QColor ink, QRect rect, const QImage& background,
                             const QStringList& samples, const Reference& reference);

    // Draws `text` over `area`, which holds the window's pixels under the rectangle learnt. False, with
    // `area` untouched, where a character or a position of it was not learnt.
    bool draw(QImage& area, const QString& text) const;

    bool isEmpty() const { return glyphs_.empty(); }
    QRect rect() const { return rect_; }

    QByteArray toBytes() const;
    static ClockGlyphs fromBytes(const QByteArray& bytes);  // empty where the bytes are not a whole one
    bool operator==(const ClockGlyphs&) const = default;

private:
    struct Glyph {
        char16_t character = 0;
        int fraction = 0;  // where it stands past a whole pixel, in 128ths
        int left = 0;      // of its picture, from that whole pixel
        int top = 0;       // of its picture, from the rectangle's top
        int width = 0, height = 0;
        qsizetype coverage = 0;  // where its width × height bytes of coverage start, row by row
        bool operator==(const Glyph&) const = default;
    };
    const Glyph* glyph(char16_t character, int fraction) const;

    QRect rect_;
    QRgb ink_ = 0;
    QHash<char16_t, int> advances_;  // in 64ths of a pixel
    std::vector<Glyph> glyphs_;      // by character and fraction
    QByteArray coverage_;            // all the glyphs' pictures, one byte to a pixel
};

}  // namespace vintaro
