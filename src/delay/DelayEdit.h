#pragma once
// The delay of one output in the live program, as the delay dialog and the
// delay form read and write it: samples of 1/48 ms, 0..960, where 960 stands
// for 20 ms.

namespace DelayEdit {
constexpr int MinSamples = 0;
constexpr int MaxSamples = 960;
constexpr double MaxMs = 20.0;   // shown and parsed at MaxSamples

// True for the six outputs 0..5; the editors read nothing for any other number.
bool IsOutput(int channel);
// The stored delay read as a signed 16-bit value.
int Stored(int channel);
// Writes the delay under the image lock.
void Write(int channel, int samples);
}
