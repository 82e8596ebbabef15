// The selected-point marker: its pulsing ring, its cursor by label, and its
// timer, which stops once the view has hidden the marker.

#include "mainwindow/panels/Circlewidget.h"
#include "support/TestMain.h"

#include <QTimer>

namespace {
constexpr int MarkerSide = 41;   // a 17-pixel point and 12 pixels on every side
constexpr int WaitMs = 5000;
}

class TestCurveMarker : public QObject {
    Q_OBJECT

private slots:
    // The ring grows from radius 6 to 20 at 0.7, fades by 0.1 over its last
    // seven steps and starts again at radius 5.
    void ringPulses()
    {
        Circlewidget marker;
        marker.resize(MarkerSide, MarkerSide);
        const struct {
            int radius;
            int alpha;
        } frames[] = {
            {6, 7},  {7, 7},  {8, 7},  {9, 7},  {10, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 6},
            {15, 5}, {16, 4}, {17, 3}, {18, 2}, {19, 1}, {20, 0}, {5, 7},  {6, 7},
        };
        for (const auto& frame : frames) {
            marker.nextAnimationFrame();
            QCOMPARE(marker.RingRadius, frame.radius);
            QCOMPARE(marker.RingAlpha, frame.alpha);
        }
    }

    void cursorFollowsTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("geq");
        QTest::addColumn<int>("cursor");
        QTest::newRow("high pass") << "H" << false << int(Qt::SizeHorCursor);
        QTest::newRow("low pass in graphic-EQ mode") << "L" << true << int(Qt::SizeHorCursor);
        QTest::newRow("band 7") << "7" << false << int(Qt::SizeAllCursor);
        QTest::newRow("band 7 in graphic-EQ mode") << "7" << true << int(Qt::SizeVerCursor);
        QTest::newRow("band 31") << "31" << false << int(Qt::SizeAllCursor);
        QTest::newRow("zero is no band") << "0" << true << int(Qt::SizeHorCursor);
    }
    void cursorFollowsTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, geq);
        QFETCH(int, cursor);
        Circlewidget marker;
        marker.MarkerGEQ = geq;
        marker.SetText(text);
        QCOMPARE(marker.MarkerText, text);
        QCOMPARE(int(marker.cursor().shape()), cursor);
    }

    // Hidden with the null geometry, the marker stops its timer on the next
    // tick; showing it again needs SetAnimating(true).
    void hiddenMarkerStopsItsTimer()
    {
        QWidget view;
        auto* marker = new Circlewidget(&view);
        marker->setGeometry(100, 50, MarkerSide, MarkerSide);
        view.show();
        marker->SetAnimating(true);
        QVERIFY(marker->AnimTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(marker->RingRadius > 6, WaitMs);
        QVERIFY(marker->AnimTimer->isActive());

        marker->setGeometry(QRect());
        QTRY_VERIFY_WITH_TIMEOUT(!marker->AnimTimer->isActive(), WaitMs);
        marker->setGeometry(100, 50, MarkerSide, MarkerSide);
        QVERIFY(!marker->AnimTimer->isActive());
        marker->SetAnimating(true);
        QVERIFY(marker->AnimTimer->isActive());
    }
};

TAVRIK_TEST_MAIN(TestCurveMarker)
#include "test_curve_marker.moc"
