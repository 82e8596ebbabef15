/*
 * Builds the texts shown for filter-file import and export, all translated under one context. They
 * are built from a reading's error and detail, or from counts and the curve difference.
 */
#include "eqfilters/FilterMessages.h"

#include "eqmath/FilterSections.h"
#include "model/Units.h"

#include <QCoreApplication>

namespace {
constexpr int DecibelDecimals = 2;
constexpr int OctaveDecimals = 2;

// Every text is looked up under the FilterMessages context, so translation files must list it
// there.
QString Tr(const char* text) { return QCoreApplication::translate("FilterMessages", text); }
}

QString FilterOutputName(int channel)
{
    return QStringLiteral("CH%1").arg(channel + 1);
}

QString FilterFileRefusal(const FilterTextReading& reading)
{
    // This is built for every case but used only for errors tied to a line; the whole-file errors
    // carry errorLine 0.
    const QString line = Tr("第%1行：").arg(reading.errorLine);
    switch (reading.error) {
    case FilterTextError::TooLarge: return Tr("文件超过1 MB，不是EQ滤波器文件。");
    case FilterTextError::NotText: return Tr("文件不是文本，不是EQ滤波器文件。");
    case FilterTextError::NoFilter: return Tr("文件中没有已开启的峰值滤波器（PK）。");
    case FilterTextError::Unreadable: return line + Tr("无法读取此滤波器行。");
    case FilterTextError::FilterType: return line + Tr("只能导入峰值滤波器（PK），不能导入%1。").arg(reading.detail);
    case FilterTextError::Frequency: return line + Tr("频率%1 Hz超出20～20000 Hz。").arg(reading.detail);
    case FilterTextError::Gain: return line + Tr("增益%1 dB超出±12 dB。").arg(reading.detail);
    case FilterTextError::Width:
        // The limits come from the table itself: Q runs from its last entry to its first, and
        // octaves run from bandwidth 0 to the last, with two decimals.
        return line + Tr("带宽%1超出Q %2～%3（%4～%5倍频程）。")
                          .arg(reading.detail)
                          .arg(QTable.back())
                          .arg(QTable.front())
                          .arg(BandwidthOctaves(0), 0, 'f', OctaveDecimals)
                          .arg(BandwidthOctaves(QTableSize - 1), 0, 'f', OctaveDecimals);
    case FilterTextError::ChannelSections: return line + Tr("不能导入分声道的滤波器（Channel:）。");
    case FilterTextError::None: break;
    }
    // Reached for an ok reading, which gets an empty text.
    return QString();
}

QString TooManyFiltersMessage(int filters, int channel, int bands)
{
    return Tr("文件有%1个滤波器；%2只有%3个频段。").arg(filters).arg(FilterOutputName(channel)).arg(bands);
}

QString FiltersImportedMessage(const FilterTextReading& reading, int channel, double differenceDB)
{
    const QString within = QString::number(differenceDB, 'f', DecibelDecimals);
    const int count = reading.filters.size();
    // A single filter gets its own sentence instead of a plural count.
    QString text = count == 1 ? Tr("1个滤波器已导入%1；处理器的曲线与文件的相差不超过%2 dB。").arg(FilterOutputName(channel), within)
                              : Tr("%1个滤波器已导入%2；处理器的曲线与文件的相差不超过%3 dB。")
                                    .arg(count)
                                    .arg(FilterOutputName(channel), within);
    if (reading.hasPreamp)
        text += QLatin1Char(' ') + Tr("文件的前级增益（Preamp: %1 dB）未应用。").arg(reading.preampDB);
    return text;
}

QString BandsExportedMessage(int channel, int bands)
{
    return Tr("%1的%2个频段已导出。").arg(FilterOutputName(channel)).arg(bands);
}
