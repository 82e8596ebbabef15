#pragma once
// The image the program tests start from, without a link: named stored
// programs, a named live program that differs from its last-sent copy, and
// one stored program current. Kept apart from the link fixture so that tests
// without the substitute processor need not build against it.

#include "link/RequestFlags.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/TextHelpers.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace testsupport {

// The stored program the live program came from when a test begins.
constexpr int CurrentAtStart = 1;
// Channel 0's gain as last sent and as edited since: a store must take the sent one.
constexpr std::uint16_t SentGain = 111;
constexpr std::uint16_t UnsentGain = 222;

// Once a test case, as main does before any window; names travel as GBK, as
// once a preset file was read.
inline void StartProgramTestCase()
{
    InitGlobalConfig();
    LoadSkin(0);
    SetLocaleTextCodec("GBK");
}

// A fresh image with no request, the six stored programs and the live program
// named, and stored program CurrentAtStart current.
inline void PrepareProgramImage(const QStringList& storedNames, const QString& liveName)
{
    InitDefaultData();
    RequestFlags = {};
    CurMCUPresetID = 0;
    PresetNameBuf.fill(0);
    for (int p = 1; p <= 6; ++p)
        SetFixedText(StoredProgramMirror(p)->name(), ProgramHead::NameTextWidth, storedNames[p - 1]);
    SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, liveName);
    SentProgram = CurProgram;
    SentProgram.channels[0].settings.setGain(SentGain);
    CurProgram.channels[0].settings.setGain(UnsentGain);
    CurSysData.setCurPresetID(CurrentAtStart);
}

}
