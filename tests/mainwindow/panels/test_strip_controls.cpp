// Each control of a strip writes its channel's settings item: a click on the
// polarity or mute button, a value typed into the gain or delay box, a click
// or drag on a slider. The twin control follows the edit.

#include "StripFixture.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QSignalSpy>

namespace {
// Checks each control of a channel strip in a StripWindow against that channel's settings item in
// CurProgram; Channel is the strip under test. One test walks the Rows table: each row builds a
// new window, writes on, phase, gain and delay, refreshes the strips and applies one edit. It
// compares the item with Item31Bytes built from the expected values, with the EQ-mode and extra
// bytes kept from before. It also checks that the strip's box, slider and buttons agree and that
// every other channel's item is unchanged. A second test checks that the channel button asks only
// for its own channel.
constexpr int Channel = 2;

enum class Edit {
    ClickPolarity,
    ClickMute,
    TypeGain,
    TypeDelay,
    ClickGainSliderAbove,    // one step up
    DragGainHandleToBottom,  // handle starts at the top
    ClickDelaySliderRight,   // one step up
    DragDelayHandleToRight,  // handle starts at the left
};

// One case: start values for on, phase, gain and delay, the delay unit, the edit with any text to
// type, and the four values expected afterwards. Gain counts tenths of a dB above -60, so 600 is 0
// dB, -6.5 gives 535 and -12 gives 480. Delay counts 48 per millisecond, so 1 ms is 48 and the top
// of 5.396 ms is 259.
struct ControlRow {
    const char* name;
    int on;
    int phase;
    int gain;
    int delay;
    int unit;
    Edit edit;
    const char* text;
    int expectOn;
    int expectPhase;
    int expectGain;
    int expectDelay;
};

// The mute button is lit while on is 0, so a click flips on; typing a gain also sets on to 1. A
// slider click near the top or right end steps by one, 300 to 301 or 100 to 101, and a drag to the
// end gives 0 for gain or 259 for delay.
const ControlRow Rows[] = {
    {"polarity click inverts", 1, 0, 600, 0, DelayUnitMs, Edit::ClickPolarity, "", 1, 1, 600, 0},
    {"polarity click restores", 1, 1, 600, 0, DelayUnitMs, Edit::ClickPolarity, "", 1, 0, 600, 0},
    {"mute click mutes", 1, 0, 600, 0, DelayUnitMs, Edit::ClickMute, "", 0, 0, 600, 0},
    {"lit mute click switches on", 0, 0, 600, 0, DelayUnitMs, Edit::ClickMute, "", 1, 0, 600, 0},
    {"gain typed in dB", 1, 0, 600, 0, DelayUnitMs, Edit::TypeGain, "-6.5", 1, 0, 535, 0},
    {"gain typed at the bottom", 1, 0, 600, 0, DelayUnitMs, Edit::TypeGain, "-60", 1, 0, 0, 0},
    {"gain typed on a muted channel switches it on", 0, 0, 600, 0, DelayUnitMs, Edit::TypeGain, "-12", 1, 0, 480, 0},
    {"gain slider click steps up", 1, 0, 300, 0, DelayUnitMs, Edit::ClickGainSliderAbove, "", 1, 0, 301, 0},
    {"gain handle dragged down to OFF", 1, 0, 600, 0, DelayUnitMs, Edit::DragGainHandleToBottom, "", 1, 0, 0, 0},
    {"delay typed in ms", 1, 0, 600, 0, DelayUnitMs, Edit::TypeDelay, "1", 1, 0, 600, 48},
    {"delay typed at its top", 1, 0, 600, 0, DelayUnitMs, Edit::TypeDelay, "5.396", 1, 0, 600, 259},
    {"delay typed in cm", 1, 0, 600, 0, DelayUnitCm, Edit::TypeDelay, "34", 1, 0, 600, 47},
    {"delay slider click steps up", 1, 0, 600, 100, DelayUnitMs, Edit::ClickDelaySliderRight, "", 1, 0, 600, 101},
    {"delay handle dragged to the right end", 1, 0, 600, 0, DelayUnitMs, Edit::DragDelayHandleToRight, "", 1, 0, 600,
     259},
};

// Points inside a slider: near its ends along its axis, in the middle across it.
QPoint NearTop(const QWidget* w) { return {w->width() / 2, 4}; }
QPoint NearBottom(const QWidget* w) { return {w->width() / 2, w->height() - 1}; }
QPoint NearLeft(const QWidget* w) { return {4, w->height() / 2}; }
QPoint NearRight(const QWidget* w) { return {w->width() - 1, w->height() / 2}; }

// Presses at from, sends one move straight to the slider, then releases at to. The move event is
// built by hand so it carries Qt::LeftButton as the held button, as a drag needs.
void Drag(QWidget* slider, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, slider->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
}
}

