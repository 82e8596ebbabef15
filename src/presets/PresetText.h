#pragma once
// The JSON text of a preset file, before scrambling.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

// Compact UTF-8: no blanks between tokens, members sorted by key, only the
// quote, the backslash and control characters escaped.
QByteArray PresetJsonText(const QJsonObject& document);

// The parsed text; a text that does not parse gets one repair (the part up to
// the first NUL, cut before the first "]}\n" and closed with "]}"). A null
// document when the repaired text does not parse either.
QJsonDocument ParsePresetText(const QByteArray& text);
