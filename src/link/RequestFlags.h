#pragma once
// Requests the windows hand to the change detector. Written and read only
// with the link mutex held while a communication thread exists.

#include "model/ParamImage.h"

struct LinkRequests {
    Byte Pending = 0;        // gate: while set, only the five gated requests are served
    Byte SendLive = 0;       // gated: download the loaded single-program file
    Byte SendAll = 0;        // gated: download the loaded complete file
    Byte ConfigMusic = 0;    // gated
    Byte ConfigOutput = 0;   // gated
    Byte Store = 0;          // gated: store the live program into CurMCUPresetID
    Byte Recall = 0;         // gated: recall stored program CurMCUPresetID
    Byte ReadAll = 0;        // read all stored programs for a complete save
    Byte FactoryReset = 0;
    Byte Cmd28 = 0;
    int DeleteSlot = 0;      // stored program 1..6 to delete; 0 none
    Byte SendName = 0;       // write the live program's name
};

extern LinkRequests RequestFlags;
// A name update to carry out after the current stored program was deleted.
extern Byte NamePending;
