/*
 * Shared drawing helpers that every picture family builds on. A caller makes a picture with
 * NewPicture, starts a painter on it with BeginPainting, and then draws with the face, inset, line
 * and label helpers. Those helpers save and restore the painter, so they leave the caller's pen,
 * brush, font and render hints as they were. ColoursOf turns a Face into the palette triple that
 * DrawFace takes. Text helpers read the font family stored by SetSkinFamily each time they run.
 */
#include "Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Palette.h"

namespace {
// Read by SkinFont on every call, so a font made before SetSkinFamily uses whatever family this
// held at that moment.
QString skinFamily;

// Half-pixel inset, so a 1-px pen lands on whole pixels.
QRectF StrokeRect(const QRectF& rect)
{
    // For example, 0,0,71,21 becomes 0.5,0.5,70,20, so a 1-px stroke is centred on pixel centres
    // and covers exactly columns 0 and 70.
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}
}

// Selected and Disabled give the same top and bottom colour, so DrawFace paints them flat rather
// than as a gradient.
FaceColours ColoursOf(Face face)
{
    switch (face) {
    case Face::Normal:
        return {Palette::RaisedTop, Palette::RaisedBottom, Palette::RaisedBorder};
    case Face::Hover:
        return {Palette::HoverTop, Palette::HoverBottom, Palette::HoverBorder};
    case Face::Selected:
        return {Palette::SelectedFill, Palette::SelectedFill, Palette::Accent};
    case Face::SelectedHover:
        return {Palette::SelectedHoverFill, Palette::SelectedFill, Palette::Accent};
    case Face::Light:
        return {Palette::LightTop, Palette::LightBottom, Palette::LightBorder};
    case Face::Disabled:
        return {Palette::DisabledField, Palette::DisabledField, Palette::InsetBorder};
    }
    // Reached only for a value outside the listed enumerators; it falls back to the Normal face.
    return {Palette::RaisedTop, Palette::RaisedBottom, Palette::RaisedBorder};
}

QImage NewPicture(int width, int height, QRgb fill)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // fromRgba keeps the alpha of fill, so the default 0 gives a fully transparent picture.
    picture.fill(QColor::fromRgba(fill));
    return picture;
}

void BeginPainting(QPainter& painter, QImage& picture)
{
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void DrawFace(QPainter& painter, const QRectF& rect, const FaceColours& colours, qreal radius)
{
    // The gradient runs from top-left to bottom-left, so colour changes only vertically.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, QColor(colours.top));
    gradient.setColorAt(1.0, QColor(colours.bottom));
    painter.save();
    painter.setPen(QPen(QColor(colours.border), 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(StrokeRect(rect), radius, radius);
    painter.restore();
}

void DrawInset(QPainter& painter, const QRectF& rect, QRgb fill, QRgb border, qreal radius)
{
    painter.save();
    painter.setPen(QPen(QColor(border), 1.0));
    painter.setBrush(QColor(fill));
    painter.drawRoundedRect(StrokeRect(rect), radius, radius);
    painter.restore();
}

void DrawPanel(QPainter& painter, const QRect& rect)
{
    // The QRect converts to QRectF, so the same half-pixel stroke inset applies.
    DrawFace(painter, rect, {Palette::PanelTop, Palette::PanelBottom, Palette::PanelBorder}, 3.0);
}

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, QRgb colour)
{
    painter.save();
    // Antialiasing is off so a line on integer coordinates fills exactly one pixel row or column.
    // The square cap makes sure both end pixels are covered.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgba(colour), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void SetSkinFamily(const QString& family)
{
    skinFamily = family;
}

QFont SkinFont(int pixelSize, bool bold)
{
    QFont font(skinFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Full hinting snaps glyphs to the pixel grid, which keeps 9 to 12 px labels sharp.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DrawLabel(QPainter& painter, const QRect& rect, const QString& text, int pixelSize, QRgb colour,
               int alignment, bool bold)
{
    painter.save();
    painter.setFont(SkinFont(pixelSize, bold));
    painter.setPen(QColor(colour));
    painter.drawText(rect, alignment, text);
    painter.restore();
}

// Corners are covered by two of the lines; the edges sit at 0 and at width - 1 or height - 1.
void FrameWindow(QPainter& painter, const QImage& picture)
{
    DrawPixelLine(painter, 0, 0, picture.width() - 1, 0, Palette::PanelBorder);
    DrawPixelLine(painter, 0, picture.height() - 1, picture.width() - 1, picture.height() - 1, Palette::PanelBorder);
    DrawPixelLine(painter, 0, 0, 0, picture.height() - 1, Palette::PanelBorder);
    DrawPixelLine(painter, picture.width() - 1, 0, picture.width() - 1, picture.height() - 1, Palette::PanelBorder);
}
