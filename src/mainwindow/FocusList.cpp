/*
 * Gathers the main window's number boxes into one walking order, by panel and object name, while
 * showing or hiding the EQ columns; the band area's bounds are counted as boxes are appended and
 * the row-end positions are derived from them, and EnabledSpins filters a built list.
 */
#include "mainwindow/FocusList.h"

#include "controls/NumSpin.h"

#include <QWidget>

namespace {
const char* const StripGainBox = "QSpin_CH_Gain";
const char* const StripDelayBox = "QSpin_CH_Delay";
const char* const HiPassFreqBox = "QSP_Hi_Freq";
const char* const ColumnBandwidthBox = "QSpin_EQBW";
const char* const ColumnGainBox = "QSpin_EQDB";
const char* const ColumnFreqBox = "QSpin_Freq";
const char* const LoPassFreqBox = "QSP_Lo_Freq";

void AppendNamed(QList<NumSpin*>& list, const QWidget* panel, const char* name)
{
    if (panel)
        list.append(panel->findChildren<NumSpin*>(QString::fromLatin1(name)));
}
}

QList<NumSpin*> BuildSpinFocusList(const FocusPanels& panels, int visibleColumns, FocusListLayout* layout)
{
    QList<NumSpin*> list;
    // Takes the first number box under the panel, whatever its name.
    if (panels.masterGain) {
        if (auto* box = panels.masterGain->findChild<NumSpin*>())
            list.append(box);
    }
    for (const QWidget* strip : panels.strips) {
        AppendNamed(list, strip, StripGainBox);
        AppendNamed(list, strip, StripDelayBox);
    }
    AppendNamed(list, panels.hiPass, HiPassFreqBox);

    const int bandStart = list.size();
    for (int column = 0; column < FocusEQColumnCount; ++column) {
        QWidget* panel = panels.columns[std::size_t(column)];
        if (!panel)
            continue;
        // Hidden columns add no boxes, so the keys skip them.
        const bool shown = column < visibleColumns;
        panel->setVisible(shown);
        if (!shown)
            continue;
        AppendNamed(list, panel, ColumnBandwidthBox);
        AppendNamed(list, panel, ColumnGainBox);
        AppendNamed(list, panel, ColumnFreqBox);
    }
    // Counted, not worked out from the column count: columns not built yet add no boxes.
    const int bandEnd = list.size();
    AppendNamed(list, panels.loPass, LoPassFreqBox);

    if (layout) {
        layout->bandStart = bandStart;
        layout->bandEnd = bandEnd;
        // Assumes three boxes per column: two columns starting at position 10 give bandEnd 16,
        // first gain 11, first frequency 12, last bandwidth 13 and last gain 14.
        layout->firstColumnGain = bandStart + FocusColumnGainOffset;
        layout->firstColumnFreq = bandStart + FocusColumnFreqOffset;
        layout->lastColumnBandwidth = bandEnd - FocusBoxesPerColumn;
        layout->lastColumnGain = bandEnd - FocusBoxesPerColumn + FocusColumnGainOffset;
    }
    return list;
}

QList<NumSpin*> EnabledSpins(const QList<NumSpin*>& spins)
{
    QList<NumSpin*> enabled;
    for (NumSpin* box : spins) {
        // isEnabled is also false for a box inside a disabled panel.
        if (box->isEnabled())
            enabled.append(box);
    }
    return enabled;
}
