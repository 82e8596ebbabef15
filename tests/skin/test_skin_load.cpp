// The skin loader: style-sheet scaling, theme paths and unknown skins.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QtTest>

#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmapCache>

namespace {
// Checks the skin loader. ScaleStyleSheet multiplies the pixel lengths in a style sheet by a scale
// and rounds them. LoadSkin finds a SkinList row by its number, sets the theme path globals and
// applies that theme's sheet to the application, scaled only when ScaleFactor is above 1. The skin
// font registers under SkinFontFamily. init resets the configuration, the scale and the
// application sheet before each test, so a sheet or path left by one test cannot pass the next.
// DefaultSheet returns the default theme's sheet read from resources, or an empty string when it
// cannot be opened.
QString DefaultSheet()
{
    QFile file(QStringLiteral(":/Theme/Default/MainStyle.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}
}

class TestSkinLoad : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        InitGlobalConfig();
        ScaleFactor = 1.0f;
        qApp->setStyleSheet(QString());
    }
    // ScaleFactor is a global read by later loads, so it is reset after each test as well as
    // before.
    void cleanup() { ScaleFactor = 1.0f; }

    void scalesPixelLengths_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("scaled");
        QTest::newRow("12px at 1.15") << 1.15f << "font-size:12px;" << "font-size:14px;";
        QTest::newRow("12px at 1.25") << 1.25f << "font-size:12px;" << "font-size:15px;";
        QTest::newRow("1px stays") << 1.15f << "border:1px solid #445663;" << "border:1px solid #445663;";
        QTest::newRow("1px stays at 1.25") << 1.25f << "border:1px solid;" << "border:1px solid;";
        QTest::newRow("half up") << 1.25f << "width:2px;" << "width:3px;";
        QTest::newRow("upper-case PX") << 1.25f << "height:20PX;" << "height:25PX;";
        QTest::newRow("only digits before px") << 1.15f << "width:0.5px;" << "width:0.6px;";
        QTest::newRow("several") << 1.15f << "padding: 7px 32px;" << "padding: 8px 37px;";
        QTest::newRow("no px untouched") << 1.25f << "rgba(144,144,144,90%); stop: 0 #20" << "rgba(144,144,144,90%); stop: 0 #20";
        QTest::newRow("at the end") << 1.25f << "a:16px" << "a:20px";
        QTest::newRow("next right after") << 1.25f << "4px8px" << "5px10px";
    }
    void scalesPixelLengths()
    {
        QFETCH(float, scale);
        QFETCH(QString, sheet);
        QFETCH(QString, scaled);
        QCOMPARE(ScaleStyleSheet(sheet, scale), scaled);
    }

    void appliesSheetScaledAboveOne_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("bodyFont");
        QTest::newRow("96 dpi") << 1.0f << "font-size: 12px;";
        QTest::newRow("120 dpi") << 1.15f << "font-size: 14px;";
        QTest::newRow("144 dpi") << 1.25f << "font-size: 15px;";
    }
    void appliesSheetScaledAboveOne()
    {
        QFETCH(float, scale);
        QFETCH(QString, bodyFont);
        ScaleFactor = scale;
        LoadSkin(0);
        const QString applied = qApp->styleSheet();
        QVERIFY(applied.contains(bodyFont));
        QCOMPARE(applied, scale > 1.0f ? ScaleStyleSheet(DefaultSheet(), scale) : DefaultSheet());
    }

    void setsThemePaths_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("sheetMarker");
        QTest::newRow("default") << 0 << ":/Theme/Default/" << "#btnMenu_Close";
        QTest::newRow("second") << 1 << ":/Theme/ZQ/" << "#MainWindow";
    }
    void setsThemePaths()
    {
        QFETCH(int, skin);
        QFETCH(QString, root);
        QFETCH(QString, sheetMarker);
        LoadSkin(skin);
        QCOMPARE(ThemePath, root);
        QCOMPARE(ThemePublicPath, root + "Public/");
        QCOMPARE(ThemeOutputPath, root + "Output/");
        QCOMPARE(ThemeInputMusicPath, root + "InputMusic/");
        QCOMPARE(ThemeButtonPath, root + "Button/");
        QVERIFY(qApp->styleSheet().contains(sheetMarker));
    }

    void laterMatchingRowWins()
    {
        // With a second row numbered "0" added after the default row, LoadSkin(0) takes the ZQ
        // folder, so the later matching row decides.
        SkinList.append({QStringLiteral("0"), QStringLiteral("ZQ"), QStringLiteral("again"), QString()});
        LoadSkin(0);
        QCOMPARE(ThemePath, QStringLiteral(":/Theme/ZQ/"));
    }

    void unknownSkinChangesNothing()
    {
        // An unknown number leaves everything as init left it: ThemePath keeps ":/Theme/", the
        // other paths stay empty and no sheet is applied.
        LoadSkin(7);
        QCOMPARE(ThemePath, QStringLiteral(":/Theme/"));
        QVERIFY(ThemePublicPath.isEmpty());
        QVERIFY(ThemeButtonPath.isEmpty());
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void missingSheetStillSetsPaths()
    {
        // A row whose folder has no sheet still sets every path but leaves the application sheet
        // empty.
        SkinList.append({QStringLiteral("5"), QStringLiteral("Nowhere"), QStringLiteral("none"), QString()});
        LoadSkin(5);
        QCOMPARE(ThemePath, QStringLiteral(":/Theme/Nowhere/"));
        QCOMPARE(ThemeButtonPath, QStringLiteral(":/Theme/Nowhere/Button/"));
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    // Widgets of one kind share pictures only through the cache: it must hold them all.
    void theCacheHoldsTheWholeSkin()
    {
        LoadSkin(SkinID);
        // Sums the decoded size of every file under :/Theme; a file that does not decode as an
        // image adds 0. cacheLimit is in kilobytes, hence the × 1024.
        qint64 decodedBytes = 0;
        QDirIterator pictures(QStringLiteral(":/Theme"), QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QImage picture(pictures.next());
            decodedBytes += picture.sizeInBytes();
        }
        QVERIFY(decodedBytes > 0);
        QVERIFY2(decodedBytes <= qint64(QPixmapCache::cacheLimit()) * 1024, qPrintable(QString::number(decodedBytes)));
    }

    void registersTheFont()
    {
        // RegisterSkinFont returns the family it registered, and Arial must resolve to Liberation
        // Sans through the font substitutions.
        QCOMPARE(RegisterSkinFont(), SkinFontFamily);
        QVERIFY(QFontDatabase().families().contains(SkinFontFamily));
        QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
    }

    void readsTheCompiledInFont()
    {
        QCOMPARE(RegisterCompiledSkinFont(), SkinFontFamily);
    }
};

TAVRIK_TEST_MAIN(TestSkinLoad)
#include "test_skin_load.moc"
