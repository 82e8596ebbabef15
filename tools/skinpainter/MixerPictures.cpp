// The mixer's cell backgrounds and its backgrounds: 8 inputs in the device mode
// this system runs in, 16 in the other.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int CellWidth = 86;
constexpr int CellHeight = 35;
const QRect CellLevelField(46, 7, 36, 22);   // behind the level entry box at (49, 9)

constexpr int MixerWidth = 844;
constexpr int MixerHeight = 370;
constexpr int MixerRows = 8;
constexpr int FullMixerWidth = 1200;
constexpr int FullMixerHeight = 680;
constexpr int FullMixerRows = 16;
constexpr int MixerColumns = 6;   // columns at x 90 + 92 i, y 30, 86 wide
constexpr int ColumnLeft = 90;
constexpr int ColumnPitch = 92;
constexpr int ColumnTop = 30;
constexpr int ColumnWidth = 86;
constexpr int CellTop = 40;       // rows at y 40 + 39 i
constexpr int CellPitch = 39;

QImage CellBackground(bool active)
{
    QImage picture = NewPicture(CellWidth, CellHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    const FaceColours face = ColoursOf(active ? Face::Normal : Face::Disabled);
    DrawFace(painter, QRectF(0.5, 0.5, CellWidth - 1, CellHeight - 1), face, 3.0);
    DrawInset(painter, QRectF(CellLevelField).adjusted(0.5, 0.5, -0.5, -0.5),
              active ? Palette::InsetField : Palette::DisabledField, Palette::InsetBorder);
    return picture;
}

// Row labels at the left, one framed column per output with its channel colour
// on top and a line between the input rows.
QImage MixerBackground(int width, int height, int rows, bool framed)
{
    QImage picture = NewPicture(width, height, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawPanel(painter, QRect(4, 34, 84, height - 42));
    for (int column = 0; column < MixerColumns; ++column) {
        const QRect frame(ColumnLeft + ColumnPitch * column, ColumnTop, ColumnWidth, height - 38);
        DrawPanel(painter, frame);
        painter.fillRect(QRect(frame.left() + 3, frame.top() + 1, frame.width() - 6, 2),
                         QColor(Palette::ChannelColours.at(column)));
        DrawLabel(painter, QRect(frame.left(), 4, frame.width(), 22), QStringLiteral("CH%1").arg(column + 1), 12,
                  Palette::ChannelColours.at(column), Qt::AlignCenter, true);
        for (int row = 1; row < rows; ++row) {
            const int y = CellTop + CellPitch * row - 2;
            DrawPixelLine(painter, frame.left() + 4, y, frame.right() - 4, y, Palette::PanelBorder);
        }
    }
    if (framed)
        FrameWindow(painter, picture);
    return picture;
}
}

void PaintMixerPictures(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/MixInput/Mier_ctrl_Bk.png"), CellBackground(true));
    sink.Add(QStringLiteral("Default/MixInput/no_Mier_ctrl_Bk.png"), CellBackground(false));
    sink.Add(QStringLiteral("Default/MixInput/Mixer_BK.png"),
             MixerBackground(FullMixerWidth, FullMixerHeight, FullMixerRows, false));
    sink.Add(QStringLiteral("Default/MixInput/Mixer_BK_Q9ZN.png"), MixerBackground(MixerWidth, MixerHeight, MixerRows, true));
}
