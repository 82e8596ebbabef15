// The main window's two backgrounds (1224 x 730). The strip and EQ backgrounds are
// absent by design, so these carry the frames and captions of every section, placed
// from the window's and the panels' design geometry. The Chinese and the English
// picture differ only in their captions.

#include <QPainter>

#include <vector>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int WindowWidth = 1224;
constexpr int WindowHeight = 730;
constexpr int TitleRowHeight = 30;
constexpr int ChinesePixelSize = 12;
constexpr int EnglishPixelSize = 10;
constexpr int ScalePixelSize = 10;
constexpr int ProductPixelSize = 15;

constexpr int StripCount = 6;
constexpr int StripX = 220;           // strip i at x 220 + 175 i, y 70, 100 wide
constexpr int StripPitch = 175;
constexpr int StripY = 70;
constexpr int StripWidth = 100;
constexpr int StripFrameMargin = 4;   // the frame clears the controls at the strip's left edge
constexpr int CurveTop = 292;         // the curve view: 10, 292, 1162, 229
constexpr int LinkButtonCentreY = 95; // pair-link buttons at y 84, 23 high
constexpr int CrossoverLeftX = 12;    // crossover panels at x 12 and 1128, y 530, 86 x 195
constexpr int CrossoverRightX = 1128;
constexpr int CrossoverY = 530;
constexpr int CrossoverWidth = 86;
constexpr int EqTop = 523;            // the band columns: 160, 523, 910 x 206
constexpr int EqColumnsX = 160;

enum class Language { Chinese, English };
enum class Tone { Title, Row, Scale };

struct Caption {
    QRect rect;
    QString chinese;
    QString english;
    int alignment;
    Tone tone;
};

QString Zh(const char* text)
{
    return QString::fromUtf8(text);
}

void AddCaption(std::vector<Caption>& captions, const QRect& rect, const char* chinese, const char* english,
                int alignment = Qt::AlignCenter, Tone tone = Tone::Row)
{
    captions.push_back({rect, Zh(chinese), QString::fromLatin1(english), alignment, tone});
}

// A caption that reads the same in both languages (numbers of a scale).
void AddScale(std::vector<Caption>& captions, const QRect& rect, const char* text, int alignment)
{
    captions.push_back({rect, QString::fromLatin1(text), QString::fromLatin1(text), alignment, Tone::Scale});
}

constexpr int LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

// Panels: the program strip, the input source, the master gain, the curve toggles, the
// crossover panels, the EQ area with its row captions and the EQ tools.
const QRect FramedPanels[] = {
    {10, 32, 550, 36},
    {1080, 32, 134, 36},
    {10, 72, 131, 218},
    {1172, CurveTop, 50, 229},
    {CrossoverLeftX, CrossoverY, CrossoverWidth, 198},
    {CrossoverRightX, CrossoverY, CrossoverWidth, 198},
    {101, EqTop, 955, 206},
    {1058, EqTop, 64, 206},
};

// Entry boxes whose style is transparent get an inset field to sit on: the master
// gain box, and the crossover frequency boxes (the strips add theirs in a loop).
const QRect EntryFields[] = {
    {42, 125, 46, 22},
    {CrossoverLeftX + 16, CrossoverY + 172, 55, 22},
    {CrossoverRightX + 16, CrossoverY + 172, 55, 22},
};

