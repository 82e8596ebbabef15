// tavrik-gallery: shows one control sheet or window of the tool by name, at a
// scale factor and in a language, and can save a screenshot of it. Its
// windows run as in the tool: under the main window's key and wheel filter,
// linked to a processor when asked, and in a home of the gallery's own.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "GalleryRegistry.h"
#include "GallerySession.h"

namespace {
// Writes one line per registered page to standard output: its name, a tab, its description, and "
// (sends)" for pages whose link is PageLink::Sends.
void ListPages()
{
    QTextStream out(stdout);
    for (const GalleryPage& page : GalleryPages())
        out << page.name << "\t" << page.description << (page.link == PageLink::Sends ? " (sends)" : "") << "\n";
}

// The help text lists the sending pages from the registry, so it stays in step with the pages that
// are registered.
QString Description()
{
    return QStringLiteral(
               "Shows a control sheet or window of Tavrik by name.\n\n"
               "The windows of these pages send to a processor when the gallery is linked (--sim): %1.")
        .arg(SendingGalleryPages().join(QStringLiteral(", ")));
}


// The options, built once for the text-only run and for the windowed one.
struct GalleryOptions {
    // The default "1.0" is only text here; main parses it and rejects any value outside 0.5 to 4.
    QCommandLineOption scale{QStringLiteral("scale"), QStringLiteral("Scale factor (1.0)."),
                             QStringLiteral("factor"), QStringLiteral("1.0")};
    QCommandLineOption lang{QStringLiteral("lang"), QStringLiteral("Language: zh or en (zh)."),
                            QStringLiteral("language"), QStringLiteral("zh")};
    QCommandLineOption shot{QStringLiteral("shot"), QStringLiteral("Save a screenshot and quit."),
                            QStringLiteral("png")};
    QCommandLineOption list{QStringLiteral("list"), QStringLiteral("List the pages.")};
    QCommandLineOption sim{
        QStringLiteral("sim"),
        QStringLiteral("Link to a processor on the virtual bus (tavrik-sim) before the page is built, as the "
                       "tool's main window does; the page then shows what the processor holds, and what its "
                       "windows wrote is sent before the gallery ends. Only for the pages that send.")};
    QCommandLineOption home{
        QStringLiteral("home"),
        QStringLiteral("Work in this folder (settings, documents). Without it the gallery works in a temporary "
                       "folder, removed at the end, and writes nothing into your own folders."),
        QStringLiteral("folder")};

    // PrintText and main share this setup. Both parsers must know the same options, because
    // process() rejects an option it does not know.
    void AddTo(QCommandLineParser& parser) const
    {
        parser.setApplicationDescription(Description());
        parser.addHelpOption();
        parser.addOptions({scale, lang, shot, list, sim, home});
        parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("The page to show (see --list)."));
    }
};

// Help and the page list need no display, so they run before any window
// system is opened.
bool AsksOnlyForText(int argc, char** argv)
{
    // The scan starts at 1 to skip the program name. One exact match is enough, so "page --list"
    // still takes the text-only run.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "--list")
            return true;
    }
    return false;
}

// process() prints the help and exits the program for -h, -? and --help-all. This means ListPages
// is reached only for --list.
int PrintText(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const GalleryOptions options;
    options.AddTo(parser);
    parser.process(app);
    ListPages();
    return 0;
}
}

int main(int argc, char** argv)
{
    // The check runs before any QApplication exists, so help and the page list work without a
    // display.
    if (AsksOnlyForText(argc, argv))
        return PrintText(argc, argv);
    // Application attributes take effect only if set before the QApplication is built. With
    // high-DPI scaling off, window sizes come from the --scale factor alone.
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const GalleryOptions options;
    options.AddTo(parser);
    parser.process(app);

    if (parser.isSet(options.list)) {
        ListPages();
        return 0;
    }
    const QStringList pages = parser.positionalArguments();
    // Only the first positional argument is used. An unknown name gives null, which leads to the
    // same message as no name at all.
    const GalleryPage* page = pages.isEmpty() ? nullptr : FindGalleryPage(pages.first());
    if (!page) {
        std::fprintf(stderr, "Name a page; --list shows them.\n");
        return 2;
    }
    const bool link = parser.isSet(options.sim);
    // Usage errors exit with 2 and run-time failures with 1.
    if (link && page->link != PageLink::Sends) {
        std::fprintf(stderr, "The %s page sends nothing; --sim is for: %s.\n", qPrintable(page->name),
                     qPrintable(SendingGalleryPages().join(QStringLiteral(", "))));
        return 2;
    }
    bool scaleOk = false;
    // For example, "abc" fails to parse, "0.4" is out of range, and "2" is accepted.
    const float scale = parser.value(options.scale).toFloat(&scaleOk);
    if (!scaleOk || scale < 0.5f || scale > 4.0f) {
        std::fprintf(stderr, "The scale factor must lie between 0.5 and 4.\n");
        return 2;
    }

    // When --home is absent, parser.value returns an empty string, which the session receives as
    // is.
    GallerySession session(parser.value(options.home));
    if (!session.IsValid()) {
        std::fprintf(stderr, "No home folder to work in: %s\n", qPrintable(parser.value(options.home)));
        return 2;
    }
    // A missing English translation only prints a warning, and the page is still shown.
    if (!SetUpGalleryLook(scale, parser.value(options.lang) == QLatin1String("en")))
        std::fprintf(stderr, "The English translation could not be loaded.\n");
    // The main window is opened before linking and before the page is built. Device notices are
    // heard only when --sim asks for a link.
    session.OpenMainWindow(link ? GallerySession::DeviceNotices::Heard : GallerySession::DeviceNotices::Ignored);
    QString error;
    if (link && !session.LinkToProcessor(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QWidget* window = page->build();
    // The window is deleted when the user closes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!parser.isSet(options.shot))
        return app.exec();
    // Pending show and paint events run first, so grab() captures the drawn window. With --shot
    // the event loop never starts, and the program ends after saving.
    QApplication::processEvents();
    const QString shot = parser.value(options.shot);
    if (!window->grab().save(shot)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(shot));
        return 1;
    }
    return 0;
}
