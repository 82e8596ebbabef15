// The channel-type menu of a strip marks every type in use, greys out what
// another output's type excludes, and a choice writes the output's type with
// its crossover and input-mix defaults.

#include "StripFixture.h"
#include "controls/SetLanguage.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QSignalSpy>

#include <set>

namespace {
using Types = std::array<int, OutChannelMax>;
using Codes = std::set<int>;

// One case of the menu-state test: the types written to all six outputs, the output whose type
// button is opened, and the type codes expected checked and greyed out in that button's menu.
struct GreyRow {
    const char* name;
    Types types;
    int channel;
    Codes checked;
    Codes disabled;
};

// Each row runs in a window of its own. The second and third rows share a layout and differ only
// by the output opened: with output 0 on type 6, output 1's menu greys codes 1 to 6, while output
// 0's own menu greys nothing. In the last row, code 30 on output 1 adds nothing to what code 24 on
// output 0 checks and greys.
const GreyRow GreyRows[] = {
    {"one of each side and position", {1, 7, 13, 16, 22, 23}, 0, {1, 7, 13, 16, 22, 23},
     {7, 10, 12, 13, 15, 16, 18, 22, 23, 24}},
    {"another output's full range excludes its whole side", {6, 0, 0, 0, 0, 0}, 1, {6}, {1, 2, 3, 4, 5, 6}},
    {"the output's own type excludes nothing", {6, 0, 0, 0, 0, 0}, 0, {6}, {}},
    {"no types in use", {0, 0, 0, 0, 0, 0}, 3, {}, {}},
    {"a subwoofer excludes both side subwoofers", {0, 0, 0, 0, 0, 24}, 2, {24}, {22, 23, 24}},
    {"one type on two outputs", {19, 19, 0, 0, 0, 0}, 0, {19}, {19, 21}},
    // A type beyond the named ones, as a processor may send it before the next refresh.
    {"an unknown type marks nothing", {24, 30, 0, 0, 0, 0}, 1, {24}, {22, 23, 24}},
};

// One choice from a type menu: the starting types, the output whose button is used, the current
// output, the chosen code, and what the choice must leave behind: crossover, inputs at full mix,
// whether the strip's refresh signal fires, and the button's text.
struct ChoiceRow {
    const char* name;
    Types types;
    int channel;
    int current;   // CurOutCH
    int type;
    HLPItem crossover;
    Codes fullInputs;   // inputs of mix level 100; all others 0
    bool refreshesPanels;
    const char* text;
};

// Both sides of the crossover get the same filter type and the same third value, so expected
// crossovers in the rows differ only by the two frequencies.
HLPItem Crossover(int hp, int lp)
{
    HLPItem item;
    item.set(std::uint16_t(hp), HLPItem::TypeBessel, 1, std::uint16_t(lp), HLPItem::TypeBessel, 1);
    return item;
}

// Mix level a chosen type's inputs are expected to get; every input not listed in a row must read
// 0.
constexpr Byte FullMix = 100;

// Writes the types straight into the system image without telling any strip; the tests open the
// menu right after this with no refresh in between.
void SetTypes(const Types& types)
{
    for (int c = 0; c < OutChannelMax; ++c)
        CurSysData.setChType(c, Byte(types[std::size_t(c)]));
}

// Collects every named code whose entry answers true to the given getter, such as
// &QAction::isChecked. It relies on TypeAction finding a checkable entry for each code below
// ChType::NamedCount.
Codes MenuCodes(CH_Map_Button* button, bool (QAction::*state)() const)
{
    Codes codes;
    for (int type = 0; type < ChType::NamedCount; ++type) {
        if ((TypeAction(button, type)->*state)())
            codes.insert(type);
    }
    return codes;
}

// All six outputs typed, the start of two choice rows.
constexpr Types ModeThreeTypes{6, 12, 15, 18, 22, 23};

// Codes in ascending order, as std::set holds them, joined by commas: {1, 6} gives "1,6". Used
// only in failure messages.
QString Describe(const Codes& codes)
{
    QStringList list;
    for (int c : codes)
        list << QString::number(c);
    return list.join(QLatin1Char(','));
}

// The text of every action in menu order, separators and title rows included, which give empty
// strings.
QStringList Texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}
}

