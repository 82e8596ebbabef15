// Drags on the EQ curve view at the main window's size: band points, crossover
// points and a crossover point that overlaps a band's bandwidth handle, each
// through the pointer, and what they store and report.

#include "CurveViewFixture.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"

#include <QDialog>
#include <QSignalSpy>

#include <functional>

#include <limits>

namespace {
constexpr int Channel = 0;
constexpr int Band = 8;
constexpr int Plus5dB = 650;
// Plot x of the band's new frequency in the parametric rows.
constexpr int NewPlotX = 745;

// Where the pointer goes: a plot x and a view y, or the handle's own.
constexpr int Own = std::numeric_limits<int>::min();
struct Target {
    int plotX;
    int y;
};
struct Stored {
    int bandGain;
    int bandHz;   // Own: the band's start frequency
    int highPassHz;
    int lowPassHz;
};
}
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(std::function<void(ShownView&)>)

class TestCurveDrags : public QObject {
    Q_OBJECT

    // A press that reaches the view without the toolkit's mouse state: its
    // release never comes.
    static void PressWithoutRelease(CCFStatic& view, QPoint p)
    {
        QMouseEvent press(QEvent::MouseButtonPress, p, view.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
    }

    static EQBand& BandOf(int band) { return CurProgram.channels[Channel].bands[std::size_t(band)]; }
    static HLPItem& Crossover() { return CurProgram.channels[Channel].hlp; }

private slots:
    void init()
    {
        LayOutChannels();
        BandOf(Band).setGain(Plus5dB);
    }

    void dragStores_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("geq");
        QTest::addColumn<Target>("to");
        QTest::addColumn<Stored>("stored");
        // The plot is 195 pixels high from y 10: the top edge is +12 dB, the
        // bottom edge (y 204) -12 dB, the drawn 0 dB line y 10 + 97 (+0.06 dB).
        // The stored gain lies half a dB further from 0 dB than the pointer.
        const int top = 10;
        const int bottom = 204;
        const int zeroLine = 107;
        const int newHz = PosXToFreq(NewPlotX, 1118);
        QTest::newRow("band to the top edge") << Band << true << Target{Own, top} << Stored{720, Own, 100, 5000};
        QTest::newRow("band above the plot") << Band << true << Target{Own, top - 30} << Stored{720, Own, 100, 5000};
        QTest::newRow("band to the bottom edge") << Band << true << Target{Own, bottom} << Stored{480, Own, 100, 5000};
        QTest::newRow("band below the plot") << Band << true << Target{Own, bottom + 30} << Stored{480, Own, 100, 5000};
        QTest::newRow("band onto the drawn 0 dB line") << Band << true << Target{Own, zeroLine}
                                                       << Stored{605, Own, 100, 5000};
        QTest::newRow("band one row above the 0 dB line: +3.5 dB") << Band << true << Target{Own, zeroLine - 24}
                                                                   << Stored{635, Own, 100, 5000};
        QTest::newRow("graphic-EQ mode keeps the frequency") << Band << true << Target{NewPlotX, zeroLine}
                                                             << Stored{605, Own, 100, 5000};
        QTest::newRow("parametric mode (the view's start) moves it") << Band << false << Target{NewPlotX, zeroLine}
                                                                    << Stored{605, newHz, 100, 5000};
        QTest::newRow("high pass up to the low pass and no further") << HighPassHandle << false << Target{1100, Own}
                                                                     << Stored{Plus5dB, Own, 5000, 5000};
        QTest::newRow("high pass along the plot") << HighPassHandle << true << Target{NewPlotX, Own}
                                                  << Stored{Plus5dB, Own, newHz, 5000};
        QTest::newRow("low pass down to the high pass and no further") << LowPassHandle << false << Target{0, Own}
                                                                       << Stored{Plus5dB, Own, 100, 100};
    }
    void dragStores()
    {
        QFETCH(int, handle);
        QFETCH(bool, geq);
        QFETCH(Target, to);
        QFETCH(Stored, stored);
        const int startHz = BandOf(Band).freq();
        ShownView shown(Channel);
        QVERIFY(shown.exposed);
        if (geq)
            shown.view.SetGEQMode(true);
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);

        const QPoint from = shown.CentreOf(handle);
        const QPoint target(to.plotX == Own ? from.x() : EQFilter::PlotLeft + to.plotX, to.y == Own ? from.y() : to.y);
        shown.Drag(from, target);

