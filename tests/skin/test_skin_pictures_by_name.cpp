// Skin pictures are found by the names the windows give them: a name without
// an extension stands for its stored .bmp, .png or .jpg file.

#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "support/TestMain.h"

#include <QImage>
#include <QTemporaryDir>

namespace {
// One folder of stored pictures, each a different solid colour.
struct StoredPicture {
    const char* file;
    Qt::GlobalColor colour;
};
// Both.bmp and Both.png share a bare name, so a lookup of that name shows which stored extension
// is tried first.
const StoredPicture Stored[] = {
    {"Button.png", Qt::red},
    {"Background.bmp", Qt::green},
    {"Edit.jpg", Qt::blue},
    {"Both.bmp", Qt::yellow},
    {"Both.png", Qt::cyan},
};
// Width and height differ, so a picture read back with its sides swapped would fail the size
// check.
const QSize PictureSize(8, 6);
}

// Each test looks pictures up by full paths in one temporary folder, which is filled once before
// any test runs and lives as long as the test object.
class TestSkinPicturesByName : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        for (const StoredPicture& picture : Stored) {
            // Format_RGB32 carries no alpha, so pixel (0, 0) of a saved bmp or png reads back as
            // the fill colour; Edit.jpg is only checked by path, never by colour.
            QImage image(PictureSize, QImage::Format_RGB32);
            image.fill(picture.colour);
            QVERIFY(image.save(Path(picture.file)));
        }
    }

    void storedPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("png without extension") << Path("Button") << Path("Button.png");
        QTest::newRow("bmp without extension") << Path("Background") << Path("Background.bmp");
        QTest::newRow("jpg without extension") << Path("Edit") << Path("Edit.jpg");
        // Both pictures exist, and the expected path shows that .bmp is found before .png.
        QTest::newRow("bmp before png") << Path("Both") << Path("Both.bmp");
        QTest::newRow("with its extension") << Path("Both.png") << Path("Both.png");
        // Button.bmp is not stored: a name that already has an extension comes back as given, not
        // swapped for Button.png.
        QTest::newRow("an extension that is not stored") << Path("Button.bmp") << Path("Button.bmp");
        // A name that matches no file comes back unchanged, and an empty name stays empty.
        QTest::newRow("missing") << Path("Nothing") << Path("Nothing");
        QTest::newRow("empty") << QString() << QString();
    }
    void storedPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QCOMPARE(StoredPicturePath(name), stored);
    }

    void loadPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("by bare name") << Path("Button") << QColor(Qt::red);
        QTest::newRow("by stored name") << Path("Button.png") << QColor(Qt::red);
        QTest::newRow("bmp before png") << Path("Both") << QColor(Qt::yellow);
        // An invalid QColor marks the rows where LoadPicture must give a null pixmap.
        QTest::newRow("missing") << Path("Nothing") << QColor();
        QTest::newRow("empty") << QString() << QColor();
    }
    void loadPicture()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        const QPixmap picture = LoadPicture(name);
        // Nullness is checked on every row; size and colour only where a picture is expected.
        QCOMPARE(picture.isNull(), !colour.isValid());
        if (colour.isValid()) {
            QCOMPARE(picture.size(), PictureSize);
            QCOMPARE(picture.toImage().pixelColor(0, 0), colour);
        }
    }

    // Only the compiled-in skin is kept: a file on disk that changes is loaded anew.
    void fileOnDiskIsLoadedAnew()
    {
        // One path is saved twice in two colours; a picture kept by name would still read red on
        // the second pass.
        const QString path = Path("Changing.png");
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            QImage image(PictureSize, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(path));
            QCOMPARE(LoadPicture(Path("Changing")).toImage().pixelColor(0, 0), colour);
        }
    }

    // Reuses loadPicture's rows, so both ways of loading are held to the same cases.
    void pictureInAdvanceIsTheLoadedPicture_data() { loadPicture_data(); }
    void pictureInAdvanceIsTheLoadedPicture()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        PictureInAdvance inAdvance(name);
        QCOMPARE(inAdvance.Name(), name);

        // The taken picture must match a direct LoadPicture of the same name, and be null for the
        // missing and empty rows.
        const QPixmap picture = inAdvance.Take();

        QCOMPARE(picture.isNull(), !colour.isValid());
        if (colour.isValid())
            QCOMPARE(picture.toImage(), LoadPicture(name).toImage());
    }

    void loadScaledPixmap_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QSize>("designSize");
        QTest::addColumn<QSize>("scaledSize");
        // 40 x 20 at 1.15f asks for 45 x 22; the kept aspect ratio makes it 44 x 22.
        QTest::newRow("wide at 1.15") << 1.15f << QSize(40, 20) << QSize(44, 22);
        // 40 times 1.15f comes just under 46, so each side asks for 45, and a square fits that
        // whole.
        QTest::newRow("square at 1.15") << 1.15f << QSize(40, 40) << QSize(45, 45);
        QTest::newRow("tall at 1.15") << 1.15f << QSize(20, 40) << QSize(22, 45);
        // At a factor of 1 the picture keeps its design size.
        QTest::newRow("unscaled") << 1.0f << QSize(40, 20) << QSize(40, 20);
    }
    void loadScaledPixmap()
    {
        QFETCH(float, factor);
        QFETCH(QSize, designSize);
        QFETCH(QSize, scaledSize);
        // A fresh folder per row means a row never reads the picture saved by the row before.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QImage image(designSize, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        // ScaleFactor is shared state read by LoadScaledPixmap, so it is set before each load.
        ScaleFactor = factor;

        const QPixmap scaled = LoadScaledPixmap(path);

        QCOMPARE(scaled.size(), scaledSize);
        QCOMPARE(scaled.toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    void loadScaledPixmapOfNoPathIsNull()
    {
        // An empty path must give a null pixmap.
        QVERIFY(LoadScaledPixmap(QString()).isNull());
    }
};

// The project's test main, which starts each test program with generous link limits.
TAVRIK_TEST_MAIN(TestSkinPicturesByName)
#include "test_skin_pictures_by_name.moc"
