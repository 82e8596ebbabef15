// tavrik-gallery: shows one control sheet or window of the tool by name, at a
// scale factor and in a language, and can save a screenshot of it. Its
// windows run as in the tool: under the main window's key and wheel filter,
// linked to a processor when asked, and in a home of the gallery's own.

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "GalleryRegistry.h"
#include "GallerySession.h"

namespace {
void ListPages()
{
    QTextStream out(stdout);
    for (const GalleryPage& page : GalleryPages())
        out << page.name << "\t" << page.description << (page.link == PageLink::Sends ? " (sends)" : "") << "\n";
}

QString Description()
{
    return QStringLiteral(
               "Shows a control sheet or window of Tavrik by name.\n\n"
               "The windows of these pages send to a processor when the gallery is linked (--sim): %1.")
        .arg(SendingGalleryPages().join(QStringLiteral(", ")));
}
}

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    parser.addHelpOption();
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Scale factor (1.0)."),
                                         QStringLiteral("factor"), QStringLiteral("1.0"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language: zh or en (zh)."),
                                        QStringLiteral("language"), QStringLiteral("zh"));
    const QCommandLineOption shotOption(QStringLiteral("shot"), QStringLiteral("Save a screenshot and quit."),
                                        QStringLiteral("png"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the pages."));
    const QCommandLineOption simOption(
        QStringLiteral("sim"),
        QStringLiteral("Link to a processor on the virtual bus (tavrik-sim) before the page is built, as the "
                       "tool's main window does; the page then shows what the processor holds. Only for the "
                       "pages that send."));
    const QCommandLineOption homeOption(
        QStringLiteral("home"),
        QStringLiteral("Work in this folder (settings, documents). Without it the gallery works in a temporary "
                       "folder, removed at the end, and writes nothing into your own folders."),
        QStringLiteral("folder"));
    parser.addOptions({scaleOption, langOption, shotOption, listOption, simOption, homeOption});
    parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("The page to show (see --list)."));
    parser.process(app);

    if (parser.isSet(listOption)) {
        ListPages();
        return 0;
    }
    const QStringList pages = parser.positionalArguments();
    const GalleryPage* page = pages.isEmpty() ? nullptr : FindGalleryPage(pages.first());
    if (!page) {
        std::fprintf(stderr, "Name a page; --list shows them.\n");
        return 2;
    }
    const bool link = parser.isSet(simOption);
    if (link && page->link != PageLink::Sends) {
        std::fprintf(stderr, "The %s page sends nothing; --sim is for: %s.\n", qPrintable(page->name),
                     qPrintable(SendingGalleryPages().join(QStringLiteral(", "))));
        return 2;
    }
    bool scaleOk = false;
    const float scale = parser.value(scaleOption).toFloat(&scaleOk);
    if (!scaleOk || scale < 0.5f || scale > 4.0f) {
        std::fprintf(stderr, "The scale factor must lie between 0.5 and 4.\n");
        return 2;
    }

    GallerySession session(parser.value(homeOption));
    if (!session.IsValid()) {
        std::fprintf(stderr, "No home folder to work in: %s\n", qPrintable(parser.value(homeOption)));
        return 2;
    }
    if (!SetUpGalleryLook(scale, parser.value(langOption) == QLatin1String("en")))
        std::fprintf(stderr, "The English translation could not be loaded.\n");
    session.OpenMainWindow(link ? GallerySession::DeviceNotices::Heard : GallerySession::DeviceNotices::Ignored);
    QString error;
    if (link && !session.LinkToProcessor(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QWidget* window = page->build();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!parser.isSet(shotOption))
        return app.exec();
    QApplication::processEvents();
    const QString shot = parser.value(shotOption);
    if (!window->grab().save(shot)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(shot));
        return 1;
    }
    return 0;
}
