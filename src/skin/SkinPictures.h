#pragma once
// Skin pictures by the names the windows give them.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>

// The stored file of a picture name: a name with an image extension as it is,
// otherwise the first of name.bmp, name.png and name.jpg that exists, and the
// name itself when none does. Qt's own loader would open the name with every
// image format it knows before it finds the file, at every load.
QString StoredPicturePath(const QString& name);

// The picture of that name (a null picture for an empty name or a missing file).
QPixmap LoadPicture(const QString& name);

// A picture decoded on another thread from the moment it is made, for a large
// one that is needed a while later: the main window's background, which would
// otherwise be decoded in the middle of the first paint.
class PictureInAdvance {
public:
    explicit PictureInAdvance(const QString& name);

    const QString& Name() const { return name_; }
    // The picture LoadPicture would give; waits for the decode. Once only.
    QPixmap Take();

private:
    QString name_;
    std::future<QImage> decoded_;
};

// The picture of that name at the window's scale factor.
QPixmap LoadScaledPixmap(const QString& resourcePath);
// A loaded picture as LoadScaledPixmap gives it.
QPixmap ScaledPixmap(const QPixmap& picture);
// The picture stretched to exactly that size, smoothly; a null picture stays null.
QPixmap FittedPixmap(const QPixmap& picture, const QSize& size);
