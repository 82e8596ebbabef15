/*
 * Checks the channel-type tables and the left/right pairing and link-group rules built on them,
 * feeding them the output types stored in CurSysData. Each test writes types, calls the function
 * under test, then compares its result or the globals it fills, such as LRLinkPairs, LinkGroupID
 * and MusicLinkGroup. init clears the output types before each test, and tests that change other
 * shared globals set them back before they end.
 */
#include "model/ChannelTypes.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include "support/TestMain.h"

#include <QPair>

using OutputTypes = QList<int>;
using PairList = QList<QPair<int, int>>;

namespace {
// Selects which reset function the resets test calls; rows store it as an int to fit the int data
// column.
enum Reset { ResetOutputs, ResetAll, ResetMusic };

// QList::value gives 0 past the list's end, so a short list clears the remaining outputs.
void SetOutputTypes(const OutputTypes& types)
{
    for (int i = 0; i < OutChannelMax; ++i)
        CurSysData.setChType(i, Byte(types.value(i)));
}

// Lists the left and right output of each pair marked in use, in stored order, so one comparison
// checks a whole search.
PairList PairsInUse()
{
    PairList pairs;
    for (const LRLinkPair& p : LRLinkPairs) {
        if (p.inUse)
            pairs.append({p.left, p.right});
    }
    return pairs;
}
}

