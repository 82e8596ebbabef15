// The overlay covers the rectangle it is given, darkens it, and keeps the
// progress ring, sized by the scale factor, in its middle.

#include <QImage>

#include "controls/QCustomProgressbar.h"
#include "dialogs/LoadDisplayDlg.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

namespace {
constexpr int ShadeAlpha = 153;   // black at opacity 0.6
// Allows for rounding when the shade is blended.
constexpr int AlphaTolerance = 2;
}

class TestLoadOverlayGeometry : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ScaleFactor = 1.0f; }

    void ringCentredInShade_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QRect>("shade");
        QTest::addColumn<QRect>("ringBuilt");
        QTest::addColumn<QRect>("ringCentred");
        // Centred in the overlay's own coordinates: (1224 - 260) / 2 = 482 and (730 - 260) / 2 =
        // 235; the shade's origin (100,50) is not added.
        QTest::newRow("1.0") << 1.0f << QRect(100, 50, 1224, 730) << QRect(510, 180, 260, 260)
                             << QRect(482, 235, 260, 260);
        // 260 at 1.15 (held as 1.14999998) is 298, not 299.
        QTest::newRow("1.15") << 1.15f << QRect(30, 20, 1407, 839) << QRect(510, 180, 298, 298)
                              << QRect(554, 270, 298, 298);
        // (301 - 260) / 2 = 20.5, which becomes 20.
        QTest::newRow("odd sizes") << 1.0f << QRect(0, 0, 301, 301) << QRect(510, 180, 260, 260)
                                   << QRect(20, 20, 260, 260);
    }

    void ringCentredInShade()
    {
        QFETCH(float, scale);
        QFETCH(QRect, shade);
        QFETCH(QRect, ringBuilt);
        QFETCH(QRect, ringCentred);
        ScaleFactor = scale;
        LoadDisplayDlg overlay;
        auto* ring = overlay.findChild<QCustomProgressbar*>(QStringLiteral("QLoading_widget"));
        QVERIFY(ring);
        // Before SetShadeGeometry the ring sits at its built place, already sized by the scale.
        QCOMPARE(ring->geometry(), ringBuilt);

        overlay.SetShadeGeometry(shade);
        QCOMPARE(overlay.geometry(), shade);
        QCOMPARE(ring->geometry(), ringCentred);
    }

    void shadeDarkensTheWholeRectangle()
    {
        LoadDisplayDlg overlay;
        overlay.SetShadeGeometry(QRect(0, 0, 400, 300));
        QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
        // The image starts transparent, so any alpha at the corners comes from the overlay's own
        // painting.
        image.fill(Qt::transparent);
        overlay.render(&image);
        for (const QPoint corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299)}) {
            const QColor pixel = image.pixelColor(corner);
            QVERIFY2(qAbs(pixel.alpha() - ShadeAlpha) <= AlphaTolerance, qPrintable(QString::number(pixel.alpha())));
            // Red 0 with alpha near 153 means a black shade.
            QCOMPARE(pixel.red(), 0);
        }
    }
};

TAVRIK_TEST_MAIN(TestLoadOverlayGeometry)
#include "test_load_overlay_geometry.moc"
