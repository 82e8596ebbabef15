// tavrik-gallery: shows one control sheet or window of the tool by name, at a
// scale factor and in a language, and can save a screenshot of it.

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "GalleryRegistry.h"
#include "controls/SetLanguage.h"
#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"

namespace {
void ListPages()
{
    QTextStream out(stdout);
    for (const GalleryPage& page : GalleryPages())
        out << page.name << "\t" << page.description << "\n";
}
}

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a control sheet or window of Tavrik by name."));
    parser.addHelpOption();
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Scale factor (1.0)."),
                                         QStringLiteral("factor"), QStringLiteral("1.0"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language: zh or en (zh)."),
                                        QStringLiteral("language"), QStringLiteral("zh"));
    const QCommandLineOption shotOption(QStringLiteral("shot"), QStringLiteral("Save a screenshot and quit."),
                                        QStringLiteral("png"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the pages."));
    parser.addOptions({scaleOption, langOption, shotOption, listOption});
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
    bool scaleOk = false;
    const float scale = parser.value(scaleOption).toFloat(&scaleOk);
    if (!scaleOk || scale < 0.5f || scale > 4.0f) {
        std::fprintf(stderr, "The scale factor must lie between 0.5 and 4.\n");
        return 2;
    }

    InitGlobalConfig();
    ScaleFactor = scale;
    const QString family = RegisterSkinFont();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));
    LoadSkin(SkinID);
    const bool english = parser.value(langOption) == QLatin1String("en");
    CurLanguage = english ? LanguageEnglish : LanguageChinese;
    if (english && !SetLanguage::instance()->setLanguage(LanguageEnglish))
        std::fprintf(stderr, "The English translation could not be loaded.\n");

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
