// The compiled-in skin holds every picture the windows name, each with content, in
// the format its name gives; the pictures the skin leaves out are not there.

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "skin/SkinPictures.h"
#include "support/TestMain.h"

namespace {
// Checks the pictures compiled into the skin against Rows, a table of paths under the loaded theme
// root or the second skin's root, each marked present or absent. picture_data turns each row into
// test rows, one per channel 1 to 6 when the name holds "{n}". picture checks that a present
// picture loads, is not one flat colour, maps to a stored file and comes back the same from
// LoadPicture twice, and that an absent one has no file under any suffix tried. Two more tests
// check the colours of the selected channel pictures and every url in the default style sheet.
// initTestCase loads skin 0 first, because ThemePath is read while the rows are built.
enum class Root { Loaded, SecondSkin };
enum class Expect { Present, Absent };

struct PictureRow {
    Root root;
    // Names may lack their extension: such a picture is found by the image loader, and
    // StoredPicturePath must still give an existing file.
    const char* name;   // "{n}" stands for the channel numbers 1..6
    Expect expect;
};

// Only skin 0 is loaded, so second-skin rows are checked straight under this fixed folder.
const QString SecondSkinPath = QStringLiteral(":/Theme/ZQ/");
const QString ChannelMark = QStringLiteral("{n}");
constexpr int ChannelCount = 6;
// Tried by AnyFileAt: the empty suffix first, for a name stored exactly as written.
const QStringList ImageSuffixes = {QString(), QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".jpg")};

