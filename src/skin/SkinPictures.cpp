#include "skin/SkinPictures.h"

#include "model/ToolSettings.h"

#include <QFileInfo>
#include <QHash>

namespace {
const QString PictureSuffixes[] = {QStringLiteral(".bmp"), QStringLiteral(".png"), QStringLiteral(".jpg")};

bool HasPictureSuffix(const QString& name)
{
    for (const QString& suffix : PictureSuffixes)
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    return false;
}

QString FindStoredFile(const QString& name)
{
    if (HasPictureSuffix(name))
        return name;
    for (const QString& suffix : PictureSuffixes) {
        const QString path = name + suffix;
        if (QFileInfo::exists(path))
            return path;
    }
    return name;
}

// The compiled-in skin never changes, so what was found or loaded for one of
// its names holds for the whole run; a file on disk is looked at each time.
bool IsCompiledIn(const QString& name)
{
    return name.startsWith(QLatin1String(":/"));
}
}

// Pictures are loaded in the GUI thread only.
QString StoredPicturePath(const QString& name)
{
    if (!IsCompiledIn(name))
        return FindStoredFile(name);
    static QHash<QString, QString> found;
    auto it = found.constFind(name);
    if (it == found.constEnd())
        it = found.insert(name, FindStoredFile(name));
    return it.value();
}

// Compiled-in pictures are kept by name, missing ones too: even a cached load
// through the toolkit looks the file up again, and the buttons of one kind ask
// for the same few pictures hundreds of times.
QPixmap LoadPicture(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (!IsCompiledIn(name))
        return QPixmap(FindStoredFile(name));
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.constFind(name);
    if (it == loaded.constEnd())
        it = loaded.insert(name, QPixmap(StoredPicturePath(name)));
    return it.value();
}

// The path is found here, in the GUI thread; decoding a QImage is safe on any thread.
PictureInAdvance::PictureInAdvance(const QString& name)
    : name_(name),
      decoded_(std::async(std::launch::async, [path = StoredPicturePath(name)] { return QImage(path); }))
{
}

QPixmap PictureInAdvance::Take()
{
    return QPixmap::fromImage(decoded_.get());
}

QPixmap LoadScaledPixmap(const QString& resourcePath)
{
    return ScaledPixmap(LoadPicture(resourcePath));
}

QPixmap ScaledPixmap(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    const int width = Scaled(picture.width());
    const int height = Scaled(picture.height());
    return picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap FittedPixmap(const QPixmap& picture, const QSize& size)
{
    return picture.isNull() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
