#include "PictureSink.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString ThemeFolder = QStringLiteral("Theme/");
const QString IndexFileName = QStringLiteral("skin.qrc");
constexpr int JpegQuality = 95;

struct StoredFormat {
    const char* format;
    bool opaque;
    int quality;
};

StoredFormat FormatOf(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return {"BMP", true, -1};
    if (fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return {"JPG", true, JpegQuality};
    return {"PNG", false, -1};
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
    QByteArray text = "<RCC><qresource prefix=\"/\">\n";
    for (const QString& entry : entries_)
        text += "<file>" + entry.toUtf8() + "</file>\n";
    text += "</qresource></RCC>\n";
    QSaveFile file(outDir_ + QLatin1Char('/') + IndexFileName);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