        QCOMPARE(int(BandOf(Band).gain()), stored.bandGain);
        QCOMPARE(int(BandOf(Band).freq()), stored.bandHz == Own ? startHz : stored.bandHz);
        QCOMPARE(int(Crossover().hpFreq()), stored.highPassHz);
        QCOMPARE(int(Crossover().lpFreq()), stored.lowPassHz);
        // The press and the step that changed something, each with the handle.
        QVERIFY(changed.count() >= 2);
        for (const QList<QVariant>& report : changed) {
            QCOMPARE(report.at(0).toInt(), handle);
            QCOMPARE(report.at(1).toBool(), false);
        }
        QCOMPARE(shown.view.SelectedHandle(), handle);
        QCOMPARE(shown.view.Filter().DragIndex, -1);
    }

    // Band 2 made 1.05 octaves wide at -9 dB puts its low bandwidth handle on
    // the high-pass point: the press there takes the crossover point, and the
    // drag moves it without touching any band (or the item after the bands).
    void crossoverOverBandwidthHandleMovesTheCrossover()
    {
        constexpr int WideBand = 1;
        BandOf(WideBand).set(150, 510, 100);
        const ChannelBlock before = CurProgram.channels[Channel];
        ShownView shown(Channel);
        QVERIFY(shown.exposed);
        const EQFilter& filter = shown.view.Filter();
        const QRect overlap = filter.QLowRects[WideBand] & filter.PointRects[HighPassHandle].toAlignedRect();
        QVERIFY(!overlap.isEmpty());
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);

        const QPoint from = overlap.center();
        shown.Press(from);
        QCOMPARE(shown.view.SelectedHandle(), HighPassHandle);
        QCOMPARE(shown.view.cursor().shape(), Qt::SizeHorCursor);
        const QPoint offset = from - shown.CentreOf(HighPassHandle);
        const QPoint to = QPoint(EQFilter::PlotLeft + NewPlotX, from.y()) + QPoint(offset.x(), 0);
        shown.MoveHeld(to);
        shown.Release(to);

        QCOMPARE(int(Crossover().hpFreq()), PosXToFreq(NewPlotX, filter.PlotW));
        ChannelBlock expected = before;
        expected.hlp.setHpFreq(Crossover().hpFreq());
        QVERIFY(std::equal(expected.data(), expected.data() + ChannelBlock::Size, CurProgram.channels[Channel].data()));
        QVERIFY(changed.count() >= 2);
        for (const QList<QVariant>& report : changed)
            QCOMPARE(report.at(0).toInt(), HighPassHandle);
    }

    // The selection follows the pointer; leaving every handle keeps it and
    // only restores the arrow, and a press on empty plot changes nothing.
    void hoverSelectsAndLeavingKeeps()
    {
        ShownView shown(Channel);
        QVERIFY(shown.exposed);
        const EQFilter& filter = shown.view.Filter();
        const struct {
            QPoint at;
            bool geq;
            int selected;
            Qt::CursorShape cursor;
        } steps[] = {
            {shown.CentreOf(Band), false, Band, Qt::SizeAllCursor},
            {filter.QHighRects[3].center(), true, 3, Qt::SizeHorCursor},
            {shown.CentreOf(Band), true, Band, Qt::SizeVerCursor},
            {shown.CentreOf(HighPassHandle), true, HighPassHandle, Qt::SizeHorCursor},
            {shown.CentreOf(LowPassHandle), true, LowPassHandle, Qt::SizeHorCursor},
            {shown.CentreOf(Band), false, Band, Qt::SizeAllCursor},
            {QPoint(600, 190), false, Band, Qt::ArrowCursor},
        };
        for (const auto& step : steps) {
            shown.view.SetGEQMode(step.geq);
            shown.Hover(step.at);
            QCOMPARE(shown.view.SelectedHandle(), step.selected);
            QCOMPARE(shown.view.cursor().shape(), step.cursor);
        }
        // Marker and bandwidth handles stay with the kept selection.
        QTRY_COMPARE_WITH_TIMEOUT(shown.view.SelectionMarker().geometry().center(),
                                  filter.PointRects[Band].toAlignedRect().center(), FixtureWaitMs);

        const ProgramBlock before = CurProgram;
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);
        shown.Drag(QPoint(600, 190), QPoint(700, 60));
        QCOMPARE(changed.count(), 0);
        QVERIFY(std::equal(before.data(), before.data() + ProgramBlock::Size, CurProgram.data()));
    }

    // A press whose release never reached the view leaves no drag behind: a
    // press on empty plot ends it, and the held move after it changes nothing.
    void pressOnEmptyPlotEndsALostDrag_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("bandwidthHandle");
        QTest::newRow("band point") << Band << false;
        QTest::newRow("bandwidth handle") << Band << true;
        QTest::newRow("crossover point") << HighPassHandle << false;
    }
    void pressOnEmptyPlotEndsALostDrag()
    {
        QFETCH(int, handle);
        QFETCH(bool, bandwidthHandle);
        ShownView shown(Channel);
        QVERIFY(shown.exposed);
        const EQFilter& filter = shown.view.Filter();
        const QPoint pressed = bandwidthHandle ? filter.QHighRects[std::size_t(handle)].center() : shown.CentreOf(handle);
        PressWithoutRelease(shown.view, pressed);
        QCOMPARE(filter.DragIndex, handle);
        QCOMPARE(filter.QDragHigh, bandwidthHandle);

        const ProgramBlock before = CurProgram;
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);
        const QPoint empty(600, 190);
        shown.Press(empty);
        QCOMPARE(filter.DragIndex, -1);
        QVERIFY(!filter.QDragLow && !filter.QDragHigh);
        shown.MoveHeld(QPoint(EQFilter::PlotLeft + NewPlotX, 40));
        shown.Release(QPoint(EQFilter::PlotLeft + NewPlotX, 40));

        QCOMPARE(changed.count(), 0);
        QVERIFY(std::equal(before.data(), before.data() + ProgramBlock::Size, CurProgram.data()));
        QCOMPARE(shown.view.SelectedHandle(), handle);
    }

    // The view loses the mouse in mid-drag, so that the release goes
    // elsewhere: a move with the button held that reaches the view later
    // drags nothing.
    void lostMouseEndsTheDrag_data()
    {
        QTest::addColumn<std::function<void(ShownView&)>>("loseTheMouse");
        QTest::newRow("a modal window opens") << std::function<void(ShownView&)>([](ShownView&) {
            QDialog modal;
            modal.setModal(true);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal, FixtureWaitMs));
        });
        QTest::newRow("the view is hidden") << std::function<void(ShownView&)>([](ShownView& shown) {
            shown.view.hide();
            shown.view.show();
        });
    }
    void lostMouseEndsTheDrag()
    {
        QFETCH(std::function<void(ShownView&)>, loseTheMouse);
        ShownView shown(Channel);
        QVERIFY(shown.exposed);
        PressWithoutRelease(shown.view, shown.CentreOf(Band));
        QCOMPARE(shown.view.Filter().DragIndex, Band);
        loseTheMouse(shown);

        const ProgramBlock before = CurProgram;
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);
        const QPoint to(EQFilter::PlotLeft + NewPlotX, 40);
        QMouseEvent held(QEvent::MouseMove, to, shown.view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&shown.view, &held);

        QCOMPARE(shown.view.Filter().DragIndex, -1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(std::equal(before.data(), before.data() + ProgramBlock::Size, CurProgram.data()));
    }

    // Outputs 1 and 2 show bands 1..15, outputs 3 to 6 bands 1..7.
    void onlyShownBandsAreHandles_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("handle");
        QTest::newRow("output 1, band 15") << 0 << 14 << true;
        QTest::newRow("output 2, band 16") << 1 << 15 << false;
        QTest::newRow("output 3, band 7") << 2 << 6 << true;
        QTest::newRow("output 6, band 8") << 5 << 7 << false;
    }
    void onlyShownBandsAreHandles()
    {
        QFETCH(int, channel);
        QFETCH(int, band);
        QFETCH(bool, handle);
        ShownView shown(channel);
        QVERIFY(shown.exposed);
        const QPoint at = HandleCentre(shown.view.Filter().PointRects[std::size_t(band)]);
        QSignalSpy changed(&shown.view, &CCFStatic::eqChanged);
        shown.Press(at);
        QCOMPARE(shown.view.SelectedHandle(), handle ? band : -1);
        QCOMPARE(changed.count(), handle ? 1 : 0);
        shown.Release(at);
    }
};

TAVRIK_TEST_MAIN(TestCurveDrags)
#include "test_curve_drags.moc"
