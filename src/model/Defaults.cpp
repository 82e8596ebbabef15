/*
 * Builds the start-up parameter image and derives per-channel defaults from the channel types.
 * InitDefaultData fills CurProgram from the band rows and fixed items, then resets the
 * stored-program mirrors, the system data and the selection. It copies the finished CurProgram
 * into the default, sent and bypass copies last. SetDefaultMix and SetDefaultHLP read a channel's
 * type from CurSysData and write its mix levels or its crossover. The rest test EQ gains against
 * flat or move whole blocks through the copy buffers.
 */
#include "model/Defaults.h"

#include "model/ChannelTypes.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::uint16_t HeadRecordFreq = 1000;
constexpr Byte FullMixLevel = 100;
constexpr Byte HalfMixLevel = 50;
constexpr Byte Blank = 0x20;

// One run of consecutive EQ records that share a bandwidth index; a table's rows are laid end to
// end from record 0.
struct BandRow {
    std::initializer_list<std::uint16_t> freqs;
    std::uint16_t bandwidth;
};

// Outputs 1 and 2: 15 graphic bands, then further bands the processor keeps.
const BandRow FrontBandRows[] = {
    {{25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000, 16000}, 14},
    {{31, 125, 500, 2000, 8000}, 60},
    {{200, 315, 500, 800, 1250, 2000, 3150, 5000, 8000, 12500, 20000}, 52},
};

// Outputs 3 to 6: 7 graphic bands first.
const BandRow RearBandRows[] = {
    {{32, 80, 200, 500, 1250, 3150, 8000}, 14},
    {{31, 65, 250, 500, 1000, 4000, 8000, 16000}, 60},
    {{250, 315, 400, 630, 800, 1000, 1600, 2000, 2500, 4000, 5000, 6300, 10000, 12500, 16000, 20000}, 52},
};

