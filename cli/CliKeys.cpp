/*
 * Maps dotted key names onto the image. ParseCliKey turns a name into a CliKey with its kind and
 * zero-based channel and band. CliKeyValue reads that key from CurSysData or CurProgram, and
 * CliKeyText formats the result with its unit. Setting a key takes two steps. ReadCliValue turns
 * the typed text into the stored integer code through the box-reading functions and ranges,
 * touching no image state. ApplyCliValue then writes that code, either directly under ImageLock or
 * through the tuning functions that carry the link rules.
 */
#include "CliKeys.h"

#include "model/BoxText.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/Units.h"
#include "tuning/OutputEQ.h"
#include "tuning/OutputEdits.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using namespace OutputLimits;

// A name as typed on the command line and the code stored in the image.
struct Choice {
    const char* name;
    int code;
};
// The window's input-source choices.
constexpr std::array<Choice, 3> Sources{{{"hi-level", 1}, {"aux", 3}, {"bluetooth", 2}}};
// Kept out of Sources, so SourceName can name code 0 while ReadCliValue never accepts digital as a
// typed source.
constexpr Choice DigitalSource{"digital", 0};
constexpr std::array<Choice, 3> PassTypes{{{"lr", HLPItem::TypeLinkwitzRiley},
                                           {"bw", HLPItem::TypeButterworth},
                                           {"bessel", HLPItem::TypeBessel}}};
// Shared by Mute and Output: on is 1 and off is 0; ApplyCliValue turns mute on into outOn 0.
constexpr std::array<Choice, 2> OnOff{{{"off", 0}, {"on", 1}}};
// The refusal names on first, as it is said.
constexpr const char* OnFirst = "on, off";
constexpr std::array<Choice, 2> Polarities{{{"normal", 0}, {"inverted", 1}}};
constexpr std::array<Choice, 2> EQModes{{{"peq", 0}, {"geq", 1}}};

// Slope code n means (n + 1) * 6 dB/oct: code 0 is 6 and code 3 is 24.
constexpr int SlopeStepDB = 6;
constexpr int SlopeCodeCount = 8;   // 6..48 dB/oct
// Q is stored as an index into a table of QTableSize entries, so the largest index is one less.
constexpr int MaxBandwidthIndex = QTableSize - 1;
constexpr int TenthDecimals = 1;
constexpr int DelayDecimals = 3;
constexpr int QDecimals = 3;

const BoxSetup GainBox{GainMin, GainMax, GainStepsPerDB, GainZeroDBWord, 0};
const BoxSetup DelayBox{DelayMin, DelayMax, 0, 0, DelayMaxMs};
const BoxSetup EQGainBox{EQGainMin, EQGainMax, GainStepsPerDB, EQBand::FlatGain, 0};
// Each use of this box clamps the result to its own range afterwards.
const BoxSetup PlainBox{0, 0, 1, 0, 0};

// Indexes the live program's channels without locking; every caller here holds ImageLock around
// the use.
ChannelBlock& Channel(int c) { return CurProgram.channels[std::size_t(c)]; }
EQBand& Band(const CliKey& k) { return Channel(k.channel).bands[std::size_t(k.band)]; }

// Case-insensitive exact match, so AUX finds aux; code is written only on a match.
template <std::size_t N>
bool FindChoice(const std::array<Choice, N>& choices, const QString& text, int* code)
{
    for (const Choice& c : choices)
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            *code = c.code;
            return true;
        }
    return false;
}

// An unknown code comes back as its number, so a stored value outside the table still shows.
template <std::size_t N>
QString ChoiceName(const std::array<Choice, N>& choices, int code)
{
    for (const Choice& c : choices)
        if (c.code == code)
            return QLatin1String(c.name);
    return QString::number(code);
}

