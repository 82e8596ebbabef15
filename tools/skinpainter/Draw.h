#pragma once
// Drawing primitives shared by every family of pictures: faces, fields, text.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

class QPainter;

// The colours of one state of a raised control.
struct FaceColours {
    QRgb top;
    QRgb bottom;
    QRgb border;
};

// The state faces: normal, hover, checked, checked and hovered, the light face on
// which the style sheets draw black text, and disabled.
enum class Face { Normal, Hover, Selected, SelectedHover, Light, Disabled };

FaceColours ColoursOf(Face face);

// A picture of that size filled with one colour (transparent by default).
QImage NewPicture(int width, int height, QRgb fill = 0);
// A painter on the picture with antialiasing on.
void BeginPainting(QPainter& painter, QImage& picture);

// Vertical gradient with a crisp 1-px border and small corner radius.
void DrawFace(QPainter& painter, const QRectF& rect, const FaceColours& colours, qreal radius = 2.0);
// Dark entry field with a 1-px border.
void DrawInset(QPainter& painter, const QRectF& rect, QRgb fill, QRgb border, qreal radius = 2.0);
// A framed panel of the window backgrounds.
void DrawPanel(QPainter& painter, const QRect& rect);
// A crisp horizontal or vertical 1-px line from one pixel to another, both included.
void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, QRgb colour);
// A 1-px border along the picture's four edges, in the panel border colour.
void FrameWindow(QPainter& painter, const QImage& picture);

// The registered skin font family, set once before any text is painted.
void SetSkinFamily(const QString& family);
QFont SkinFont(int pixelSize, bool bold = false);
void DrawLabel(QPainter& painter, const QRect& rect, const QString& text, int pixelSize, QRgb colour,
               int alignment = Qt::AlignCenter, bool bold = false);
