// The EQ band columns and the two crossover panels on the bottom of the main
// window's background, filled from an edited channel: the 15 columns of
// output 1 and the 7 of output 3.

#include <QHBoxLayout>
#include <QLabel>

#include "GalleryRegistry.h"
#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/OutEQControls.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

#include <array>

namespace {
constexpr int MainWindowWidth = 1224;
constexpr int MainWindowHeight = 730;
// Only the bottom 730 - 520 = 210 rows are kept: the background label and every rectangle below
// are shifted up by 520.
constexpr int AreaTop = 520;   // the window's rows above the EQ area are left out
// Rectangles in main-window design coordinates. BelowTop moves them into the page; for example,
// HighPassRect's top of 530 becomes 10.
constexpr QRect HighPassRect{12, 530, 86, 195};
constexpr QRect EQAreaRect{160, 523, 910, 206};
constexpr QRect LowPassRect{1128, 530, 86, 195};
// All 31 columns are always built and laid out; only the first 15 or 7 are made visible and
// filled.
constexpr int ColumnCount = 31;
constexpr int LongColumns = 15;
constexpr int ShortColumns = 7;
constexpr int SelectedBand = 3;
constexpr int BypassedBand = 5;
// Set in BandByPassCopy rather than the current program, so it is the value held for band 6 while
// that band is bypassed.
constexpr int BypassedGain = 690;   // +9 dB waiting in the bypass copy

// Gains of the first bands, 0.1 dB per step around 600.
constexpr std::array<int, LongColumns> Gains{640, 660, 620, 540, 600, 600, 600, 570, 585, 630, 610, 600, 655, 600, 600};
constexpr std::array<int, LongColumns> Bandwidths{60, 40, 100, 52, 60, 60, 14, 80, 60, 120, 60, 60, 30, 60, 60};

void FillChannel(int channel)
{
    // The defaults are reset first, so each page starts from the same data. Only the first 15
    // bands are edited, even for the 7-column page.
    InitDefaultData();
    ChannelBlock& block = CurProgram.channels[std::size_t(channel)];
    for (int b = 0; b < LongColumns; ++b) {
        block.bands[std::size_t(b)].setGain(std::uint16_t(Gains[std::size_t(b)]));
        block.bands[std::size_t(b)].setBandwidth(std::uint16_t(Bandwidths[std::size_t(b)]));
    }
    BandByPassCopy.channels[std::size_t(channel)].bands[BypassedBand].setGain(BypassedGain);
    block.hlp.set(80, HLPItem::TypeLinkwitzRiley, 1, 12500, HLPItem::TypeButterworth, channel == 0 ? 1 : 0);
    // CurOutCH is set to the channel being filled; the HLP_Dlg panels built next are given no
    // channel of their own.
    CurOutCH = channel;
}

QRect BelowTop(const QRect& r)
{
    return r.translated(0, -AreaTop);
}

QWidget* BuildArea(int channel, int shownColumns)
{
    FillChannel(channel);
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Tavrik EQ columns and crossovers, output %1").arg(channel + 1));
    // 730 - 520 = 210 rows tall, matching the shifted background.
    window->resize(MainWindowWidth, MainWindowHeight - AreaTop);

    auto* background = new QLabel(window);
    const QString face = CurLanguage == LanguageEnglish ? QStringLiteral("Face/EN_Main") : QStringLiteral("Face/CH_Main");
    background->setPixmap(LoadScaledPixmap(ThemePath + face));
    background->setGeometry(0, -AreaTop, MainWindowWidth, MainWindowHeight);

    auto* high = new HLP_Dlg(window);
    // true builds the high-pass panel; false, used below, builds the low-pass panel.
    high->SetPassKind(true);
    high->setGeometry(BelowTop(HighPassRect));

    auto* area = new QWidget(window);
    area->setGeometry(BelowTop(EQAreaRect));
    auto* row = new QHBoxLayout(area);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    for (int band = 0; band < ColumnCount; ++band) {
        auto* column = new OutEQControls(area);
        column->SetBandIndex(band);
        row->addWidget(column);
        column->setVisible(band < shownColumns);
        // Hidden columns keep their band index but receive no channel or data.
        if (band >= shownColumns)
            continue;
        column->SetChannel(channel);
        // The controls are refreshed only after SetChannel, so they read the filled channel.
        column->UpdateEQControls();
        column->SetFreqBWEnabled(true);
        column->SetSelected(band == SelectedBand);
    }

    auto* low = new HLP_Dlg(window);
    low->SetPassKind(false);
    low->setGeometry(BelowTop(LowPassRect));

    // As the main window does it: every descendant's geometry at ScaleFactor.
    ScaleDialogToFactor(window);
    // The slope lists are filled last, after the scaling pass has set every descendant's final
    // geometry.
    high->UpdateSlopeItems();
    low->UpdateSlopeItems();
    return window;
}

// Each lambda fixes the channel and the visible column count: output 1 (index 0) with 15 columns,
// output 3 (index 2) with 7.
const GalleryPageRegistration longPage({QStringLiteral("eqpanels"),
                                        QStringLiteral("output 1: the 15 band columns and both crossover panels"),
                                        [] { return BuildArea(0, LongColumns); }});
const GalleryPageRegistration shortPage({QStringLiteral("eqpanels7"),
                                         QStringLiteral("output 3: the 7 band columns and both crossover panels"),
                                         [] { return BuildArea(2, ShortColumns); }});
}