template <std::size_t N>
QString ChoiceList(const std::array<Choice, N>& choices)
{
    QStringList names;
    for (const Choice& c : choices)
        names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

// The number a box would let be typed, with the unit it may carry behind it.
bool SplitNumber(QString text, const QStringList& units, QString* number, QString* unit)
{
    // Trims the text and cuts off the first listed unit it ends with, ignoring case. What is left
    // is accepted only if it matches the typed-number pattern as a whole and BoxReadsText takes
    // it. Example: "12 dB" gives number "12" and unit "dB".
    text = text.trimmed();
    unit->clear();
    for (const QString& u : units)
        if (text.endsWith(u, Qt::CaseInsensitive)) {
            *unit = u;
            text.chop(u.size());
            break;
        }
    // Anchored, so text after the number makes the match fail instead of being ignored.
    static const QRegularExpression typed(QRegularExpression::anchoredPattern(QLatin1String(BoxTypedNumberPattern)));
    *number = text.trimmed();
    return typed.match(*number).hasMatch() && BoxReadsText(*number);
}

double Rounded(double v, int decimals) { return RoundToDecimals(v, decimals); }

// The word is read as signed 16 bits, offset by the zero-dB word and divided by the steps per dB,
// then rounded to tenths. A word 2 * GainStepsPerDB above zero gives 2.0.
double GainDB(int word, int zero) { return Rounded((double(std::int16_t(word)) - zero) / GainStepsPerDB, TenthDecimals); }

double DelayMs(int samples)
{
    // At or above DelayMax it returns DelayMaxMs itself instead of a rounded division, so the top
    // of the range reads as the box's maximum.
    return samples >= DelayMax ? DelayMaxMs : Rounded(samples / double(ChannelSettings::DelaySamplesPerMs), DelayDecimals);
}

// A type's name as the window shows it: the menu's "&&" is one "&" on the
// screen. The names are filled once, in English, before any command runs.
const QStringList& ShownTypeNames()
{
    // The copy is made on the first call; later changes to CHTypeNames are not seen.
    static const QStringList names = [] {
        QStringList shown = CHTypeNames;
        for (QString& name : shown)
            name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        return shown;
    }();
    return names;
}

// Sets the reason and returns false, so each refusal is a single return.
bool Refuse(QString* why, const QString& text)
{
    *why = text;
    return false;
}

// The code of the choice the text names; false, with the choices said
// (listed, else their names in order), for none.
template <std::size_t N>
bool ReadChoice(const std::array<Choice, N>& choices, const CliKey& k, const QString& text, int* code,
                QString* why, const char* listed = nullptr)
{
    if (FindChoice(choices, text, code))
        return true;
    return Refuse(why, QStringLiteral("%1: %2 is none of %3")
                           .arg(k.name, text, listed ? QString::fromLatin1(listed) : ChoiceList(choices)));
}

QString PassTypeName(int code) { return ChoiceName(PassTypes, code); }

// Codes 0..7 give 6..48 as a number; any other code reads as the string off.
QJsonValue SlopeValue(int code)
{
    if (code >= 0 && code < SlopeCodeCount)
        return (code + 1) * SlopeStepDB;
    return QStringLiteral("off");
}
}

QString SourceName(int code)
{
    // The digital code is checked first, since Sources does not contain it.
    return code == DigitalSource.code ? QLatin1String(DigitalSource.name) : ChoiceName(Sources, code);
}

