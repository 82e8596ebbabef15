// The main window's panels kept in step with the image: the refresh of all
// controls, the effect name, the link buttons and the bypass button's state.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"
#include "model/TextHelpers.h"

#include <QCoreApplication>

namespace {
// The built-in effect names, stored in Chinese and shown translated.
const char* const BuiltInEffectNames[] = {
    QT_TRANSLATE_NOOP("Ormix", "标准"), QT_TRANSLATE_NOOP("Ormix", "低音"), QT_TRANSLATE_NOOP("Ormix", "古典"),
    QT_TRANSLATE_NOOP("Ormix", "爵士"), QT_TRANSLATE_NOOP("Ormix", "流行"), QT_TRANSLATE_NOOP("Ormix", "摇滚"),
};
constexpr int LinkingDeviceMode = 3;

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

void Ormix::UpdateAllControls(bool)
{
    GEQMode = CurProgram.channels[std::size_t(CurOutCH)].settings.eqMode();
    ui->QBtn_PEQ_GEQ->setBtnChecked(GEQMode != 0, false);
    UpdateInputSourceCombo();
    SLOT_CheckEQByPass();
}

void Ormix::SLOT_Show_CurEffName()
{
    const QString stored = FixedTextToQString(CurProgram.name(), ProgramHead::NameFieldSize);
    ui->QLabel_CurEffName->setText(tr("当前音效：") + ShownEffectName(stored));
}

void Ormix::SLOT_CheckEQByPass()
{
    const bool changed = IsEQGainChanged(CurOutCH, KindOutput);
    const bool saved = IsByPassEQGainChanged(CurOutCH, KindOutput);
    ui->QBtn_EQ_Bypass->setBtnChecked(changed, false);
    EQBypassEnabled = changed || saved;
}

void Ormix::ResetLinkButtons()
{
    ResetOutLinkGroups();
    RLLinkActive = DeviceMode == LinkingDeviceMode ? 1 : 0;
    for (myPushButton* pair : {ui->QBtn_Link12, ui->QBtn_Link34, ui->QBtn_Link56})
        pair->setBtnChecked(false, false);
}
