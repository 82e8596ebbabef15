// The main window's panels: where they are built and wired, the refresh of
// all of them from the image, the selection of the output channel and the
// effect name, and the mixer.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "delay/DelayDlg.h"
#include "dialogs/MixInputDlg.h"
#include "mainwindow/panels/CCFStatic.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "mainwindow/panels/Channel_LineDlg.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "mainwindow/panels/OutEQControls.h"
#include "mainwindow/panels/PresetForm.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {
// The built-in effect names, stored in Chinese and shown translated.
const char* const BuiltInEffectNames[] = {
    QT_TRANSLATE_NOOP("Ormix", "标准"), QT_TRANSLATE_NOOP("Ormix", "低音"), QT_TRANSLATE_NOOP("Ormix", "古典"),
    QT_TRANSLATE_NOOP("Ormix", "爵士"), QT_TRANSLATE_NOOP("Ormix", "流行"), QT_TRANSLATE_NOOP("Ormix", "摇滚"),
};

// Panel geometry in design pixels; the window scales it with everything else.
const QRect PresetPanelRect(10, 30, 550, 38);
const QRect MainGainRect(10, 72, 131, 228);
// Output strip i sits at x = StripLeft + StripPitch * i, so strip 2 starts at 220 + 350 = 570.
constexpr int StripLeft = 220;
constexpr int StripPitch = 175;
constexpr int StripTop = 70;
constexpr int StripWidth = 100;
constexpr int StripHeight = 232;
const QRect HiPassRect(12, 530, 86, 195);
const QRect LoPassRect(1128, 530, 86, 195);
const QRect CurveSelectorRect(1170, 299, 55, 210);

// An empty name or one equal to EffNameText shows the fixed translated text; a built-in name,
// matched on its UTF-8 source text, shows its translation; any other stored name is shown
// unchanged.
QString ShownEffectName(const QString& stored)
{
    if (stored.isEmpty() || stored == EffNameText)
        return QCoreApplication::translate("Ormix", "自定义");
    for (const char* name : BuiltInEffectNames) {
        if (stored == QString::fromUtf8(name))
            return QCoreApplication::translate("Ormix", name);
    }
    return stored;
}
}

// The curve view is placed for CurOutCH before any strip exists; ConnectPanels runs last because
// it connects to every strip, column and pass panel built above.
void Ormix::CreatePanels()
{
    PresetPanel = new PresetForm(this);
    PresetPanel->setGeometry(PresetPanelRect);
    MainGainPanel = new MainGain_Dlg(this);
    MainGainPanel->setGeometry(MainGainRect);
    PlaceCurveView();
    for (int i = 0; i < OutChannelMax; ++i) {
        auto* strip = new CH_OutRoute(this);
        strip->SetRouteID(i);
        strip->setGeometry(StripLeft + StripPitch * i, StripTop, StripWidth, StripHeight);
        OutRoutes[std::size_t(i)] = strip;
    }
    HiPassPanel = new HLP_Dlg(this);
    HiPassPanel->SetPassKind(true);
    HiPassPanel->setGeometry(HiPassRect);

    auto* row = new QHBoxLayout(ui_->widget_eq);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // All EQColumnCount columns are created and numbered, but only the first EQBandCount join the
    // row; the rest stay hidden, yet SwitchEQMode still refreshes them.
    for (int band = 0; band < EQColumnCount; ++band) {
        auto* column = new OutEQControls(ui_->widget_eq);
        column->SetBandIndex(band);
        EQColumns[std::size_t(band)] = column;
        if (band < EQBandCount)
            row->addWidget(column);
        else
            column->hide();
    }
    LoPassPanel = new HLP_Dlg(this);
    LoPassPanel->SetPassKind(false);
    LoPassPanel->setGeometry(LoPassRect);
    CurveSelector = new Channel_LineDlg(this);
    CurveSelector->setGeometry(CurveSelectorRect);

    // The key-stepping focus list covers only the first FocusStripCount strips and the first
    // FocusEQColumnCount columns.
    focusPanels_.masterGain = MainGainPanel;
    for (int i = 0; i < FocusStripCount; ++i)
        focusPanels_.strips[std::size_t(i)] = OutRoutes[std::size_t(i)];
    focusPanels_.hiPass = HiPassPanel;
    for (int band = 0; band < FocusEQColumnCount; ++band)
        focusPanels_.columns[std::size_t(band)] = EQColumns[std::size_t(band)];
    focusPanels_.loPass = LoPassPanel;
    ConnectPanels();
}

// Direct connections: a panel's edit is handled before its slot returns.
void Ormix::ConnectPanels()
{
    connect(ui_->QOutputEQ_Map, &CCFStatic::eqChanged, this, &Ormix::SLOT_UpdateEQData);
    for (CH_OutRoute* strip : OutRoutes) {
        connect(strip, &CH_OutRoute::update_LinkCHGain, this, &Ormix::SLOT_UpdateLink_CHGain);
        connect(strip, &CH_OutRoute::selectOutputChannel, this, &Ormix::SelectOutputChannel);
        connect(strip, &CH_OutRoute::updateAllControls, this, &Ormix::UpdateAllControls);
    }
    // Both pass panels report their item to the curve view alone; their edits take no path through
    // SLOT_UpdateEQData.
    for (HLP_Dlg* pass : {HiPassPanel, LoPassPanel})
        connect(pass, &HLP_Dlg::hlpChanged, this, [this](int item) { SLOT_Update_EQMap(item); });
    // A column's band edit goes through SLOT_UpdateEQData, which also copies the band to linked
    // channels and moves the selection to that column.
    for (OutEQControls* column : EQColumns)
        connect(column, &OutEQControls::eqChanged, this, [this](int band) { SLOT_UpdateEQData(band); });
    connect(CurveSelector, &Channel_LineDlg::updateEQMap, this, [this] { SLOT_Update_EQMap(); });
    connect(MainGainPanel, &MainGain_Dlg::setBusyFlag, this, &Ormix::SetBusyFlag);
    // A change of delay unit relabels every strip and the delay window, if one is open.
    connect(MainGainPanel, &MainGain_Dlg::updateDelayUnit, this, [this] {
        ShowStripDelayUnits();
        if (delayWindow_)
            delayWindow_->Refresh();
    });
    connect(PresetPanel, &PresetForm::resetLinkButtons, this, &Ormix::ResetLinkButtons);
}

