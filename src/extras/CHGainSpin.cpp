/*
 * A spin box whose value is stored scaled: the text shows value / scale − offset, and typed text
 * is converted back through the GaugeMaths helpers. A pattern validator replaces the spin box's
 * own check. setRange also keeps the maximum, which paintEvent turns into the rim's angle on each
 * repaint.
 */
#include "extras/CHGainSpin.h"

#include "controls/QCustomProgressbar.h"
#include "extras/GaugeMaths.h"

#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

namespace {
// An optional minus and one or two digits, and the whole text must match.
constexpr char TextPattern[] = "-?[0-9]?[0-9]";
constexpr char DiscColour[] = "#26333b";
const QColor RimColour(49, 154, 244);
constexpr char DisabledRimColour[] = "#32414c";
const QColor CentreColour(26, 33, 39);
// The rim's fixed end sits at 260°, and the rim sweeps clockwise from it as the angle grows: angle
// 90 draws from 170° to 260°. The painter takes these angles in sixteenths of a degree.
constexpr int RimStartDegrees = 260;
constexpr int SixteenthsPerDegree = 16;
// The centre disc is inset by this much, so only a ring of the pie this wide stays visible.
constexpr int RimWidth = 1;
}

CHGainSpin::CHGainSpin(QWidget* parent)
    : QSpinBox(parent)
    , validator_(new QRegularExpressionValidator(QRegularExpression(QLatin1String(TextPattern)), this))
{
    // The gauge is the whole box: no arrow buttons to keep room for.
    setButtonSymbols(NoButtons);
    setAlignment(Qt::AlignCenter);
    // The toolkit's wheel focus would let a wheel over the box take the focus and step it.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QWidget::customContextMenuRequested, this, &CHGainSpin::RightButtonMenuClicked);
}

void CHGainSpin::setRange(int min, int max)
{
    maximum_ = max;
    QSpinBox::setRange(min, max);
}

void CHGainSpin::setScale(int scale)
{
    scale_ = scale;
}

void CHGainSpin::setOffset(int offset)
{
    offset_ = offset;
}

// Steps by the scale so the shown number moves by one: with scale 10, value 50 becomes 60 and the
// text 5 becomes 6.
void CHGainSpin::stepAdd()
{
    setValue(value() + GainSpinScale(scale_));
}

void CHGainSpin::stepRedu()
{
    setValue(value() - GainSpinScale(scale_));
}

QValidator::State CHGainSpin::validate(QString& text, int& position) const
{
    return validator_->validate(text, position);
}

// Unparsable text counts as 0, giving offset × scale.
int CHGainSpin::valueFromText(const QString& text) const
{
    return GainSpinValue(text, scale_, offset_);
}

QString CHGainSpin::textFromValue(int value) const
{
    return GainSpinText(value, scale_, offset_);
}

void CHGainSpin::wheelEvent(QWheelEvent* event)
{
    // Ignored so the wheel event goes on to the parent while the box is unfocused.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

void CHGainSpin::focusInEvent(QFocusEvent* event)
{
    if (hasFocus())
        emit spinClicked();
    QSpinBox::focusInEvent(event);
}

void CHGainSpin::paintEvent(QPaintEvent*)
{
    angle_ = ProgressAngle(value(), maximum_);
    // A square of the smaller side from the top-left corner, so the circles fit.
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(DiscColour)));
    painter.drawEllipse(0, 0, side, side);
    painter.setBrush(isEnabled() ? RimColour : QColor(QLatin1String(DisabledRimColour)));
    painter.drawPie(0, 0, side, side, (RimStartDegrees - angle_) * SixteenthsPerDegree, angle_ * SixteenthsPerDegree);
    painter.setBrush(CentreColour);
    painter.drawEllipse(RimWidth, RimWidth, side - 2 * RimWidth, side - 2 * RimWidth);
}

void CHGainSpin::RightButtonMenuClicked(QPoint pos)
{
    emit rightButtonClicked(mapToGlobal(pos));
}
