// Feeds arbitrary file contents to the EQ filter reader. Any crash or
// out-of-bounds access is a finding, and so is an accepted file with a
// filter out of range, band words that do not survive the export and the
// import again, or a curve difference that is no number.

#include "eqfilters/CurveDifference.h"
#include "eqfilters/FilterBands.h"
#include "eqfilters/FilterText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
bool InRange(const PeakingFilter& f)
{
    return f.hz >= MinFilterHz && f.hz <= MaxFilterHz && std::abs(f.gainDB) <= MaxFilterGainDB && f.width > 0;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FilterTextReading reading = ReadFilterText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!reading.ok()) {
        if (!reading.filters.isEmpty())
            std::abort();
        return 0;
    }
    if (reading.filters.isEmpty())
        std::abort();
    for (const PeakingFilter& f : reading.filters)
        if (!InRange(f))
            std::abort();

    constexpr int Bands = ChannelBlock::BandCount;
    if (reading.filters.size() > Bands)
        return 0;
    // Bands the processor can hold, as the further bands an import keeps.
    std::array<EQBand, Bands> start{};
    for (EQBand& band : start)
        band.set(1000, EQBand::FlatGain, 100);
    const QVector<EQBand> bands = FiltersToBands(reading.filters, start.data(), Bands);
    if (bands.size() != Bands || !std::isfinite(LargestCurveDifferenceDB(reading.filters, bands.data(), Bands)))
        std::abort();

    const FilterTextReading again = ReadFilterText(WriteFilterText(bands.data(), Bands, QDateTime(), QString()));
    if (!again.ok())
        std::abort();
    const QVector<EQBand> back = FiltersToBands(again.filters, start.data(), Bands);
    for (int i = 0; i < Bands; ++i)
        if (back.size() != Bands || !SameBytes(back[i], bands[i]))
            std::abort();
    return 0;
}
