#pragma once
// The window's picture as it last came up, kept in $XDG_CACHE_HOME/io.github.kestu.Vintaro/first-frame:
// its first frame at the next start is drawn from it while the controls are being made, which is most of
// what stands between the window's map and its first paint. The picture is kept with a key that names
// everything it was drawn from (the program's build, the form's state, the language, the fonts, the
// scale); a picture whose key differs is not used. It is raw pixels, read in a fraction of a millisecond.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vintaro {

class FirstFrame {
public:
    explicit FirstFrame(QString path = defaultPath());

    // The picture kept under `key`, or a null image (none kept, another key, a damaged file).
    QImage load(const QByteArray& key) const;
    // Keeps `image` under `key`, unless the same is kept already. Quietly does nothing where the cache
    // cannot be written: the next start is then only as quick as a first one.
    void save(const QByteArray& key, const QImage& image) const;

    static QString defaultPath();

private:
    QString path_;
};

}  // namespace vintaro
