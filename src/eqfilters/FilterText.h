#pragma once
// The filter text a room-measurement program exports, and that a system-wide
// equaliser reads: one line per filter,
//   Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00
// with "BW Oct 0.5" (a width in octaves) in place of "Q 4.00". The reader
// takes the peaking filters that are on and refuses, naming the line, what
// the processor cannot hold; the writer gives the header and lines the
// program reads back.

#include "model/ParamImage.h"
#include "model/Units.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

// What a file may hold to be imported.
constexpr int MaxFilterFileBytes = 1024 * 1024;
constexpr double MinFilterHz = MinFreqHz;
constexpr double MaxFilterHz = MaxFreqHz;
constexpr double MaxFilterGainDB = 12;

struct PeakingFilter {
    double hz = 0;
    double gainDB = 0;
    // Q, or the width in octaves when widthInOctaves.
    double width = 0;
    bool widthInOctaves = false;
    int line = 0;   // 1-based, in the file
};

enum class FilterTextError {
    None,
    TooLarge,          // over MaxFilterFileBytes
    NotText,           // a NUL or another control character
    NoFilter,          // no peaking filter that is on
    Unreadable,        // a filter line without ON/OFF, a type, Fc, Gain and a width
    FilterType,        // a filter that is on and not peaking: detail names the type
    Frequency,         // outside MinFilterHz..MaxFilterHz
    Gain,              // beyond ±MaxFilterGainDB
    Width,             // a Q or an octave width beyond the processor's bandwidths
    ChannelSections,   // a "Channel:" line: filters for some channels only
};

struct FilterTextReading {
    QVector<PeakingFilter> filters;
    FilterTextError error = FilterTextError::None;
    int errorLine = 0;   // 1-based; 0 where the error is the file's as a whole
    QString detail;      // the refused filter type, or the refused value as written
    bool hasPreamp = false;
    double preampDB = 0;

    bool ok() const { return error == FilterTextError::None; }
};

FilterTextReading ReadFilterText(const QByteArray& bytes);

// The header (with the date of `when`) and one line per band, flat bands too,
// for the bands of one output; `notes` goes into the header's notes line.
QByteArray WriteFilterText(const EQBand* bands, int count, const QDateTime& when, const QString& notes);
