#include "tuning/OutputEQ.h"

#include "eqfilters/CurveDifference.h"
#include "eqfilters/FilterBands.h"
#include "eqfilters/FilterMessages.h"
#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "tuning/OutputEdits.h"

#include <QDateTime>
#include <QFile>
#include <QRect>

#include <array>

namespace {
// The filter resets the bands; it draws nothing here, so any plot will do.
const QRect NoPlot(0, 0, 1, 1);

ChannelBlock& Channel(int channel) { return CurProgram.channels[std::size_t(channel)]; }
}

bool SwitchOutputEQMode(int channel, Byte mode)
{
    {
        ImageLock lock;
        if ((Channel(channel).settings.eqMode() != 0) == (mode != 0))
            return false;
    }
    EQFilter filter;
    filter.InitFilter(NoPlot, channel, KindOutput);
    filter.SetGEQMode(mode != 0, true);
    SetEQMode(channel, mode);
    return true;
}

EQFilterCheck CheckEQFilters(const QByteArray& bytes, int channel)
{
    EQFilterCheck check;
    check.reading = ReadFilterText(bytes);
    if (!check.reading.ok()) {
        check.refusal = FilterFileRefusal(check.reading);
        return check;
    }
    const int shown = ShownEQBands(channel);
    if (check.reading.filters.size() > shown) {
        check.refusal = TooManyFiltersMessage(check.reading.filters.size(), channel, shown);
        return check;
    }
    QVector<EQBand> bands;
    {
        ImageLock lock;
        bands = FiltersToBands(check.reading.filters, Channel(channel).bands.data(), shown);
    }
    check.differenceDB = LargestCurveDifferenceDB(check.reading.filters, bands.constData(), shown);
    return check;
}

bool ReadEQFilterFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(MaxFilterFileBytes + 1);
    return true;
}

EQFilterExport ExportEQFilters(int channel)
{
    std::array<EQBand, ChannelBlock::BandCount> bands;
    {
        ImageLock lock;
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
    SwitchOutputEQMode(channel, 0);
    ImageLock lock;
    const QVector<EQBand> bands = FiltersToBands(filters, Channel(channel).bands.data(), shown);
    const auto write = [&bands, shown](int c) {
        for (int i = 0; i < shown; ++i) {
            EQBand& band = Channel(c).bands[std::size_t(i)];
            band.setFreq(bands[i].freq());
            band.setGain(bands[i].gain());
            band.setBandwidth(bands[i].bandwidth());
        }
    };
    write(channel);
    for (int c = 0; c < OutChannelMax; ++c)
        if (IsLinkedWith(channel, c))
            write(c);
    return true;
}
