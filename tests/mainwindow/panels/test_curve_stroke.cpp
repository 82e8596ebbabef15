// A curve stroked in strips draws exactly the pixels of one stroke of the
// whole curve, clipped alike: along gentle and steep stretches, across the
// clip's edges and with the curve's own ends inside the clip.

#include "mainwindow/panels/CardinalSpline.h"
#include "mainwindow/panels/CurveStroke.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(std::function<double(double)>)

namespace {
// The curve view's plot inside its 1162 x 229 view, and its curve pen.
const QSize ViewSize(1162, 229);
const QRect Plot(QPoint(30, 10), QPoint(1147, 204));
const QPen CurvePen(QColor(QStringLiteral("#11eb16")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
constexpr int GridPoints = 241;

// The curve over the grid's x positions, y as a function of the position
// along the plot (0..1), as the view samples it.
QPainterPath Curve(const std::function<double(double)>& y, double fromX, double toX)
{
    QVector<QPointF> points;
    for (int j = 0; j < GridPoints; ++j) {
        const double t = double(j) / (GridPoints - 1);
        points.append(QPointF(fromX + t * (toX - fromX), y(t)));
    }
    return CurveToSplinePath(points, 0.5, 2);
}

QImage Drawn(const std::function<void(QPainter&)>& draw)
{
    QImage picture(ViewSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(CurvePen);
    draw(painter);
    return picture;
}
}

class TestCurveStroke : public QObject {
    Q_OBJECT
private slots:
    void sameAsOneStroke_data()
    {
        QTest::addColumn<std::function<double(double)>>("y");
        QTest::addColumn<double>("fromX");
        QTest::addColumn<double>("toX");
        const double left = Plot.left();
        const double right = Plot.right() + 1;
        QTest::newRow("gentle waves") << std::function<double(double)>([](double t) {
            return 107 + 5 * std::sin(t * 12);
        }) << left << right;
        QTest::newRow("steep cliffs leaving the plot") << std::function<double(double)>([](double t) {
            return t < 0.2 ? 400 - 1500 * t : 100 + 90 * std::sin(t * 40);
        }) << left << right;
        QTest::newRow("skirts far below the plot at both ends") << std::function<double(double)>([](double t) {
            return 107 + 2000 * std::pow(std::abs(t - 0.5), 3);
        }) << left << right;
        QTest::newRow("flat") << std::function<double(double)>([](double) { return 107; }) << left << right;
        QTest::newRow("ends inside the plot") << std::function<double(double)>([](double t) {
            return 60 + 80 * t;
        }) << 100.0 << 700.0;
        QTest::newRow("starts left of the plot") << std::function<double(double)>([](double t) {
            return 107 + 40 * std::cos(t * 9);
        }) << -80.0 << right;
    }
    void sameAsOneStroke()
    {
        QFETCH(std::function<double(double)>, y);
        QFETCH(double, fromX);
        QFETCH(double, toX);
        const QPainterPath curve = Curve(y, fromX, toX);
        const QImage whole = Drawn([&](QPainter& painter) {
            painter.setClipRect(Plot);
            painter.drawPath(curve);
        });
        const QImage strips = Drawn([&](QPainter& painter) { StrokeCurve(painter, curve, Plot); });
        QVERIFY(whole != Drawn([](QPainter&) {}));
        QCOMPARE(strips, whole);
    }
};

TAVRIK_TEST_MAIN(TestCurveStroke)
#include "test_curve_stroke.moc"