class TestChannelTypeMenu : public QObject {
    Q_OBJECT
private slots:
    // The menu's state is read inside the check, while the menu is open, and compared to the row
    // once it is closed.
    void greysOutWhatOtherOutputsExclude()
    {
        for (const GreyRow& row : GreyRows) {
            StripWindow window;
            QVERIFY(window.ShowActive());
            SetTypes(row.types);
            CH_Map_Button* button = window.TypeButton(row.channel);
            Codes checked;
            Codes disabled;
            const bool opened = WithMenuOpen(button, [&](QMenu*) {
                checked = MenuCodes(button, &QAction::isChecked);
                // isEnabled answers true for allowed entries, so the greyed set is the inverse,
                // which MenuCodes cannot collect.
                for (int type = 0; type < ChType::NamedCount; ++type) {
                    if (!TypeAction(button, type)->isEnabled())
                        disabled.insert(type);
                }
            });
            QVERIFY2(opened, row.name);
            QVERIFY2(checked == row.checked,
                     qPrintable(QStringLiteral("%1: checked %2").arg(QString::fromUtf8(row.name), Describe(checked))));
            QVERIFY2(disabled == row.disabled,
                     qPrintable(QStringLiteral("%1: greyed %2").arg(QString::fromUtf8(row.name), Describe(disabled))));
        }
    }

    void choiceWritesTypeAndItsDefaults()
    {
        const ChoiceRow rows[] = {
            {"tweeter on the current output", ModeThreeTypes, 2, 2, 13, Crossover(3400, 20000), {2, 4, 6}, true,
             "后左高频"},
            {"subwoofer on another output", {6, 12, 15, 18, 0, 0}, 3, 0, 24, Crossover(27, 55), {0, 1, 4, 5, 6, 7},
             false, "超低"},
            {"none on the current output", ModeThreeTypes, 0, 0, 0, Crossover(20, 20000), {}, true, "空"},
        };
        for (const ChoiceRow& row : rows) {
            StripWindow window;
            QVERIFY(window.ShowActive());
            // The current output decides the refresh: rows that choose on the current output
            // expect one updateAllControls, while the second row chooses on output 3 while 0 is
            // current and expects none.
            CurOutCH = row.current;
            SetTypes(row.types);
            // Both images copied before the choice, so that everything but the expected changes
            // can be compared byte for byte afterwards.
            const ProgramBlock before = CurProgram;
            const SysData sysBefore = CurSysData;
            QSignalSpy refresh(window.strips[std::size_t(row.channel)], &CH_OutRoute::updateAllControls);
            CH_Map_Button* button = window.TypeButton(row.channel);
            QVERIFY2(WithMenuOpen(button, [&](QMenu*) { TypeAction(button, row.type)->trigger(); }), row.name);

            QCOMPARE(int(CurSysData.chType(row.channel)), row.type);
            for (int c = 0; c < OutChannelMax; ++c) {
                if (c != row.channel)
                    QCOMPARE(CurSysData.chType(c), sysBefore.chType(c));
            }
            const ChannelBlock& channel = CurProgram.channels[std::size_t(row.channel)];
            QVERIFY2(SameBytes(channel.hlp, row.crossover), row.name);
            for (int input = 0; input < ChannelBlock::MixInputs; ++input) {
                const Byte expected = row.fullInputs.count(input) ? FullMix : 0;
                QVERIFY2(channel.mixLevel[std::size_t(input)] == expected, row.name);
            }
            // Nothing else of the program moved, on this channel or any other.
            ProgramBlock rest = CurProgram;
            rest.channels[std::size_t(row.channel)].hlp = before.channels[std::size_t(row.channel)].hlp;
            rest.channels[std::size_t(row.channel)].mixLevel = before.channels[std::size_t(row.channel)].mixLevel;
            QVERIFY2(SameBytes(rest, before), row.name);

            QCOMPARE(button->text(), QString::fromUtf8(row.text));
            QCOMPARE(refresh.count(), row.refreshesPanels ? 1 : 0);
            // The refresh carries a single argument, expected true.
            if (row.refreshesPanels)
                QCOMPARE(refresh.first().first().toBool(), true);
        }
    }

