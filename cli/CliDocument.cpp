/*
 * Builds one JSON object of the whole state by reading each value through ParseCliKey and
 * CliKeyValue. Because of that, every leaf in the document is the value of the key of the same
 * name. Output and Pass build each channel's part, and the stored program names are read together
 * under ImageLock. DocumentDifferences flattens two such objects into dotted paths and gives one
 * line for each path whose values differ.
 */
#include "CliDocument.h"

#include "CliKeys.h"

#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace {
// Reads one key by its name, so a document value and the key of that name cannot drift apart; the
// parse result and reason are not checked here.
QJsonValue Value(const QString& name)
{
    CliKey key;
    QString why;
    ParseCliKey(name, &key, &why);
    return CliKeyValue(key);
}

// Key names count outputs from 1, so index c = 0 with field "gain" gives "ch1.gain".
QString Channel(int c, const char* field) { return QStringLiteral("ch%1.%2").arg(c + 1).arg(QLatin1String(field)); }

// One crossover side: for c = 1 and pass "lp" it reads ch2.lp.freq, ch2.lp.type and ch2.lp.slope.
QJsonObject Pass(int c, const char* pass)
{
    const QString base = QStringLiteral("ch%1.%2.").arg(c + 1).arg(QLatin1String(pass));
    return QJsonObject{{QStringLiteral("freq"), Value(base + QStringLiteral("freq"))},
                       {QStringLiteral("type"), Value(base + QStringLiteral("type"))},
                       {QStringLiteral("slope"), Value(base + QStringLiteral("slope"))}};
}

// Lists only the bands the output shows, the same range ParseCliKey accepts, so every band key
// built here parses.
QJsonObject Output(int c)
{
    QJsonArray bands;
    for (int b = 1; b <= ShownEQBands(c); ++b) {
        const QString base = QStringLiteral("ch%1.eq.%2.").arg(c + 1).arg(b);
        bands.append(QJsonObject{{QStringLiteral("freq"), Value(base + QStringLiteral("freq"))},
                                 {QStringLiteral("gain_db"), Value(base + QStringLiteral("gain"))},
                                 {QStringLiteral("q"), Value(base + QStringLiteral("q"))}});
    }
    return QJsonObject{
        {QStringLiteral("channel"), c + 1},
        {QStringLiteral("type"), Value(Channel(c, "type"))},
        {QStringLiteral("gain_db"), Value(Channel(c, "gain"))},
        {QStringLiteral("mute"), Value(Channel(c, "mute"))},
        {QStringLiteral("polarity"), Value(Channel(c, "polarity"))},
        {QStringLiteral("delay_ms"), Value(Channel(c, "delay"))},
        {QStringLiteral("hp"), Pass(c, "hp")},
        {QStringLiteral("lp"), Pass(c, "lp")},
        {QStringLiteral("eq"), QJsonObject{{QStringLiteral("mode"), Value(Channel(c, "eq.mode"))},
                                           {QStringLiteral("bands"), bands}}},
    };
}

QString ProgramName(const ProgramBlock& program)
{
    // The name is held in a fixed-size field and converted with that field size.
    return FixedTextToQString(program.name(), ProgramHead::NameFieldSize);
}

// Turns nested objects and arrays into one map from path to leaf. Object keys join with dots and
// array items take an index, so outputs[0].hp.freq names the first output's high-pass frequency.
// An empty path at the root keeps a leading dot off, and an empty object or array adds no entry.
void Flatten(const QJsonValue& v, const QString& path, QMap<QString, QJsonValue>* out)
{
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            Flatten(it.value(), path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), out);
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size(); ++i)
            Flatten(a[i], QStringLiteral("%1[%2]").arg(path).arg(i), out);
    } else {
        out->insert(path, v);
    }
}

// Prints a value as compact JSON: wrapping it in a one-item array lets QJsonDocument serialize a
// scalar, and mid(1).chopped(1) strips the brackets, so true shows as true and a string keeps its
// quotes. Undefined, used for a path only one side has, shows as (none).
QString Shown(const QJsonValue& v)
{
    if (v.isUndefined())
        return QStringLiteral("(none)");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}
}

// The channel values are read key by key, each under the lock CliKeyValue takes itself. The
// program list, live name and current preset are read inside one ImageLock, so those three belong
// to the same moment.
QJsonObject StateDocument(const QString& firmware)
{
    QJsonArray outputs;
    for (int c = 0; c < OutChannelMax; ++c)
        outputs.append(Output(c));
    QJsonArray stored;
    QString live;
    int current = 0;
    {
        ImageLock lock;
        for (const ProgramBlock& program : MCUPresetBlocks)
            stored.append(ProgramName(program));
        live = ProgramName(CurProgram);
        current = CurSysData.curPresetID();
    }
    // A null firmware string becomes JSON null rather than an empty string.
    return QJsonObject{
        {QStringLiteral("firmware"), firmware.isNull() ? QJsonValue() : QJsonValue(firmware)},
        {QStringLiteral("source"), Value(QStringLiteral("source"))},
        {QStringLiteral("volume"), Value(QStringLiteral("volume"))},
        {QStringLiteral("output"), Value(QStringLiteral("output"))},
        {QStringLiteral("program"), QJsonObject{{QStringLiteral("name"), live}, {QStringLiteral("stored"), current}}},
        {QStringLiteral("stored_programs"), stored},
        {QStringLiteral("outputs"), outputs},
    };
}

// Paths come in the left side's sorted order, followed by those only the right side has. A path
// missing on one side compares against Undefined, so it always differs. Example: volume 20 on the
// left and 25 on the right gives "volume: 20 -> 25".
QStringList DocumentDifferences(const QJsonObject& a, const QJsonObject& b)
{
    QMap<QString, QJsonValue> left;
    QMap<QString, QJsonValue> right;
    Flatten(a, QString(), &left);
    Flatten(b, QString(), &right);
    QStringList paths = left.keys();
    for (const QString& p : right.keys())
        if (!left.contains(p))
            paths << p;
    QStringList lines;
    for (const QString& p : paths) {
        const QJsonValue x = left.value(p, QJsonValue(QJsonValue::Undefined));
        const QJsonValue y = right.value(p, QJsonValue(QJsonValue::Undefined));
        if (x != y)
            lines << QStringLiteral("%1: %2 -> %3").arg(p, Shown(x), Shown(y));
    }
    return lines;
}
