/*
 * Maps a mixer row to its input through a row layout chosen by device mode. High-level inputs come
 * first, then low-level ones, then the digital pair in the full mode, and any remaining rows of
 * the mode are Bluetooth. The row's kind decides which input source code feeds it and which
 * translated label it gets.
 */
#include "dialogs/MixInputs.h"

#include <QCoreApplication>

namespace {
struct RowLayout {
    int highLevel;   // rows 0..highLevel-1
    int lowLevel;    // the next lowLevel rows
    bool digital;    // then digital left and right, when present
};

// Full mode: rows 0-9 high-level, 10-11 low-level, 12-13 digital, 14-15 Bluetooth, which is 16
// rows, matching MixRowCount.
constexpr RowLayout FullLayout{10, 2, true};
// Compact mode: rows 0-3 high-level, 4-5 low-level, 6-7 Bluetooth, which is 8 rows, matching
// MixRowsCompact.
constexpr RowLayout CompactLayout{4, 2, false};

// Input source codes.
constexpr int SourceDigital = 0;
constexpr int SourceHighLevel = 1;
constexpr int SourceBluetooth = 2;
constexpr int SourceLowLevel = 3;

const RowLayout& LayoutOf(int deviceMode)
{
    return deviceMode == FullInputDeviceMode ? FullLayout : CompactLayout;
}

// Position of the row within its kind: 0 for the first high-level input, the left side, ...
int IndexInKind(int deviceMode, int row)
{
    const RowLayout& layout = LayoutOf(deviceMode);
    if (row < layout.highLevel)
        return row;
    row -= layout.highLevel;
    if (row < layout.lowLevel)
        return row;
    // Past both counts, rows come in left/right pairs. Full row 13 gives (13 - 10 - 2) % 2 = 1,
    // the right side; compact row 6 gives (6 - 4 - 2) % 2 = 0, the left.
    return (row - layout.lowLevel) % 2;
}

// Entries 0 and 1 get a number appended. Entries 2-3 and 4-5 are the digital and Bluetooth pairs,
// picked by the row's index within its kind.
const char* const Texts[] = {
    QT_TRANSLATE_NOOP("MixInputDlg", "高电平输入"), QT_TRANSLATE_NOOP("MixInputDlg", "低电平输入"),
    QT_TRANSLATE_NOOP("MixInputDlg", "数字输入左"), QT_TRANSLATE_NOOP("MixInputDlg", "数字输入右"),
    QT_TRANSLATE_NOOP("MixInputDlg", "蓝牙输入左"), QT_TRANSLATE_NOOP("MixInputDlg", "蓝牙输入右"),
};
}

int MixRowsInMode(int deviceMode)
{
    return deviceMode == FullInputDeviceMode ? MixRowCount : MixRowsCompact;
}

MixInputKind MixRowKind(int deviceMode, int row)
{
    const RowLayout& layout = LayoutOf(deviceMode);
    // Rows outside the mode, such as 8-15 in a compact mode, carry no input.
    if (row < 0 || row >= MixRowsInMode(deviceMode))
        return MixInputKind::None;
    if (row < layout.highLevel)
        return MixInputKind::HighLevel;
    row -= layout.highLevel;
    if (row < layout.lowLevel)
        return MixInputKind::LowLevel;
    row -= layout.lowLevel;
    // Without the digital pair, the rows after the low-level ones go straight to Bluetooth.
    if (layout.digital && row < 2)
        return MixInputKind::Digital;
    return MixInputKind::Bluetooth;
}

bool MixRowFedBySource(int deviceMode, int row, int inputSource)
{
    switch (MixRowKind(deviceMode, row)) {
    case MixInputKind::HighLevel:
        return inputSource == SourceHighLevel;
    case MixInputKind::LowLevel:
        return inputSource == SourceLowLevel;
    case MixInputKind::Digital:
        return inputSource == SourceDigital;
    case MixInputKind::Bluetooth:
        return inputSource == SourceBluetooth;
    case MixInputKind::None:
        break;
    }
    return false;
}

QString MixRowText(const char* context, int deviceMode, int row)
{
    const int index = IndexInKind(deviceMode, row);
    const auto text = [context](int i) { return QCoreApplication::translate(context, Texts[i]); };
    switch (MixRowKind(deviceMode, row)) {
    case MixInputKind::HighLevel:
        // Example: full row 3 is high-level with index 3, so its label is the high-level text
        // followed by 4.
        return text(0) + QString::number(index + 1);
    case MixInputKind::LowLevel:
        return text(1) + QString::number(index + 1);
    case MixInputKind::Digital:
        return text(2 + index);
    case MixInputKind::Bluetooth:
        return text(4 + index);
    case MixInputKind::None:
        break;
    }
    return QString();
}
