#include "controls/NumLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {
constexpr int BoldWeight = 75;
constexpr int NormalWeight = 50;

// Length of the character starting at index: a surrogate pair is one character.
int CharLength(const QString& text, int index)
{
    return (text.at(index).isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) ? 2 : 1;
}

// Lines of whole characters: each line stops one character before the one at
// which the running width reaches the label width, and holds at least one.
QString BreakToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QString result;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > width) {
        int sum = 0;
        int lineEnd = -1;
        // previous: start of the character before the current one, where the line would end.
        for (int current = 0, previous = 0; current < rest.size(); previous = current, current += CharLength(rest, current)) {
            sum += metrics.horizontalAdvance(rest.mid(current, CharLength(rest, current)));
            if (sum >= width) {
                lineEnd = previous > 0 ? previous : CharLength(rest, 0);
                break;
            }
        }
        if (lineEnd < 0 || lineEnd >= rest.size())
            break;
        result += rest.left(lineEnd) + QLatin1Char('\n');
        rest = rest.mid(lineEnd);
    }
    return result + rest;
}
}

NumLabel::NumLabel(QWidget* parent)
    : QLabel(parent)
{
}

void NumLabel::setTextColor(const QString& colour)
{
    currentColour_ = colour;
    setStyleSheet(QStringLiteral("color:") + colour);
}

void NumLabel::highlightOn()
{
    setTextColor(highlightColour_);
}

void NumLabel::highlightOff()
{
    setTextColor(normalColour_);
}

void NumLabel::setFontPointSize(int pointSize)
{
    font_.setPointSize(pointSize);
    setFont(font_);
}

void NumLabel::setBold(bool bold)
{
    font_.setWeight(bold ? BoldWeight : NormalWeight);
    setFont(font_);
}

void NumLabel::setClickable(bool clickable)
{
    clickable_ = clickable;
}

void NumLabel::setFitText(const QString& text)
{
    setText(BreakToWidth(text, fontMetrics(), width()));
}

void NumLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && clickable_)
        emit clicked();
}

void NumLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
