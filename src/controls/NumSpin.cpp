#include "controls/NumSpin.h"

#include "controls/EntryLeaveWatch.h"
#include "controls/NumLabel.h"
#include "controls/SharedPatternValidator.h"
#include "model/ImageGlobals.h"
#include "model/Units.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Digits with at most one decimal point and a leading minus sign.
const char* const TypedNumberPattern = "-?[0-9]{0,9}\\.?[0-9]{0,9}";
const char* const TransparentBackground = "background:transparent";
constexpr int SelectAllDelayMs = 20;

constexpr int QDecimals = 3;
constexpr int GainDecimals = 1;
constexpr int DelayMsDecimals = 3;
constexpr int GeneralDigits = 6;

constexpr double DelaySamplesPerMs = 48;
constexpr double SoundSpeedAt0C = 331;               // m/s
constexpr double InchTextMaxSoundSpeedAt0C = 331.4;  // m/s, the inch text at the range maximum only
constexpr double SoundSpeedPerDegree = 0.6;          // m/s per °C
constexpr int TempSettingZeroC = 50;
constexpr double CmPerMetre = 100;
constexpr double FeetPerMetre = 3.2808;
constexpr double InchesPerFoot = 12;
constexpr double InchesPerMetre = FeetPerMetre * InchesPerFoot;

// Crossover frequencies up to this value step by 1 Hz, above it along the grid.
constexpr int PlainFreqStepMaxHz = 50;
constexpr int TopFreqHz = 20000;

// What a conversion needs from its box.
struct Setup {
    int rangeMin;
    int rangeMax;
    double scale;
    int offset;
    double maxDisplayValue;
};

bool IsOffText(const QString& text)
{
    return text == QCoreApplication::translate("NumSpin", "关闭");
}

double SoundSpeed(double atZeroC)
{
    return atZeroC + SoundSpeedPerDegree * (TempSetting - TempSettingZeroC);
}

double DelayMsOf(const Setup& s, int v)
{
    return v == s.rangeMax ? s.maxDisplayValue : v / DelaySamplesPerMs;
}

double DistanceOf(double ms, double speed, double unitsPerMetre)
{
    return ms * speed / 1000 * unitsPerMetre;
}

QString General(double x)
{
    return QString::number(x, 'g', GeneralDigits);
}

QString Whole(double distance)
{
    return General(RoundToDecimals(distance, 0));
}

// Text of a value, one function per type.
QString QText(const Setup&, int v) { return QString::number(GetQValue(v), 'f', QDecimals); }
QString IntegerText(const Setup&, int v) { return QString::number(v); }
QString GainText(const Setup& s, int v) { return QString::number((double(v) - s.offset) / s.scale, 'f', GainDecimals); }
QString ChannelVolumeText(const Setup& s, int v) { return GainText(s, v) + QStringLiteral("dB"); }
QString DelayMsText(const Setup& s, int v)
{
    return QString::number(RoundToDecimals(DelayMsOf(s, v), DelayMsDecimals), 'f', DelayMsDecimals);
}
QString DelayCmText(const Setup& s, int v)
{
    return Whole(DistanceOf(DelayMsOf(s, v), SoundSpeed(SoundSpeedAt0C), CmPerMetre));
}
QString DelayInchText(const Setup& s, int v)
{
    const double speed = SoundSpeed(v == s.rangeMax ? InchTextMaxSoundSpeedAt0C : SoundSpeedAt0C);
    return Whole(DistanceOf(DelayMsOf(s, v), speed, InchesPerMetre));
}
QString HzText(const Setup&, int v) { return QString::number(v) + QStringLiteral("Hz"); }
QString MasterVolumeText(const Setup& s, int v) { return General((double(v) - s.offset) / s.scale) + QStringLiteral("dB"); }
QString AttenuationText(const Setup& s, int v) { return General((double(s.offset) - v) / s.scale); }
QString LevelDBText(const Setup& s, int v) { return QString::number(qint64(v) - s.offset) + QStringLiteral("dB"); }
QString BassPhaseText(const Setup& s, int v) { return QString::number((qint64(v) - s.offset) * 2) + QStringLiteral("°"); }
QString ThresholdText(const Setup& s, int v) { return General(v * s.scale - s.offset); }
QString NoiseGateText(const Setup& s, int v) { return ThresholdText(s, v) + QStringLiteral("dBu"); }

