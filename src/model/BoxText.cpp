/*
 * Maps each entry-box type to a pair of conversions, value to text and typed text to value, held
 * in one table indexed by the type code. The three public lookups check the code and pick the row,
 * so an unknown type yields "null", 0 or an empty name. Each conversion reads the box's BoxSetup:
 * scale and offset for gains and levels, rangeMin for the off text, and maxDisplayValue for the
 * delay types, whose range maximum is tied to that exact ms value in both directions.
 */
#include "model/BoxText.h"

#include "model/ToolSettings.h"
#include "model/Units.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int QDecimals = 3;
constexpr int GainDecimals = 1;
constexpr int DelayMsDecimals = 3;
constexpr int GeneralDigits = 6;

constexpr double InchTextMaxSoundSpeedAt0C = 331.4;  // m/s, the inch text at the range maximum only
constexpr double DelaySamplesPerMs = ChannelSettings::DelaySamplesPerMs;
// Inches per metre, built from the feet and inch factors.
constexpr double InchesPerMetre = FeetPerMetre * InchesPerFoot;

using Setup = BoxSetup;

bool IsOffText(const QString& text)
{
    // The off text is compared after translation, so it matches in the interface language in use;
    // the readers that check it return rangeMin.
    return text == QCoreApplication::translate("NumSpin", "关闭");
}

double DelayMsOf(const Setup& s, int v)
{
    // The range maximum maps exactly to maxDisplayValue; any other value is samples divided by
    // DelaySamplesPerMs.
    return v == s.rangeMax ? s.maxDisplayValue : v / DelaySamplesPerMs;
}

double DistanceOf(double ms, double speed, double unitsPerMetre)
{
    // Distance = ms × speed / 1000 × units per metre: 10 ms at 340 m/s is 3.4 m, or 340 cm.
    return ms * speed / 1000 * unitsPerMetre;
}

QString General(double x)
{
    // Six significant digits in 'g' form drop trailing zeros, so 12.50 shows as 12.5.
    return QString::number(x, 'g', GeneralDigits);
}

QString Whole(double distance)
{
    return General(RoundToDecimals(distance, 0));
}

// Text of a value, one function per type.
QString QText(const Setup&, int v) { return QString::number(GetQValue(v), 'f', QDecimals); }
QString IntegerText(const Setup&, int v) { return QString::number(v); }
// Shown gain = (value - offset) / scale with one decimal: value 130, offset 100, scale 10 gives
// 3.0.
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
// Attenuation counts down from offset: with scale 1, the value offset - 20 shows as 20.
QString AttenuationText(const Setup& s, int v) { return General((double(s.offset) - v) / s.scale); }
QString LevelDBText(const Setup& s, int v) { return QString::number(qint64(v) - s.offset) + QStringLiteral("dB"); }
// Each stored step is two degrees: offset + 3 shows as 6°.
QString BassPhaseText(const Setup& s, int v) { return QString::number((qint64(v) - s.offset) * 2) + QStringLiteral("°"); }
// Multiplies by scale and then subtracts offset, the reverse order of GainText.
QString ThresholdText(const Setup& s, int v) { return General(v * s.scale - s.offset); }
QString NoiseGateText(const Setup& s, int v) { return ThresholdText(s, v) + QStringLiteral("dBu"); }

// Value of a typed text, one function per type; the results are already whole numbers.
double QIndexValue(const Setup&, const QString& t) { return QValueToIndex(TextToNumber(t)); }
double TruncatedValue(const Setup&, const QString& t) { return std::trunc(TextToNumber(t)); }
double ScaledValue(const Setup& s, const QString& t)
{
    // Inverse of GainText; adding 0.5 before trunc rounds positive results to the nearest whole
    // number: "3.0" with scale 10 and offset 100 gives 130.
    return IsOffText(t) ? s.rangeMin : std::trunc(TextToNumber(t) * s.scale + s.offset + 0.5);
}
double DividedValue(const Setup& s, const QString& t)
{
    // Inverse of ThresholdText: (text + offset) / scale, truncated.
    return IsOffText(t) ? s.rangeMin : std::trunc((TextToNumber(t) + s.offset) / s.scale);
}
double AttenuationValue(const Setup& s, const QString& t)
{
    return IsOffText(t) ? s.rangeMin : std::trunc(s.offset - TextToNumber(t));
}
double DelayMsValue(const Setup& s, const QString& t)
{
    // The typed ms is first clamped to 0..maxDisplayValue, so a text above it lands exactly on
    // rangeMax.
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
    // The unit letters are removed so "-6dB" reads as -6; a text that still fails toInt counts as
    // 0 before the offset is added.
    digits.remove(QLatin1Char('d')).remove(QLatin1Char('B'));
    bool ok = false;
    const int level = digits.toInt(&ok);
    return double(ok ? level : 0) + s.offset;
}
double BassPhaseValue(const Setup& s, const QString& t)
{
    // Truncates twice, first the typed degrees and then their half, so "7" becomes 3 steps above
    // offset.
    return std::trunc(std::trunc(TextToNumber(t)) / 2) + s.offset;
}

