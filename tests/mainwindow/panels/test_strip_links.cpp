// A gain edit on one strip moves every linked channel by the same step, each
// kept within 0..600 and switched on; polarity, mute and delay stay with the
// strip's own channel.

#include "StripFixture.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QSignalSpy>

namespace {
// Each row links outputs through LinkGroupID, writes every channel's on flag, polarity, gain and
// delay, makes one edit on one strip of a shown window, and then checks all six channels' settings
// bytes, sliders and mute buttons. The expected bytes copy the EQ mode and extra bytes from before
// the edit, so the check also proves those stay untouched. Strips report the linked channels they
// changed through update_LinkCHGain. The test records those channel numbers in order and compares
// them with the row's list.
struct Start {
    int group;
    int on;
    int phase;
    int gain;
    int delay;
};
struct Expect {
    int on;
    int phase;
    int gain;
    int delay;
};
enum class Edit { TypeGain, TypeDelay, ClickPolarity, ClickMute };

// The refreshed list names only other channels, never the edited strip, whose own controls change
// directly.
struct LinkRow {
    const char* name;
    std::array<Start, OutChannelMax> start;
    int channel;   // the strip edited
    Edit edit;
    const char* text;   // typed into the box
    std::array<Expect, OutChannelMax> expect;
    QList<int> refreshed;   // channels whose strips were asked to refresh, in order
};

// Plain is a channel switched on, with normal polarity, gain 600 (0 dB) and no delay; Same expects
// such a channel unchanged.
constexpr Start Plain(int group) { return {group, 1, 0, 600, 0}; }
constexpr Expect Same{1, 0, 600, 0};

// Gains are 0.1 dB steps with 600 as 0 dB. In the first row, -25 typed on output 2 moves it from
// 300 to 350, a step of +50; output 1 would reach 630 and is held at 600. In the second row,
// output 2 goes from 350 to 250, a step of -100, so output 1 goes from 600 to 500 and the two end
// 250 apart rather than their first 280. In the fourth row, output 6 goes from 300 to 200, and
// output 4 would drop from 20 to -80, so it is held at 0.
const LinkRow Rows[] = {
    {"raising outputs 1+2 by 5 dB stops output 1 at 0 dB",
     {{{0, 1, 1, 580, 100}, {0, 1, 0, 300, 7}, Plain(2), Plain(3), Plain(4), Plain(5)}},
     1, Edit::TypeGain, "-25",
     {{{1, 1, 600, 100}, {1, 0, 350, 7}, Same, Same, Same, Same}},
     {0}},
    {"lowering afterwards by 10 dB keeps the clamped distance",
     {{{0, 1, 0, 600, 0}, {0, 1, 0, 350, 0}, Plain(2), Plain(3), Plain(4), Plain(5)}},
     1, Edit::TypeGain, "-35",
     {{{1, 0, 500, 0}, {1, 0, 250, 0}, Same, Same, Same, Same}},
     {0}},
    {"a muted channel and its muted partners come on; an unlinked muted one stays off",
     {{{0, 0, 0, 400, 0}, {1, 0, 0, 100, 0}, {0, 0, 1, 550, 20}, Plain(3), {0, 0, 0, 30, 0}, Plain(5)}},
     0, Edit::TypeGain, "-10",
     {{{1, 0, 500, 0}, {0, 0, 100, 0}, {1, 1, 600, 20}, Same, {1, 0, 130, 0}, Same}},
     {2, 4}},
    {"lowering stops a linked channel at OFF",
     {{Plain(0), Plain(1), Plain(2), {3, 1, 0, 20, 0}, Plain(4), {3, 1, 0, 300, 0}}},
     5, Edit::TypeGain, "-40",
     {{Same, Same, Same, {1, 0, 0, 0}, Same, {1, 0, 200, 0}}},
     {3}},
    {"the gain the channel already has changes nothing, muted stays muted",
     {{{0, 0, 0, 600, 0}, {0, 0, 0, 450, 0}, Plain(2), Plain(3), Plain(4), Plain(5)}},
     0, Edit::TypeGain, "0",
     {{{0, 0, 600, 0}, {0, 0, 450, 0}, Same, Same, Same, Same}},
     {}},
    {"polarity stays with its channel",
     {{Plain(0), Plain(0), Plain(2), Plain(3), Plain(4), Plain(5)}},
     0, Edit::ClickPolarity, "",
     {{{1, 1, 600, 0}, Same, Same, Same, Same, Same}},
     {}},
    {"mute stays with its channel",
     {{Plain(0), Plain(0), Plain(0), Plain(3), Plain(4), Plain(5)}},
     1, Edit::ClickMute, "",
     {{Same, {0, 0, 600, 0}, Same, Same, Same, Same}},
     {}},
    {"delay stays with its channel",
     {{Plain(0), Plain(1), Plain(2), Plain(3), Plain(2), Plain(5)}},
     4, Edit::TypeDelay, "1",
     {{Same, Same, Same, Same, {1, 0, 600, 48}, Same}},
     {}},
};
}

