// Return and the arrow keys walk the focus list: Return down each column, Left
// and Right along the band rows with the row ends joined; Up and Down step the
// focused box or slider; typed text is committed before the focus moves, and
// the keys the list uses never reach the box.

#include "EventCounter.h"
#include "FixturePanels.h"
#include "StepFilter.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {
// Builds the focus list for output 1 or output 3 in a fixture window and installs a StepFilter
// over it. Each test focuses one box and sends a key to the window handle, so the key arrives as a
// real keypress would. It then checks which widget holds the focus or what value changed. Each
// walk table runs once per output, so a LastColumn reference lands on column index 14 or 6. In
// graphic mode every bandwidth and frequency box is disabled and graphicEQ is set on the filter,
// so the keys move from gain to gain. Other tests cover stepping in place, committing typed text,
// a box outside the list and a slider handed to the filter.
enum class Slot { Master, StripGain, StripDelay, HiPass, Bandwidth, Gain, Freq, LoPass };
// Resolve replaces this with columns - 1.
constexpr int LastColumn = -1;

// A box of the fixture: its kind, and the strip or column (LastColumn: the last one shown).
struct BoxRef {
    Slot slot;
    int index = 0;
};

struct KeyRow {
    const char* name;
    BoxRef from;
    int key;
    BoxRef to;
};

constexpr int Output1 = 0;   // 15 columns
constexpr int Output3 = 2;   // 7 columns
// TypedValue must be the number TypedText parses to, since the commit test compares the signal's
// value with it.
constexpr int TypedValue = 250;
const char* const TypedText = "250";

// Return and Enter go to the next list entry: down a column, then to the next column's bandwidth.
// Right and Left move along a band row and join the row ends, so the last bandwidth leads to the
// first gain and the last gain to the first frequency. Past the low pass, both Right and Return
// wrap to the master box.
const KeyRow ParametricRows[] = {
    {"Right from last bandwidth to first gain", {Slot::Bandwidth, LastColumn}, Qt::Key_Right, {Slot::Gain, 0}},
    {"Right from last gain to first frequency", {Slot::Gain, LastColumn}, Qt::Key_Right, {Slot::Freq, 0}},
    {"Right from last frequency to low pass", {Slot::Freq, LastColumn}, Qt::Key_Right, {Slot::LoPass}},
    {"Right along the bandwidth row", {Slot::Bandwidth, 0}, Qt::Key_Right, {Slot::Bandwidth, 1}},
    {"Right from high pass to first bandwidth", {Slot::HiPass}, Qt::Key_Right, {Slot::Bandwidth, 0}},
    {"Right from sixth delay to high pass", {Slot::StripDelay, 5}, Qt::Key_Right, {Slot::HiPass}},
    {"Right from low pass to master", {Slot::LoPass}, Qt::Key_Right, {Slot::Master}},
    {"Left from first bandwidth to high pass", {Slot::Bandwidth, 0}, Qt::Key_Left, {Slot::HiPass}},
    {"Left from first gain to last bandwidth", {Slot::Gain, 0}, Qt::Key_Left, {Slot::Bandwidth, LastColumn}},
    {"Left from first frequency to last gain", {Slot::Freq, 0}, Qt::Key_Left, {Slot::Gain, LastColumn}},
    {"Left along the gain row", {Slot::Gain, 1}, Qt::Key_Left, {Slot::Gain, 0}},
    {"Left from low pass to last frequency", {Slot::LoPass}, Qt::Key_Left, {Slot::Freq, LastColumn}},
    {"Left from first strip gain to master", {Slot::StripGain, 0}, Qt::Key_Left, {Slot::Master}},
    {"Left from master to low pass", {Slot::Master}, Qt::Key_Left, {Slot::LoPass}},
    {"Return down a column", {Slot::Bandwidth, 0}, Qt::Key_Return, {Slot::Gain, 0}},
    {"Return from a column's frequency to the next bandwidth", {Slot::Freq, 0}, Qt::Key_Return, {Slot::Bandwidth, 1}},
    {"Return from last frequency to low pass", {Slot::Freq, LastColumn}, Qt::Key_Return, {Slot::LoPass}},
    {"Return from low pass to master", {Slot::LoPass}, Qt::Key_Return, {Slot::Master}},
    {"Enter from master to first strip gain", {Slot::Master}, Qt::Key_Enter, {Slot::StripGain, 0}},
};

// Graphic EQ: only the gain boxes of the band area are enabled.
const KeyRow GraphicRows[] = {
    {"Right from high pass to first gain", {Slot::HiPass}, Qt::Key_Right, {Slot::Gain, 0}},
    {"Right along the gains", {Slot::Gain, 0}, Qt::Key_Right, {Slot::Gain, 1}},
    {"Right from last gain to low pass", {Slot::Gain, LastColumn}, Qt::Key_Right, {Slot::LoPass}},
    {"Left from first gain to high pass", {Slot::Gain, 0}, Qt::Key_Left, {Slot::HiPass}},
    {"Left from low pass to last gain", {Slot::LoPass}, Qt::Key_Left, {Slot::Gain, LastColumn}},
    {"Return from last gain to low pass", {Slot::Gain, LastColumn}, Qt::Key_Return, {Slot::LoPass}},
};

