// Pictures of the firmware-upgrade dialog: its browse button beside the path field.

#include <QPainter>
#include <QPainterPath>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int BrowseWidth = 29;    // m_bBrowse, (284, 90)-(312, 113)
constexpr int BrowseHeight = 24;

// A raised face with a folder: the button opens the file dialog.
QImage PaintBrowse(Face face, QRgb ink)
{
    QImage picture = NewPicture(BrowseWidth, BrowseHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, QRectF(0.5, 0.5, BrowseWidth - 1.0, BrowseHeight - 1.0), ColoursOf(face));
    QPainterPath folder;
    folder.moveTo(8.5, 7.5);
    folder.lineTo(12.5, 7.5);
    folder.lineTo(14.0, 9.5);
    folder.lineTo(20.5, 9.5);
    folder.lineTo(20.5, 16.5);
    folder.lineTo(8.5, 16.5);
    folder.closeSubpath();
    painter.setPen(QPen(QColor(ink), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(folder);
    painter.drawLine(QPointF(8.5, 11.5), QPointF(20.5, 11.5));
    return picture;
}
}

void PaintUpgradePictures(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Button/Browse_Normal"), PaintBrowse(Face::Normal, Palette::TextSecondary));
    sink.Add(QStringLiteral("Default/Button/Browse_Focus"), PaintBrowse(Face::Hover, Palette::Accent));
}
