/*
 * Maps a kind, channel and band to an EQBand of a program image, and copies DefaultProgram's band
 * values back into CurProgram and its saved-gain copies.
 */
#include "eqmath/EQBands.h"

#include "model/Defaults.h"
#include "model/ProgramImages.h"

EQBand& BandOf(ProgramBlock& program, int kind, int channel, int band)
{
    return kind == KindMusic ? program.music.bands[std::size_t(band)]
                             : program.channels[std::size_t(channel)].bands[std::size_t(band)];
}

void ResetBandsToDefaults(int kind, int channel, int count)
{
    for (int i = 0; i < count; ++i) {
        const EQBand& preset = BandOf(DefaultProgram, kind, channel, i);
        EQBand& band = BandOf(CurProgram, kind, channel, i);
        band.setFreq(preset.freq());
        band.setGain(preset.gain());
        band.setBandwidth(preset.bandwidth());
        // With the saved gain set to the default, a later bypass restore cannot bring back the
        // gain from before the reset.
        BandOf(ByPassCopy, kind, channel, i).setGain(preset.gain());
        if (kind != KindMusic)
            BandOf(BandByPassCopy, kind, channel, i).setGain(preset.gain());
    }
}
