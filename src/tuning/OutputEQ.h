#pragma once
// An output's EQ as the window's button switches it and as the file menu
// imports and exports a filter file, without a window. Each writes the live
// program; the change detector sends what changed.

#include "eqfilters/FilterText.h"
#include "model/ParamImage.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Switches the output's EQ between PEQ (0) and GEQ (1), its linked outputs
// following: the bands go back to their defaults, then the mode is set.
// False when the output was in that mode already, and then nothing changes.
bool SwitchOutputEQMode(int channel, Byte mode);

// The filter file at path, read up to one byte past MaxFilterFileBytes: that
// byte tells a file over it without reading all of it. False when it cannot
// be opened.
bool ReadEQFilterFile(const QString& path, QByteArray* bytes);

// A filter file checked for an output's shown bands: refusal is empty when
// the file may be imported, and then differenceDB is how far the curve of the
// bands the import writes lies from the file's.
struct EQFilterCheck {
    FilterTextReading reading;
    QString refusal;
    double differenceDB = 0;

    bool ok() const { return refusal.isEmpty(); }
};
// bytes: as ReadEQFilterFile reads them.
EQFilterCheck CheckEQFilters(const QByteArray& bytes, int channel);

// The output's shown bands as the export writes them, and what it says once
// the text is written.
struct EQFilterExport {
    QByteArray text;
    QString message;
};
EQFilterExport ExportEQFilters(int channel);

// The checked filters into the output as band edits: a GEQ output is switched
// to PEQ first, and its linked outputs take the same bands. False, and
// nothing changed, for filters more than the output's shown bands.
bool ImportEQFilters(int channel, const QVector<PeakingFilter>& filters);
