#pragma once
// The pages of the gallery: each builds one control sheet or window by name.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

// Whether the page's windows write what a linked processor is sent.
enum class PageLink { Shows, Sends };

struct GalleryPage {
    QString name;
    QString description;
    std::function<QWidget*()> build;
    PageLink link = PageLink::Shows;
};

void RegisterGalleryPage(const GalleryPage& page);
const QVector<GalleryPage>& GalleryPages();
const GalleryPage* FindGalleryPage(const QString& name);
// The names of the pages that send, sorted.
QStringList SendingGalleryPages();

// Registers pages from a file's static initializer.
struct GalleryPageRegistration {
    explicit GalleryPageRegistration(const GalleryPage& page) { RegisterGalleryPage(page); }
};