class TestStripControls : public QObject {
    Q_OBJECT
private slots:
    // A new StripWindow for each row keeps one row's widgets from affecting the next.
    void eachControlWritesItsBytes()
    {
        for (const ControlRow& row : Rows) {
            StripWindow window;
            // Set before UpdateDelayUnit so every strip reads the row's unit, as the cm row needs.
            DelayUnit = row.unit;
            ChannelSettings& settings = CurProgram.channels[Channel].settings;
            settings.setOutOn(Byte(row.on));
            settings.setPhase(Byte(row.phase));
            settings.setGain(std::uint16_t(row.gain));
            settings.setDelay(std::uint16_t(row.delay));
            // Snapshots of this channel's item and of every channel's, for the byte checks after
            // the edit.
            const Item31 before = Item31Of(Channel);
            std::array<Item31, OutChannelMax> othersBefore{};
            for (int other = 0; other < OutChannelMax; ++other)
                othersBefore[std::size_t(other)] = Item31Of(other);
            for (CH_OutRoute* strip : window.strips)
                strip->UpdateDelayUnit();
            window.RefreshAll();
            // The window must be shown and active before any click or typing reaches it.
            QVERIFY(window.ShowActive());

            PixmapSlider* gainSlider = window.GainSlider(Channel);
            PixmapSlider* delaySlider = window.DelaySlider(Channel);
            const QString text = QString::fromLatin1(row.text);
            switch (row.edit) {
            case Edit::ClickPolarity:
                QTest::mouseClick(window.PolarityButton(Channel), Qt::LeftButton);
                break;
            case Edit::ClickMute:
                QTest::mouseClick(window.MuteButton(Channel), Qt::LeftButton);
                break;
            case Edit::TypeGain:
                QVERIFY2(TypeInto(window.GainBox(Channel), text), row.name);
                break;
            case Edit::TypeDelay:
                QVERIFY2(TypeInto(window.DelayBox(Channel), text), row.name);
                break;
            case Edit::ClickGainSliderAbove:
                QTest::mouseClick(gainSlider, Qt::LeftButton, Qt::NoModifier, NearTop(gainSlider));
                break;
            case Edit::DragGainHandleToBottom:
                Drag(gainSlider, NearTop(gainSlider), NearBottom(gainSlider));
                break;
            case Edit::ClickDelaySliderRight:
                QTest::mouseClick(delaySlider, Qt::LeftButton, Qt::NoModifier, NearRight(delaySlider));
                break;
            case Edit::DragDelayHandleToRight:
                Drag(delaySlider, NearLeft(delaySlider), NearRight(delaySlider));
                break;
            }

            // The EQ-mode and extra bytes come from before the edit, so only on, phase, gain and
            // delay may differ.
            const Item31 expected = Item31Bytes(row.expectOn, row.expectPhase, row.expectGain, row.expectDelay,
                                                before[ChannelSettings::EQModeOffset],
                                                before[ChannelSettings::ExtraOffset]);
            // On failure the message shows both items in hex under the row's name.
            QVERIFY2(Item31Of(Channel) == expected,
                     qPrintable(QStringLiteral("%1: %2, expected %3")
                                    .arg(QString::fromLatin1(row.name), Hex(Item31Of(Channel)), Hex(expected))));
            QVERIFY2(window.GainBox(Channel)->value() == row.expectGain, row.name);
            QVERIFY2(gainSlider->value() == row.expectGain, row.name);
            QVERIFY2(window.DelayBox(Channel)->value() == row.expectDelay, row.name);
            QVERIFY2(delaySlider->value() == row.expectDelay, row.name);
            // A lit mute button means on is 0; a lit polarity button means phase is non-zero.
            QVERIFY2(window.MuteButton(Channel)->isBtnChecked() == (row.expectOn == 0), row.name);
            QVERIFY2(window.PolarityButton(Channel)->isBtnChecked() == (row.expectPhase != 0), row.name);
            // Every other channel's item must be byte for byte as it was before the edit.
            for (int other = 0; other < OutChannelMax; ++other) {
                if (other != Channel)
                    QVERIFY2(Item31Of(other) == othersBefore[std::size_t(other)], row.name);
            }
        }
    }

    // Clicking channel 4's button must emit selectOutputChannel once with 4 and change no program
    // byte.
    void channelButtonAsksForItsChannel()
    {
        StripWindow window;
        QVERIFY(window.ShowActive());
        const ProgramBlock before = CurProgram;
        QSignalSpy asked(window.strips[4], &CH_OutRoute::selectOutputChannel);
        QTest::mouseClick(window.ChannelButton(4), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toInt(), 4);
        QVERIFY(SameBytes(CurProgram, before));
        // At construction only the current channel's button is lit.
        for (int c = 0; c < OutChannelMax; ++c)
            QCOMPARE(window.ChannelButton(c)->isBtnChecked(), c == CurOutCH);
    }
};

TAVRIK_TEST_MAIN(TestStripControls)
#include "test_strip_controls.moc"
