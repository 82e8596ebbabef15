#pragma once
// Numbers read from a preset file.

#include <QJsonValue>

// The value as a signed 32-bit integer; 0 for anything that is not a number,
// not a whole number or outside that range.
int JsonToInt32(const QJsonValue& value);
