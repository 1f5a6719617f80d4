#pragma once
// The window's picture as it last came up, kept in $XDG_CACHE_HOME/io.github.kestu.Vintaro/first-frame:
// its first frame at the next start is drawn from it while the controls are being made, which is most of
// what stands between the window's map and its first paint. The picture is kept with a key that names
// everything it was drawn from (the program's build, the form's state, the language, the scale); a
// picture whose key differs is not used. The fonts are named by the files they and fontconfig are made
// from, with their sizes and times: a font installed or taken away, or fontconfig set otherwise, and the
// picture is not used either. With the picture come the clock's glyphs, so that the first frame needs no
// font at all. It is raw pixels, read in a fraction of a millisecond.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "qt/clock_glyphs.h"

namespace vintaro {

class FirstFrame {
public:
    explicit FirstFrame(QString path = defaultPath());

    struct Kept {
        QImage picture;
        ClockGlyphs clock;  // empty where the clock could not be learnt
        QByteArray keyDigest, fontSourcesDigest;
        bool isFor(const QByteArray& key) const;
        // Whether the picture was drawn with fonts made from these files (those files as they are now).
        bool drawnWith(const QStringList& fontSources) const;
    };
    // What is kept, if the files its fonts were made from are as they were then; otherwise a null picture
    // (none kept, a font source changed, a damaged file).
    Kept load() const;
    // The same, kept under `key`.
    Kept load(const QByteArray& key) const;
    // Keeps these under `key`. Quietly does nothing where the cache cannot be written: the next start is
    // then only as quick as a first one.
    void save(const QByteArray& key, const QImage& picture, const QStringList& fontSources, const ClockGlyphs& clock) const;

    static QString defaultPath();

private:
    QString path_;
};

}  // namespace vintaro