class TestStripLinks : public QObject {
    Q_OBJECT
private slots:
    void editsFollowLinksAsTheyShould()
    {
        for (const LinkRow& row : Rows) {
            StripWindow window;
            // The window is shown and active so typed keys and clicks reach the strips.
            QVERIFY(window.ShowActive());
            std::array<Item31, OutChannelMax> before{};
            for (int c = 0; c < OutChannelMax; ++c) {
                const Start& s = row.start[std::size_t(c)];
                ChannelSettings& settings = CurProgram.channels[std::size_t(c)].settings;
                // Channels with the same value in LinkGroupID are linked, so group numbers alone
                // decide who moves together.
                LinkGroupID[std::size_t(c)] = s.group;
                settings.setOutOn(Byte(s.on));
                settings.setPhase(Byte(s.phase));
                settings.setGain(std::uint16_t(s.gain));
                settings.setDelay(std::uint16_t(s.delay));
                // The settings bytes of each channel before the edit, used for the bytes the row
                // does not set.
                before[std::size_t(c)] = Item31Of(c);
            }
            // Refreshing after all channels are written makes every control start from the row's
            // values.
            window.RefreshAll();

            QList<int> refreshed;
            // Connected after the refresh, so only signals caused by the edit are recorded; the
            // window as context drops the connections when each row's window goes.
            for (CH_OutRoute* strip : window.strips)
                connect(strip, &CH_OutRoute::update_LinkCHGain, &window, [&](int c) { refreshed << c; });

            const int c = row.channel;
            const QString text = QString::fromLatin1(row.text);
            switch (row.edit) {
            case Edit::TypeGain:
                // In the third row, -10 typed on output 1 is a step of +100 from 400. Muted
                // outputs 3 and 5 in its group come on at 600 (held) and 130, while output 2, in
                // another group, stays off.
                QVERIFY2(TypeInto(window.GainBox(c), text), row.name);
                break;
            case Edit::TypeDelay:
                // In the last row, 1 typed as the delay is stored as 48 steps on output 5 only,
                // although output 3 shares its group.
                QVERIFY2(TypeInto(window.DelayBox(c), text), row.name);
                break;
            case Edit::ClickPolarity:
                QTest::mouseClick(window.PolarityButton(c), Qt::LeftButton);
                break;
            case Edit::ClickMute:
                QTest::mouseClick(window.MuteButton(c), Qt::LeftButton);
                break;
            }

            for (int k = 0; k < OutChannelMax; ++k) {
                const Expect& e = row.expect[std::size_t(k)];
                const Item31& was = before[std::size_t(k)];
                // Only the four fields the row sets come from the row; the EQ mode and extra bytes
                // must equal what the channel had before.
                const Item31 expected = Item31Bytes(e.on, e.phase, e.gain, e.delay, was[ChannelSettings::EQModeOffset],
                                                      was[ChannelSettings::ExtraOffset]);
                QVERIFY2(Item31Of(k) == expected, qPrintable(QStringLiteral("%1: output %2 has %3, expected %4")
                                                                 .arg(QString::fromUtf8(row.name))
                                                                 .arg(k + 1)
                                                                 .arg(Hex(Item31Of(k)), Hex(expected))));
                // Every strip shows its channel: the refresh of the linked ones ran.
                QVERIFY2(window.GainSlider(k)->value() == e.gain, row.name);
                QVERIFY2(window.MuteButton(k)->isBtnChecked() == (e.on == 0), row.name);
            }
            // This is a list comparison, so order and repeats count; an empty list means no linked
            // strip was asked to refresh, as when the typed gain equals the current one.
            QVERIFY2(refreshed == row.refreshed, row.name);
        }
    }
};

TAVRIK_TEST_MAIN(TestStripLinks)
#include "test_strip_links.moc"
