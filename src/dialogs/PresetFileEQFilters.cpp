// The file menu's EQ filter entries: the selected output's bands from and to
// the filter text a measurement program exports.

#include "dialogs/PresetFileBtn.h"

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "eqfilters/FilterMessages.h"
#include "model/FileReplace.h"
#include "model/Selection.h"
#include "tuning/OutputEQ.h"

namespace {
// The boxes stay until the user has read them: they say what was done.
constexpr int StayOpen = 0;
}

void PresetFileBtn::OnImportEQFilters()
{
    CheckPresetDir();
    const QString path = ChooseOpenFile(this, tr("导入EQ滤波器"), PresetDir, tr("EQ滤波器文本 (*.txt)"));
    if (path.isEmpty())
        return;
    RememberFolder(path);
    QByteArray bytes;
    if (!ReadEQFilterFile(path, &bytes)) {
        OpenMsgBox(tr("无法读取文件！"), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    const EQFilterCheck check = CheckEQFilters(bytes, CurOutCH);
    if (!check.ok()) {
        OpenMsgBox(check.refusal, MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    const int channel = CurOutCH;
    emit applyEQFilters(check.reading.filters);
    OpenMsgBox(FiltersImportedMessage(check.reading, channel, check.differenceDB), MsgBoxIconInfo, MsgBoxYes,
               StayOpen);
}

void PresetFileBtn::OnExportEQFilters()
{
    CheckPresetDir();
    const QString path = ChooseSaveFile(this, tr("导出EQ滤波器"), PresetDir, tr("EQ滤波器文本 (*.txt)"));
    if (path.isEmpty())
        return;
    RememberFolder(path);
    const EQFilterExport exported = ExportEQFilters(CurOutCH);
    if (!ReplaceFileWith(path, exported.text)) {
        OpenMsgBox(tr("导出EQ滤波器错误！"), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    OpenMsgBox(exported.message, MsgBoxIconInfo, MsgBoxYes, StayOpen);
}
