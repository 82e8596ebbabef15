#pragma once
// The main window's keyboard focus list: the entry boxes that Return and the
// arrow keys walk, and where the EQ band area lies in it.

#include "model/ParamImage.h"

#include <QList>

#include <array>

class NumSpin;
class QWidget;

// Positions in the focus list. The band area holds three boxes per visible
// column (bandwidth, gain, frequency); the other four are the ends of its rows,
// where Left and Right jump to the next or previous row.
struct FocusListLayout {
    int bandStart = 0;            // first column's bandwidth box
    int bandEnd = 0;              // one past the last column's frequency box
    int firstColumnGain = 0;
    int firstColumnFreq = 0;
    int lastColumnBandwidth = 0;
    int lastColumnGain = 0;
};

// Order of a column's boxes in the band area.
constexpr int FocusColumnGainOffset = 1;
constexpr int FocusColumnFreqOffset = 2;
constexpr int FocusBoxesPerColumn = 3;

constexpr int FocusStripCount = 6;
constexpr int FocusEQColumnCount = LongEQBands;

// The panels whose boxes make up the list; a null panel adds nothing.
struct FocusPanels {
    QWidget* masterGain = nullptr;
    std::array<QWidget*, FocusStripCount> strips{};
    QWidget* hiPass = nullptr;
    std::array<QWidget*, FocusEQColumnCount> columns{};
    QWidget* loPass = nullptr;
};

// The list in walking order: the master-gain box, each strip's gain and delay,
// the high-pass frequency, the visible columns' boxes, the low-pass frequency.
// Shows the first visibleColumns columns and hides the rest.
QList<NumSpin*> BuildSpinFocusList(const FocusPanels& panels, int visibleColumns, FocusListLayout* layout);

// The boxes of the list that are enabled, in order: what the keys walk in graphic-EQ mode.
QList<NumSpin*> EnabledSpins(const QList<NumSpin*>& spins);
