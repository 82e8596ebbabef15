#pragma once
// How an entry box shows a value and reads a typed text, by its type: the
// same reading wherever a value is typed, in a box or on a command line.

#include <QString>

// Type codes of setSpinType; the three delay codes equal the delay units.
enum NumSpinType {
    SpinTypeQ = 0,
    SpinTypeEQFreq = 1,
    SpinTypeEQGain = 2,
    SpinTypeChannelVolume = 3,
    SpinTypeDelayMs = 4,
    SpinTypeDelayCm = 5,
    SpinTypeDelayInch = 6,
    SpinTypeHLFreq = 7,
    SpinTypeMasterVolume = 8,
    SpinTypeMasterAttenuation = 9,
    SpinTypeLevelDB = 10,
    SpinTypeMixLevel = 11,
    SpinTypePlain = 12,
    SpinTypeBassPhase = 13,
    SpinTypeNoiseGate = 14,
    SpinTypeSignalThreshold = 15,
    SpinTypeReleaseTime = 16,
    SpinTypeCount = 17
};

// What a box lets be typed: digits with at most one decimal point and a leading minus sign.
inline constexpr const char* BoxTypedNumberPattern = "-?[0-9]{0,9}\\.?[0-9]{0,9}";

// What a reading needs from its box.
struct BoxSetup {
    int rangeMin;
    int rangeMax;
    double scale;
    int offset;
    // Delay in ms shown, and read, at the range maximum of the delay types.
    double maxDisplayValue;
};

// A typed text a commit takes: the off text or one that reads as a number.
bool BoxReadsText(const QString& text);
// "null" for an unknown type.
QString BoxTextOfValue(int type, const BoxSetup& setup, int value);
// The value of a typed text, not yet limited to the range; 0 for an unknown type.
int BoxValueOfText(int type, const BoxSetup& setup, const QString& text);
// What the out-of-range warning calls a box of the type ("延时"), translated; empty for none.
QString BoxOutOfRangeName(int type);
