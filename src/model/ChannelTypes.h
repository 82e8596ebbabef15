#pragma once
// Channel-type codes, the tables relating them, and the link state of the
// output channels.

#include <QList>
#include <array>

namespace ChType {
constexpr int None = 0;
constexpr int FrontLeftFull = 6;
constexpr int LeftSub = 22;
constexpr int RightSub = 23;
constexpr int NamedCount = 25;   // codes 0..24 have a name and a menu entry
}

using CodeTable = QList<QList<int>>;

extern CodeTable LRPairTable;     // 10 rows: (left code, right code)
extern CodeTable CHLinkTable;     // 25 rows: row t starts with t, then the codes t excludes elsewhere
extern CodeTable CHKindTable;     // speakers of one kind
extern CodeTable CHPosTable;      // speakers of one position
extern CodeTable CHBySideTable;   // speakers of one side, read by the delay dialog

struct LRLinkPair {
    int left = 0;
    int right = 0;
    bool inUse = false;
};
constexpr int LRLinkPairMax = 3;
extern std::array<LRLinkPair, LRLinkPairMax> LRLinkPairs;

// Builds the tables; runs once before main.
void InitCHTypeTables();

void ResetOutLinkGroups();
void ResetLinkGroups();
void ResetMusicLinkGroup();
void AddLRLinkPair(int partnerType, int channel);
bool HasLRLinkPair();
bool IsRightCH(int channel);
bool FindLRLinkPairs();
bool CanLinkCH();
bool IsSameCHKind(int typeA, int typeB);