// Top-level names are tried first, then ch1..ch6 followed by a field; ch0 and ch7 fail the pattern
// and read as unknown. The name, and later the channel, are set before any check can fail.
// Example: ch2.eq.3.q gives channel 1, band 2 and kind BandQ, provided output 2 shows at least 3
// bands.
bool ParseCliKey(const QString& name, CliKey* key, QString* why)
{
    key->name = name;
    if (name == QLatin1String("source")) {
        key->kind = CliKey::Source;
        return true;
    }
    if (name == QLatin1String("volume")) {
        key->kind = CliKey::Volume;
        return true;
    }
    if (name == QLatin1String("output")) {
        key->kind = CliKey::Output;
        return true;
    }
    static const QRegularExpression channelKey(QStringLiteral("^ch([1-6])\\.(.+)$"));
    const QRegularExpressionMatch m = channelKey.match(name);
    if (!m.hasMatch())
        return Refuse(why, QStringLiteral("unknown key %1").arg(name));
    key->channel = m.captured(1).toInt() - 1;
    const QString rest = m.captured(2);
    static const QList<QPair<QString, CliKey::Kind>> plain{
        {QStringLiteral("gain"), CliKey::Gain},         {QStringLiteral("mute"), CliKey::Mute},
        {QStringLiteral("polarity"), CliKey::Polarity}, {QStringLiteral("delay"), CliKey::Delay},
        {QStringLiteral("type"), CliKey::Type},         {QStringLiteral("eq.mode"), CliKey::EQMode},
    };
    // Exact field names come first, so eq.mode is taken before the band pattern is tried.
    for (const auto& p : plain)
        if (rest == p.first) {
            key->kind = p.second;
            return true;
        }
    static const QRegularExpression passKey(QStringLiteral("^(hp|lp)\\.(freq|type|slope)$"));
    const QRegularExpressionMatch pass = passKey.match(rest);
    if (pass.hasMatch()) {
        key->high = pass.captured(1) == QLatin1String("hp");
        const QString field = pass.captured(2);
        key->kind = field == QLatin1String("freq") ? CliKey::PassFreq
                    : field == QLatin1String("type") ? CliKey::PassType
                                                     : CliKey::PassSlope;
        return true;
    }
    static const QRegularExpression bandKey(QStringLiteral("^eq\\.([0-9]+)\\.(freq|gain|q)$"));
    const QRegularExpressionMatch band = bandKey.match(rest);
    if (!band.hasMatch())
        return Refuse(why, QStringLiteral("unknown key %1").arg(name));
    // Bands are checked against the count the output shows, not the array size, so a band past
    // that count is refused with the valid range named.
    const int shown = ShownEQBands(key->channel);
    const int b = band.captured(1).toInt();
    if (b < 1 || b > shown)
        return Refuse(why, QStringLiteral("%1: output %2 shows bands 1..%3").arg(name).arg(key->channel + 1).arg(shown));
    key->band = b - 1;
    const QString field = band.captured(2);
    key->kind = field == QLatin1String("freq") ? CliKey::BandFreq
                : field == QLatin1String("gain") ? CliKey::BandGain
                                                 : CliKey::BandQ;
    return true;
}

QJsonValue CliKeyValue(const CliKey& k)
{
    // Volume returns before the lock is taken, so the Volume case inside the switch is never
    // reached; every other kind reads under one ImageLock.
    if (k.kind == CliKey::Volume)
        return MasterVolume();
    ImageLock lock;
    switch (k.kind) {
    case CliKey::Source:
        return SourceName(CurSysData.inputSource());
    case CliKey::Volume:
        break;
    case CliKey::Output:
        // True, shown as on, when the master mute byte is nonzero.
        return CurSysData.masterMute() != 0;
    case CliKey::Gain:
        return GainDB(Channel(k.channel).settings.gain(), GainZeroDBWord);
    case CliKey::Mute:
        // The inverse of the stored flag: mute reads true when outOn is 0.
        return Channel(k.channel).settings.outOn() == 0;
    case CliKey::Polarity:
        return ChoiceName(Polarities, Channel(k.channel).settings.phase() != 0 ? 1 : 0);
    case CliKey::Delay:
        // The delay word is read as signed, so the top half of its 16-bit range reads negative.
        return DelayMs(std::int16_t(Channel(k.channel).settings.delay()));
    case CliKey::Type:
        // A type code beyond the names list shows as its number.
        return ShownTypeNames().value(CurSysData.chType(k.channel), QString::number(CurSysData.chType(k.channel)));
    case CliKey::PassFreq: {
        const HLPItem& h = Channel(k.channel).hlp;
        return int(std::int16_t(k.high ? h.hpFreq() : h.lpFreq()));
    }
    case CliKey::PassType: {
        const HLPItem& h = Channel(k.channel).hlp;
        return PassTypeName(k.high ? h.hpType() : h.lpType());
    }
    case CliKey::PassSlope: {
        const HLPItem& h = Channel(k.channel).hlp;
        return SlopeValue(k.high ? h.hpSlope() : h.lpSlope());
    }
    case CliKey::EQMode:
        return ChoiceName(EQModes, Channel(k.channel).settings.eqMode() != 0 ? 1 : 0);
    case CliKey::BandFreq:
        return int(Band(k).freq());
    case CliKey::BandGain:
        return GainDB(Band(k).gain(), EQBand::FlatGain);
    case CliKey::BandQ:
        // The stored bandwidth index is clamped into the Q table before lookup, so an out-of-range
        // index reads as the nearest end.
        return GetQValue(std::clamp(int(Band(k).bandwidth()), 0, MaxBandwidthIndex));
    }
    return QJsonValue();
}