// Value of a typed text, one function per type; the results are already whole numbers.
double QIndexValue(const Setup&, const QString& t) { return QValueToIndex(TextToNumber(t)); }
double TruncatedValue(const Setup&, const QString& t) { return std::trunc(TextToNumber(t)); }
double ScaledValue(const Setup& s, const QString& t)
{
    return IsOffText(t) ? s.rangeMin : std::trunc(TextToNumber(t) * s.scale + s.offset + 0.5);
}
double DividedValue(const Setup& s, const QString& t)
{
    return IsOffText(t) ? s.rangeMin : std::trunc((TextToNumber(t) + s.offset) / s.scale);
}
double AttenuationValue(const Setup& s, const QString& t)
{
    return IsOffText(t) ? s.rangeMin : std::trunc(s.offset - TextToNumber(t));
}
double DelayMsValue(const Setup& s, const QString& t)
{
    const double ms = std::max(0.0, std::min(TextToNumber(t), s.maxDisplayValue));
    return ms == s.maxDisplayValue ? s.rangeMax : std::trunc(ms * DelaySamplesPerMs + 0.5);
}
double DistanceValue(const Setup& s, const QString& t, double unitsPerMetre)
{
    const double speed = SoundSpeed(SoundSpeedAt0C);
    const double maxDistance = DistanceOf(s.maxDisplayValue, speed, unitsPerMetre);
    const double distance = std::max(0.0, std::min(TextToNumber(t), maxDistance));
    const double ms = distance / unitsPerMetre * 1000 / speed;
    // The distance test keeps the maximum exact where the way back to ms rounds below it.
    if (distance >= maxDistance || ms >= s.maxDisplayValue)
        return s.rangeMax;
    return std::trunc(ms * DelaySamplesPerMs + 0.5);
}
double DelayCmValue(const Setup& s, const QString& t) { return DistanceValue(s, t, CmPerMetre); }
double DelayInchValue(const Setup& s, const QString& t) { return DistanceValue(s, t, InchesPerMetre); }
double LevelDBValue(const Setup& s, const QString& t)
{
    QString digits = t;
    digits.remove(QLatin1Char('d')).remove(QLatin1Char('B'));
    bool ok = false;
    const int level = digits.toInt(&ok);
    return double(ok ? level : 0) + s.offset;
}
double BassPhaseValue(const Setup& s, const QString& t)
{
    return std::trunc(std::trunc(TextToNumber(t)) / 2) + s.offset;
}

struct SpinTypeRow {
    QString (*toText)(const Setup&, int);
    double (*toValue)(const Setup&, const QString&);
};

const std::array<SpinTypeRow, SpinTypeCount> SpinTypes{{
    {QText, QIndexValue},                  // SpinTypeQ
    {IntegerText, TruncatedValue},         // SpinTypeEQFreq
    {GainText, ScaledValue},               // SpinTypeEQGain
    {ChannelVolumeText, ScaledValue},      // SpinTypeChannelVolume
    {DelayMsText, DelayMsValue},           // SpinTypeDelayMs
    {DelayCmText, DelayCmValue},           // SpinTypeDelayCm
    {DelayInchText, DelayInchValue},       // SpinTypeDelayInch
    {HzText, TruncatedValue},              // SpinTypeHLFreq
    {MasterVolumeText, ScaledValue},       // SpinTypeMasterVolume
    {AttenuationText, AttenuationValue},   // SpinTypeMasterAttenuation
    {LevelDBText, LevelDBValue},           // SpinTypeLevelDB
    {IntegerText, TruncatedValue},         // SpinTypeMixLevel
    {IntegerText, TruncatedValue},         // SpinTypePlain
    {BassPhaseText, BassPhaseValue},       // SpinTypeBassPhase
    {NoiseGateText, DividedValue},         // SpinTypeNoiseGate
    {ThresholdText, DividedValue},         // SpinTypeSignalThreshold
    {IntegerText, TruncatedValue},         // SpinTypeReleaseTime
}};

const QRegularExpression& TypedNumber()
{
    static const QRegularExpression anchored(QRegularExpression::anchoredPattern(QLatin1String(TypedNumberPattern)));
    return anchored;
}

const SpinTypeRow* RowOf(int type)
{
    return type >= 0 && type < SpinTypeCount ? &SpinTypes[std::size_t(type)] : nullptr;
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
    const SpinTypeRow* row = RowOf(type_);
    if (!row)
        return QStringLiteral("null");
    return row->toText(Setup{rangeMin_, rangeMax_, scale_, offset_, maxDisplayValue}, v);
}

int NumSpin::valueFromText(const QString& text) const
{
    return textToValue(text);
}

int NumSpin::textToValue(const QString& text) const
{
    const SpinTypeRow* row = RowOf(type_);
    if (!row)
        return 0;
    return TruncToInt(row->toValue(Setup{rangeMin_, rangeMax_, scale_, offset_, maxDisplayValue}, text));
}

bool NumSpin::HasTypedText() const
{
    return lineEdit()->isModified();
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
    showValue(value);
}

void NumSpin::submitValue()
{
    // An owner that moves the focus while it takes the value would have its focus-out commit a second time.
    if (submitting_)
        return;
    const QScopedValueRollback<bool> submitting(submitting_, true);

    // A typo that leaves no number ("-16.-65dB") would read as 0: nothing is
    // committed, and the box shows its value again.
    const bool typed = HasTypedText();
    if (typed && !IsOffText(text()) && !ReadsAsNumber(text())) {
        showValue(shownValue_);
        return;
    }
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

void NumSpin::step(bool up)
{
    stepUp_ = up;
    lastValue_ = value();
    if (type_ == SpinTypeHLFreq && lastValue_ > PlainFreqStepMaxHz)
        showValue(nextFreqValue());
    else
        showValue(TruncToInt(double(lastValue_) + (up ? 1 : -1)));
    emit spinValue_Changed(value(), Route);
}

int NumSpin::nextFreqValue() const
{
    const int nearest = GetFreqIndex(lastValue_);
    if (stepUp_) {
        const int next = nearest == FreqGridSize - 1 ? TopFreqHz : int(FreqGrid[std::size_t(nearest + 1)]);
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