std::vector<Caption> FixedCaptions()
{
    std::vector<Caption> captions;
    // Program panel: the recall and store mode buttons at x 15 and 130, programs from 240.
    AddCaption(captions, {33, 40, 60, 18}, "调用", "Recall", LeftMiddle);
    AddCaption(captions, {148, 40, 40, 18}, "存储", "Store", LeftMiddle);
    AddCaption(captions, {190, 40, 46, 18}, "程序", "Program", RightMiddle);
    AddCaption(captions, {1084, 32, 50, 36}, "音源", "Source", LeftMiddle);
    // Master gain: box at 42,125, slider at 90,122, mute at 50,202, unit box at 52,265.
    AddCaption(captions, {10, 76, 131, 20}, "主音量", "Master Vol", Qt::AlignCenter, Tone::Title);
    AddCaption(captions, {14, 125, 27, 22}, "音量", "Vol", LeftMiddle);
    AddCaption(captions, {14, 202, 34, 23}, "静音", "Mute", RightMiddle);
    AddCaption(captions, {14, 265, 36, 22}, "单位", "Unit", RightMiddle);
    // EQ row captions at the left of the band columns, on the rows of a column's form.
    AddCaption(captions, {103, EqTop + 2, 52, 20}, "频段", "Band", RightMiddle);
    AddCaption(captions, {103, EqTop + 24, 52, 16}, "Q", "Q", RightMiddle);
    AddCaption(captions, {103, EqTop + 44, 52, 16}, "增益", "Gain", RightMiddle);
    AddScale(captions, {103, EqTop + 66, 52, 14}, "+12", RightMiddle);
    AddScale(captions, {103, EqTop + 96, 52, 14}, "0", RightMiddle);
    AddScale(captions, {103, EqTop + 126, 52, 14}, "-12", RightMiddle);
    AddCaption(captions, {103, EqTop + 163, 52, 16}, "频率", "Freq", RightMiddle);
    AddCaption(captions, {103, EqTop + 185, 52, 16}, "直通", "Bypass", RightMiddle);
    AddCaption(captions, {1058, EqTop + 4, 64, 20}, "均衡", "EQ", Qt::AlignCenter, Tone::Title);
    // Crossover panels: type box at 7,20, slope box at 7,67, dial at 30,110, box at 16,172.
    for (const int x : {CrossoverLeftX, CrossoverRightX}) {
        const bool high = x == CrossoverLeftX;
        AddCaption(captions, {x, CrossoverY + 2, CrossoverWidth, 17}, high ? "高通" : "低通", high ? "HPF" : "LPF",
                   Qt::AlignCenter, Tone::Title);
        AddCaption(captions, {x + 7, CrossoverY + 46, 71, 18}, "斜率", "Slope", LeftMiddle);
        AddScale(captions, {x + 48, CrossoverY + 107, 36, 14}, "20k", LeftMiddle);
        AddScale(captions, {x + 48, CrossoverY + 139, 36, 14}, "20", LeftMiddle);
        AddCaption(captions, {x, CrossoverY + 153, CrossoverWidth, 18}, "频率 Hz", "Freq Hz");
    }
    return captions;
}

// One strip's captions, at the right of its polarity and mute buttons, above its gain
// box, left of its delay box, and the slider's dB scale at the right.
void AddStripCaptions(std::vector<Caption>& captions, int x)
{
    AddCaption(captions, {x, StripY + 40, 46, 18}, "增益 dB", "Gain dB");
    AddCaption(captions, {x + 25, StripY + 100, 25, 23}, "反相", "Pol", LeftMiddle);
    AddCaption(captions, {x + 25, StripY + 140, 25, 23}, "静音", "Mute", LeftMiddle);
    AddCaption(captions, {x, StripY + 172, 34, 22}, "延时", "Delay", LeftMiddle);
    // Gain slider at 50,60 (21 x 91): its ticks for 0, -30 and -60 dB at 7, 45 and 83.
    AddScale(captions, {x + 73, StripY + 60, 26, 14}, "0", LeftMiddle);
    AddScale(captions, {x + 73, StripY + 98, 26, 14}, "-30", LeftMiddle);
    AddScale(captions, {x + 73, StripY + 136, 26, 14}, "-60", LeftMiddle);
}

void PaintTitleRow(QPainter& painter)
{
    DrawFace(painter, QRect(0, 0, WindowWidth, TitleRowHeight),
             {Palette::TitleBandTop, Palette::TitleBandBottom, Palette::TitleBandBottom}, 0.0);
    DrawPixelLine(painter, 0, TitleRowHeight - 1, WindowWidth - 1, TitleRowHeight - 1, Palette::PanelBorder);
    painter.fillRect(QRect(10, 10, 3, 10), QColor(Palette::Accent));
    DrawLabel(painter, QRect(18, 0, 182, TitleRowHeight), QStringLiteral("Tavrik"), ProductPixelSize,
              Palette::TextPrimary, LeftMiddle, true);
}

