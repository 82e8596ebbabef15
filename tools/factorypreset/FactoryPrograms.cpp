/*
 * Turns the live program into built-in program n. It writes the program's built-in name, then sets
 * each shown EQ band of every output from that program's curve, in tenths of a dB around the flat
 * gain. Finally it copies the result into the last-sent copy.
 */
#include "FactoryPrograms.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>

#include "FactoryVoicings.h"
#include "model/ProgramImages.h"
#include "model/TextHelpers.h"

namespace {
constexpr int GainStepsPerDb = 10;

// The built-in names, as the processor stores them, in program order.
const std::array<const char*, FactoryVoicing::ProgramCount> FactoryNames{"标准", "低音", "古典", "爵士", "流行", "摇滚"};
}

bool ApplyFactoryProgram(int program)
{
    if (program < 1 || program > FactoryVoicing::ProgramCount)
        return false;
    const std::size_t k = std::size_t(program - 1);
    if (!SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QString::fromUtf8(FactoryNames[k])))
        return false;
    for (int c = 0; c < OutChannelMax; ++c) {
        auto& bands = CurProgram.channels[std::size_t(c)].bands;
        // The processor sums the hidden bands too: they stay flat.
        for (int b = 0; b < ShownEQBands(c); ++b) {
            EQBand& band = bands[std::size_t(b)];
            // For a 100 Hz band under the bass curve, the gain is 4.0 - 2.0 × ln(100/63) /
            // ln(160/63) ≈ 3.01 dB, which rounds to 30 steps above FlatGain.
            const double steps = std::round(FactoryVoicing::GainAt(FactoryVoicing::Curves[k], band.freq()) * GainStepsPerDb);
            band.setGain(std::uint16_t(EQBand::FlatGain + int(steps)));
        }
    }
    SentProgram = CurProgram;
    return true;
}