    // Locking every strip must both reset the cursor and stop the click from opening a menu;
    // WithMenuOpen then returns false because its poll never sees a visible menu.
    void lockedButtonOpensNoMenu()
    {
        StripWindow window;
        QVERIFY(window.ShowActive());
        for (CH_OutRoute* strip : window.strips)
            strip->SetCHMapLocked(true);
        CH_Map_Button* button = window.TypeButton(1);
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!WithMenuOpen(button, [](QMenu*) {}));

        for (CH_OutRoute* strip : window.strips)
            strip->SetCHMapLocked(false);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(WithMenuOpen(button, [](QMenu*) {}));
    }

    // The processor's code stays in the image until the user picks a type.
    void unknownTypeShowsAsNoneAndIsLeftAlone()
    {
        // The window is not shown: the refresh alone sets the button text, and the unknown code 30
        // must survive it in the image while the button reads the same as no type.
        StripWindow window;
        CurSysData.setChType(4, 30);
        window.strips[4]->UpdateRouteControls();
        QCOMPARE(int(CurSysData.chType(4)), 30);
        QCOMPARE(window.TypeButton(4)->text(), QStringLiteral("空"));
    }

    void buttonWithoutOutputShowsNone()
    {
        StripWindow window;
        const SysData before = CurSysData;
        // A button with no output set: updating its text must leave the system image untouched.
        CH_Map_Button button;
        button.UpdateCHTypeText();
        QCOMPARE(button.text(), QStringLiteral("空"));
        QVERIFY(SameBytes(CurSysData, before));
    }

    void fontFollowsLanguageAndScale()
    {
        struct FontRow {
            int language;
            float scale;
            const char* sheet;
        };
        const FontRow rows[] = {
            {LanguageEnglish, 1.0f, "font-size:9px"},
            {LanguageChinese, 1.0f, "font-size:11px"},
            {LanguageEnglish, 1.15f, "font-size:10px"},
            {LanguageChinese, 1.15f, "font-size:13px"},
        };
        // The four rows pair each language with each scale; both globals are set back afterwards
        // so that later tests start in Chinese at scale 1.
        StripWindow window;
        for (const FontRow& row : rows) {
            CurLanguage = row.language;
            ScaleFactor = row.scale;
            window.strips[0]->UpdateCHTypeButton();
            QCOMPARE(window.TypeButton(0)->styleSheet(), QString::fromLatin1(row.sheet));
        }
        CurLanguage = LanguageChinese;
        ScaleFactor = 1.0f;
    }

    void languageChangeRebuildsTheMenu()
    {
        StripWindow window;
        QVERIFY(window.ShowActive());
        // The language is switched in both places, names rebuilt, then every strip changes
        // language twice, so that a second rebuild is checked to drop the first one's entries.
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageEnglish));
        CurLanguage = LanguageEnglish;
        InitCHTypeNames();
        for (int round = 0; round < 2; ++round) {
            for (CH_OutRoute* strip : window.strips)
                strip->ChangeLanguage();
        }
        CH_Map_Button* button = window.TypeButton(0);
        QStringList top;
        QStringList front;
        QStringList sub;
        QVERIFY(WithMenuOpen(button, [&](QMenu* menu) {
            top = Texts(menu);
            // Entries 1 and 4 of the top level are the Front and Subwoofer submenus, by the order
            // checked below.
            front = Texts(menu->actions().at(1)->menu());
            sub = Texts(menu->actions().at(4)->menu());
        }));
        QCOMPARE(top, QStringList({"NULL", "Front", "Rear", "Center", "Subwoofer"}));
        // Title rows carry their text in their own widget.
        QCOMPARE(front, QStringList({"", "Tweeter", "Midrange", "Woofer", "Midrange Tweeter", "Midrange Woofer", "Full",
                                     "", "Tweeter", "Midrange", "Woofer", "Midrange Tweeter", "Midrange Woofer",
                                     "Full"}));
        QCOMPARE(sub, QStringList({"L-Subwoofer", "R-Subwoofer", "Subwoofer"}));
        QCOMPARE(button->text(), QStringLiteral("FL-Full"));
        // The old menu's entries went with it: one entry per type is left.
        QCOMPARE(button->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 int(ChType::NamedCount));

        // Chinese restored for the tests that follow.
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageChinese));
        CurLanguage = LanguageChinese;
    }
};

TAVRIK_TEST_MAIN(TestChannelTypeMenu)
#include "test_channel_type_menu.moc"