// Formats the JSON value with each kind's unit and decimals; choice keys fall through to their
// string form.
QString CliKeyText(const CliKey& k)
{
    const QJsonValue v = CliKeyValue(k);
    switch (k.kind) {
    case CliKey::Output:
    case CliKey::Mute:
        return v.toBool() ? QStringLiteral("on") : QStringLiteral("off");
    case CliKey::Volume:
        return QString::number(v.toInt());
    case CliKey::Gain: {
        // Gain at GainMin reads as off, which ReadCliValue also accepts. The lock is taken again
        // because CliKeyValue has already released it; any other gain falls through to the dB
        // text.
        ImageLock lock;
        if (Channel(k.channel).settings.gain() == GainMin)
            return QStringLiteral("off");
    }
        return QString::number(v.toDouble(), 'f', TenthDecimals) + QStringLiteral(" dB");
    case CliKey::BandGain:
        return QString::number(v.toDouble(), 'f', TenthDecimals) + QStringLiteral(" dB");
    case CliKey::Delay:
        return QString::number(v.toDouble(), 'f', DelayDecimals) + QStringLiteral(" ms");
    case CliKey::PassFreq:
    case CliKey::BandFreq:
        return QString::number(v.toInt()) + QStringLiteral(" Hz");
    case CliKey::PassSlope:
        // An off slope arrives as a string and is shown bare; codes show as, for example, 24
        // dB/oct.
        return v.isString() ? v.toString() : QString::number(v.toInt()) + QStringLiteral(" dB/oct");
    case CliKey::BandQ:
        return QString::number(v.toDouble(), 'f', QDecimals);
    default:
        return v.toString();
    }
}

