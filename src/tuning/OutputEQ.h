#pragma once
// An output's EQ as the window's button switches it and as the file menu
// imports a filter file into it, without a window. Each writes the live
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

// A filter file checked for an output's shown bands: refusal is empty when
// the file may be imported, and then bands are what the import writes and
// differenceDB how far their curve lies from the file's.
struct EQFilterCheck {
    FilterTextReading reading;
    QString refusal;
    QVector<EQBand> bands;
    double differenceDB = 0;

    bool ok() const { return refusal.isEmpty(); }
};
// bytes: up to one byte past MaxFilterFileBytes, which tells a file over it.
EQFilterCheck CheckEQFilters(const QByteArray& bytes, int channel);
// What the import says once done.
QString EQFiltersImportedMessage(const EQFilterCheck& check, int channel);

// The checked filters into the output as band edits: a GEQ output is switched
// to PEQ first, and its linked outputs take the same bands. False, and
// nothing changed, for filters more than the output's shown bands.
bool ImportEQFilters(int channel, const QVector<PeakingFilter>& filters);
