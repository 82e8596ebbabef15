// A curve stroked by its own coverage looks like the toolkit's antialiased
// stroke of the whole curve, clipped alike, to within a few levels of each
// edge pixel: along gentle and steep stretches, across the clip's edges, with
// the curve's own ends inside the clip, over an opaque and a clear layer.

#include "mainwindow/panels/CardinalSpline.h"
#include "mainwindow/panels/CurveStroke.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

Q_DECLARE_METATYPE(std::function<double(double)>)

namespace {
// The curve view's plot inside its 1162 x 229 view, and its curve pen.
const QSize ViewSize(1162, 229);
const QRect Plot(QPoint(30, 10), QPoint(1147, 204));
const QPen CurvePen(QColor(QStringLiteral("#11eb16")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
constexpr int GridPoints = 241;
// Antialiasing may differ by this much in any channel of a pixel; a curve a
// pixel off, or of another width, differs by a hundred and more.
constexpr int MaxLevelDifference = 8;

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

QImage Layer(const QColor& background)
{
    QImage picture(ViewSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    return picture;
}

QImage StrokedByToolkit(const QPainterPath& curve, const QColor& background)
{
    QImage picture = Layer(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(CurvePen);
    painter.setClipRect(Plot);
    painter.drawPath(curve);
    return picture;
}

QImage Stroked(const QPainterPath& curve, const QColor& background, const QRect& clip = Plot)
{
    QImage picture = Layer(background);
    StrokeCurve(picture, curve, CurvePen.color(), CurvePen.widthF(), clip);
    return picture;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}
}

class TestCurveStroke : public QObject {
    Q_OBJECT
private slots:
    void likeOneStroke_data()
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
    void likeOneStroke()
    {
        QFETCH(std::function<double(double)>, y);
        QFETCH(double, fromX);
        QFETCH(double, toX);
        const QPainterPath curve = Curve(y, fromX, toX);
        for (const QColor& background : {QColor(Qt::black), QColor(Qt::transparent)}) {
            const QImage toolkit = StrokedByToolkit(curve, background);
            QVERIFY(toolkit != Layer(background));
            QCOMPARE(LargestDifference(Stroked(curve, background), toolkit) <= MaxLevelDifference, true);
        }
    }

    // A stroke leaves nothing behind for the next one, whatever its clip.
    void strokesIndependent()
    {
        const QPainterPath wave = Curve([](double t) { return 107 + 90 * std::sin(t * 40); }, -80, Plot.right() + 80);
        const QImage first = Stroked(wave, Qt::black);
        Stroked(Curve([](double t) { return 300 - 400 * t; }, 0, 2000), Qt::black, QRect(200, 0, 160, 120));
        Stroked(wave, Qt::black, QRect(0, 0, 1100, 150));
        QCOMPARE(Stroked(wave, Qt::black), first);
    }
};

TAVRIK_TEST_MAIN(TestCurveStroke)
#include "test_curve_stroke.moc"
