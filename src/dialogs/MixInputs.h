#pragma once
// The inputs of the mixer's rows: which input a row carries in a device mode,
// whether the current input source feeds it, and its label.

#include <QString>

enum class MixInputKind { HighLevel, LowLevel, Digital, Bluetooth, None };

// Rows (inputs) the mixer has in every mode; device mode 1 uses them all.
constexpr int MixRowCount = 16;
// Rows that carry an input in the device modes other than 1.
constexpr int MixRowsCompact = 8;
constexpr int FullInputDeviceMode = 1;

int MixRowsInMode(int deviceMode);
MixInputKind MixRowKind(int deviceMode, int row);
// The input source code that feeds the row's input.
bool MixRowFedBySource(int deviceMode, int row, int inputSource);
// The row's label, translated in the given context; empty for a row without input.
QString MixRowText(const char* context, int deviceMode, int row);
