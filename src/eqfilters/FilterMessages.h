#pragma once
// What the tool says about a filter file, in the window and on the command
// line alike: why a file is refused, and what an import or an export did.

#include "eqfilters/FilterText.h"

#include <QString>

// "CH1" for channel 0.
QString FilterOutputName(int channel);
// Why the reading refused the file, with the line it stumbled on; empty for
// a reading that is ok.
QString FilterFileRefusal(const FilterTextReading& reading);
QString TooManyFiltersMessage(int filters, int channel, int bands);
// The filters went into the output, whose curve is within differenceDB of
// the file's; a preamp of the file is said not to be applied.
QString FiltersImportedMessage(const FilterTextReading& reading, int channel, double differenceDB);
QString BandsExportedMessage(int channel, int bands);