void PaintStrips(QPainter& painter)
{
    for (int i = 0; i < StripCount; ++i) {
        const int x = StripX + StripPitch * i;
        const QRect frame(x - StripFrameMargin, StripY, StripWidth + 2 * StripFrameMargin, CurveTop - 2 - StripY);
        DrawPanel(painter, frame);
        // The strip's channel colour along its top, as on its button and its curve.
        painter.fillRect(QRect(frame.left() + 3, frame.top() + 1, frame.width() - 6, 2),
                         QColor(Palette::ChannelColours.at(i)));
        DrawInset(painter, QRect(x, StripY + 60, 42, 22), Palette::InsetField, Palette::InsetBorder);
        DrawInset(painter, QRect(x + 35, StripY + 172, 48, 22), Palette::InsetField, Palette::InsetBorder);
    }
    // Link brackets behind the pair-link buttons of strips 1-2, 3-4 and 5-6; separators
    // between the pairs.
    for (int pair = 0; pair < StripCount / 2; ++pair) {
        const int left = StripX + StripPitch * 2 * pair + StripWidth + StripFrameMargin;
        const int right = StripX + StripPitch * (2 * pair + 1) - StripFrameMargin - 1;
        DrawPixelLine(painter, left, LinkButtonCentreY, right, LinkButtonCentreY, Palette::GridMajor);
        DrawPixelLine(painter, left + 3, LinkButtonCentreY - 5, left + 3, LinkButtonCentreY + 5, Palette::GridMajor);
        DrawPixelLine(painter, right - 3, LinkButtonCentreY - 5, right - 3, LinkButtonCentreY + 5, Palette::GridMajor);
        if (pair > 0) {
            const int separator = (StripX + StripPitch * (2 * pair - 1) + StripWidth + StripX + StripPitch * 2 * pair) / 2;
            DrawPixelLine(painter, separator, StripY + 6, separator, CurveTop - 9, Palette::PanelBorder);
        }
    }
}

void PaintCaption(QPainter& painter, const Caption& caption, Language language)
{
    const bool chinese = language == Language::Chinese;
    const QString& text = chinese ? caption.chinese : caption.english;
    if (caption.tone == Tone::Scale) {
        DrawLabel(painter, caption.rect, text, ScalePixelSize, Palette::TextCaption, caption.alignment);
        return;
    }
    const int size = chinese ? ChinesePixelSize : EnglishPixelSize;
    const bool title = caption.tone == Tone::Title;
    DrawLabel(painter, caption.rect, text, title ? size + 1 : size, title ? Palette::TextPrimary : Palette::TextSecondary,
              caption.alignment, title);
}

QImage PaintMainBackground(Language language)
{
    QImage picture = NewPicture(WindowWidth, WindowHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    PaintTitleRow(painter);
    for (const QRect& panel : FramedPanels)
        DrawPanel(painter, panel);
    DrawPixelLine(painter, EqColumnsX - 3, EqTop + 6, EqColumnsX - 3, EqTop + 199, Palette::PanelBorder);
    DrawPixelLine(painter, 16, 100, 134, 100, Palette::PanelBorder);
    PaintStrips(painter);
    DrawInset(painter, QRect(10, CurveTop, 1162, 229), Palette::CurveField, Palette::PanelBorder);
    for (const QRect& field : EntryFields)
        DrawInset(painter, field, Palette::InsetField, Palette::InsetBorder);

    std::vector<Caption> captions = FixedCaptions();
    for (int i = 0; i < StripCount; ++i)
        AddStripCaptions(captions, StripX + StripPitch * i);
    for (const Caption& caption : captions)
        PaintCaption(painter, caption, language);
    return picture;
}
}

void PaintMainBackgrounds(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Face/CH_Main.bmp"), PaintMainBackground(Language::Chinese));
    sink.Add(QStringLiteral("Default/Face/EN_Main.bmp"), PaintMainBackground(Language::English));
}
