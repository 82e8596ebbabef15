// Dialog and panel backgrounds, and the logo the curve view draws behind its grid.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
const QString ProductName = QStringLiteral("Tavrik");

constexpr int AboutWidth = 340;       // the about box, 340 x 200
constexpr int AboutHeight = 200;
constexpr int SourceWidth = 330;      // the default-source dialog, 330 x 180
constexpr int SourceHeight = 180;
constexpr int MasterWidth = 131;      // the master-gain panel as the main window shows it
constexpr int MasterHeight = 228;
constexpr int LogoWidth = 160;
constexpr int LogoHeight = 32;

// The product name above the two version rows (y 100..141) and the text line (y 150..191).
QImage AboutBackground()
{
    QImage picture = NewPicture(AboutWidth, AboutHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawPanel(painter, QRect(8, 8, AboutWidth - 16, AboutHeight - 16));
    DrawLabel(painter, QRect(0, 26, AboutWidth, 40), ProductName, 24, Palette::TextPrimary, Qt::AlignCenter, true);
    painter.fillRect(QRect(AboutWidth / 2 - 24, 70, 48, 2), QColor(Palette::Accent));
    DrawPixelLine(painter, 24, 146, AboutWidth - 25, 146, Palette::PanelBorder);
    return picture;
}

// A framed field around the question and the choice (y 50..121).
QImage DefaultSourceBackground()
{
    QImage picture = NewPicture(SourceWidth, SourceHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawPanel(painter, QRect(12, 40, SourceWidth - 24, 96));
    FrameWindow(painter, picture);
    return picture;
}

QImage MasterGainBackground()
{
    QImage picture = NewPicture(MasterWidth, MasterHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawPanel(painter, picture.rect());
    DrawPixelLine(painter, 6, 28, MasterWidth - 7, 28, Palette::PanelBorder);
    return picture;
}

// Painted on the curve view's own field colour, so only the faint name shows.
QImage CurveLogo()
{
    QImage picture = NewPicture(LogoWidth, LogoHeight, Palette::CurveField);
    QPainter painter;
    BeginPainting(painter, picture);
    QFont font = SkinFont(22, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
    painter.setFont(font);
    painter.setPen(QColor(Palette::LogoInk));
    painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, ProductName.toUpper());
    return picture;
}
}

void PaintBackgrounds(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Face/About_BG.png"), AboutBackground());
    sink.Add(QStringLiteral("Default/Face/DefaultSource.bmp"), DefaultSourceBackground());
    sink.Add(QStringLiteral("Default/Face/MainGain_BK.png"), MasterGainBackground());
    sink.Add(QStringLiteral("Default/Output/LOGO.bmp"), CurveLogo());
}
