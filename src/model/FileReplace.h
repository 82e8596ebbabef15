#pragma once
// Writing a file whole: the bytes go beside it and are renamed over it once
// complete, so a failed write leaves the earlier file as it was.

#include <QByteArray>
#include <QString>

enum class DirectWrite {
    Never,     // fail where no file can be made beside it
    Fallback,  // there, write in place (the earlier file is truncated first)
};

bool ReplaceFileWith(const QString& path, const QByteArray& bytes, DirectWrite direct = DirectWrite::Never);
