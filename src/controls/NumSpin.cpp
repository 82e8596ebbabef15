#include "controls/NumSpin.h"

#include "controls/EntryLeaveWatch.h"
#include "controls/NumLabel.h"
#include "controls/QMsgBox.h"
#include "controls/SharedPatternValidator.h"
#include "controls/ShowMsgBox.h"
#include "model/BoxText.h"
#include "model/ParamImage.h"
#include "model/Units.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const char* const TransparentBackground = "background:transparent";
constexpr int SelectAllDelayMs = 20;

// Crossover frequencies up to this value step by 1 Hz, above it along the grid.
constexpr int PlainFreqStepMaxHz = 50;

const QRegularExpression& TypedNumber()
{
    static const QRegularExpression anchored(QRegularExpression::anchoredPattern(QLatin1String(BoxTypedNumberPattern)));
    return anchored;
}

// The warnings of one refresh, shown together in one box once it has run:
// a window refresh sets many boxes, and a link may refresh again meanwhile.
QStringList& PendingWarnings()
{
    static QStringList pending;
    return pending;
}

void WarnOutOfRange(int type, int value)
{
    const QString text = BoxOutOfRangeName(type) + QCoreApplication::translate("NumSpin", "Pos数据错误：")
                         + QString::number(value);
    QStringList& pending = PendingWarnings();
    if (pending.contains(text))
        return;
    pending << text;
    if (pending.size() > 1)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const QString all = PendingWarnings().join(QLatin1Char('\n'));
        PendingWarnings().clear();
        OpenMsgBox(all, MsgBoxIconWarning, MsgBoxYes, 0);
    });
}
}

NumSpin::NumSpin(QWidget* parent)
    : QSpinBox(parent),
      validator_(new SharedPatternValidator(TypedNumber(), this)),
      leaveWatch_(new EntryLeaveWatch(this)),
      rangeMin_(minimum()),
      rangeMax_(maximum())
{
    setAlignment(Qt::AlignCenter);
    setButtonSymbols(NoButtons);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &NumSpin::followValue);
}

QValidator::State NumSpin::validate(QString& text, int& position) const
{
    // The toolkit hands over the text with the box's suffix ("%", "s") appended; only the number is checked.
    QString number = text;
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    int numberPosition = std::min(position, int(number.size()));
    return validator_->validate(number, numberPosition);
}

QString NumSpin::textFromValue(int v) const
{
    return BoxTextOfValue(type_, Setup(), v);
}

int NumSpin::valueFromText(const QString& text) const
{
    return BoxReadsText(text) ? textToValue(text) : shownValue_;
}

BoxSetup NumSpin::Setup() const
{
    return BoxSetup{rangeMin_, rangeMax_, scale_, offset_, maxDisplayValue};
}

int NumSpin::textToValue(const QString& text) const
{
    return BoxValueOfText(type_, Setup(), text);
}

bool NumSpin::HasTypedText() const
{
    return lineEdit()->isModified();
}

// A typo that leaves no number ("-16.-65dB", "-", "") would read as 0.
bool NumSpin::HasNoNumber() const
{
    return HasTypedText() && !BoxReadsText(text());
}

void NumSpin::setSpinRange(int min, int max)
{
    rangeMin_ = min;
    rangeMax_ = max;
    setRange(min, max);
}

void NumSpin::setSpinType(int type, bool refresh)
{
    type_ = type;
    if (refresh)
        showValue(value());
}

void NumSpin::setSpinScale(double scale)
{
    scale_ = scale;
    setSingleStep(TruncToInt(scale));
}

void NumSpin::setSpinOffset(double offset)
{
    offset_ = TruncToInt(offset);
}

void NumSpin::setLinkLabel(NumLabel* label, bool linked)
{
    linkLabel_ = label;
    labelLinked_ = linked;
}

void NumSpin::setTextColor(const QString& colour)
{
    setStyleSheet(QStringLiteral("color:") + colour);
}

