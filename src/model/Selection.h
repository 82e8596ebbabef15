#pragma once
// What the user has selected and linked in the windows.

#include "model/ParamImage.h"

#include <array>

extern int CurOutCH;
extern int CurEQBand;
extern std::array<int, OutChannelMax> LinkGroupID;
extern int MusicLinkGroup;
extern Byte RLLinkActive;
extern std::array<Byte, OutChannelMax> CurveShowFlags;
extern int CurMCUPresetID;
// While set, Return, Enter and Escape presses that no entry box uses are
// swallowed in every window, so no dialog closes on them. Set at start.
extern Byte KeySwallowFlag;
