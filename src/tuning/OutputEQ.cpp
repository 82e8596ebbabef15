/*
 * Edits an output's EQ bands in the live program for the mode switch and for the filter-file
 * import and export. Every read or write of CurProgram and of the band-bypass copy happens under
 * ImageLock; parsing and checking the filter text run outside it. An import first goes through
 * SwitchOutputEQMode, which resets the bands and sets PEQ on a GEQ output. It then writes the
 * file's bands over the output and each output linked with it.
 */
#include "tuning/OutputEQ.h"

#include "eqfilters/CurveDifference.h"
#include "eqfilters/FilterBands.h"
#include "eqfilters/FilterMessages.h"
#include "eqmath/EQBands.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/Selection.h"

#include <QDateTime>
#include <QFile>

#include <array>

namespace {
// No bounds check: channel must be a valid output index of CurProgram.
ChannelBlock& Channel(int channel) { return CurProgram.channels[std::size_t(channel)]; }

// Switches the output's EQ between PEQ (0) and GEQ (1), on its linked
// outputs too; the gains kept aside by the band bypasses are dropped.
void SetEQMode(int channel, Byte mode)
{
    const auto set = [mode](int c) {
        Channel(c).settings.setEQMode(mode);
        for (EQBand& band : BandByPassCopy.channels[std::size_t(c)].bands)
            band.setGain(EQBand::FlatGain);
    };
    // One lock covers the output and all its linked outputs, so a reader that locks never sees the
    // group half switched.
    ImageLock lock;
    set(channel);
    ForEachLinkedOutput(channel, set);
}
}

bool SwitchOutputEQMode(int channel, Byte mode)
{
    {
        ImageLock lock;
        // Compared as zero against non-zero, so any non-zero mode counts as GEQ. Example: asking a
        // GEQ output for mode 2 returns false and changes nothing.
        if ((Channel(channel).settings.eqMode() != 0) == (mode != 0))
            return false;
        // The reset runs in its own scope, so its lock is released before SetEQMode takes one.
        const auto reset = [](int c) { ResetBandsToDefaults(KindOutput, c, ChannelBlock::BandCount); };
        reset(channel);
        ForEachLinkedOutput(channel, reset);
    }
    SetEQMode(channel, mode);
    return true;
}

EQFilterCheck CheckEQFilters(const QByteArray& bytes, int channel)
{
    EQFilterCheck check;
    check.reading = ReadFilterText(bytes);
    // A text that cannot be read is refused with the reader's own message, and the band count is
    // not checked.
    if (!check.reading.ok()) {
        check.refusal = FilterFileRefusal(check.reading);
        return check;
    }
    const int shown = ShownEQBands(channel);
    // Example: 12 filters for an output that shows 10 bands are refused with a message naming both
    // counts, and no bands are computed.
    if (check.reading.filters.size() > shown) {
        check.refusal = TooManyFiltersMessage(check.reading.filters.size(), channel, shown);
        return check;
    }
    QVector<EQBand> bands;
    {
        ImageLock lock;
        bands = FiltersToBands(check.reading.filters, Channel(channel).bands.data(), shown);
    }
    // The file's filters are compared with the computed bands, not with the live program, so this
    // is the curve error an import would carry.
    check.differenceDB = LargestCurveDifferenceDB(check.reading.filters, bands.constData(), shown);
    return check;
}

bool ReadEQFilterFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(MaxFilterFileBytes + 1);
    // True even for an empty or oversized read; the size is judged by the check, not here.
    return true;
}

EQFilterExport ExportEQFilters(int channel)
{
    std::array<EQBand, ChannelBlock::BandCount> bands;
    {
        ImageLock lock;
        // The bands are copied under the lock, and the text is written from the copy after the
        // lock is released.
        bands = Channel(channel).bands;
    }
    const int shown = ShownEQBands(channel);
    return {WriteFilterText(bands.data(), shown, QDateTime::currentDateTime(), FilterOutputName(channel)),
            BandsExportedMessage(channel, shown)};
}

bool ImportEQFilters(int channel, const QVector<PeakingFilter>& filters)
{
    const int shown = ShownEQBands(channel);
    if (filters.size() > shown)
        return false;
    // Its result is ignored. When the output is already PEQ, nothing is reset, so any band past
    // the shown count keeps its value.
    SwitchOutputEQMode(channel, 0);
    ImageLock lock;
    // One vector is computed from the edited output's bands and written to every linked output, so
    // they take its values, not values derived from their own bands.
    const QVector<EQBand> bands = FiltersToBands(filters, Channel(channel).bands.data(), shown);
    const auto write = [&bands, shown](int c) {
        // Only frequency, gain and bandwidth of the first shown bands are written; the other band
        // fields keep their values.
        for (int i = 0; i < shown; ++i) {
            EQBand& band = Channel(c).bands[std::size_t(i)];
            band.setFreq(bands[i].freq());
            band.setGain(bands[i].gain());
            band.setBandwidth(bands[i].bandwidth());
        }
    };
    write(channel);
    ForEachLinkedOutput(channel, write);
    return true;
}
