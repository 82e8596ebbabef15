/*
 * Holds every registered page in one list made on first use, so registrations from other files'
 * static initializers find it whatever order they run in.
 */
#include "GalleryRegistry.h"

namespace {
QVector<GalleryPage>& Pages()
{
    static QVector<GalleryPage> pages;
    return pages;
}
}

void RegisterGalleryPage(const GalleryPage& page)
{
    Pages().append(page);
}

const QVector<GalleryPage>& GalleryPages()
{
    return Pages();
}

const GalleryPage* FindGalleryPage(const QString& name)
{
    for (const GalleryPage& page : Pages()) {
        // Case is ignored; when two pages share a name, the first one registered wins.
        if (page.name.compare(name, Qt::CaseInsensitive) == 0)
            return &page;
    }
    return nullptr;
}

QStringList SendingGalleryPages()
{
    QStringList names;
    for (const GalleryPage& page : Pages()) {
        if (page.link == PageLink::Sends)
            names << page.name;
    }
    names.sort();
    return names;
}
