#pragma once
// What the user has selected and linked in the windows.

#include "model/ParamImage.h"

#include <array>

extern int CurOutCH;
extern int CurEQBand;
extern std::array<int, OutChannelMax> LinkGroupID;
// Whether the other output is in the output's link group; an output is not
// linked with itself.
bool IsLinkedWith(int channel, int other);
// Calls f(c) for every other output of the channel's link group, in order.
template <class F>
void ForEachLinkedOutput(int channel, F f)
{
    for (int c = 0; c < OutChannelMax; ++c) {
        if (IsLinkedWith(channel, c))
            f(c);
    }
}
extern int MusicLinkGroup;
extern Byte RLLinkActive;
extern std::array<Byte, OutChannelMax> CurveShowFlags;
extern int CurMCUPresetID;
// While set, Return, Enter and Escape presses that no entry box uses are
// swallowed in every window, so no dialog closes on them. Set at start.
extern Byte KeySwallowFlag;
