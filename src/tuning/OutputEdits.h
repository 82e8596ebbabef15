#pragma once
// The window's edits of an output without a window: the limits of each value
// and the rules by which a linked output follows. Each writes the live program
// under the image lock; the change detector sends what changed.

#include "model/ParamImage.h"
#include "model/Units.h"

#include <QList>

namespace OutputLimits {
// Gain words: 0 switches the output off ("OFF"), 600 is 0 dB, ten steps per dB.
constexpr int GainMin = 0;
constexpr int GainMax = 600;
constexpr double GainStepsPerDB = 10;
constexpr int GainZeroDBWord = 600;
// Delay in samples of 1/48 ms; the box shows the top sample as this many ms.
constexpr int DelayMin = 0;
constexpr int DelayMax = 259;
constexpr double DelayMaxMs = 5.396;
// EQ band gain words, 0.1 dB per step around EQBand::FlatGain.
constexpr int EQGainMin = 480;
constexpr int EQGainMax = 720;
constexpr int FreqMinHz = MinFreqHz;
constexpr int FreqMaxHz = MaxFreqHz;
// Master volume of the current source.
constexpr int VolumeMin = 0;
constexpr int VolumeMax = 66;
}

// The slopes an output offers, from 6 dB/oct up in 6-dB steps: two on outputs
// 1 to 4, four on outputs 5 and 6.
int OfferedSlopeCount(int channel);

// The gain word of an output, read as signed: a stray large word is out of range below.
int OutputGain(int channel);

// Sets the output's gain and switches it on; each output linked with it moves
// by the same step, kept within the gain range, and is switched on too.
// Returns the linked outputs that moved; nothing when the gain is unchanged.
QList<int> SetOutputGain(int channel, int gain);

// The frequency a crossover of the output may not pass: its other filter's
// frequency, or the processor's limit word when that filter is switched.
int CrossoverFreqLimit(int channel, bool high);
// Sets a crossover frequency, limited to CrossoverFreqLimit, on the output
// and its linked outputs; returns the frequency set.
int SetCrossoverFreq(int channel, bool high, int hz);
void SetCrossoverSlope(int channel, bool high, Byte slope);
void SetCrossoverType(int channel, bool high, Byte type);

// Copies a band's frequency, gain and width from the output to its linked outputs.
void CopyBandToLinked(int channel, int band);
// The current source's master volume; 0 for a source that has none.
int MasterVolume();
// Sets the current source's master volume and switches the master output on;
// with no volume to change, only a real volume switches it on. False when
// nothing changed.
bool SetMasterVolume(int volume);

// A channel type the output may take: a named type that no other output's
// type excludes.
bool IsOutputTypeOffered(int channel, int type);
// Sets the output's type, with the type's default crossover and mix.
void SetOutputType(int channel, int type);

