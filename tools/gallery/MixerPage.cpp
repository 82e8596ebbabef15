// The mixer filled from a program whose levels differ from cell to cell, with
// the high-level inputs as the source; one level is above full. Linked to a
// processor, the levels and the source are the processor's. The main window
// serves its boxes' keys and wheel, as while it runs from there.

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "dialogs/MixInputDlg.h"
#include "mainwindow/Ormix.h"
#include "model/ProgramImages.h"

namespace {
constexpr Byte SourceHighLevel = 1;
constexpr Byte AboveFullLevel = 130;

void FillImage()
{
    CurSysData.setInputSource(SourceHighLevel);
    for (int ch = 0; ch < OutChannelMax; ++ch) {
        auto& levels = CurProgram.channels[std::size_t(ch)].mixLevel;
        for (int in = 0; in < ChannelBlock::MixInputs; ++in)
            levels[std::size_t(in)] = Byte((ch + in) % 3 == 0 ? 0 : (17 * ch + 23 * in) % 101);
    }
    CurProgram.channels[1].mixLevel[2] = AboveFullLevel;
}

QWidget* BuildMixer()
{
    if (!GalleryLinked())
        FillImage();
    auto* mixer = new MixInputDlg;
    if (Ormix* window = GalleryMainWindow())
        window->MixerDlg = mixer;
    return mixer;
}

const GalleryPageRegistration mixerPage({QStringLiteral("mixer"),
                                         QStringLiteral("the mixer with the high-level inputs as source"),
                                         BuildMixer, PageLink::Sends});
}
