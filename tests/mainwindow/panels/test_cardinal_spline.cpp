// The curve view's spline: three samples per pair of neighbours through the
// given points, the ends repeated as their own neighbours, and a path that
// stops at the middle of the last segment.

#include "mainwindow/panels/CardinalSpline.h"
#include "support/TestMain.h"

class TestCardinalSpline : public QObject {
    Q_OBJECT

private slots:
    void samplesAndPath()
    {
        const QVector<QPointF> points = {{0, 0}, {10, 10}, {20, 0}};
        // Pair 1: t1 = 0.5 (P2 - P0) = (5, 5), t2 = 0.5 (P3 - P1) = (10, 0);
        // pair 2: t1 = (10, 0), t2 = 0.5 ((20, 0) - (10, 10)) = (5, -5).
        const QVector<double> expected = {0, 0, 4.375, 5.625, 10, 10, 10, 10, 15.625, 5.625, 20, 0};
        QVector<double> xy;
        for (const QPointF& p : points)
            xy << p.x() << p.y();
        QCOMPARE(CardinalSpline(xy, 0.5, 2), expected);

        // The joint sample comes twice; the path holds it once.
        const QVector<QPointF> drawn = {{0, 0}, {4.375, 5.625}, {10, 10}, {15.625, 5.625}};
        const QPainterPath path = CurveToSplinePath(points, 0.5, 2);
        QCOMPARE(path.elementCount(), drawn.size());
        for (int i = 0; i < path.elementCount(); ++i)
            QCOMPARE(QPointF(path.elementAt(i)), drawn[i]);
    }

    void straightPointsStayOnTheLine()
    {
        const QVector<double> xy = {0, 0, 1, 2, 2, 4, 3, 6};
        const QVector<double> out = CardinalSpline(xy, 0.5, 2);
        QCOMPARE(out.size(), 3 * 3 * 2);
        for (int i = 0; i < out.size(); i += 2)
            QCOMPARE(out[i + 1], 2 * out[i]);
    }
};

TAVRIK_TEST_MAIN(TestCardinalSpline)
#include "test_cardinal_spline.moc"
