// The program strip and the master-gain panel on the main window's background
// as the window places them, filled from an edited image: the volume of the
// source in use off its default, the master output off, the delay unit in cm
// and stored program 3 current. The strip shows program numbers only, no names.

#include <QLabel>

#include "GalleryRegistry.h"
#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "mainwindow/panels/PresetForm.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

namespace {
constexpr int MainWindowWidth = 1224;
constexpr int MainWindowHeight = 730;
constexpr int AreaWidth = 570;    // the window's left part, where the two panels sit
constexpr int AreaHeight = 310;
constexpr QRect ProgramStripAt{10, 30, 550, 38};
constexpr QRect MasterGainAt{10, 72, 131, 228};
constexpr int HighLevelSource = 1;
constexpr Byte SampleVolume = 48;   // -12 dB
constexpr int CurrentProgram = 3;

void FillImage()
{
    InitDefaultData();
    DelayUnit = DelayUnitCm;
    CurSysData.setInputSource(HighLevelSource);
    CurSysData.setMainGain(HighLevelSource, SampleVolume);
    CurSysData.setMasterMute(0);
    CurSysData.setCurPresetID(CurrentProgram);
}

QWidget* BuildSidePanels()
{
    FillImage();
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tavrik program strip and master gain"));
    window->resize(AreaWidth, AreaHeight);
    // The window alone: a bare declaration would reach every child and override the skin.
    window->setObjectName(QStringLiteral("GalleryPage"));
    window->setStyleSheet(QStringLiteral("#GalleryPage{background:#16191c;}"));

    auto* background = new QLabel(window);
    const QString face = CurLanguage == LanguageEnglish ? QStringLiteral("Face/EN_Main") : QStringLiteral("Face/CH_Main");
    background->setPixmap(LoadScaledPixmap(ThemePath + face));
    background->setGeometry(0, 0, MainWindowWidth, MainWindowHeight);

    auto* programs = new PresetForm(window);
    programs->setGeometry(ProgramStripAt);
    programs->UpdatePresetButtons(CurSysData.curPresetID() - 1);

    auto* masterGain = new MainGain_Dlg(window);
    masterGain->setGeometry(MasterGainAt);
    masterGain->ChangeLanguage();
    masterGain->UpdateGainControls();

    // As the main window does it: every descendant's geometry at ScaleFactor.
    ScaleDialogToFactor(window);
    return window;
}

const GalleryPageRegistration sidePanelsPage({QStringLiteral("sidepanels"),
                                              QStringLiteral("the program strip and the master-gain panel"),
                                              BuildSidePanels});
}
