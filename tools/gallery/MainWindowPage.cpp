// The main window itself as it stands after a link: filled from an edited
// image, the connect button lit, the pairs 1/2 and 5/6 linked, output 1's
// bands and crossover set, a muted and an inverted output, the master volume
// turned down, a named live program, stored program 2 current and two
// further curves shown. No processor is attached: the page sets the state a
// finished read leaves, on the gallery's own main window, which is also the
// application's key and wheel filter.

#include <QString>

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "controls/myPushButton.h"
#include "mainwindow/Ormix.h"
#include "mainwindow/panels/Channel_LineDlg.h"
#include "model/Defaults.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"

#include <array>

namespace {
constexpr Byte HighLevelSource = 1;
constexpr Byte SampleVolume = 52;   // -8 dB
constexpr int CurrentProgram = 2;
constexpr int LinkedPairGroup12 = 1;
constexpr int LinkedPairGroup56 = 4;
constexpr int MutedOutput = 2;
constexpr int InvertedOutput = 1;
constexpr std::array<int, 2> ShownCurves = {2, 4};

struct BandImage {
    int band;
    int hz;
    int gain;
    int bandwidth;
};

struct StripImage {
    int gain;
    int delay;
};

constexpr std::array<StripImage, OutChannelMax> Strips{{
    {560, 24}, {560, 24}, {450, 0}, {600, 12}, {520, 150}, {520, 150},
}};

QString SampleProgramName()
{
    return QStringLiteral("夜间驾驶");
}

void FillImage()
{
    InitDefaultData();
    CurveShowFlags.fill(0);
    DelayUnit = DelayUnitMs;
    CurOutCH = 0;
    ChannelBlock& first = CurProgram.channels[0];
    const std::array<BandImage, 5> bands{{
        {0, 40, 660, 40}, {2, 250, 540, 60}, {3, 800, 640, 25}, {5, 3200, 560, 80}, {6, 9000, 630, 50},
    }};
    for (const BandImage& b : bands)
        first.bands[std::size_t(b.band)].set(std::uint16_t(b.hz), std::uint16_t(b.gain), std::uint16_t(b.bandwidth));
    first.hlp.set(60, HLPItem::TypeLinkwitzRiley, 3, 12000, HLPItem::TypeButterworth, 1);
    CopyOutCHEQ(0, 1);   // as linking 1/2 copies it
    for (int c = 0; c < OutChannelMax; ++c) {
        ChannelSettings& settings = CurProgram.channels[std::size_t(c)].settings;
        settings.setGain(std::uint16_t(Strips[std::size_t(c)].gain));
        settings.setDelay(std::uint16_t(Strips[std::size_t(c)].delay));
    }
    CurProgram.channels[MutedOutput].settings.setOutOn(0);
    CurProgram.channels[InvertedOutput].settings.setPhase(1);
    CurProgram.channels[2].bands[4].set(6000, 530, 70);
    CurProgram.channels[4].hlp.set(2500, HLPItem::TypeBessel, 2, 20000, HLPItem::TypeLinkwitzRiley, 1);
    CurSysData.setInputSource(HighLevelSource);
    CurSysData.setMainGain(HighLevelSource, SampleVolume);
    CurSysData.setCurPresetID(CurrentProgram);
}

myPushButton* FormButton(Ormix* window, const char* name)
{
    return window->findChild<myPushButton*>(QString::fromLatin1(name));
}

// The pair buttons as a click and the link question leave them.
void LinkPair(Ormix* window, const char* button, int left, int group)
{
    LinkGroupID[std::size_t(left)] = group;
    LinkGroupID[std::size_t(left + 1)] = group;
    FormButton(window, button)->setBtnChecked(true, false);
}

QWidget* BuildMainWindow()
{
    FillImage();
    Ormix* window = GalleryMainWindow();
    // In the text codec the window's file menu has chosen, as a name read from the processor.
    SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, SampleProgramName());
    // What a link and its first full read do to the window.
    UsbLinked = true;
    FormButton(window, "QBtn_LinkUSB")->setBtnChecked(true, false);
    window->SLOT_ReDataOver();

    LinkPair(window, "QBtn_Link12", 0, LinkedPairGroup12);
    LinkPair(window, "QBtn_Link56", 4, LinkedPairGroup56);
    window->MarkLinkedChannels(CurOutCH);
    const QList<myPushButton*> toggles =
        window->CurveSelector->findChildren<myPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (const int output : ShownCurves)
        toggles.at(output)->click();
    return window;
}

const GalleryPageRegistration mainWindowPage({QStringLiteral("mainwindow"),
                                              QStringLiteral("the main window connected, filled from an edited image"),
                                              BuildMainWindow});
}
