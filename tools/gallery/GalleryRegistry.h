#pragma once
// The pages of the gallery: each builds one control sheet or window by name.

#include <QString>
#include <QVector>
#include <functional>

class QWidget;

struct GalleryPage {
    QString name;
    QString description;
    std::function<QWidget*()> build;
};

void RegisterGalleryPage(const GalleryPage& page);
const QVector<GalleryPage>& GalleryPages();
const GalleryPage* FindGalleryPage(const QString& name);

// Registers pages from a file's static initializer.
struct GalleryPageRegistration {
    explicit GalleryPageRegistration(const GalleryPage& page) { RegisterGalleryPage(page); }
};
