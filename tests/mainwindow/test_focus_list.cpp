// The focus list holds the master-gain box, each strip's gain and delay, the
// high-pass box, three boxes per visible band column and the low-pass box;
// outputs 1 and 2 show 15 columns, the others 7.

#include "FixturePanels.h"
#include "mainwindow/FocusList.h"
#include "support/TestMain.h"

namespace {
// Builds the focus list from the fixture's panels for several output channels, compares it box by
// box with ExpectedOrder, and checks the layout's band indices and which EQ columns are visible.
// It also checks that panels left null are skipped. Each band column adds three boxes, so the band
// area ends at 14 + 3 × columns: 59 for 15 columns and 35 for 7.
constexpr int BandStart = 14;   // master box, 6 x gain and delay, high-pass box

// The list runs master gain, then each strip's gain and delay, then high pass, then bandwidth,
// gain and frequency of each shown column, and low pass last.
QList<NumSpin*> ExpectedOrder(const FocusPanels& p, int columns)
{
    QList<NumSpin*> order{FixturePanels::Box(p.masterGain, "QSP_Gain")};
    for (const QWidget* strip : p.strips)
        order << FixturePanels::Box(strip, "QSpin_CH_Gain") << FixturePanels::Box(strip, "QSpin_CH_Delay");
    order << FixturePanels::Box(p.hiPass, "QSP_Hi_Freq");
    for (int c = 0; c < columns; ++c) {
        const QWidget* column = p.columns[std::size_t(c)];
        order << FixturePanels::Box(column, "QSpin_EQBW") << FixturePanels::Box(column, "QSpin_EQDB")
              << FixturePanels::Box(column, "QSpin_Freq");
    }
    order << FixturePanels::Box(p.loPass, "QSP_Lo_Freq");
    return order;
}
}

class TestFocusList : public QObject {
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("previousChannel");
        QTest::addColumn<int>("columns");
        // bandEnd is one past the last band box, which is the low-pass box's index. The last
        // column's bandwidth and gain sit three and two before it, so 56 and 57 when bandEnd is
        // 59.
        QTest::addColumn<int>("bandEnd");
        QTest::addColumn<int>("lastColumnBandwidth");
        QTest::addColumn<int>("lastColumnGain");

        QTest::newRow("output 1") << 0 << 0 << 15 << 59 << 56 << 57;
        QTest::newRow("output 2") << 1 << 0 << 15 << 59 << 56 << 57;
        QTest::newRow("output 3") << 2 << 0 << 7 << 35 << 32 << 33;
        QTest::newRow("output 6") << 5 << 0 << 7 << 35 << 32 << 33;
        QTest::newRow("output 1 after output 3") << 0 << 2 << 15 << 59 << 56 << 57;
    }
    void build()
    {
        QFETCH(int, channel);
        QFETCH(int, previousChannel);
        QFETCH(int, columns);
        QFETCH(int, bandEnd);
        QFETCH(int, lastColumnBandwidth);
        QFETCH(int, lastColumnGain);

        FixturePanels window;
        window.show();
        FocusListLayout layout;
        // A first build for another channel with the same layout object shows that the second
        // build sets the indices and column visibility again; the last row goes from 7 columns
        // back to 15.
        BuildSpinFocusList(window.panels, ShownEQBands(previousChannel), &layout);
        const QList<NumSpin*> list = BuildSpinFocusList(window.panels, ShownEQBands(channel), &layout);

        QCOMPARE(list, ExpectedOrder(window.panels, columns));
        QCOMPARE(layout.bandStart, BandStart);
        QCOMPARE(layout.bandEnd, bandEnd);
        QCOMPARE(layout.firstColumnGain, BandStart + 1);
        QCOMPARE(layout.firstColumnFreq, BandStart + 2);
        QCOMPARE(layout.lastColumnBandwidth, lastColumnBandwidth);
        QCOMPARE(layout.lastColumnGain, lastColumnGain);
        // Columns beyond the channel's count must be hidden by the build.
        for (int c = 0; c < FocusEQColumnCount; ++c)
            QCOMPARE(window.panels.columns[std::size_t(c)]->isVisible(), c < columns);
    }

    // Panels not built yet add nothing, and no band area is claimed for missing columns.
    void missingPanels()
    {
        FixturePanels window;
        FocusPanels partial;
        partial.strips = window.panels.strips;
        partial.loPass = window.panels.loPass;
        FocusListLayout layout;
        const QList<NumSpin*> list = BuildSpinFocusList(partial, ShownEQBands(0), &layout);

        // Six strips give 12 boxes, plus the low pass, making 13. With no master or high-pass box
        // the band area starts at index 12 and, with no columns, ends there too, where the low
        // pass sits.
        QCOMPARE(list.size(), 13);
        QCOMPARE(list.first(), FixturePanels::Box(partial.strips[0], "QSpin_CH_Gain"));
        QCOMPARE(list.last(), FixturePanels::Box(partial.loPass, "QSP_Lo_Freq"));
        QCOMPARE(layout.bandStart, 12);
        QCOMPARE(layout.bandEnd, 12);
    }
};

TAVRIK_TEST_MAIN(TestFocusList)
#include "test_focus_list.moc"
