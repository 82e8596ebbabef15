// The stored-program manager against an image whose six stored programs carry
// names (one of them none, two the built-in ones, one as wide as a name can
// be) and whose current program is 2, as while linked: the strip, the program
// dialog and the built-in program dialog in load mode, and the name entry of
// a store-as. Clicks work on the image; no link runs, so the requests they
// set stay. Linked to a processor, the names and the current program are the
// processor's, and the requests are served.

#include "GalleryRegistry.h"
#include "GallerySession.h"
#include "GallerySheet.h"
#include "extras/MCUPresetDlg.h"
#include "extras/MCUPreset_Load_Save_Dlg.h"
#include "extras/NewMCUPresetDlg.h"
#include "extras/SaveDlg.h"
#include "model/Defaults.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/TextHelpers.h"

#include <QHBoxLayout>

namespace {
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;
constexpr int CurrentProgram = 2;
constexpr int EntryProgram = 4;
constexpr bool OwnLayout = false;
// Program 6 has the widest name that fits the 13 bytes.
const QStringList SampleNames{"标准", "Club Night", "", "爵士", "晚间 Pop", "WWWWWWWWWWWWW"};

void FillImage()
{
    // Names travel as GBK, as once a preset file was read.
    SetLocaleTextCodec("GBK");
    if (GalleryLinked())
        return;
    InitDefaultData();
    UsbLinked = true;
    for (int n = 1; n <= SampleNames.size(); ++n)
        SetFixedText(StoredProgramMirror(n)->name(), ProgramHead::NameTextWidth, SampleNames[n - 1]);
    CurSysData.setCurPresetID(CurrentProgram);
}

// The window as a child of the page, in its own size.
QWidget* Embedded(QWidget* window)
{
    window->setWindowFlags(Qt::Widget);
    window->setFixedSize(window->size());
    return window;
}

QWidget* BuildPrograms()
{
    FillImage();
    auto* sheet = new GallerySheet(QStringLiteral("Tavrik stored-program manager"));
    sheet->addSection(QStringLiteral("MCUPresetDlg: the strip"), 0, 0)->addWidget(Embedded(new MCUPresetDlg));

    auto* entry = new SaveDlg;
    entry->setPresetIndex(EntryProgram);
    sheet->addSection(QStringLiteral("SaveDlg: the name entry of store-as"), 0, 1)->addWidget(Embedded(entry));

    auto* programs = new MCUPreset_Load_Save_Dlg;
    programs->setMode(ModeLoad);
    sheet->addSection(QStringLiteral("MCUPreset_Load_Save_Dlg: load mode"), 1, 0)->addWidget(Embedded(programs));

    auto* builtIn = new NewMCUPresetDlg;
    builtIn->setMode(ModeSaveAs);
    builtIn->setLayoutMode(OwnLayout);
    sheet->addSection(QStringLiteral("NewMCUPresetDlg: save-as mode"), 1, 1)->addWidget(Embedded(builtIn));
    return sheet;
}

const GalleryPageRegistration programsPage({QStringLiteral("programs"),
                                            QStringLiteral("the stored-program strip, program dialog and built-in program dialog"),
                                            BuildPrograms, PageLink::Sends});
}