NumSpin* Resolve(const FocusPanels& p, BoxRef ref, int columns)
{
    // LastColumn is turned into the last shown column before indexing; strip slots use the index
    // as a strip number instead.
    const QWidget* column = p.columns[std::size_t(ref.index == LastColumn ? columns - 1 : ref.index)];
    switch (ref.slot) {
    case Slot::Master: return FixturePanels::Box(p.masterGain, "QSP_Gain");
    case Slot::StripGain: return FixturePanels::Box(p.strips[std::size_t(ref.index)], "QSpin_CH_Gain");
    case Slot::StripDelay: return FixturePanels::Box(p.strips[std::size_t(ref.index)], "QSpin_CH_Delay");
    case Slot::HiPass: return FixturePanels::Box(p.hiPass, "QSP_Hi_Freq");
    case Slot::Bandwidth: return FixturePanels::Box(column, "QSpin_EQBW");
    case Slot::Gain: return FixturePanels::Box(column, "QSpin_EQDB");
    case Slot::Freq: return FixturePanels::Box(column, "QSpin_Freq");
    case Slot::LoPass: return FixturePanels::Box(p.loPass, "QSP_Lo_Freq");
    }
    // Reached only if ref.slot holds a value that is none of the enumerators.
    return nullptr;
}

void AddKeyRows(int channel, const char* output, const KeyRow* begin, const KeyRow* end)
{
    for (const KeyRow* row = begin; row != end; ++row)
        QTest::addRow("%s: %s", output, row->name) << channel << row->from << row->key << row->to;
}

// Focus list of the channel, held by the application filter.
struct Walk {
    // Members initialise in declaration order: window first, then columns, then layout
    // default-built and filled by BuildSpinFocusList, then the filter from the finished list and
    // layout. Moving window below list, or layout or list below filter, would hand unbuilt objects
    // to these calls.
    explicit Walk(int channel)
        : columns(ShownEQBands(channel)),
          list(BuildSpinFocusList(window.panels, columns, &layout)),
          filter(list, layout)
    {
    }
    FixturePanels window;
    int columns;
    FocusListLayout layout;
    QList<NumSpin*> list;
    StepFilter filter;
};

QLineEdit* EditOf(NumSpin* box)
{
    return box->findChild<QLineEdit*>();
}

// Types into a focused box once it has selected its text, as a user does.
bool TypeInto(NumSpin* box, const char* text)
{
    // Waiting for the selection matters because typed keys then replace the whole old value. The
    // result is false on timeout or when the edit ends with other text.
    if (!QTest::qWaitFor([box] { return EditOf(box)->hasSelectedText(); }, FixtureWaitMs))
        return false;
    QTest::keyClicks(box, QString::fromLatin1(text));
    return EditOf(box)->text() == QString::fromLatin1(text);
}
}
Q_DECLARE_METATYPE(BoxRef)

class TestKeyStepping : public QObject {
    Q_OBJECT
private slots:
    void init() { KeySwallowFlag = 1; }