const std::uint16_t MusicBandFreqs[MusicBlock::BandCount] = {31, 65, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr std::uint16_t MusicBandwidth = 52;

// Channel items 31..36 as the processor ships them.
constexpr ParamItem FrontSettingsItem{{0x01, 0x00, 0x58, 0x02, 0x00, 0x00, 0x00, 0x01}};
constexpr ParamItem RearSettingsItem{{0x01, 0x00, 0x58, 0x02, 0x00, 0x00, 0x00, 0x03}};
constexpr ParamItem CrossoverItem{{0x14, 0x00, 0x00, 0x01, 0x20, 0x4E, 0x00, 0x01}};
constexpr ParamItem FrontMixItem{{0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00}};
constexpr ParamItem RearMixItem{{0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x64, 0x00}};
constexpr ParamItem MixItem2{{0xA4, 0x01, 0x38, 0x00, 0xF4, 0x01, 0x01, 0x00}};
constexpr ParamItem Item35{{0xA4, 0x01, 0x38, 0x00, 0xF4, 0x01, 0x00, 0x00}};
constexpr ParamItem TextItem{{Blank, Blank, Blank, Blank, Blank, Blank, Blank, 0x00}};

constexpr ParamItem MusicItem10{{0x01, 0x00, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00}};

constexpr ParamItem DefaultInputItem{{0x01, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C}};
constexpr ParamItem DefaultOutputItem{{0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
constexpr ParamItem DefaultPowerItem{{0x00, 0x01, 0x00, 0x00, 0x06, 0x00, 0x00, 0x02}};

// With dst taken from item(k), the 8 bytes land on the member at offset 8k, so item 31 fills
// settings and items 33 and 34 fill the sixteen mix levels.
void CopyItem(Byte* dst, const ParamItem& src) { std::copy(src.bytes.begin(), src.bytes.end(), dst); }

// Walks the rows in order: the front table gives records 0..14 at bandwidth 14, 15..19 at 60 and
// 20..30 at 52, and the rear table gives 7, 8 and 16 records. Both total 31, which is every record
// of the block, so a longer table would write past the array.
template <std::size_t N>
void FillBands(ChannelBlock& ch, const BandRow (&rows)[N])
{
    int band = 0;
    for (const BandRow& row : rows)
        for (std::uint16_t hz : row.freqs)
            ch.bands[std::size_t(band++)].set(hz, EQBand::FlatGain, row.bandwidth);
}

// Front (channels 0 and 1 from InitDefaultData) selects the 15-band layout and the front settings
// and mix items. The bands together with items 31..36 cover all 37 items, so nothing of the
// earlier block is left.
void FillChannel(ChannelBlock& ch, bool front)
{
    if (front)
        FillBands(ch, FrontBandRows);
    else
        FillBands(ch, RearBandRows);
    CopyItem(ch.item(ChannelBlock::SettingsItem), front ? FrontSettingsItem : RearSettingsItem);
    CopyItem(ch.item(ChannelBlock::HLPItemNo), CrossoverItem);
    CopyItem(ch.item(ChannelBlock::MixItem1), front ? FrontMixItem : RearMixItem);
    CopyItem(ch.item(ChannelBlock::MixItem2), MixItem2);
    CopyItem(ch.item(ChannelBlock::Item35No), Item35);
    CopyItem(ch.item(ChannelBlock::TextItem), TextItem);
}

void FillMusic(MusicBlock& music)
{
    for (int b = 0; b < MusicBlock::BandCount; ++b)
        music.bands[std::size_t(b)].set(MusicBandFreqs[b], EQBand::FlatGain, MusicBandwidth);
    music.item10 = MusicItem10;
    music.hlp.set(20, HLPItem::TypeLinkwitzRiley, 0, 20000, HLPItem::TypeLinkwitzRiley, 0);
    music.item12 = ParamItem{};
    music.item13 = TextItem;
}

void FillHead(ProgramHead& head)
{
    // Both record sets get 1000 Hz, flat gain and bandwidth 0; the name and spare bytes keep the
    // zeros of the fresh block.
    for (EQBand& rec : head.recordsA)
        rec.set(HeadRecordFreq, EQBand::FlatGain, 0);
    for (EQBand& rec : head.recordsB)
        rec.set(HeadRecordFreq, EQBand::FlatGain, 0);
}

// Which input-mix bytes a channel type takes, and at what level.
struct MixRule {
    std::initializer_list<int> modeOneInputs;
    std::initializer_list<int> otherInputs;
    Byte level;
};

const MixRule* MixRuleFor(int type)
{
    static const MixRule left{{0, 10, 12, 14}, {0, 4, 6}, FullMixLevel};
    static const MixRule right{{1, 11, 13, 15}, {1, 5, 7}, FullMixLevel};
    static const MixRule rearLeft{{2, 10, 12, 14}, {2, 4, 6}, FullMixLevel};
    static const MixRule rearRight{{3, 11, 13, 15}, {3, 5, 7}, FullMixLevel};
    static const MixRule centre{{0, 1, 10, 11, 12, 13, 14, 15}, {0, 1, 4, 5, 6, 7}, HalfMixLevel};
    static const MixRule sub{{0, 1, 10, 11, 12, 13, 14, 15}, {0, 1, 4, 5, 6, 7}, FullMixLevel};
    if ((type >= 1 && type <= 6) || type == 22)
        return &left;
    if ((type >= 7 && type <= 12) || type == 23)
        return &right;
    if (type >= 13 && type <= 15)
        return &rearLeft;
    if (type >= 16 && type <= 18)
        return &rearRight;
    if (type >= 19 && type <= 21)
        return &centre;
    if (type == 24)
        return &sub;
    return nullptr;
}

struct CrossoverRule {
    std::uint16_t highPass;
    std::uint16_t lowPass;
};

// Sets rule to the high-pass and low-pass frequencies in Hz and returns true. Any unlisted code
// returns false and leaves rule unset. Example: type 3 gives 70 Hz and 320 Hz.
bool CrossoverFor(int type, CrossoverRule& rule)
{
    switch (type) {
    case 0: rule = {20, 20000}; return true;
    case 1: case 7: case 13: case 16: case 19: rule = {3400, 20000}; return true;
    case 2: case 8: case 25: case 26: rule = {600, 1900}; return true;
    case 3: case 9: case 14: case 17: case 20: rule = {70, 320}; return true;
    case 4: case 10: rule = {600, 20000}; return true;
    case 5: case 11: rule = {70, 1900}; return true;
    case 6: case 12: case 21: case 27: case 28: case 29: rule = {70, 20000}; return true;
    case 15: case 18: rule = {80, 20000}; return true;
    case 22: case 23: case 24: rule = {27, 55}; return true;
    default: return false;
    }
}

// True once any of the first count bands is off the flat word 600; a count of zero gives false.
bool AnyGainNotFlat(const EQBand* bands, int count)
{
    return std::any_of(bands, bands + count, [](const EQBand& b) { return b.gain() != EQBand::FlatGain; });
}

bool IsValidChannel(int channel) { return channel >= 0 && channel < OutChannelMax; }
constexpr int MusicBlockIndex = 0;   // the image holds one music block

}

// Order matters. SetDefaultCHType writes into the freshly reset CurSysData according to
// DeviceMode, and the copies at the end must see the finished image.
void InitDefaultData()
{
    CurProgram = ProgramBlock{};
    FillHead(CurProgram.head);
    FillMusic(CurProgram.music);
    for (int c = 0; c < OutChannelMax; ++c)
        FillChannel(CurProgram.channels[std::size_t(c)], c < 2);

    // Each mirror is zeroed, then its first 15 name bytes become spaces; the 16th byte stays 0.
    for (ProgramBlock& mirror : MCUPresetBlocks) {
        mirror = ProgramBlock{};
        std::fill_n(mirror.name(), ProgramHead::NameBytesSent, Blank);
    }
    LampData.fill(0);

    CurSysData = SysData{};
    CurSysData.input = DefaultInputItem;
    CurSysData.output = DefaultOutputItem;
    CurSysData.setAmpMode(0);
    CurSysData.setCurPresetID(0);
    CurSysData.power = DefaultPowerItem;
    SetDefaultCHType();

    CurOutCH = 0;
    CurEQBand = 0;
    RLLinkActive = 0;
    MusicLinkGroup = 0;
    for (int c = 0; c < OutChannelMax; ++c)
        LinkGroupID[std::size_t(c)] = c;
    CurveShowFlags.fill(0);

    // All four program copies start byte-equal to the defaults just built; InitSysData keeps the
    // system defaults.
    DefaultProgram = CurProgram;
    SentProgram = CurProgram;
    ByPassCopy = CurProgram;
    BandByPassCopy = CurProgram;
    InitSysData = CurSysData;
    // Every stored item differs from this until the processor has been read.
    SentSysData = SysData{};
}

// In modes 2 and 3 all six outputs get types. In mode 1 four outputs get types, outputs 5 and 6
// are cleared, and the left and right subwoofer codes go to extension bytes 2 and 3. Any other
// DeviceMode leaves the types as they were.
void SetDefaultCHType()
{
    // Bytes 16..27 of the system data: outputs 1..6, two spare bytes, positions 7..10.
    static constexpr ParamItem SixOutputTypes{{6, 12, 15, 18, 22, 23, 0, 0}};
    static constexpr ParamItem FourOutputTypes{{6, 12, 15, 18, 0, 0, 0, 0}};
    static constexpr int ModeOneSubPosition = 2;   // positions 9 and 10 take the subwoofers
    if (DeviceMode == 2 || DeviceMode == 3) {
        CurSysData.chTypes = SixOutputTypes;
        // Only extension bytes 0..3 are cleared; bytes 4..7 are kept, and byte 7 holds the
        // amplifier mode.
        std::fill_n(CurSysData.chTypesExt.bytes.begin(), 4, Byte(0));
    } else if (DeviceMode == 1) {
        CurSysData.chTypes = FourOutputTypes;
        std::fill_n(CurSysData.chTypesExt.bytes.begin(), 4, Byte(0));
        CurSysData.chTypesExt[ModeOneSubPosition] = ChType::LeftSub;
        CurSysData.chTypesExt[ModeOneSubPosition + 1] = ChType::RightSub;
    }
}

// An out-of-range channel or a type of 25 or more leaves the levels untouched. Otherwise all 16
// levels are cleared first, so type 0 ends fully silent and a type change drops the old inputs.
void SetDefaultMix(int channel)
{
    if (!IsValidChannel(channel))
        return;
    const int type = CurSysData.chType(channel);
    if (type >= ChType::NamedCount)
        return;
    auto& mix = CurProgram.channels[std::size_t(channel)].mixLevel;
    mix.fill(0);
    const MixRule* rule = MixRuleFor(type);
    if (!rule)
        return;
    for (int input : DeviceMode == 1 ? rule->modeOneInputs : rule->otherInputs)
        mix[std::size_t(input)] = rule->level;
}

// Both filters become Bessel at slope byte 1, which is 12 dB/oct. An unlisted type keeps the
// current crossover. Example: type 22 gives a 27 Hz high pass and a 55 Hz low pass.
void SetDefaultHLP(int channel)
{
    if (!IsValidChannel(channel))
        return;
    CrossoverRule rule;
    if (!CrossoverFor(CurSysData.chType(channel), rule))
        return;
    CurProgram.channels[std::size_t(channel)].hlp.set(rule.highPass, HLPItem::TypeBessel, 1, rule.lowPass,
                                                      HLPItem::TypeBessel, 1);
}

namespace {
// Any kind other than KindOutput reads the music block and ignores channel. All 31 output records
// are checked, not only the bands that are shown.
bool EQGainChangedIn(const ProgramBlock& program, int channel, int kind)
{
    if (kind == KindOutput) {
        if (!IsValidChannel(channel))
            return false;
        return AnyGainNotFlat(program.channels[std::size_t(channel)].bands.data(), ChannelBlock::BandCount);
    }
    return AnyGainNotFlat(program.music.bands.data(), MusicBlock::BandCount);
}
}

bool IsEQGainChanged(int channel, int kind) { return EQGainChangedIn(CurProgram, channel, kind); }

bool IsByPassEQGainChanged(int channel, int kind) { return EQGainChangedIn(ByPassCopy, channel, kind); }

// Only the EQ records and the crossover are copied; the settings, mix levels, item 35 and text of
// dst stay. An invalid src or dst does nothing.
void CopyOutCHEQ(int src, int dst)
{
    if (!IsValidChannel(src) || !IsValidChannel(dst))
        return;
    const ChannelBlock& from = CurProgram.channels[std::size_t(src)];
    ChannelBlock& to = CurProgram.channels[std::size_t(dst)];
    to.bands = from.bands;
    to.hlp = from.hlp;
}

// Music is copied only at index 0 and outputs only at 0..5. Any other index copies nothing, yet
// true is returned in every case; PasteCHFromBuf mirrors this.
bool CopyCHToBuf(int kind, int index)
{
    if (kind == KindMusic) {
        if (index == MusicBlockIndex)
            MusicCopyBuf = CurProgram.music;
    } else if (IsValidChannel(index)) {
        ChannelCopyBuf = CurProgram.channels[std::size_t(index)];
    }
    return true;
}

bool PasteCHFromBuf(int kind, int index)
{
    if (kind == KindMusic) {
        if (index == MusicBlockIndex)
            CurProgram.music = MusicCopyBuf;
    } else if (IsValidChannel(index)) {
        CurProgram.channels[std::size_t(index)] = ChannelCopyBuf;
    }
    return true;
}

// Only outputs 1..6 are looked at; positions 7..10 in the extension item are not checked.
bool HasCHType()
{
    for (int i = 0; i < SysData::DirectChTypes; ++i)
        if (CurSysData.chType(i) != 0)
            return true;
    return false;
}
