#include "mainwindow/panels/CurveStroke.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
// Each pixel's signed area of the outline, accumulated along its row: the
// running sum over a row is the pixel's coverage (a nonzero winding clamps at
// 1). Its cells are kept from stroke to stroke and cleared where they were
// touched, since clearing the whole plot's cells would cost more than a stroke.
class Coverage {
public:
    Coverage(int width, int height, std::vector<float>& cells, std::vector<unsigned char>& touched)
        : Width(width)
        , Height(height)
        , Stride(width + 2)
        , BlocksPerRow(Stride / BlockWidth + 1)
        , Cells(cells)
        , Touched(touched)
    {
        Cells.resize(std::max(Cells.size(), std::size_t(Stride) * std::size_t(height)), 0.0f);
        Touched.resize(std::max(Touched.size(), std::size_t(BlocksPerRow) * std::size_t(height)), 0);
    }

    // The edge from a to b, in the coverage's own pixels. Parts beyond the
    // left edge cover the row from the left, parts beyond the right edge nothing.
    void AddEdge(QPointF a, QPointF b)
    {
        const double right = Width;
        for (const double cut : {0.0, right}) {
            if ((a.x() < cut && b.x() > cut) || (a.x() > cut && b.x() < cut)) {
                const double t = (cut - a.x()) / (b.x() - a.x());
                const QPointF m(cut, a.y() + t * (b.y() - a.y()));
                AddEdge(a, m);
                AddEdge(m, b);
                return;
            }
        }
        AddClampedLine(std::clamp(a.x(), 0.0, right), a.y(), std::clamp(b.x(), 0.0, right), b.y());
    }

    // Blends color at each covered pixel over the image's pixels from origin
    // on, and clears the cells. Between the touched blocks of a row its
    // coverage stays as it was.
    void Blend(QImage& image, QPoint origin, QRgb color)
    {
        for (int y = 0; y < Height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(origin.y() + y)) + origin.x();
            float* cells = &Cells[std::size_t(y) * std::size_t(Stride)];
            const auto touched = Touched.begin() + std::ptrdiff_t(y) * BlocksPerRow;
            float sum = 0;
            // The last block holds the cells right of the coverage's own,
            // where the parts of edges beyond its right edge went.
            for (int block = 0; block < BlocksPerRow; ++block) {
                const int begin = block * BlockWidth;
                const int end = std::min(Width, begin + BlockWidth);
                if (touched[block]) {
                    touched[block] = 0;
                    for (int x = begin; x < end; ++x) {
                        sum += std::exchange(cells[x], 0.0f);
                        BlendPixel(line[x], color, sum);
                    }
                    std::fill(cells + std::max(begin, end), cells + std::min(Stride, begin + BlockWidth), 0.0f);
                } else if (std::abs(sum) >= CoverageEpsilon) {
                    for (int x = begin; x < end; ++x)
                        BlendPixel(line[x], color, sum);
                }
            }
        }
    }

