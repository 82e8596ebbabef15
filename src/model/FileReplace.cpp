/*
 * Writes the bytes through QSaveFile; a short write cancels, so commit never puts partial data in
 * place, and any failure returns false.
 */
#include "model/FileReplace.h"

#include <QSaveFile>

bool ReplaceFileWith(const QString& path, const QByteArray& bytes, DirectWrite direct)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(direct == DirectWrite::Fallback);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
