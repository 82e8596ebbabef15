/*
 * Defines the selection and link state; each output starts in its own link group, so IsLinkedWith
 * is false for every pair.
 */
#include "model/Selection.h"

int CurOutCH = 0;
int CurEQBand = 0;
std::array<int, OutChannelMax> LinkGroupID{0, 1, 2, 3, 4, 5};

bool IsLinkedWith(int channel, int other)
{
    return other != channel && LinkGroupID[std::size_t(other)] == LinkGroupID[std::size_t(channel)];
}

int MusicLinkGroup = 0;
Byte RLLinkActive = 0;
std::array<Byte, OutChannelMax> CurveShowFlags{};
int CurMCUPresetID = 0;
Byte KeySwallowFlag = 1;
