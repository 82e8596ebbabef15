// The file menu's EQ filter entries: the selected output's bands from and to
// the filter text a measurement program exports.

#include "dialogs/PresetFileBtn.h"

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "eqfilters/FilterMessages.h"
#include "model/FileReplace.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ImageLock.h"
#include "tuning/OutputEQ.h"

#include <QDateTime>
#include <QFile>

#include <array>

namespace {
// The boxes stay until the user has read them: they say what was done.
constexpr int StayOpen = 0;

std::array<EQBand, ChannelBlock::BandCount> ShownBands(int channel)
{
    ImageLock lock;
    return CurProgram.channels[std::size_t(channel)].bands;
}
}

void PresetFileBtn::OnImportEQFilters()
{
    CheckPresetDir();
    const QString path = ChooseOpenFile(this, tr("导入EQ滤波器"), PresetDir, tr("EQ滤波器文本 (*.txt)"));
    if (path.isEmpty())
        return;
    RememberFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        OpenMsgBox(tr("无法读取文件！"), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    // One byte past the limit tells a file over it without reading all of it.
    const EQFilterCheck check = CheckEQFilters(file.read(MaxFilterFileBytes + 1), CurOutCH);
    if (!check.ok()) {
        OpenMsgBox(check.refusal, MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    const int channel = CurOutCH;
    emit applyEQFilters(check.reading.filters);
    OpenMsgBox(EQFiltersImportedMessage(check, channel), MsgBoxIconInfo, MsgBoxYes, StayOpen);
}

void PresetFileBtn::OnExportEQFilters()
{
    CheckPresetDir();
    const QString path = ChooseSaveFile(this, tr("导出EQ滤波器"), PresetDir, tr("EQ滤波器文本 (*.txt)"));
    if (path.isEmpty())
        return;
    RememberFolder(path);
    const int channel = CurOutCH;
    const auto bands = ShownBands(channel);
    const QByteArray text =
        WriteFilterText(bands.data(), ShownEQBands(channel), QDateTime::currentDateTime(), FilterOutputName(channel));
    if (!ReplaceFileWith(path, text)) {
        OpenMsgBox(tr("导出EQ滤波器错误！"), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    OpenMsgBox(BandsExportedMessage(channel, ShownEQBands(channel)), MsgBoxIconInfo, MsgBoxYes, StayOpen);
}
