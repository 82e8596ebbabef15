#pragma once
// The byte scramble of preset files. Applying it twice gives the bytes back.

#include <QByteArray>

// Byte j of every block of blockLength bytes (the last may be shorter) XORed
// with the low eight bits of j. blockLength must be positive.
QByteArray ScramblePresetBytes(QByteArray bytes, int blockLength);