// Changes nothing in the image. Choice keys match names. Numeric keys go through SplitNumber and
// the box reader for their spin type and are then clamped to the range, so an out-of-range number
// is limited rather than refused. Slope is the exception.
bool ReadCliValue(const CliKey& k, const QString& text, int* value, QString* why)
{
    const QString bad = QStringLiteral("%1: %2 is not a value of this key").arg(k.name, text);
    QString number;
    QString unit;
    switch (k.kind) {
    case CliKey::Source:
        return ReadChoice(Sources, k, text, value, why);
    case CliKey::Output:
    case CliKey::Mute:
        return ReadChoice(OnOff, k, text, value, why, OnFirst);
    case CliKey::Polarity:
        return ReadChoice(Polarities, k, text, value, why);
    case CliKey::EQMode:
        return ReadChoice(EQModes, k, text, value, why);
    case CliKey::PassType:
        return ReadChoice(PassTypes, k, text, value, why);
    case CliKey::Type: {
        const QStringList& names = ShownTypeNames();
        // The typed name is escaped and anchored, so it must equal a shown name apart from case
        // and surrounding spaces; its index is the type code.
        const int code = names.indexOf(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(text.trimmed())),
                                                                QRegularExpression::CaseInsensitiveOption));
        if (code < 0)
            return Refuse(why, QStringLiteral("%1: %2 is no channel type (%3)").arg(k.name, text, names.join(QStringLiteral(", "))));
        *value = code;
        return true;
    }
    case CliKey::Volume:
        if (!SplitNumber(text, {}, &number, &unit))
            return Refuse(why, bad);
        *value = std::clamp(BoxValueOfText(SpinTypePlain, PlainBox, number), VolumeMin, VolumeMax);
        return true;
    case CliKey::Gain:
        // Off stores the lowest gain word, which CliKeyText shows back as off.
        if (text.trimmed().compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
            *value = GainMin;
            return true;
        }
        if (!SplitNumber(text, {QStringLiteral("dB")}, &number, &unit))
            return Refuse(why, bad);
        *value = std::clamp(BoxValueOfText(SpinTypeChannelVolume, GainBox, number), GainMin, GainMax);
        return true;
    case CliKey::Delay: {
        if (!SplitNumber(text, {QStringLiteral("ms"), QStringLiteral("cm"), QStringLiteral("inch"), QStringLiteral("in")},
                         &number, &unit))
            return Refuse(why, bad);
        // The unit chooses how the box converts the number, so 34 cm and 34 ms store different
        // delays; no unit means ms.
        const int type = unit == QLatin1String("cm")                                     ? SpinTypeDelayCm
                         : unit == QLatin1String("in") || unit == QLatin1String("inch") ? SpinTypeDelayInch
                                                                                         : SpinTypeDelayMs;
        *value = std::clamp(BoxValueOfText(type, DelayBox, number), DelayMin, DelayMax);
        return true;
    }
    case CliKey::PassFreq:
    case CliKey::BandFreq:
        if (!SplitNumber(text, {QStringLiteral("Hz")}, &number, &unit))
            return Refuse(why, bad);
        *value = std::clamp(BoxValueOfText(SpinTypeHLFreq, PlainBox, number), FreqMinHz, FreqMaxHz);
        return true;
    case CliKey::PassSlope: {
        if (!SplitNumber(text, {QStringLiteral("dB/oct"), QStringLiteral("dB")}, &number, &unit))
            return Refuse(why, bad);
        const int db = BoxValueOfText(SpinTypePlain, PlainBox, number);
        // Slope is not clamped: it must be a multiple of 6 within 6..48. For example, 24 dB/oct
        // gives code 3, while 20 is refused.
        if (db < SlopeStepDB || db > SlopeStepDB * SlopeCodeCount || db % SlopeStepDB != 0)
            return Refuse(why, QStringLiteral("%1: %2 is no slope (6..48 in steps of 6)").arg(k.name, text));
        *value = db / SlopeStepDB - 1;
        return true;
    }
    case CliKey::BandGain:
        if (!SplitNumber(text, {QStringLiteral("dB")}, &number, &unit))
            return Refuse(why, bad);
        *value = std::clamp(BoxValueOfText(SpinTypeEQGain, EQGainBox, number), EQGainMin, EQGainMax);
        return true;
    case CliKey::BandQ:
        if (!SplitNumber(text, {}, &number, &unit))
            return Refuse(why, bad);
        *value = std::clamp(BoxValueOfText(SpinTypeQ, PlainBox, number), 0, MaxBandwidthIndex);
        return true;
    }
    return Refuse(why, bad);
}

