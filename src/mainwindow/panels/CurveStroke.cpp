#include "mainwindow/panels/CurveStroke.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int StripWidth = 64;
// Each piece reaches this many points beyond its strip on either side, so
// that the joins and caps near the strip's edges are those of the whole curve.
constexpr int PieceOverlap = 3;
}

void StrokeCurve(QPainter& painter, const QPainterPath& curve, const QRect& clip)
{
    const int count = curve.elementCount();
    painter.save();
    int first = 0;   // the first point at or right of the strip's left edge
    for (int left = clip.left(); left <= clip.right(); left += StripWidth) {
        const int right = std::min(left + StripWidth, clip.right() + 1);
        while (first < count && curve.elementAt(first).x < left)
            ++first;
        int end = first;   // the first point at or right of the strip's right edge
        while (end < count && curve.elementAt(end).x < right)
            ++end;
        const int from = std::max(0, first - PieceOverlap);
        const int to = std::min(count - 1, end + PieceOverlap);
        if (to <= from)
            continue;
        QPainterPath piece(curve.elementAt(from));
        for (int i = from + 1; i <= to; ++i)
            piece.lineTo(curve.elementAt(i));
        // A piece wholly above or below the plot (a steep crossover's skirt)
        // draws nothing inside its strip, and costs as much as any other.
        const QRect strip(left, clip.top(), right - left, clip.height());
        const qreal reach = painter.pen().widthF();
        if (!piece.controlPointRect().adjusted(-reach, -reach, reach, reach).intersects(strip))
            continue;
        painter.setClipRect(strip);
        painter.drawPath(piece);
    }
    painter.restore();
}
