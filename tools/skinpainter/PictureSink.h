#pragma once
// Writes the painted pictures under <outdir>/Theme/ and the resource files that list them.

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

class PictureSink {
public:
    explicit PictureSink(const QString& outDir);

    // name: the path below Theme/, e.g. "Default/Button/Btn_Normal"; a name ending in
    // ".bmp" or ".jpg" is written in that format, any other name as PNG with ".png" added.
    void Add(const QString& name, const QImage& picture);
    // Writes <outdir>/skin.qrc listing the pictures added and <outdir>/bitmaps.qrc the
    // bitmaps among them; false when either cannot be written.
    bool WriteIndex() const;
    // True once any picture could not be written (or a name came twice).
    bool Failed() const { return failed_; }
    const QStringList& Failures() const { return failures_; }

private:
    QString outDir_;
    QStringList entries_;
    QSet<QString> seen_;
    QStringList failures_;
    bool failed_ = false;
};
