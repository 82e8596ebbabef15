// The Button/ folder: the shared push-button faces. Their texts are drawn by the
// widgets; only the +/- buttons, which have no text, carry a glyph.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
enum class Mark { None, Plus, Minus };

struct ButtonPicture {
    const char* name;
    int width;
    int height;
    Face face;
    Mark mark;
};

// Sizes are the design sizes of the buttons that show them: the +/- buttons of the
// master-gain panel, the title-row buttons, the EQ bypass and reset, the file and
// options buttons, the connect button, the dialog buttons and the program dialog's
// buttons (three to a 331-px row). Faces under black text are the light ones.
const ButtonPicture Pictures[] = {
    {"Add_Normal.bmp", 31, 23, Face::Normal, Mark::Plus},
    {"Add_Focus.bmp", 31, 23, Face::Hover, Mark::Plus},
    {"Redu_Normal.bmp", 31, 23, Face::Normal, Mark::Minus},
    {"Redu_Focus.bmp", 31, 23, Face::Hover, Mark::Minus},
    {"Btn_Normal", 64, 24, Face::Normal, Mark::None},
    {"Btn_Focus", 64, 24, Face::Hover, Mark::None},
    {"Btn_Sel", 64, 24, Face::Selected, Mark::None},
    {"EQ_ALLBY_Normal", 55, 24, Face::Normal, Mark::None},
    {"EQ_ALLBY_Focus", 55, 24, Face::Light, Mark::None},
    {"Option_Btn_Normal", 50, 18, Face::Light, Mark::None},
    {"Option_Btn_Focus", 50, 18, Face::Hover, Mark::None},
    {"TY_Btn_Normal", 80, 24, Face::Normal, Mark::None},
    {"TY_Btn_Focus", 80, 24, Face::Light, Mark::None},
    {"LinkUSB_Normal", 75, 23, Face::Normal, Mark::None},
    {"LinkUSB_Focus", 75, 23, Face::Hover, Mark::None},
    {"LinkUSB_Sel", 75, 23, Face::Selected, Mark::None},
    {"LinkUSB_SelFocus", 75, 23, Face::SelectedHover, Mark::None},
    {"PG_BG_Normal", 103, 41, Face::Normal, Mark::None},
    {"PG_BG_Focus", 103, 41, Face::Hover, Mark::None},
    {"PG_BG_Sel", 103, 41, Face::Selected, Mark::None},
    {"ModeSelect.jpg", 64, 24, Face::Normal, Mark::None},
};

constexpr int SwitchWidth = 44;
constexpr int SwitchHeight = 20;

bool IsOpaqueFormat(const QString& name)
{
    return name.endsWith(QLatin1String(".bmp")) || name.endsWith(QLatin1String(".jpg"));
}

QImage PaintButton(const ButtonPicture& button)
{
    const bool opaque = IsOpaqueFormat(QString::fromLatin1(button.name));
    QImage picture = NewPicture(button.width, button.height, opaque ? Palette::WindowBackground : 0);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), ColoursOf(button.face));
    const QRgb glyph = button.face == Face::Normal ? Palette::TextSecondary : Palette::TextPrimary;
    const QPointF centre(button.width / 2.0, button.height / 2.0);
    if (button.mark == Mark::Plus)
        DrawPlus(painter, centre, 5, glyph);
    else if (button.mark == Mark::Minus)
        DrawMinus(painter, centre, 5, glyph);
    return picture;
}

// A two-position switch with its knob at the left, on a window-coloured ground.
QImage PaintSwitchButton()
{
    QImage picture = NewPicture(SwitchWidth, SwitchHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    const qreal radius = SwitchHeight / 2.0 - 1.0;
    DrawInset(painter, QRectF(1, 1, SwitchWidth - 2, SwitchHeight - 2), Palette::InsetField,
              Palette::RaisedBorder, radius);
    DrawFace(painter, QRectF(3, 3, SwitchHeight - 6, SwitchHeight - 6), ColoursOf(Face::Hover),
             (SwitchHeight - 6) / 2.0);
    return picture;
}
}

void PaintButtons(PictureSink& sink)
{
    const QString folder = QStringLiteral("Default/Button/");
    for (const ButtonPicture& button : Pictures)
        sink.Add(folder + QString::fromLatin1(button.name), PaintButton(button));
    sink.Add(folder + QStringLiteral("SwitchBtn.bmp"), PaintSwitchButton());
}
