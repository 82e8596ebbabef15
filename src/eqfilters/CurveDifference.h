#pragma once
// How closely an output's bands follow the file's filters: the largest
// difference in dB over the response-curve grid between the filters as
// written (the textbook peaking filter at the processor's 96 kHz) and the
// bands as the tool draws them.

#include "eqfilters/FilterText.h"
#include "model/ParamImage.h"

#include <QVector>

// The summed response of the filters in dB at every grid point.
void FiltersCurveDB(const QVector<PeakingFilter>& filters, double* db);
double LargestCurveDifferenceDB(const QVector<PeakingFilter>& filters, const EQBand* bands, int count);