struct SpinTypeRow {
    QString (*toText)(const Setup&, int);
    double (*toValue)(const Setup&, const QString&);
    const char* name;   // of the out-of-range warning
};

// Row order must follow the NumSpinType codes, since RowOf indexes by code; the array size ties
// the table to SpinTypeCount.
const std::array<SpinTypeRow, SpinTypeCount> SpinTypes{{
    {QText, QIndexValue, QT_TRANSLATE_NOOP("NumSpin", "Q值")},   // SpinTypeQ
    {IntegerText, TruncatedValue, QT_TRANSLATE_NOOP("NumSpin", "EQ频率")},   // SpinTypeEQFreq
    {GainText, ScaledValue, QT_TRANSLATE_NOOP("NumSpin", "EQ增益")},   // SpinTypeEQGain
    {ChannelVolumeText, ScaledValue, QT_TRANSLATE_NOOP("NumSpin", "通道音量")},   // SpinTypeChannelVolume
    {DelayMsText, DelayMsValue, QT_TRANSLATE_NOOP("NumSpin", "延时")},   // SpinTypeDelayMs
    {DelayCmText, DelayCmValue, QT_TRANSLATE_NOOP("NumSpin", "延时")},   // SpinTypeDelayCm
    {DelayInchText, DelayInchValue, QT_TRANSLATE_NOOP("NumSpin", "延时")},   // SpinTypeDelayInch
    {HzText, TruncatedValue, QT_TRANSLATE_NOOP("NumSpin", "高低通频率")},   // SpinTypeHLFreq
    {MasterVolumeText, ScaledValue, QT_TRANSLATE_NOOP("NumSpin", "主音量")},   // SpinTypeMasterVolume
    {AttenuationText, AttenuationValue, QT_TRANSLATE_NOOP("NumSpin", "主音量衰减")},   // SpinTypeMasterAttenuation
    {LevelDBText, LevelDBValue, ""},   // SpinTypeLevelDB
    {IntegerText, TruncatedValue, QT_TRANSLATE_NOOP("NumSpin", "混音")},   // SpinTypeMixLevel
    {IntegerText, TruncatedValue, ""},   // SpinTypePlain
    {BassPhaseText, BassPhaseValue, QT_TRANSLATE_NOOP("NumSpin", "低音相位")},   // SpinTypeBassPhase
    {NoiseGateText, DividedValue, QT_TRANSLATE_NOOP("NumSpin", "噪声门")},   // SpinTypeNoiseGate
    {ThresholdText, DividedValue, QT_TRANSLATE_NOOP("NumSpin", "信号阀值")},   // SpinTypeSignalThreshold
    {IntegerText, TruncatedValue, QT_TRANSLATE_NOOP("NumSpin", "释放时间")},   // SpinTypeReleaseTime
}};

const SpinTypeRow* RowOf(int type)
{
    // Codes outside 0..SpinTypeCount-1 give nullptr, which each public function turns into its own
    // fallback.
    return type >= 0 && type < SpinTypeCount ? &SpinTypes[std::size_t(type)] : nullptr;
}
}

bool BoxReadsText(const QString& text)
{
    return IsOffText(text) || ReadsAsNumber(text);
}

QString BoxTextOfValue(int type, const BoxSetup& setup, int value)
{
    const SpinTypeRow* row = RowOf(type);
    return row ? row->toText(setup, value) : QStringLiteral("null");
}

int BoxValueOfText(int type, const BoxSetup& setup, const QString& text)
{
    const SpinTypeRow* row = RowOf(type);
    // TruncToInt narrows the reader's double, already a whole number, to the box's int.
    return row ? TruncToInt(row->toValue(setup, text)) : 0;
}

QString BoxOutOfRangeName(int type)
{
    const SpinTypeRow* row = RowOf(type);
    // Rows with an empty name (LevelDB, Plain) give an empty string rather than a translation
    // lookup.
    return row && *row->name ? QCoreApplication::translate("NumSpin", row->name) : QString();
}
