/*
 * Checks the ring-shaped progress widget by pixel colour. initTestCase points the global ThemePath
 * at a temporary folder holding one solid back picture and one solid front picture, and
 * cleanupTestCase restores it afterwards, so the rendering tests rely on that setup having run.
 * Each rendering test builds a fresh widget, renders it into an image pre-filled with a marker
 * colour, and compares chosen pixels or the bounds of everything painted. The angle test checks
 * ProgressAngle on its own.
 */
#include "controls/QCustomProgressbar.h"

#include "model/GlobalConfig.h"

#include "SolidPicture.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {
// Fill colour of every render target; a pixel still in this colour was left unpainted by the
// widget.
const QColor Untouched(0, 255, 0);
const QColor BackColour(20, 30, 200);
const QColor FrontColour(230, 40, 40);
const QSize PictureSize(300, 300);
// Wider than tall, so the tests can show that painting stays within a 260 x 260 square on the
// shorter side rather than covering the whole widget.
const QSize RingWidgetSize(300, 260);

// Only DrawChildren is passed, so no window background is drawn and only what the widget paints
// changes pixels.
QImage Render(QCustomProgressbar& ring)
{
    QImage image(ring.size(), QImage::Format_ARGB32);
    image.fill(Untouched);
    ring.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}

class TestProgressRing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(theme_.isValid());
        savedThemePath_ = ThemePath;
        // The ring loads its pictures under this path, here the temporary folder with a trailing
        // separator.
        ThemePath = theme_.path() + QLatin1Char('/');
        QVERIFY(!SaveSolidPicture(theme_.path(), QStringLiteral("Processbar/progress_back"), PictureSize, BackColour)
                     .isEmpty());
        QVERIFY(!SaveSolidPicture(theme_.path(), QStringLiteral("Processbar/progress_front"), PictureSize, FrontColour)
                     .isEmpty());
    }

    void cleanupTestCase()
    {
        ThemePath = savedThemePath_;
    }

    void angle_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("angle");

        QTest::newRow("quarter") << 100 << 25 << 90;
        // 5 / 18 of 360 degrees is exactly 100, so no rounding is involved.
        QTest::newRow("5 of 18") << 18 << 5 << 100;
        QTest::newRow("full") << 100 << 100 << 360;
        QTest::newRow("empty") << 100 << 0 << 0;
        // A zero maximum must give 0 degrees whatever the value.
        QTest::newRow("no maximum draws nothing") << 0 << 5 << 0;
    }

    void angle()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, angle);
        QCOMPARE(ProgressAngle(value, maximum), angle);
    }

    // The square is 260 x 260 at the top left, centre (130, 130); the filled
    // sector runs clockwise from twelve o'clock.
    void paintsTheSectorInTheSquare_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("quarter: one o'clock filled") << 100 << 25 << QPoint(200, 60) << FrontColour;
        // (240, 135) lies 110 px right of and 5 px below the centre, about 92.6 degrees clockwise
        // from twelve, just beyond the 90 filled.
        QTest::newRow("quarter: just after three o'clock empty") << 100 << 25 << QPoint(240, 135) << BackColour;
        QTest::newRow("quarter: eleven o'clock empty") << 100 << 25 << QPoint(60, 60) << BackColour;
        QTest::newRow("100 degrees: just after three o'clock filled") << 18 << 5 << QPoint(240, 135) << FrontColour;
        // (240, 160) is 30 px below the centre line: 90 + atan(30/110) is about 105.3 degrees,
        // past the 100 filled.
        QTest::newRow("100 degrees: 105 degrees empty") << 18 << 5 << QPoint(240, 160) << BackColour;
        QTest::newRow("full: seven o'clock filled") << 100 << 100 << QPoint(60, 200) << FrontColour;
        // (3, 3) is about 180 px from the centre, beyond the 130 px radius, yet it shows
        // BackColour, so the back picture covers the whole square.
        QTest::newRow("square corner outside the ring") << 100 << 100 << QPoint(3, 3) << BackColour;
        QTest::newRow("right of the square untouched") << 100 << 100 << QPoint(280, 130) << Untouched;
        QTest::newRow("bottom right of the widget untouched") << 100 << 100 << QPoint(299, 259) << Untouched;
    }

    void paintsTheSectorInTheSquare()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        QCustomProgressbar ring(nullptr);
        ring.resize(RingWidgetSize);
        ring.setMaxRange(maximum);
        ring.setPersent(value);
        QCOMPARE(Render(ring).pixelColor(point), colour);
    }

    void paintedOnlyWithinTheSquare()
    {
        QCustomProgressbar ring(nullptr);
        ring.resize(RingWidgetSize);
        ring.setPersent(50);
        const QImage image = Render(ring);
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != Untouched)
                    painted |= QRect(x, y, 1, 1);
            }
        }
        // The union of every changed pixel must be exactly the top-left square.
        QCOMPARE(painted, QRect(0, 0, 260, 260));
    }

    void fullRingEmptiesAgainShortlyAfter()
    {
        QCustomProgressbar ring(nullptr);
        ring.resize(RingWidgetSize);
        ring.setMaxRange(18);
        const QPoint sevenOClock(60, 200);
        ring.setPersent(18);
        QCOMPARE(Render(ring).pixelColor(sevenOClock), FrontColour);
        // Polls renders for up to 5000 ms until the full ring has gone back to the back picture.
        QTRY_COMPARE_WITH_TIMEOUT(Render(ring).pixelColor(sevenOClock), BackColour, 5000);
        // One o'clock is empty too, so the whole sector was cleared.
        QCOMPARE(Render(ring).pixelColor(QPoint(200, 60)), BackColour);
    }

    void drawsWithoutPictures()
    {
        const QString themePath = ThemePath;
        ThemePath = theme_.path() + QStringLiteral("/missing/");
        QCustomProgressbar ring(nullptr);
        ring.resize(RingWidgetSize);
        ring.setPersent(50);
        const QImage image = Render(ring);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the global pointing at the missing folder.
        ThemePath = themePath;
        QCOMPARE(image.pixelColor(QPoint(200, 60)), Untouched);
    }

private:
    QTemporaryDir theme_;
    QString savedThemePath_;
};

TAVRIK_TEST_MAIN(TestProgressRing)
#include "test_progress_ring.moc"
