// The file menu's EQ filter entries: the selected output's bands from and to
// the filter text a measurement program exports.

#include "dialogs/PresetFileBtn.h"

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "eqfilters/CurveDifference.h"
#include "eqmath/FilterSections.h"
#include "model/FileReplace.h"
#include "model/ImageGlobals.h"
#include "model/ImageLock.h"
#include "model/Units.h"

#include <QDateTime>
#include <QFile>

#include <array>

namespace {
// The boxes stay until the user has read them: they say what was done.
constexpr int StayOpen = 0;
constexpr int DecibelDecimals = 2;

std::array<EQBand, ChannelBlock::BandCount> ShownBands(int channel)
{
    ImageLock lock;
    return CurProgram.channels[std::size_t(channel)].bands;
}

QString OutputName(int channel)
{
    return QStringLiteral("CH%1").arg(channel + 1);
}
}

QString PresetFileBtn::FilterFileRefusal(const FilterTextReading& reading) const
{
    const QString line = tr("第%1行：").arg(reading.errorLine);
    switch (reading.error) {
    case FilterTextError::TooLarge: return tr("文件超过1 MB，不是EQ滤波器文件。");
    case FilterTextError::NotText: return tr("文件不是文本，不是EQ滤波器文件。");
    case FilterTextError::NoFilter: return tr("文件中没有已开启的峰值滤波器（PK）。");
    case FilterTextError::Unreadable: return line + tr("无法读取此滤波器行。");
    case FilterTextError::FilterType: return line + tr("只能导入峰值滤波器（PK），不能导入%1。").arg(reading.detail);
    case FilterTextError::Frequency: return line + tr("频率%1 Hz超出20～20000 Hz。").arg(reading.detail);
    case FilterTextError::Gain: return line + tr("增益%1 dB超出±12 dB。").arg(reading.detail);
    case FilterTextError::Width:
        return line + tr("带宽%1超出Q %2～%3（%4～%5倍频程）。")
                          .arg(reading.detail)
                          .arg(QTable.back())
                          .arg(QTable.front())
                          .arg(BandwidthOctaves(0), 0, 'f', 2)
                          .arg(BandwidthOctaves(QTableSize - 1), 0, 'f', 2);
    case FilterTextError::ChannelSections: return line + tr("不能导入分声道的滤波器（Channel:）。");
    case FilterTextError::None: break;
    }
    return QString();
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
    const FilterTextReading reading = ReadFilterText(file.read(MaxFilterFileBytes + 1));
    if (!reading.ok()) {
        OpenMsgBox(FilterFileRefusal(reading), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    const int channel = CurOutCH;
    const int shown = ShownEQBands(channel);
    if (reading.filters.size() > shown) {
        OpenMsgBox(tr("文件有%1个滤波器；%2只有%3个频段。").arg(reading.filters.size()).arg(OutputName(channel)).arg(shown),
                   MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    emit applyEQFilters(reading.filters);

    const auto bands = ShownBands(channel);
    const double difference = LargestCurveDifferenceDB(reading.filters, bands.data(), shown);
    const QString within = QString::number(difference, 'f', DecibelDecimals);
    QString text = reading.filters.size() == 1
                       ? tr("1个滤波器已导入%1；处理器的曲线与文件的相差不超过%2 dB。").arg(OutputName(channel), within)
                       : tr("%1个滤波器已导入%2；处理器的曲线与文件的相差不超过%3 dB。")
                             .arg(reading.filters.size())
                             .arg(OutputName(channel), within);
    if (reading.hasPreamp)
        text += QLatin1Char(' ') + tr("文件的前级增益（Preamp: %1 dB）未应用。").arg(reading.preampDB);
    OpenMsgBox(text, MsgBoxIconInfo, MsgBoxYes, StayOpen);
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
        WriteFilterText(bands.data(), ShownEQBands(channel), QDateTime::currentDateTime(), OutputName(channel));
    if (!ReplaceFileWith(path, text)) {
        OpenMsgBox(tr("导出EQ滤波器错误！"), MsgBoxIconError, MsgBoxYes, StayOpen);
        return;
    }
    OpenMsgBox(tr("%1的%2个频段已导出。").arg(OutputName(channel)).arg(ShownEQBands(channel)), MsgBoxIconInfo,
               MsgBoxYes, StayOpen);
}