void NumSpin::setSpinValue(int value)
{
    lastValue_ = value;
    const bool outside = value < minimum() || value > maximum();
    if (outside)
        WarnOutOfRange(type_, value);
    if (HasTypedText())
        shownValue_ = std::clamp(value, minimum(), maximum());
    else
        showValue(value);
    limited_ = outside;
}

void NumSpin::submitValue()
{
    // An owner that moves the focus while it takes the value would have its focus-out commit a second time.
    if (submitting_)
        return;
    const QScopedValueRollback<bool> submitting(submitting_, true);

    // A text without a number commits nothing: the box shows its value again.
    if (HasNoNumber()) {
        showValue(shownValue_);
        return;
    }
    const bool typed = HasTypedText();
    // The processor's value limited for showing is not written back by a focus change alone.
    if (!typed && limited_)
        return;
    limited_ = false;
    // A text the box built itself is not read back: in cm or inch it would move the delay by a step.
    // A value outside the range is limited by the box, at once and unreported.
    showValue(typed ? textToValue(text()) : value());
    emit spinValue_Changed(value(), Route);
}

void NumSpin::stepAdd()
{
    step(true);
}

void NumSpin::stepRedu()
{
    step(false);
}

void NumSpin::stepBy(int steps)
{
    ReportStep([this, steps] {
        QSpinBox::stepBy(steps);
        return value();
    });
}

void NumSpin::step(bool up)
{
    ReportStep([this, up] {
        stepUp_ = up;
        lastValue_ = value();
        if (type_ == SpinTypeHLFreq && lastValue_ > PlainFreqStepMaxHz)
            return nextFreqValue();
        return TruncToInt(double(lastValue_) + (up ? 1 : -1));
    });
}

void NumSpin::ReportStep(const std::function<int()>& stepped)
{
    if (HasNoNumber())
        showValue(shownValue_);
    limited_ = false;
    showValue(stepped());
    emit spinValue_Changed(value(), Route);
}

int NumSpin::nextFreqValue() const
{
    const int nearest = GetFreqIndex(lastValue_);
    if (stepUp_) {
        const int next = nearest == FreqGridSize - 1 ? MaxFreqHz : int(FreqGrid[std::size_t(nearest + 1)]);
        return std::min(next, rangeMax_);
    }
    return std::max(int(FreqGrid[std::size_t(nearest - 1)]), rangeMin_);
}

void NumSpin::showValue(int value)
{
    setValue(value);
    shownValue_ = this->value();
    lineEdit()->setModified(false);
}

// Every value the box shows as its own text, whoever set it; the value the
// keystrokes of a typed text give is none.
void NumSpin::followValue(int value)
{
    if (HasTypedText())
        return;
    shownValue_ = value;
    // A value set while the box has the focus (a drag of its slider) is replaced whole by typing.
    if (hasFocus())
        selectAll();
}

void NumSpin::keyPressEvent(QKeyEvent* event)
{
    // Return commits what was typed in any window; the toolkit alone would
    // take the text as the box's own value and report nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        submitValue();
    QSpinBox::keyPressEvent(event);
}

void NumSpin::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void NumSpin::focusInEvent(QFocusEvent* event)
{
    if (hasFocus()) {
        if (labelLinked_ && linkLabel_)
            linkLabel_->highlightOn();
        setStyleSheet(QString::fromLatin1(TransparentBackground));
        QTimer::singleShot(SelectAllDelayMs, this, [this] {
            if (hasFocus())
                selectAll();
        });
        leaveWatch_->SetWatching(true);
        emit spinClicked();
    }
    QSpinBox::focusInEvent(event);
    // Focus handed over by a slider or a key: no press in the text can undo the selection.
    if (hasFocus() && event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void NumSpin::focusOutEvent(QFocusEvent* event)
{
    if (!hasFocus()) {
        leaveWatch_->SetWatching(false);
        submitValue();
        if (labelLinked_ && linkLabel_)
            linkLabel_->highlightOff();
        setStyleSheet(QString::fromLatin1(TransparentBackground));
        emit spinFocusOut();
    }
    // Also when the box kept the focus (its window was deactivated): then this runs again unfocused.
    clearFocus();
    QSpinBox::focusOutEvent(event);
}