    void parametricWalk_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<BoxRef>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<BoxRef>("to");
        AddKeyRows(Output1, "output 1", std::begin(ParametricRows), std::end(ParametricRows));
        AddKeyRows(Output3, "output 3", std::begin(ParametricRows), std::end(ParametricRows));
    }
    void parametricWalk() { CheckWalk(false); }

    void graphicWalk_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<BoxRef>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<BoxRef>("to");
        AddKeyRows(Output1, "output 1", std::begin(GraphicRows), std::end(GraphicRows));
        AddKeyRows(Output3, "output 3", std::begin(GraphicRows), std::end(GraphicRows));
    }
    void graphicWalk() { CheckWalk(true); }

    void upDownStepInPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("Up") << int(Qt::Key_Up) << FixtureBoxValue + 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << FixtureBoxValue - 1;
    }
    void upDownStepInPlace()
    {
        QFETCH(int, key);
        QFETCH(int, value);

        Walk walk(Output1);
        NumSpin* box = Resolve(walk.window.panels, {Slot::StripGain, 2}, walk.columns);
        QVERIFY(walk.window.ShowActive());
        QVERIFY(FixturePanels::GiveFocus(box));
        QSignalSpy changed(box, &NumSpin::spinValue_Changed);

        // Sent to the window handle rather than the box, so the filter sees the key before the box
        // does.
        QTest::keyClick(walk.window.windowHandle(), Qt::Key(key));

        QCOMPARE(box->value(), value);
        // Exactly one change signal, carrying the new value.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), value);
        QVERIFY(box->hasFocus());
    }

    // The key commits the typed text and moves the focus; the box never sees
    // the key, so Left and Right cannot move its text cursor.
    void commitTypedTextAndMove_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<BoxRef>("to");
        // From the second strip's gain box, Return, Enter and Right go to the next entry, its own
        // delay box, and Left goes to the previous entry, the first strip's delay.
        QTest::newRow("Return") << int(Qt::Key_Return) << BoxRef{Slot::StripDelay, 1};
        QTest::newRow("Enter") << int(Qt::Key_Enter) << BoxRef{Slot::StripDelay, 1};
        QTest::newRow("Right") << int(Qt::Key_Right) << BoxRef{Slot::StripDelay, 1};
        QTest::newRow("Left") << int(Qt::Key_Left) << BoxRef{Slot::StripDelay, 0};
    }
    void commitTypedTextAndMove()
    {
        QFETCH(int, key);
        QFETCH(BoxRef, to);

        Walk walk(Output1);
        NumSpin* box = Resolve(walk.window.panels, {Slot::StripGain, 1}, walk.columns);
        QVERIFY(walk.window.ShowActive());
        QVERIFY(FixturePanels::GiveFocus(box));
        QVERIFY(TypeInto(box, TypedText));
        // The spy is made after typing, so it only sees what the key commits.
        QSignalSpy changed(box, &NumSpin::spinValue_Changed);
        EventCounter keysSeen(box, QEvent::KeyPress);

        QTest::keyClick(walk.window.windowHandle(), Qt::Key(key));

        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().first().toInt(), TypedValue);
        QCOMPARE(box->value(), TypedValue);
        QCOMPARE(walk.window.Describe(QApplication::focusWidget()),
                 walk.window.Describe(Resolve(walk.window.panels, to, walk.columns)));
        // The key must not reach the box itself.
        QCOMPARE(keysSeen.count(), 0);
    }

    // A box outside the list edits its text as usual: nothing is committed and the focus stays.
    void arrowsEditUnlistedBox()
    {
        Walk walk(Output1);
        NumSpin* loose = FixturePanels::NewBox(&walk.window);
        QVERIFY(walk.window.ShowActive());
        QVERIFY(FixturePanels::GiveFocus(loose));
        // After 12 is typed the cursor stands at 2, so a cursor at 1 below shows that Left reached
        // the edit.
        QVERIFY(TypeInto(loose, "12"));
        QSignalSpy changed(loose, &NumSpin::spinValue_Changed);

        QTest::keyClick(walk.window.windowHandle(), Qt::Key_Left);

        QCOMPARE(EditOf(loose)->cursorPosition(), 1);
        QVERIFY(loose->hasFocus());
        QVERIFY(changed.isEmpty());
        // No listed box took a value either.
        for (const NumSpin* box : walk.list)
            QCOMPARE(box->value(), FixtureBoxValue);
    }

    void sliderKeys_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("Up steps up") << true << int(Qt::Key_Up) << FixtureSliderStart + 1;
        QTest::newRow("Down steps down") << true << int(Qt::Key_Down) << FixtureSliderStart - 1;
        QTest::newRow("Left does not step") << true << int(Qt::Key_Left) << FixtureSliderStart;
        QTest::newRow("Right does not step") << true << int(Qt::Key_Right) << FixtureSliderStart;
        // With another widget focused, Up leaves the slider alone.
        QTest::newRow("unfocused") << false << int(Qt::Key_Up) << FixtureSliderStart;
    }
    void sliderKeys()
    {
        QFETCH(bool, focused);
        QFETCH(int, key);
        QFETCH(int, value);

        FixturePanels window;
        PixmapSlider* slider = FixturePanels::NewSlider(&window);
        QWidget* other = new QLineEdit(&window);
        // With no focus list and an empty layout, the filter has only the slider to act on.
        StepFilter filter({}, FocusListLayout{}, {slider});
        QVERIFY(window.ShowActive());
        QVERIFY(FixturePanels::GiveFocus(focused ? slider : other));

        QTest::keyClick(window.windowHandle(), Qt::Key(key));

        QCOMPARE(slider->value(), value);
    }

private:

    // QFETCH works in this static helper because it runs inside the test function's call and reads
    // the current row's data.
    static void CheckWalk(bool graphicEQ)
    {
        QFETCH(int, channel);
        QFETCH(BoxRef, from);
        QFETCH(int, key);
        QFETCH(BoxRef, to);

        Walk walk(channel);
        if (graphicEQ) {
            // Disabled in every column, shown or hidden, before the focus is given; with graphicEQ
            // set the rows expect the walk to pass over these boxes.
            for (const QWidget* column : walk.window.panels.columns) {
                FixturePanels::Box(column, "QSpin_EQBW")->setEnabled(false);
                FixturePanels::Box(column, "QSpin_Freq")->setEnabled(false);
            }
            walk.filter.graphicEQ = true;
        }
        QVERIFY(walk.window.ShowActive());
        QVERIFY(FixturePanels::GiveFocus(Resolve(walk.window.panels, from, walk.columns)));

        QTest::keyClick(walk.window.windowHandle(), Qt::Key(key));

        // Compared through Describe so a failure names the boxes.
        QCOMPARE(walk.window.Describe(QApplication::focusWidget()),
                 walk.window.Describe(Resolve(walk.window.panels, to, walk.columns)));
    }
};

TAVRIK_TEST_MAIN(TestKeyStepping)
#include "test_key_stepping.moc"
