/*
 * Draws a fixed 80×86 frameless, translucent badge: a skin picture, then, for an output channel
 * only, that output's channel-type name shrunk to fit the width and two lines giving its delay in
 * the two units other than DelayUnit. SetChannel formats all three delay texts once from
 * GetDelayValue and repaints, so the badge keeps showing those texts until SetChannel is called
 * again. The unit names come from tr when the badge is built and again on ChangeLanguage, and each
 * paint picks which two texts to draw from DelayUnit at that moment.
 */
#include "delay/DelayArrowWidget.h"

#include "delay/DelayEdit.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "model/Units.h"

#include <QPainter>

namespace {
constexpr int BadgeWidth = 80;
constexpr int BadgeHeight = 86;
constexpr int NameHeight = 30;
// The name keeps a pixel or two from the edges; a long one takes a smaller font down to this size.
constexpr int NameSideMargin = 2;
constexpr int SmallestNamePx = 6;
constexpr int ValueX = 8;
constexpr int UnitNameX = 48;
constexpr int FirstLineBaseline = 50;
constexpr int SecondLineBaseline = 75;
constexpr int MsDecimals = 3;
constexpr int DistanceDigits = 6;
const QColor TextColour(QStringLiteral("#fff"));

// The names are written for menus, where "&&" stands for one "&".
QString PlainName(QString name)
{
    // The name arrives by value, so only this copy is changed; for example "L && R" comes out as
    // "L & R".
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The font at the largest pixel size, down to SmallestNamePx, at which the
// text takes no more than the width.
QFont FittedFont(QFont font, const QString& text, int width)
{
    // Each pass tests the current size and, if the text is too wide, shrinks it by one pixel. The
    // last shrink happens at px 7, so the font never goes below 6 px. Example: at 9 px the text is
    // too wide, so the size becomes 8; at 8 px it fits, and the loop stops.
    for (int px = QFontInfo(font).pixelSize(); px > SmallestNamePx; --px) {
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
        font.setPixelSize(px - 1);
    }
    return font;
}
}

DelayArrowWidget::DelayArrowWidget(QWidget* parent)
    : QWidget(parent)
{
    TranslateUnitNames();
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(BadgeWidth, BadgeHeight);
}

void DelayArrowWidget::SetChannel(int channel)
{
    channel_ = channel;
    if (DelayEdit::IsOutput(channel)) {
        // Milliseconds always keep three decimals, as in "12.500". The distances use 'g' with six
        // significant digits, which drops trailing zeros, so 34.30 becomes "34.3".
        msText_ = QString::number(GetDelayValue(channel, DelayUnitMs), 'f', MsDecimals);
        cmText_ = QString::number(GetDelayValue(channel, DelayUnitCm), 'g', DistanceDigits);
        inchText_ = QString::number(GetDelayValue(channel, DelayUnitInch), 'g', DistanceDigits);
    } else {
        // With no output, the texts are emptied and paintEvent stops after the background.
        msText_.clear();
        cmText_.clear();
        inchText_.clear();
    }
    update();
}

void DelayArrowWidget::SetArrowDirection(int direction)
{
    arrowDirection_ = direction;
}

void DelayArrowWidget::ChangeLanguage()
{
    TranslateUnitNames();
    update();
}

void DelayArrowWidget::TranslateUnitNames()
{
    msName_ = tr("毫秒");
    cmName_ = tr("厘米");
    inchName_ = tr("英寸");
}

void DelayArrowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The background is drawn for every channel and stretched over the whole badge.
    painter.drawPixmap(rect(), LoadPicture(ThemePath + QStringLiteral("Sound/DelayAllUint")));
    if (!DelayEdit::IsOutput(channel_))
        return;

    painter.setPen(TextColour);
    // A type code without a name (above the last named one) shows no name.
    const QString name = PlainName(CHTypeNames.value(CurSysData.chType(channel_)));
    // The space left for the name is 80 − 2·2 = 76 pixels.
    painter.setFont(FittedFont(font(), name, width() - 2 * NameSideMargin));
    painter.drawText(QRect(0, 0, width(), NameHeight), Qt::AlignCenter, name);
    // The value lines go back to the widget's own font, so a shrunk name does not make them
    // smaller.
    painter.setFont(font());

    const auto drawLine = [&painter](int baseline, const QString& value, const QString& unit) {
        painter.drawText(ValueX, baseline, value);
        painter.drawText(UnitNameX, baseline, unit);
    };
    // Each case leaves out the unit currently on display elsewhere; an unknown DelayUnit draws no
    // value lines at all.
    switch (DelayUnit) {
    case DelayUnitMs:
        drawLine(FirstLineBaseline, cmText_, cmName_);
        drawLine(SecondLineBaseline, inchText_, inchName_);
        break;
    case DelayUnitCm:
        drawLine(FirstLineBaseline, msText_, msName_);
        drawLine(SecondLineBaseline, inchText_, inchName_);
        break;
    case DelayUnitInch:
        drawLine(FirstLineBaseline, msText_, msName_);
        drawLine(SecondLineBaseline, cmText_, cmName_);
        break;
    default:
        break;
    }
}