void Ormix::ShowStripDelayUnits()
{
    for (CH_OutRoute* strip : OutRoutes)
        strip->UpdateDelayUnit();
}

void Ormix::RetranslatePanels()
{
    for (CH_OutRoute* strip : OutRoutes)
        strip->ChangeLanguage();
    MainGainPanel->ChangeLanguage();
    HiPassPanel->ChangeLanguage();
    LoPassPanel->ChangeLanguage();
    CurveSelector->RetranslateTexts();
}

// The view gets its own geometry as its plot area, along with the current output channel, so this
// must follow every change of CurOutCH.
void Ormix::PlaceCurveView()
{
    const QRect r = ui_->QOutputEQ_Map->geometry();
    ui_->QOutputEQ_Map->SetPlotArea(r.left(), r.top(), r.right(), r.bottom(), KindOutput, CurOutCH);
}

// The old channel's marks are cleared before CurOutCH changes, as both calls take the old index.
// The strips are not refreshed at the end (skipRoutes is true), and CurEQBand keeps its value
// though its column is deselected.
void Ormix::SelectOutputChannel(int channel)
{
    OutRoutes[std::size_t(CurOutCH)]->SetSelected(false);
    UnmarkLinkedChannels(CurOutCH);
    CurOutCH = channel;
    OutRoutes[std::size_t(channel)]->SetSelected(true);
    MarkLinkedChannels(channel);
    EQColumns[std::size_t(CurEQBand)]->SetSelected(false);
    PlaceCurveView();
    BuildFocusList();
    UpdateAllControls(true);
}

// GEQMode is read from the image first because RefreshShownColumns uses it to enable frequency and
// bandwidth. With skipRoutes the strips and main gain are left alone, and RefreshOwnedWindows gets
// the inverse flag.
void Ormix::UpdateAllControls(bool skipRoutes)
{
    GEQMode = CurProgram.channels[std::size_t(CurOutCH)].settings.eqMode();
    ui_->QOutputEQ_Map->SetGEQMode(GEQMode != 0);
    ui_->QBtn_PEQ_GEQ->setBtnChecked(GEQMode != 0, false);
    UpdateInputSourceCombo();
    if (!skipRoutes) {
        // Only the first OutCHCount of the OutChannelMax strips are refreshed.
        for (int i = 0; i < OutCHCount; ++i)
            OutRoutes[std::size_t(i)]->UpdateRouteControls();
        MainGainPanel->UpdateGainControls();
    }
    RefreshShownColumns();
    HiPassPanel->UpdateHLPControls();
    LoPassPanel->UpdateHLPControls();
    // The stored preset ID is one-based and the buttons zero-based: ID 3 selects button 2.
    PresetPanel->UpdatePresetButtons(CurSysData.curPresetID() - 1);
    SLOT_CheckEQByPass();
    ui_->QOutputEQ_Map->RefreshCurve(NoBand);
    RefreshOwnedWindows(!skipRoutes);
}

// Each shown column is rebound to CurOutCH before it rereads its band; the hidden columns past
// EQBandCount are skipped.
void Ormix::RefreshShownColumns()
{
    for (int band = 0; band < EQBandCount; ++band) {
        OutEQControls* column = EQColumns[std::size_t(band)];
        column->SetChannel(CurOutCH);
        column->UpdateEQControls();
        column->SetFreqBWEnabled(GEQMode == 0);
    }
}

void Ormix::UpdateMainGainPanel()
{
    MainGainPanel->UpdateGainControls();
}

void Ormix::SLOT_Update_EQMap(int mEQ_Num)
{
    ui_->QOutputEQ_Map->RefreshCurve(mEQ_Num);
}

// Only the strip whose linked gain changed is reread.
void Ormix::SLOT_UpdateLink_CHGain(int mRouteID)
{
    OutRoutes[std::size_t(mRouteID)]->UpdateRouteControls();
}

void Ormix::SLOT_Show_CurEffName()
{
    // The name is a fixed-size field of NameFieldSize bytes and is turned into a QString first.
    const QString stored = FixedTextToQString(CurProgram.name(), ProgramHead::NameFieldSize);
    ui_->QLabel_CurEffName->setText(tr("当前音效：") + ShownEffectName(stored));
}

// The button stays hidden; the mixer is modal and lives only while it runs.
void Ormix::on_QBtn_Mixer_clicked()
{
    // While exec runs, MixerDlg is set, so the key and wheel filter hands keys to the mixer; it is
    // cleared once exec returns.
    MixerDlg = new MixInputDlg(nullptr);
    MixerDlg->exec();
    MixerDlg->deleteLater();
    MixerDlg = nullptr;
}
