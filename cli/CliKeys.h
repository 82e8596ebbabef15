#pragma once
// The keys of the command line: their names, their values read from the
// image (as JSON values and as text with a unit), and a typed value read and
// written as the window's controls do it.

#include <QJsonValue>
#include <QString>

struct CliKey {
    enum Kind {
        Source, Volume, Output,
        Gain, Mute, Polarity, Delay, Type,
        PassFreq, PassType, PassSlope,
        EQMode, BandFreq, BandGain, BandQ,
    };
    Kind kind = Source;
    int channel = -1;   // 0..5
    bool high = false;  // the high pass of a Pass key
    int band = -1;      // 0..14 of a Band key
    QString name;
};

// False, with the reason, for a name that is no key.
bool ParseCliKey(const QString& name, CliKey* key, QString* why);

// The key's value in the image, in the JSON document's form. Under the image lock.
QJsonValue CliKeyValue(const CliKey& key);
// The same as text with its unit.
QString CliKeyText(const CliKey& key);

// Reads a typed value as the window's box or choice reads it, limited to the
// box's range: false, with the reason, for a text the window would not take.
// Needs no processor.
bool ReadCliValue(const CliKey& key, const QString& text, int* value, QString* why);
// Writes the value as the window's control does, with its link rules; false,
// with the reason, where the window would not offer it in the current state.
bool ApplyCliValue(const CliKey& key, int value, QString* why);

// The input source's name, as the JSON document gives it.
QString SourceName(int code);