private:
    static constexpr float CoverageEpsilon = 1e-4f;

    static constexpr int BlockWidth = 16;

    static void BlendPixel(QRgb& pixel, QRgb color, float sum)
    {
        const uint alpha = uint(std::min(std::abs(sum), 1.0f) * 255.0f + 0.5f);
        if (alpha == 255 && qAlpha(color) == 255) {
            pixel = color;
        } else if (alpha > 0) {
            const QRgb source = Scaled(color, alpha);
            pixel = source + Scaled(pixel, 255 - uint(qAlpha(source)));
        }
    }

    // Each channel of a premultiplied pixel times factor / 255, rounded.
    static QRgb Scaled(QRgb pixel, uint factor)
    {
        uint redBlue = (pixel & 0xff00ff) * factor;
        redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint alphaGreen = ((pixel >> 8) & 0xff00ff) * factor;
        alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return alphaGreen | redBlue;
    }

    void Add(int y, int x, double area)
    {
        Cells[std::size_t(y) * std::size_t(Stride) + std::size_t(x)] += float(area);
        Touched[std::size_t(y) * std::size_t(BlocksPerRow) + std::size_t(x / BlockWidth)] = true;
    }

    // A line within 0..Width across, each row's share of it split among the
    // cells it crosses by the area left of it.
    void AddClampedLine(double x0, double y0, double x1, double y1)
    {
        if (y0 == y1)
            return;
        double dir = 1;
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
            dir = -1;
        }
        const double dxdy = (x1 - x0) / (y1 - y0);
        const double top = std::max(y0, 0.0);
        const double bottom = std::min(y1, double(Height));
        if (top >= bottom)
            return;
        double x = x0 + (top - y0) * dxdy;
        for (int y = int(std::floor(top)); y < bottom; ++y) {
            const double dy = std::min(double(y + 1), bottom) - std::max(double(y), top);
            const double xNext = std::clamp(x + dxdy * dy, 0.0, double(Width));
            const double d = dy * dir;
            const double from = std::min(x, xNext);
            const double to = std::max(x, xNext);
            const double fromFloor = std::floor(from);
            const int fromCell = int(fromFloor);
            const double toCeil = std::ceil(to);
            const int toCell = int(toCeil);
            if (toCell <= fromCell + 1) {
                const double mid = 0.5 * (x + xNext) - fromFloor;
                Add(y, fromCell, d - d * mid);
                Add(y, fromCell + 1, d * mid);
            } else {
                const double s = 1.0 / (to - from);
                const double fromFrac = from - fromFloor;
                const double a0 = 0.5 * s * (1 - fromFrac) * (1 - fromFrac);
                const double toFrac = to - toCeil + 1;
                const double am = 0.5 * s * toFrac * toFrac;
                Add(y, fromCell, d * a0);
                if (toCell == fromCell + 2) {
                    Add(y, fromCell + 1, d * (1 - a0 - am));
                } else {
                    const double a1 = s * (1.5 - fromFrac);
                    Add(y, fromCell + 1, d * (a1 - a0));
                    for (int c = fromCell + 2; c < toCell - 1; ++c)
                        Add(y, c, d * s);
                    const double a2 = a1 + (toCell - fromCell - 3) * s;
                    Add(y, toCell - 1, d * (1 - a2 - am));
                }
                Add(y, toCell, d * am);
            }
            x = xNext;
        }
    }

    int Width;
    int Height;
    int Stride;
    int BlocksPerRow;
    std::vector<float>& Cells;
    std::vector<unsigned char>& Touched;
};

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The stroke's outline: along the left side with each join's bevel, the
// square cap, back along the right side, the other cap. At the inner side of
// a join the outline passes through the curve's point, so that the overlap of
// the two segments stays covered.
QVector<QPointF> Outline(const QPainterPath& curve, qreal width)
{
    QVector<QPointF> points;
    points.reserve(curve.elementCount());
    for (int i = 0; i < curve.elementCount(); ++i) {
        const QPointF p = curve.elementAt(i);
        if (points.isEmpty() || points.last() != p)
            points.append(p);
    }
    const int count = points.size();
    QVector<QPointF> outline;
    if (count < 2)
        return outline;
    const qreal half = width / 2;
    QVector<QPointF> along(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF d = points[i + 1] - points[i];
        along[i] = d / std::hypot(d.x(), d.y());
    }
    const auto normal = [&](int i) { return QPointF(-along[i].y(), along[i].x()) * half; };
    const int last = count - 2;
    outline.reserve(4 * count + 4);
    outline.append(points[0] + normal(0) - along[0] * half);
    for (int i = 1; i < count - 1; ++i) {
        outline.append(points[i] + normal(i - 1));
        if (Dot(along[i], normal(i - 1)) > 0)
            outline.append(points[i]);
        outline.append(points[i] + normal(i));
    }
    outline.append(points[count - 1] + normal(last) + along[last] * half);
    outline.append(points[count - 1] - normal(last) + along[last] * half);
    for (int i = count - 2; i >= 1; --i) {
        outline.append(points[i] - normal(i));
        if (Dot(along[i], normal(i - 1)) < 0)
            outline.append(points[i]);
        outline.append(points[i] - normal(i - 1));
    }
    outline.append(points[0] - normal(0) - along[0] * half);
    return outline;
}

}

void StrokeCurve(QImage& layer, const QPainterPath& curve, const QColor& color, qreal width, const QRect& clip)
{
    Q_ASSERT(layer.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect area = clip & layer.rect();
    const QVector<QPointF> outline = Outline(curve, width);
    if (area.isEmpty() || outline.isEmpty())
        return;
    static thread_local std::vector<float> cells;
    static thread_local std::vector<unsigned char> touched;
    Coverage coverage(area.width(), area.height(), cells, touched);
    const QPointF origin = area.topLeft();
    for (int i = 0; i < outline.size(); ++i)
        coverage.AddEdge(outline[i] - origin, outline[(i + 1) % outline.size()] - origin);
    coverage.Blend(layer, area.topLeft(), qPremultiply(color.rgba()));
}
