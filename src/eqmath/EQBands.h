#pragma once
// The EQ bands of a block kind, and their reset to the defaults.

#include "model/ParamImage.h"

// A band of the music block, or of the channel's output for any other kind.
EQBand& BandOf(ProgramBlock& program, int kind, int channel, int band);

// Gives the first count bands their default frequency, gain and width; the
// gains the bypasses keep aside become the default gains too (the music block
// has no per-band copy). The caller holds the image lock.
void ResetBandsToDefaults(int kind, int channel, int count);