// Some pictures are listed both with and without an extension, for example Output/LOGO and
// Output/LOGO.bmp, so both spellings are checked. An absent row also covers a folder of that name
// and the name with any extension, through LeftOut.
const PictureRow Rows[] = {
    {Root::Loaded, "Button/Add_Normal.bmp", Expect::Present},
    {Root::Loaded, "Button/Add_Focus.bmp", Expect::Present},
    {Root::Loaded, "Button/Redu_Normal.bmp", Expect::Present},
    {Root::Loaded, "Button/Redu_Focus.bmp", Expect::Present},
    {Root::Loaded, "Button/Btn_Normal", Expect::Present},
    {Root::Loaded, "Button/Btn_Focus", Expect::Present},
    {Root::Loaded, "Button/Btn_Sel", Expect::Present},
    {Root::Loaded, "Button/EQ_ALLBY_Normal", Expect::Present},
    {Root::Loaded, "Button/EQ_ALLBY_Focus", Expect::Present},
    {Root::Loaded, "Button/Option_Btn_Normal", Expect::Present},
    {Root::Loaded, "Button/Option_Btn_Focus", Expect::Present},
    {Root::Loaded, "Button/TY_Btn_Normal", Expect::Present},
    {Root::Loaded, "Button/TY_Btn_Focus", Expect::Present},
    {Root::Loaded, "Button/LinkUSB_Normal", Expect::Present},
    {Root::Loaded, "Button/LinkUSB_Focus", Expect::Present},
    {Root::Loaded, "Button/LinkUSB_Sel", Expect::Present},
    {Root::Loaded, "Button/LinkUSB_SelFocus", Expect::Present},
    {Root::Loaded, "Button/PG_BG_Normal", Expect::Present},
    {Root::Loaded, "Button/PG_BG_Focus", Expect::Present},
    {Root::Loaded, "Button/PG_BG_Sel", Expect::Present},
    {Root::Loaded, "Button/ModeSelect.jpg", Expect::Present},
    {Root::Loaded, "Button/SwitchBtn.bmp", Expect::Present},
    {Root::Loaded, "CH_TypeName/CHTypeName_Normal_{n}", Expect::Present},
    {Root::Loaded, "CH_TypeName/CHTypeName_Focus_{n}", Expect::Present},
    {Root::Loaded, "CH_TypeName/CHTypeName_Sel_{n}", Expect::Present},
    {Root::Loaded, "ChannelLine/Ch{n}_Normal", Expect::Present},
    {Root::Loaded, "ChannelLine/Ch{n}_Focus", Expect::Present},
    {Root::Loaded, "ChannelLine/Ch{n}_Sel", Expect::Present},
    {Root::Loaded, "MsgBox/Info_ico", Expect::Present},
    {Root::Loaded, "MsgBox/Error_ico", Expect::Present},
    {Root::Loaded, "MsgBox/Warn_ico", Expect::Present},
    {Root::Loaded, "MsgBox/Upgrade_fail", Expect::Present},
    {Root::Loaded, "MsgBox/Upgrade_success", Expect::Present},
    {Root::Loaded, "MsgBox/CloseUSB", Expect::Present},
    {Root::Loaded, "MsgBox/Lock", Expect::Present},
    {Root::Loaded, "Processbar/progress_back", Expect::Present},
    {Root::Loaded, "Processbar/progress_front", Expect::Present},
    {Root::Loaded, "Output/Edit_BK", Expect::Present},
    {Root::Loaded, "Output/Edit_BK.jpg", Expect::Present},
    {Root::Loaded, "Output/LOGO", Expect::Present},
    {Root::Loaded, "Output/LOGO.bmp", Expect::Present},
    {Root::Loaded, "Output/CH_Map_Normal", Expect::Present},
    {Root::Loaded, "Output/CH_Map_Focus", Expect::Present},
    {Root::Loaded, "Output/Out_Gain_Back", Expect::Present},
    {Root::Loaded, "Output/Out_Gain_Thumb", Expect::Present},
    {Root::Loaded, "Output/Out_GainFocus_Thumb", Expect::Present},
    {Root::Loaded, "Output/Out_Delay_Back", Expect::Present},
    {Root::Loaded, "Output/Out_Delay_Thumb", Expect::Present},
    {Root::Loaded, "Output/Out_DelayFocus_Thumb", Expect::Present},
    {Root::Loaded, "Output/EQ", Expect::Present},
    {Root::Loaded, "Output/HLP_Freq_BK", Expect::Present},
    {Root::Loaded, "Output/MainVol_Back", Expect::Present},
    {Root::Loaded, "Output/Pol_Normal", Expect::Present},
    {Root::Loaded, "Output/Pol_Focus", Expect::Present},
    {Root::Loaded, "Output/Pol_Sel", Expect::Present},
    {Root::Loaded, "Output/Pol_SelFocus", Expect::Present},
    {Root::Loaded, "Output/EN_Pol_Normal", Expect::Present},
    {Root::Loaded, "Output/EN_Pol_Focus", Expect::Present},
    {Root::Loaded, "Output/EN_Sel_Pol_Normal", Expect::Present},
    {Root::Loaded, "Output/EN_Sel_Pol_Focus", Expect::Present},
    {Root::Loaded, "Output/MUTENormal", Expect::Present},
    {Root::Loaded, "Output/MUTEFocus", Expect::Present},
    {Root::Loaded, "Output/MUTESel", Expect::Present},
    {Root::Loaded, "Output/MUTESelFocus", Expect::Present},
    {Root::Loaded, "Output/Link_Normal", Expect::Present},
    {Root::Loaded, "Output/Link_Sel", Expect::Present},
    {Root::Loaded, "Output/EQByPass_Normal", Expect::Present},
    {Root::Loaded, "Output/EQByPass_Sel", Expect::Present},
    {Root::Loaded, "HLP/HLP_Type_Normal", Expect::Present},
    {Root::Loaded, "HLP/HLP_Type_Focus", Expect::Present},
    {Root::Loaded, "HLP/HLP_Type_Sel", Expect::Present},
    {Root::Loaded, "HLP/Com_Btn_Normal", Expect::Present},
    {Root::Loaded, "HLP/Com_Btn_Focus", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Normal", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Focus", Expect::Present},
    {Root::Loaded, "MCUPreset/Select_Normal", Expect::Present},
    {Root::Loaded, "MCUPreset/Select_Sel", Expect::Present},
    {Root::Loaded, "Halvek/Btn_Normal", Expect::Present},
    {Root::Loaded, "Halvek/Btn_Focus", Expect::Present},
    {Root::Loaded, "Halvek/Btn_Sel", Expect::Present},
    {Root::Loaded, "Halvek/Tran", Expect::Present},
    {Root::Loaded, "Halvek/Cabin", Expect::Present},
    {Root::Loaded, "Halvek/Listener", Expect::Present},
    {Root::Loaded, "Halvek/Front_Left", Expect::Present},
    {Root::Loaded, "Halvek/Front_Right", Expect::Present},
    {Root::Loaded, "Halvek/Rear_Left", Expect::Present},
    {Root::Loaded, "Halvek/Rear_Right", Expect::Present},
    {Root::Loaded, "Halvek/FrontLeft_spk", Expect::Present},
    {Root::Loaded, "Halvek/FrontRight_spk", Expect::Present},
    {Root::Loaded, "Halvek/RearLeft_spk", Expect::Present},
    {Root::Loaded, "Halvek/RearRight_spk", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Normal_1", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Normal_6", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Focus_1", Expect::Present},
    {Root::Loaded, "MCUPreset/Preset_Focus_6", Expect::Present},
    {Root::Loaded, "MixInput/switch_OFF", Expect::Present},
    {Root::Loaded, "MixInput/switch_Focus", Expect::Present},
    {Root::Loaded, "MixInput/switch_Sel", Expect::Present},
    {Root::Loaded, "MixInput/no_switch_OFF", Expect::Present},
    {Root::Loaded, "MixInput/no_switch_Sel", Expect::Present},
    {Root::Loaded, "MixInput/Mixer_BK_Q9ZN", Expect::Present},
    {Root::Loaded, "MixInput/Mixer_BK_Q9ZN.png", Expect::Present},
    {Root::Loaded, "Sound/Delay_Uint_ico", Expect::Present},
    {Root::Loaded, "Public/Close_Normal", Expect::Present},
    {Root::Loaded, "Public/Close_Focus", Expect::Present},
    {Root::Loaded, "Public/Min_Normal", Expect::Present},
    {Root::Loaded, "Public/Min_Focus", Expect::Present},
    {Root::Loaded, "Public/MsgCLose_H", Expect::Present},
    {Root::Loaded, "Public/QMenu_right_arrow", Expect::Present},
    {Root::Loaded, "Public/InputSouce_Normal", Expect::Present},
    {Root::Loaded, "Public/InputSouce_Focus", Expect::Present},
    {Root::Loaded, "Delay_Uint/Uint_Normal", Expect::Present},
    {Root::Loaded, "Delay_Uint/Uint_Focus", Expect::Present},
    {Root::Loaded, "Delay_Uint/Uint_Disable", Expect::Present},
    {Root::Loaded, "Delay_Uint/CM_Unit_Normal", Expect::Present},
    {Root::Loaded, "Delay_Uint/CM_Unit_Focus", Expect::Present},
    {Root::Loaded, "Delay_Uint/CM_Unit_Sel", Expect::Present},
    {Root::Loaded, "Delay_Uint/MS_Unit_Normal", Expect::Present},
    {Root::Loaded, "Delay_Uint/MS_Unit_Focus", Expect::Present},
    {Root::Loaded, "Delay_Uint/MS_Unit_Sel", Expect::Present},
    {Root::Loaded, "Delay_Uint/Inch_Unit_Normal", Expect::Present},
    {Root::Loaded, "Delay_Uint/Inch_Unit_Focus", Expect::Present},
    {Root::Loaded, "Delay_Uint/Inch_Unit_Sel", Expect::Present},
    {Root::Loaded, "HLP/HLP_Slider_Normal", Expect::Present},
    {Root::Loaded, "HLP/HLP_Slider_Active", Expect::Present},
    {Root::Loaded, "Face/CH_Main", Expect::Present},
    {Root::Loaded, "Face/CH_Main.bmp", Expect::Present},
    {Root::Loaded, "Face/EN_Main", Expect::Present},
    {Root::Loaded, "Face/EN_Main.bmp", Expect::Present},
    {Root::Loaded, "Face/About_BG", Expect::Present},
    {Root::Loaded, "Face/About_BG.png", Expect::Present},
    {Root::Loaded, "Face/DefaultSource.bmp", Expect::Present},
    {Root::Loaded, "Face/MainGain_BK.png", Expect::Present},
    {Root::SecondSkin, "Lager_Button_Normal", Expect::Present},
    {Root::SecondSkin, "Lager_Button_Focus", Expect::Present},
    {Root::SecondSkin, "Lager_Button_Sel", Expect::Present},

    {Root::Loaded, "Public/MsgCLose", Expect::Absent},
    {Root::Loaded, "Public/Mini_Normal", Expect::Absent},
    {Root::Loaded, "Public/Mini_Focus", Expect::Absent},
    {Root::Loaded, "Public/scroll_left", Expect::Absent},
    {Root::Loaded, "Public/scroll_right", Expect::Absent},
    {Root::Loaded, "Public/Advanced", Expect::Absent},
    {Root::Loaded, "Output/OutCH_BK_Normal", Expect::Absent},
    {Root::Loaded, "Output/EQ_BG", Expect::Absent},
    {Root::Loaded, "Face/CH_Main_Q7ZN", Expect::Absent},
    {Root::Loaded, "ThumbPic", Expect::Absent},
    {Root::Loaded, "DefaultPreset", Expect::Absent},
    {Root::Loaded, "Menu_ico/open_ico", Expect::Absent},
};

// The image format a stored name's extension stands for; empty for a name without one.
QByteArray FormatOfExtension(const QString& name)
{
    // Only lower-case extensions match; ".jpg" maps to "jpeg" because that is the format name
    // QImageReader reports.
    if (name.endsWith(QLatin1String(".bmp")))
        return "bmp";
    if (name.endsWith(QLatin1String(".jpg")))
        return "jpeg";
    if (name.endsWith(QLatin1String(".png")))
        return "png";
    return {};
}

// True when the picture holds at least two different pixel values.
bool HasContent(const QImage& image)
{
    // Converting to ARGB32 makes pixel values comparable whatever the stored format. Every pixel
    // is compared with the top-left one: an all-black picture gives false, and one stray pixel
    // gives true.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) != first)
                return true;
    return false;
}

bool HasPixelOf(const QImage& image, const QColor& colour)
{
    // colour.rgb() is fully opaque, so only opaque pixels of exactly that colour match after the
    // conversion.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// Pictures the skin leaves out on purpose: an absent row names the picture, or its folder.
bool LeftOut(const QString& pathUnderRoot)
{
    // Example: the absent row "Public/MsgCLose" matches "Public/MsgCLose.png" and
    // "Public/MsgCLose/x" but not "Public/MsgCLose_H", which is a present row.
    for (const PictureRow& row : Rows) {
        const QString name = QLatin1String(row.name);
        if (row.expect == Expect::Absent
            && (pathUnderRoot == name || pathUnderRoot.startsWith(name + QLatin1Char('/'))
                || pathUnderRoot.startsWith(name + QLatin1Char('.'))))
            return true;
    }
    return false;
}

bool AnyFileAt(const QString& path)
{
    // True when the path exists as written or with .png, .bmp or .jpg appended; an absent picture
    // must have none of these.
    for (const QString& suffix : ImageSuffixes)
        if (QFileInfo::exists(path + suffix))
            return true;
    return false;
}
}

class TestSkinPictures : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the data functions, so ThemePath already holds the loaded root when the
    // rows are built.
    void initTestCase() { LoadSkin(0); }

    void picture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("present");
        for (const PictureRow& row : Rows) {
            const QString root = row.root == Root::Loaded ? ThemePath : SecondSkinPath;
            const QString name = QString::fromLatin1(row.name);
            // "ChannelLine/Ch{n}_Normal" becomes six rows, Ch1_Normal to Ch6_Normal; a name
            // without the mark gives a single row.
            const int copies = name.contains(ChannelMark) ? ChannelCount : 1;
            for (int n = 1; n <= copies; ++n) {
                const QString path = root + QString(name).replace(ChannelMark, QString::number(n));
                // The full path is also the row name, so a failure message names the picture.
                QTest::newRow(qPrintable(path)) << path << (row.expect == Expect::Present);
            }
        }
    }

    void picture()
    {
        QFETCH(QString, path);
        QFETCH(bool, present);
        // For an absent picture, the file checks, QPixmap and LoadPicture must all come up empty.
        if (!present) {
            QVERIFY2(!AnyFileAt(path), "the skin leaves this out");
            QVERIFY(QPixmap(path).isNull());
            QVERIFY(LoadPicture(path).isNull());
            return;
        }
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), "does not load");
        QVERIFY2(HasContent(pixmap.toImage()), "is one flat colour");
        // StoredPicturePath must lead to an existing file, also for a name given without its
        // extension.
        QVERIFY2(QFileInfo::exists(StoredPicturePath(path)), "its stored file is not found");
        // The first load and the kept one.
        QCOMPARE(LoadPicture(path).toImage(), pixmap.toImage());
        QCOMPARE(LoadPicture(path).toImage(), pixmap.toImage());
        // For a name with an extension, the file must exist under exactly that name and its
        // contents must be in that format, so a .bmp name holding PNG data fails.
        const QByteArray format = FormatOfExtension(path);
        if (!format.isEmpty()) {
            QVERIFY2(QFileInfo::exists(path), "not stored under its exact name");
            QCOMPARE(QImageReader(path).format(), format);
        }
    }

    // The selected channel button and the lit curve toggle of an output are
    // drawn in the colour of its curve in the curve view.
    void channelPicturesTakeTheCurveColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("colour");
        // Entry n - 1 is the curve colour of channel n. Each colour gives two rows: the selected
        // type-name button and the selected channel line.
        const char* const curveColours[ChannelCount] = {"#f53e6f", "#837aff", "#44ff37",
                                                        "#ffe021", "#8cf285", "#2ca7ff"};
        for (int n = 1; n <= ChannelCount; ++n) {
            const QColor colour{QLatin1String(curveColours[n - 1])};
            for (const QString& name :
                 {QStringLiteral("CH_TypeName/CHTypeName_Sel_%1"), QStringLiteral("ChannelLine/Ch%1_Sel")}) {
                const QString path = ThemePath + name.arg(n);
                QTest::newRow(qPrintable(path)) << path << colour;
            }
        }
    }
    void channelPicturesTakeTheCurveColours()
    {
        QFETCH(QString, path);
        QFETCH(QColor, colour);
        // At least one opaque pixel must have exactly the curve colour.
        QVERIFY(HasPixelOf(LoadPicture(path).toImage(), colour));
    }

    // Every picture the default style sheet names is there, but for those left
    // out, and is named as stored: a name without its extension costs a search
    // through every image format at each polish.
    void styleSheetPictures()
    {
        QFile sheet(QStringLiteral(":/Theme/Default/MainStyle.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Captures each url under :/Theme/Default/ up to its closing parenthesis. Both problem
        // lists are printed in full on failure.
        static const QRegularExpression url(QStringLiteral("url\\((:/Theme/Default/[^)]+)\\)"));
        QStringList missing;
        QStringList notAsStored;
        QRegularExpressionMatchIterator it = url.globalMatch(QString::fromLatin1(sheet.readAll()));
        // The sheet must hold at least one such url, so the loop cannot pass by matching nothing.
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            // Removing the loaded root, ":/Theme/Default/" after LoadSkin(0), leaves the name as
            // it is written in Rows.
            const bool leftOut = LeftOut(path.mid(ThemePath.size()));
            // Equality here means the result contradicts the table: a left-out picture that loads,
            // or any other picture that does not.
            if (leftOut == !QPixmap(path).isNull())
                missing << path;
            // Loading can succeed by trying extensions, so the exact name written in the sheet
            // must also exist as a file.
            if (!leftOut && !QFileInfo::exists(path))
                notAsStored << path;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(notAsStored.isEmpty(), qPrintable(notAsStored.join(QLatin1Char('\n'))));
    }
};

TAVRIK_TEST_MAIN(TestSkinPictures)
#include "test_skin_pictures.moc"