class TestChannelTypes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        SetOutputTypes({0, 0, 0, 0, 0, 0});
    }

    void leftRightPairsOfOutputs_data()
    {
        QTest::addColumn<OutputTypes>("types");
        QTest::addColumn<PairList>("pairs");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("canLink");

        QTest::newRow("mode-3 defaults") << OutputTypes{6, 12, 15, 18, 22, 23}
                                         << PairList{{0, 1}, {2, 3}, {4, 5}} << true << true;
        QTest::newRow("right before left is stored left first")
            << OutputTypes{12, 6, 0, 0, 0, 0} << PairList{{1, 0}} << true << true;
        QTest::newRow("second right stays unpaired")
            << OutputTypes{1, 7, 7, 0, 0, 0} << PairList{{0, 1}} << true << true;
        // Only three pairs are expected here: output 1 sits in two of them, and outputs 4 and 5,
        // typed 1 and 7, are not paired.
        QTest::newRow("fourth pair dropped, outputs in two pairs")
            << OutputTypes{22, 23, 22, 23, 1, 7} << PairList{{0, 1}, {2, 1}, {2, 3}} << true << true;
        QTest::newRow("types without partners")
            << OutputTypes{24, 19, 20, 21, 0, 0} << PairList{} << false << false;
        // Two outputs of one type form no left/right pair, yet CanLinkCH still reports a link, so
        // the two results are checked apart.
        QTest::newRow("same type twice links, pairs nothing")
            << OutputTypes{1, 1, 0, 0, 0, 0} << PairList{} << false << true;
        QTest::newRow("no types") << OutputTypes{0, 0, 0, 0, 0, 0} << PairList{} << false << false;
    }

    void leftRightPairsOfOutputs()
    {
        QFETCH(OutputTypes, types);
        QFETCH(PairList, pairs);
        QFETCH(bool, found);
        QFETCH(bool, canLink);

        // Pairs left from an earlier search must not survive a new one.
        LRLinkPairs.fill(LRLinkPair{4, 5, true});
        SetOutputTypes(types);

        // HasLRLinkPair must agree with what the search returned.
        QCOMPARE(FindLRLinkPairs(), found);
        QCOMPARE(PairsInUse(), pairs);
        QCOMPARE(HasLRLinkPair(), found);
        QCOMPARE(CanLinkCH(), canLink);
    }

    void isRightChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("right");

        QTest::newRow("front left full") << 0 << 6 << false;
        QTest::newRow("front right full") << 3 << 12 << true;
        QTest::newRow("right subwoofer") << 5 << 23 << true;
        QTest::newRow("rear left tweeter") << 2 << 13 << false;
        QTest::newRow("subwoofer in no pair") << 1 << 24 << false;
        QTest::newRow("none") << 4 << 0 << false;
        // Index OutChannelMax lies past the outputs, so IsRightCH reports false even with a right
        // type written there.
        QTest::newRow("channel past the outputs") << OutChannelMax << 12 << false;
    }

    void isRightChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(bool, right);

        CurSysData.setChType(channel, Byte(type));
        QCOMPARE(IsRightCH(channel), right);
        // init clears only the first OutChannelMax types, so the row clears the channel it wrote
        // itself.
        CurSysData.setChType(channel, 0);
    }

    void sameKind_data()
    {
        QTest::addColumn<int>("typeA");
        QTest::addColumn<int>("typeB");
        QTest::addColumn<bool>("same");

        QTest::newRow("full range front and centre") << 6 << 21 << true;
        QTest::newRow("tweeters centre and rear right") << 19 << 16 << true;
        QTest::newRow("midrange front and rear-only code") << 2 << 26 << true;
        QTest::newRow("unnamed kind") << 28 << 27 << true;
        QTest::newRow("same subwoofer") << 24 << 24 << true;
        QTest::newRow("full range and tweeter") << 6 << 1 << false;
        QTest::newRow("midrange + tweeter and midrange") << 4 << 2 << false;
        // Type 0 shares a kind with nothing, not even itself.
        QTest::newRow("none is of no kind") << 0 << 0 << false;
    }

    void sameKind()
    {
        QFETCH(int, typeA);
        QFETCH(int, typeB);
        QFETCH(bool, same);

        QCOMPARE(IsSameCHKind(typeA, typeB), same);
    }

    void exclusionRowsStartWithTheirType()
    {
        // One row per named type, and row t starts with t, so rows can be looked up by type code.
        QCOMPARE(CHLinkTable.size(), ChType::NamedCount);
        for (int t = 0; t < CHLinkTable.size(); ++t)
            QCOMPARE(CHLinkTable[t].value(0, -1), t);
    }

    void exclusionRowsOfFrontLeft_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("codes");

        QTest::newRow("tweeter") << 1 << QList<int>{1, 4, 6};
        // Output 1 full range greys out every front-left type on the others.
        QTest::newRow("full range") << ChType::FrontLeftFull << QList<int>{6, 1, 2, 3, 4, 5};
    }

    void exclusionRowsOfFrontLeft()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, codes);

        // value() gives an empty list for a missing row, so a missing type fails the comparison
        // instead of reading out of range.
        QCOMPARE(CHLinkTable.value(type), codes);
    }

    void leftRightPairRows()
    {
        const CodeTable expected{{1, 7},   {2, 8},   {3, 9},   {4, 10},  {5, 11},
                                 {6, 12},  {13, 16}, {14, 17}, {15, 18}, {22, 23}};
        QCOMPARE(LRPairTable, expected);
    }

    void rebuildGivesTheSameTables()
    {
        const QList<CodeTable> before{LRPairTable, CHLinkTable, CHKindTable, CHPosTable, CHBySideTable};
        // Building the tables a second time must not change them.
        InitCHTypeTables();
        const QList<CodeTable> after{LRPairTable, CHLinkTable, CHKindTable, CHPosTable, CHBySideTable};
        QCOMPARE(after, before);
        QCOMPARE(CHKindTable.size(), 8);
        QCOMPARE(CHPosTable.size(), 10);
        QCOMPARE(CHBySideTable.size(), 10);
    }

    void resets_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("outputsReset");
        QTest::addColumn<bool>("musicReset");

        QTest::newRow("outputs") << int(ResetOutputs) << true << false;
        QTest::newRow("all") << int(ResetAll) << true << true;
        QTest::newRow("music") << int(ResetMusic) << false << true;
    }

    void resets()
    {
        QFETCH(int, which);
        QFETCH(bool, outputsReset);
        QFETCH(bool, musicReset);

        // linked gives each pair the group id of its first output; unlinked gives every output its
        // own index, the state a reset must restore.
        const std::array<int, OutChannelMax> linked{0, 0, 2, 2, 4, 4};
        const std::array<int, OutChannelMax> unlinked{0, 1, 2, 3, 4, 5};
        constexpr int linkedMusicGroup = 3;
        LinkGroupID = linked;
        MusicLinkGroup = linkedMusicGroup;

        switch (which) {
        case ResetOutputs: ResetOutLinkGroups(); break;
        case ResetAll: ResetLinkGroups(); break;
        case ResetMusic: ResetMusicLinkGroup(); break;
        }

        // Each reset touches only its own part: the output reset keeps the music group, the music
        // reset keeps the output groups, and ResetLinkGroups resets both.
        QCOMPARE(LinkGroupID, outputsReset ? unlinked : linked);
        QCOMPARE(MusicLinkGroup, musicReset ? 0 : linkedMusicGroup);
        // These globals outlive the row, so the unlinked state is put back.
        LinkGroupID = unlinked;
        MusicLinkGroup = 0;
    }
};

TAVRIK_TEST_MAIN(TestChannelTypes)
#include "test_channel_types.moc"
