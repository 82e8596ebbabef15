#include "presets/PresetText.h"

#include <QJsonParseError>
#include <QString>

namespace {
// Where another writer's truncated or padded text is cut, and how it is closed.
const char* const RepairCutMark = "]}\n";
const char* const RepairClosing = "]}";

QJsonDocument Parse(const QByteArray& text)
{
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError ? document : QJsonDocument();
}
}

QByteArray PresetJsonText(const QJsonObject& document)
{
    // Qt's compact form already keeps these rules as long as every number goes
    // in as an integer; the tests hold it to them.
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QJsonDocument ParsePresetText(const QByteArray& text)
{
    QJsonDocument document = Parse(text);
    if (!document.isNull())
        return document;

    const int zero = text.indexOf('\0');
    QString repaired = QString::fromUtf8(zero < 0 ? text : text.left(zero));
    const int cut = repaired.indexOf(QLatin1String(RepairCutMark));
    if (cut >= 0)
        repaired.truncate(cut);
    repaired += QLatin1String(RepairClosing);
    return Parse(repaired.toUtf8());
}
