// tavrik-skin-painter <outdir> <fontfile>: paints every skin picture under
// <outdir>/Theme/ and writes <outdir>/skin.qrc, which compiles them in.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include "Draw.h"
#include "Families.h"
#include "PictureSink.h"

namespace {
// 0 is returned on success.
constexpr int UsageError = 2;
constexpr int FontError = 3;
constexpr int WriteError = 1;
}

int main(int argc, char** argv)
{
    // QFontDatabase and text drawing need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The arguments include the program name, so three means outdir and fontfile.
    if (args.size() != 3) {
        err << "usage: tavrik-skin-painter <outdir> <fontfile>\n";
        return UsageError;
    }
    const int fontId = QFontDatabase::addApplicationFont(args.at(2));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    // addApplicationFont returns -1 on failure. A font that loads but names no family is refused
    // too.
    if (fontId < 0 || families.isEmpty()) {
        err << "cannot read the font " << args.at(2) << "\n";
        return FontError;
    }
    SetSkinFamily(families.first());

    PictureSink sink(args.at(1));
    // Every painter adds to the one sink, so a name used twice across them marks the sink failed.
    PaintButtons(sink);
    PaintChannelButtons(sink);
    PaintPanelButtons(sink);
    PaintStripButtons(sink);
    PaintFields(sink);
    PaintSliders(sink);
    PaintIcons(sink);
    PaintBackgrounds(sink);
    PaintMainBackgrounds(sink);
    PaintSettingsPictures(sink);
    PaintMixerPictures(sink);
    PaintUpgradePictures(sink);
    PaintProgramPictures(sink);
    PaintCabinPictures(sink);
    PaintDelayPictures(sink);
    PaintSparePictures(sink);
    PaintExtrasDialogPictures(sink);

    for (const QString& failure : sink.Failures())
        err << "cannot write " << failure << "\n";
    // The index is still written after picture failures, but they still make the exit code 1.
    if (!sink.WriteIndex()) {
        err << "cannot write the resource list in " << args.at(1) << "\n";
        return WriteError;
    }
    return sink.Failed() ? WriteError : 0;
}
