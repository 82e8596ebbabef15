#pragma once
// Small one-colour pictures saved as PNG for the controls that load skin
// pictures by path, so a render shows exactly where each picture went.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>

// Saves a picture of that size and colour as folder/relativePath + ".png";
// returns the path without the extension, as the skin names its pictures.
inline QString SaveSolidPicture(const QString& folder, const QString& relativePath, QSize size, QColor colour)
{
    const QString base = folder + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(base).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(base + QStringLiteral(".png")) ? base : QString();
}

// The smallest rectangle holding every pixel of that colour; null when there is none.
inline QRect BoundsOfColour(const QImage& image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
