// The delay dialog over its car plan and the one-row delay form, both working
// against an edited image: two front-left tweeters (one on the B place), the
// front woofers, a subwoofer, outputs 1 and 2 linked and output 1 selected.
// Linked to a processor, the outputs' types and delays are the processor's.

#include <QLabel>

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "delay/DelayButton.h"
#include "delay/DelayDlg.h"
#include "delay/DelayForm.h"
#include "tuning/ChannelTypeNames.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"

#include <array>

namespace {
struct OutputImage {
    int type;
    int delay;
    int group;
};

constexpr std::array<OutputImage, OutChannelMax> Image{{
    {1, 24, 0},    // front-left tweeter, linked with output 2
    {7, 30, 0},    // front-right tweeter
    {3, 96, 2},    // front-left woofer
    {9, 110, 3},   // front-right woofer
    {1, 50, 4},    // a second front-left tweeter: the B place
    {24, 400, 5},  // subwoofer
}};

constexpr int FormPageWidth = 570;
constexpr int FormPageHeight = 80;
constexpr QRect SampleButtonGeometry{400, 12, 64, 22};

void FillImage()
{
    if (!GalleryLinked()) {
        InitDefaultData();
        for (int c = 0; c < OutChannelMax; ++c) {
            const OutputImage& out = Image[std::size_t(c)];
            CurSysData.setChType(c, Byte(out.type));
            CurProgram.channels[std::size_t(c)].settings.setDelay(std::uint16_t(out.delay));
        }
    }
    InitCHTypeNames();
    DelayUnit = DelayUnitMs;
    CurOutCH = 0;
    for (int c = 0; c < OutChannelMax; ++c)
        LinkGroupID[std::size_t(c)] = Image[std::size_t(c)].group;
}

QWidget* BuildDelayDialog()
{
    FillImage();
    auto* dialog = new DelayDlg;
    dialog->SetCurrentCH(0);
    return dialog;
}

QWidget* BuildDelayForm()
{
    FillImage();
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Tavrik delay form"));
    page->setObjectName(QStringLiteral("DelayFormPage"));
    page->setStyleSheet(QStringLiteral("QWidget#DelayFormPage { background: #16191c; }"));
    page->setFixedSize(FormPageWidth, FormPageHeight);
    auto* form = new DelayForm(page);
    form->UpdateDelayValue();
    auto* button = new DelayButton(page);
    button->setGeometry(SampleButtonGeometry);
    return page;
}

const GalleryPageRegistration delayDialogPage({QStringLiteral("delaydialog"),
                                               QStringLiteral("the delay dialog with output 1 selected and linked"),
                                               BuildDelayDialog, PageLink::Sends});
const GalleryPageRegistration delayFormPage({QStringLiteral("delayform"),
                                             QStringLiteral("the delay form of output 1 and a delay value box"),
                                             BuildDelayForm, PageLink::Sends});
}