// Plain fields are written directly under ImageLock. Keys with link rules go to the tuning
// functions, which are called with no lock held here. Every refusal is decided before anything is
// written.
bool ApplyCliValue(const CliKey& k, int value, QString* why)
{
    const int c = k.channel;
    switch (k.kind) {
    case CliKey::Source: {
        ImageLock lock;
        CurSysData.setInputSource(Byte(value));
        return true;
    }
    case CliKey::Volume:
        SetMasterVolume(value);
        return true;
    case CliKey::Output: {
        ImageLock lock;
        CurSysData.setMasterMute(Byte(value));
        return true;
    }
    case CliKey::Gain:
        SetOutputGain(c, value);
        return true;
    case CliKey::Mute: {
        ImageLock lock;
        // Mute on clears outOn, mute off sets it.
        Channel(c).settings.setOutOn(value ? 0 : 1);
        return true;
    }
    case CliKey::Polarity: {
        ImageLock lock;
        Channel(c).settings.setPhase(Byte(value));
        return true;
    }
    case CliKey::Delay: {
        ImageLock lock;
        Channel(c).settings.setDelay(std::uint16_t(value));
        return true;
    }
    case CliKey::Type: {
        bool offered = false;
        {
            ImageLock lock;
            // The output's own current type always passes, so setting a type that is already set
            // is never refused.
            offered = value == CurSysData.chType(c) || IsOutputTypeOffered(c, value);
        }
        if (!offered)
            return Refuse(why, QStringLiteral("%1: %2 is taken by another output's type").arg(k.name, ShownTypeNames().value(value)));
        SetOutputType(c, value);
        return true;
    }
    case CliKey::PassFreq:
        SetCrossoverFreq(c, k.high, value);
        return true;
    case CliKey::PassType: {
        bool noType = false;
        {
            ImageLock lock;
            // Slope code 0 is 6 dB/oct, which has no filter type.
            noType = (k.high ? Channel(c).hlp.hpSlope() : Channel(c).hlp.lpSlope()) == 0;
        }
        if (noType)
            return Refuse(why, QStringLiteral("%1: a 6 dB/oct filter has no type").arg(k.name));
        SetCrossoverType(c, k.high, Byte(value));
        return true;
    }
    case CliKey::PassSlope:
        // The offered count depends on the output; with 4 offered, codes 0..3 (6..24 dB/oct) pass,
        // and 48 is refused with the list of offered slopes.
        if (value >= OfferedSlopeCount(c)) {
            QStringList offered;
            for (int i = 0; i < OfferedSlopeCount(c); ++i)
                offered << QString::number((i + 1) * SlopeStepDB);
            return Refuse(why, QStringLiteral("%1: output %2 offers %3 dB/oct")
                                   .arg(k.name).arg(c + 1).arg(offered.join(QStringLiteral(", "))));
        }
        SetCrossoverSlope(c, k.high, Byte(value));
        return true;
    case CliKey::EQMode:
        SwitchOutputEQMode(c, Byte(value));
        return true;
    case CliKey::BandFreq:
    case CliKey::BandQ: {
        bool geq = false;
        {
            ImageLock lock;
            // In GEQ mode only a band's gain may change.
            geq = Channel(c).settings.eqMode() != 0;
        }
        if (geq)
            return Refuse(why, QStringLiteral("%1: output %2's EQ is in GEQ mode, where bands keep their frequency and Q")
                                   .arg(k.name).arg(c + 1));
        {
            ImageLock lock;
            if (k.kind == CliKey::BandFreq)
                Band(k).setFreq(std::uint16_t(value));
            else
                Band(k).setBandwidth(std::uint16_t(value));
        }
        // Called after the lock block has ended, so the lock is not held during the copy.
        CopyBandToLinked(c, k.band);
        return true;
    }
    case CliKey::BandGain: {
        {
            ImageLock lock;
            Band(k).setGain(std::uint16_t(value));
        }
        CopyBandToLinked(c, k.band);
        return true;
    }
    }
    // Only a kind value outside the listed cases reaches here; the reason is just the key name.
    return Refuse(why, k.name);
}
