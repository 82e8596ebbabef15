// Combo boxes and entry-box backgrounds: inset fields, with a chevron at the right
// where the widget opens a list. The current item's text is drawn by the widget.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
enum class FieldState { Normal, Hover, Disabled };

struct FieldPicture {
    const char* name;
    int width;
    int height;
    FieldState state;
};

// The input-source box of the main window (71 x 22, also the master-gain panel's
// unit box), the channel-type field (76 x 20: the strip's type button, the
// default-source dialog's box, and the input-source panel's two boxes, which
// end before the button beside them), the crossover boxes and the delay-unit
// box (69 x 22).
const FieldPicture ComboPictures[] = {
    {"Public/InputSouce_Normal", 71, 22, FieldState::Normal},
    {"Public/InputSouce_Focus", 71, 22, FieldState::Hover},
    {"Output/CH_Map_Normal", 76, 20, FieldState::Normal},
    {"Output/CH_Map_Focus", 76, 20, FieldState::Hover},
    {"HLP/Com_Btn_Normal", 71, 22, FieldState::Normal},
    {"HLP/Com_Btn_Focus", 71, 22, FieldState::Hover},
    {"Delay_Uint/Uint_Normal", 69, 22, FieldState::Normal},
    {"Delay_Uint/Uint_Focus", 69, 22, FieldState::Hover},
    {"Delay_Uint/Uint_Disable", 69, 22, FieldState::Disabled},
};

constexpr int ChevronInset = 9;       // chevron centre from the right edge
constexpr qreal ChevronHalf = 3.5;
constexpr int EntryWidth = 40;        // the band columns' entry boxes, 40 x 16
constexpr int EntryHeight = 16;

QImage PaintCombo(const FieldPicture& field)
{
    QImage picture = NewPicture(field.width, field.height);
    QPainter painter;
    BeginPainting(painter, picture);
    QRgb fill = Palette::InsetField;
    QRgb border = Palette::RaisedBorder;
    QRgb chevron = Palette::TextSecondary;
    if (field.state == FieldState::Hover) {
        fill = Palette::PanelTop;
        border = Palette::HoverBorder;
        chevron = Palette::TextPrimary;
    } else if (field.state == FieldState::Disabled) {
        fill = Palette::DisabledField;
        border = Palette::InsetBorder;
        chevron = Palette::TextDisabled;
    }
    DrawInset(painter, picture.rect(), fill, border);
    DrawChevron(painter, QPointF(field.width - ChevronInset + 0.5, field.height / 2.0), ChevronHalf,
                Direction::Down, chevron);
    return picture;
}

QImage PaintEntryBackground()
{
    QImage picture = NewPicture(EntryWidth, EntryHeight, Palette::PanelTop);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawInset(painter, picture.rect(), Palette::InsetField, Palette::InsetBorder, 0.0);
    return picture;
}
}

void PaintFields(PictureSink& sink)
{
    for (const FieldPicture& field : ComboPictures)
        sink.Add(QStringLiteral("Default/") + QLatin1String(field.name), PaintCombo(field));
    sink.Add(QStringLiteral("Default/Output/Edit_BK.jpg"), PaintEntryBackground());
}
