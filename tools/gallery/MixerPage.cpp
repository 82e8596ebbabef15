// The mixer filled from a program whose levels differ from cell to cell, with
// the high-level inputs as the source; one level is above full.

#include "GalleryRegistry.h"
#include "dialogs/MixInputDlg.h"
#include "model/ImageGlobals.h"

namespace {
constexpr Byte SourceHighLevel = 1;
constexpr Byte AboveFullLevel = 130;

QWidget* BuildMixer()
{
    CurSysData.setInputSource(SourceHighLevel);
    for (int ch = 0; ch < OutChannelMax; ++ch) {
        auto& levels = CurProgram.channels[std::size_t(ch)].mixLevel;
        for (int in = 0; in < ChannelBlock::MixInputs; ++in)
            levels[std::size_t(in)] = Byte((ch + in) % 3 == 0 ? 0 : (17 * ch + 23 * in) % 101);
    }
    CurProgram.channels[1].mixLevel[2] = AboveFullLevel;
    return new MixInputDlg;
}

const GalleryPageRegistration mixerPage({QStringLiteral("mixer"),
                                         QStringLiteral("the mixer with the high-level inputs as source"),
                                         BuildMixer});
}
