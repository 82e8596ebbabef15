/*
 * Saves each painted picture under outDir/Theme/ and picks BMP, JPEG or PNG from the name's
 * extension. Afterwards it writes two Qt resource indexes that list what was saved. Add refuses a
 * repeated path or a null picture and records any failure in failures_ and failed_ instead of
 * stopping, so a run can paint everything and report at the end. WriteIndex lists only pictures
 * that Add wrote, in the order they were added, so it must be called after the last Add: BMP files
 * go to bitmaps.qrc and the rest to skin.qrc.
 */
#include "PictureSink.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString ThemeFolder = QStringLiteral("Theme/");
const QString IndexFileName = QStringLiteral("skin.qrc");
// The large opaque backgrounds, compiled in as they are: one read at start-up
// instead of an inflate.
const QString BitmapIndexFileName = QStringLiteral("bitmaps.qrc");
constexpr int JpegQuality = 95;

struct StoredFormat {
    const char* format;
    bool opaque;
    int quality;
    // Listed in the index of pictures compiled in without compression.
    bool stored;
};

StoredFormat FormatOf(const QString& fileName)
{
    // A quality of −1 lets Qt's image writer use its default; only JPEG gets an explicit one.
    if (fileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return {"BMP", true, -1, true};
    if (fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return {"JPG", true, JpegQuality, false};
    return {"PNG", false, -1, false};
}

bool IsStoredWithExtension(const QString& name)
{
    return name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}
}

PictureSink::PictureSink(const QString& outDir)
    : outDir_(outDir)
{
}

void PictureSink::Add(const QString& name, const QImage& picture)
{
    // Names without a known extension get .png, and the duplicate check runs on the final path, so
    // adding both X and X.png fails the second.
    const QString relative = ThemeFolder + (IsStoredWithExtension(name) ? name : name + QStringLiteral(".png"));
    if (seen_.contains(relative) || picture.isNull()) {
        failures_ << relative;
        failed_ = true;
        return;
    }
    seen_.insert(relative);
    const QString path = outDir_ + QLatin1Char('/') + relative;
    const StoredFormat stored = FormatOf(relative);
    // BMP and JPEG hold no alpha: the pictures for them are painted opaque.
    const QImage image = stored.opaque ? picture.convertToFormat(QImage::Format_RGB32)
                                       : picture.convertToFormat(QImage::Format_ARGB32);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any earlier file in place and the picture stays out of the index.
    bool written = QDir().mkpath(QFileInfo(path).absolutePath());
    if (written) {
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly)
            && image.save(&file, stored.format, stored.quality)
            && file.commit();
    }
    if (!written) {
        failures_ << relative;
        failed_ = true;
        return;
    }
    entries_ << relative;
}

bool PictureSink::WriteIndex() const
{
    QByteArray pictures = "<RCC><qresource prefix=\"/\">\n";
    QByteArray bitmaps = pictures;
    for (const QString& entry : entries_)
        (FormatOf(entry).stored ? bitmaps : pictures) += "<file>" + entry.toUtf8() + "</file>\n";
    // The lambda takes text by value, so the closing tags go onto its own copy; if the first index
    // fails, the second is never written.
    const auto write = [this](const QString& name, QByteArray text) {
        text += "</qresource></RCC>\n";
        QSaveFile file(outDir_ + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    };
    return write(IndexFileName, pictures) && write(BitmapIndexFileName, bitmaps);
}
