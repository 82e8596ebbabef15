/*
 * Holds the channel-type tables and works out left/right links between output channels from the
 * types stored in CurSysData. LRPairTable pairs each left type with its right counterpart.
 * FindLRLinkPairs walks the outputs, records each channel together with a later channel of its
 * partner type in LRLinkPairs, and then orders each pair so that left holds the channel that is
 * not of a right type. CanLinkCH and IsSameCHKind answer questions from the same tables, and the
 * Reset functions restore the link-group state.
 */
#include "model/ChannelTypes.h"

#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <algorithm>
#include <utility>

CodeTable LRPairTable;
CodeTable CHLinkTable;
CodeTable CHKindTable;
CodeTable CHPosTable;
CodeTable CHBySideTable;

std::array<LRLinkPair, LRLinkPairMax> LRLinkPairs;

void InitCHTypeTables()
{
    // Each row is {left type, right type}: PartnerType maps either member to the other, and
    // IsRightCH tests the second column.
    LRPairTable = {{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {13, 16}, {14, 17}, {15, 18}, {22, 23}};

    CHLinkTable = {
        {0},
        {1, 4, 6},
        {2, 4, 5, 6},
        {3, 5, 6},
        {4, 1, 2, 5, 6},
        {5, 2, 3, 4, 6},
        {6, 1, 2, 3, 4, 5},
        {7, 10, 12},
        {8, 10, 11, 12},
        {9, 11, 12},
        {10, 7, 8, 11, 12},
        {11, 8, 9, 10, 12},
        {12, 7, 8, 9, 10, 11},
        {13, 15},
        {14, 15},
        {15, 13, 14},
        {16, 18},
        {17, 18},
        {18, 16, 17},
        {19, 21},
        {20, 21},
        {21, 19, 20},
        {22, 24},
        {23, 24},
        {24, 22, 23},
    };

    CHKindTable = {
        {6, 12, 21, 15, 18},   // full range
        {19, 1, 7, 13, 16},    // tweeters
        {3, 9, 20, 14, 17},    // woofers
        {2, 8, 25, 26},        // midranges
        {4, 10},               // midrange + tweeter
        {5, 11},               // midrange + woofer
        {22, 23, 24},          // subwoofers
        {27, 28},
    };

    CHPosTable = {
        {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 25, 14, 15}, {16, 26, 17, 18}, {19, 20, 21, 29},
        {22}, {23}, {24}, {27}, {28},
    };

    CHBySideTable = {
        {1, 4, 13}, {2, 3, 5, 6, 14, 15, 25, 27}, {7, 10, 16}, {8, 9, 11, 12, 17, 18, 26, 28}, {19},
        {20, 21}, {22}, {23}, {24}, {29},
    };
}

namespace {
// Placed after the table definitions so the tables are constructed first.
const bool tablesBuilt = (InitCHTypeTables(), true);

constexpr int NoPartner = -1;

int OutputType(int channel)
{
    return CurSysData.chType(channel);
}

// The other member of the type's left/right row, or NoPartner.
int PartnerType(int type)
{
    // Either column matches, so the lookup works from a left or a right type; a type in no row
    // gets NoPartner.
    for (const QList<int>& row : LRPairTable) {
        if (row[0] == type)
            return row[1];
        if (row[1] == type)
            return row[0];
    }
    return NoPartner;
}
}

void ResetOutLinkGroups()
{
    // Each output becomes its own group, with the group id equal to the channel index.
    for (int n = 0; n < OutChannelMax; ++n)
        LinkGroupID[std::size_t(n)] = n;
}

void ResetLinkGroups()
{
    ResetMusicLinkGroup();
    ResetOutLinkGroups();
}

void ResetMusicLinkGroup()
{
    MusicLinkGroup = 0;
}

void AddLRLinkPair(int partnerType, int channel)
{
    // Only later channels are searched, so each pair is found once, from its lower channel. The
    // search stops at the first later channel of the partner type, and when every LRLinkPairs
    // entry is in use that pair is not recorded.
    for (int j = std::max(channel + 1, 0); j < OutChannelMax; ++j) {
        if (OutputType(j) != partnerType)
            continue;
        const auto freeEntry = std::find_if(LRLinkPairs.begin(), LRLinkPairs.end(),
                                            [](const LRLinkPair& p) { return !p.inUse; });
        if (freeEntry != LRLinkPairs.end())
            *freeEntry = LRLinkPair{channel, j, true};
        return;
    }
}

bool HasLRLinkPair()
{
    return std::any_of(LRLinkPairs.begin(), LRLinkPairs.end(), [](const LRLinkPair& p) { return p.inUse; });
}

bool IsRightCH(int channel)
{
    if (channel < 0 || channel >= OutChannelMax)
        return false;
    const int type = OutputType(channel);
    return std::any_of(LRPairTable.cbegin(), LRPairTable.cend(),
                       [type](const QList<int>& row) { return row[1] == type; });
}

bool FindLRLinkPairs()
{
    // All entries are cleared first, so each call rebuilds the pairs from the current types.
    for (LRLinkPair& p : LRLinkPairs)
        p.inUse = false;

    for (int i = 0; i < OutChannelMax; ++i) {
        const int partner = PartnerType(OutputType(i));
        if (partner != NoPartner)
            AddLRLinkPair(partner, i);
    }

    if (!HasLRLinkPair())
        return false;

    // A pair found from its right-type channel gets its channels swapped, so left holds the
    // left-type one: right-type channel 0 with partner channel 3 becomes left 3, right 0.
    for (LRLinkPair& p : LRLinkPairs) {
        if (p.inUse && IsRightCH(p.left))
            std::swap(p.left, p.right);
    }
    return true;
}

bool CanLinkCH()
{
    bool anyType = false;
    // With no output of a type other than ChType::None there is nothing to link.
    for (int i = 0; i < OutChannelMax; ++i)
        anyType = anyType || OutputType(i) != ChType::None;
    if (!anyType)
        return false;

    for (int j = 0; j < OutChannelMax; ++j) {
        for (const QList<int>& row : LRPairTable) {
            // True as soon as two different outputs have types in the same left/right row; two
            // outputs of the same paired type also count.
            if (!row.contains(OutputType(j)))
                continue;
            for (int l = 0; l < OutChannelMax; ++l) {
                if (l != j && row.contains(OutputType(l)))
                    return true;
            }
        }
    }
    return false;
}

bool IsSameCHKind(int typeA, int typeB)
{
    // Two types are the same kind when some CHKindTable row holds both, so a type matches itself
    // only if a row lists it.
    return std::any_of(CHKindTable.cbegin(), CHKindTable.cend(), [typeA, typeB](const QList<int>& row) {
        return row.contains(typeA) && row.contains(typeB);
    });
}
