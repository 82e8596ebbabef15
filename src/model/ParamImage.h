#pragma once
// The processor's parameter image, byte for byte as it travels on the wire and
// into preset files. Every struct holds only bytes (alignment 1, no padding);
// multi-byte fields are little-endian and reached through the accessors, so no
// other code computes an offset.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

using Byte = std::uint8_t;

inline std::uint16_t ReadU16(const Byte* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline void WriteU16(Byte* p, std::uint16_t v)
{
    p[0] = Byte(v & 0xFF);
    p[1] = Byte(v >> 8);
}

inline std::uint32_t ReadU32(const Byte* p) { return ReadU16(p) | std::uint32_t(ReadU16(p + 2)) << 16; }
inline void WriteU32(Byte* p, std::uint32_t v)
{
    WriteU16(p, std::uint16_t(v & 0xFFFF));
    WriteU16(p + 2, std::uint16_t(v >> 16));
}

constexpr int ParamItemSize = 8;

// Byte-for-byte equality of two image parts of one type.
template <class T>
bool SameBytes(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One 8-byte unit: what a single write frame carries.
struct ParamItem {
    std::array<Byte, ParamItemSize> bytes{};
    Byte& operator[](int i) { return bytes[std::size_t(i)]; }
    Byte operator[](int i) const { return bytes[std::size_t(i)]; }
};

struct EQBand {
    static constexpr int FreqOffset = 0;
    static constexpr int GainOffset = 2;
    static constexpr int BandwidthOffset = 4;
    static constexpr int TypeOffset = 6;
    static constexpr int SpareOffset = 7;
    static constexpr std::uint16_t FlatGain = 600;   // 0 dB; 0.1 dB per step

    std::array<Byte, ParamItemSize> bytes{};

    std::uint16_t freq() const { return ReadU16(&bytes[FreqOffset]); }
    void setFreq(std::uint16_t hz) { WriteU16(&bytes[FreqOffset], hz); }
    std::uint16_t gain() const { return ReadU16(&bytes[GainOffset]); }
    void setGain(std::uint16_t word) { WriteU16(&bytes[GainOffset], word); }
    std::uint16_t bandwidth() const { return ReadU16(&bytes[BandwidthOffset]); }
    void setBandwidth(std::uint16_t index) { WriteU16(&bytes[BandwidthOffset], index); }
    Byte type() const { return bytes[TypeOffset]; }
    void setType(Byte t) { bytes[TypeOffset] = t; }

    void set(std::uint16_t hz, std::uint16_t gainWord, std::uint16_t bandwidthIndex, Byte bandType = 0)
    {
        setFreq(hz);
        setGain(gainWord);
        setBandwidth(bandwidthIndex);
        setType(bandType);
        bytes[SpareOffset] = 0;
    }
};

// High pass and low pass of one path.
struct HLPItem {
    static constexpr int HpFreqOffset = 0;
    static constexpr int HpTypeOffset = 2;
    static constexpr int HpSlopeOffset = 3;
    static constexpr int LpFreqOffset = 4;
    static constexpr int LpTypeOffset = 6;
    static constexpr int LpSlopeOffset = 7;
    static constexpr Byte TypeLinkwitzRiley = 0;
    static constexpr Byte TypeButterworth = 1;
    static constexpr Byte TypeBessel = 2;
    static constexpr Byte SlopeOff = 8;   // 0..7 = 6..48 dB/oct

    std::array<Byte, ParamItemSize> bytes{};

    std::uint16_t hpFreq() const { return ReadU16(&bytes[HpFreqOffset]); }
    void setHpFreq(std::uint16_t hz) { WriteU16(&bytes[HpFreqOffset], hz); }
    Byte hpType() const { return bytes[HpTypeOffset]; }
    void setHpType(Byte t) { bytes[HpTypeOffset] = t; }
    Byte hpSlope() const { return bytes[HpSlopeOffset]; }
    void setHpSlope(Byte s) { bytes[HpSlopeOffset] = s; }
    std::uint16_t lpFreq() const { return ReadU16(&bytes[LpFreqOffset]); }
    void setLpFreq(std::uint16_t hz) { WriteU16(&bytes[LpFreqOffset], hz); }
    Byte lpType() const { return bytes[LpTypeOffset]; }
    void setLpType(Byte t) { bytes[LpTypeOffset] = t; }
    Byte lpSlope() const { return bytes[LpSlopeOffset]; }
    void setLpSlope(Byte s) { bytes[LpSlopeOffset] = s; }

    void set(std::uint16_t hp, Byte hpT, Byte hpS, std::uint16_t lp, Byte lpT, Byte lpS)
    {
        setHpFreq(hp);
        setHpType(hpT);
        setHpSlope(hpS);
        setLpFreq(lp);
        setLpType(lpT);
        setLpSlope(lpS);
    }
};

// Channel item 31: on/off, polarity, gain, delay, EQ mode.
struct ChannelSettings {
    static constexpr int OutOnOffset = 0;
    static constexpr int PhaseOffset = 1;
    static constexpr int GainOffset = 2;
    static constexpr int DelayOffset = 4;
    static constexpr int EQModeOffset = 6;
    static constexpr int ExtraOffset = 7;   // travels with the item; nothing edits it
    static constexpr int DelaySamplesPerMs = 48;

    std::array<Byte, ParamItemSize> bytes{};

    Byte outOn() const { return bytes[OutOnOffset]; }
    void setOutOn(Byte on) { bytes[OutOnOffset] = on; }
    Byte phase() const { return bytes[PhaseOffset]; }
    void setPhase(Byte p) { bytes[PhaseOffset] = p; }
    std::uint16_t gain() const { return ReadU16(&bytes[GainOffset]); }
    void setGain(std::uint16_t word) { WriteU16(&bytes[GainOffset], word); }
    std::uint16_t delay() const { return ReadU16(&bytes[DelayOffset]); }
    void setDelay(std::uint16_t samples) { WriteU16(&bytes[DelayOffset], samples); }
    Byte eqMode() const { return bytes[EQModeOffset]; }
    void setEQMode(Byte mode) { bytes[EQModeOffset] = mode; }
};

// Channel item 35: three 16-bit values of unknown meaning, then the crossover switch bytes.
struct ChannelItem35 {
    static constexpr int HpSwitchOffset = 6;
    static constexpr int LpSwitchOffset = 7;

    std::array<Byte, ParamItemSize> bytes{};

    std::uint16_t value(int i) const { return ReadU16(&bytes[std::size_t(2 * i)]); }
    void setValue(int i, std::uint16_t v) { WriteU16(&bytes[std::size_t(2 * i)], v); }
    Byte hpSwitch() const { return bytes[HpSwitchOffset]; }
    void setHpSwitch(Byte on) { bytes[HpSwitchOffset] = on; }
    Byte lpSwitch() const { return bytes[LpSwitchOffset]; }
    void setLpSwitch(Byte on) { bytes[LpSwitchOffset] = on; }
};

// Item addressing shared by the blocks: item k is bytes 8k..8k+7.
template <class Block>
struct ItemAddressing {
    Byte* item(int k) { return reinterpret_cast<Byte*>(static_cast<Block*>(this)) + k * ParamItemSize; }
    const Byte* item(int k) const
    {
        return reinterpret_cast<const Byte*>(static_cast<const Block*>(this)) + k * ParamItemSize;
    }
    Byte* data() { return item(0); }
    const Byte* data() const { return item(0); }
};

struct ChannelBlock : ItemAddressing<ChannelBlock> {
    static constexpr int BandCount = 31;
    static constexpr int ItemCount = 37;
    static constexpr int SettingsItem = 31;
    static constexpr int HLPItemNo = 32;
    static constexpr int MixItem1 = 33;
    static constexpr int MixItem2 = 34;
    static constexpr int Item35No = 35;
    static constexpr int TextItem = 36;
    static constexpr int MixInputs = 16;
    static constexpr int Size = ItemCount * ParamItemSize;

    std::array<EQBand, BandCount> bands;
    ChannelSettings settings;
    HLPItem hlp;
    std::array<Byte, MixInputs> mixLevel{};   // level of input k + 1, 0..100
    ChannelItem35 item35;
    ParamItem item36;                         // text-like field
};

struct MusicBlock : ItemAddressing<MusicBlock> {
    static constexpr int BandCount = 10;
    static constexpr int ItemCount = 14;
    static constexpr int Item10No = 10;
    static constexpr int HLPItemNo = 11;
    static constexpr int Item12No = 12;
    static constexpr int TextItem = 13;
    static constexpr int Size = ItemCount * ParamItemSize;

    std::array<EQBand, BandCount> bands;
    ParamItem item10;
    HLPItem hlp;
    ParamItem item12;
    ParamItem item13;   // text-like field
};

// Program head: the name, and EQ-like records the processor keeps; only the
// name is ever sent on its own.
struct ProgramHead : ItemAddressing<ProgramHead> {
    static constexpr int NameFieldSize = 16;    // payload of system id 0
    static constexpr int NameBytesSent = 15;    // name bytes a name write carries
    static constexpr int NameTextWidth = 14;    // SetFixedText width: at most 13 GBK bytes
    static constexpr int NameBytesStored = 13;  // bytes a name reply stores
    static constexpr int ItemCount = 37;
    static constexpr int Size = ItemCount * ParamItemSize;

    std::array<Byte, NameFieldSize> name{};
    std::array<Byte, 16> spare0{};      // items 2..3
    std::array<EQBand, 8> recordsA;     // items 4..11
    std::array<Byte, 88> spare1{};      // items 12..22
    std::array<EQBand, 9> recordsB;     // items 23..31
    std::array<Byte, 40> spare2{};      // items 32..36
};

constexpr int OutChannelMax = 6;

// The EQ bands the window shows and edits: 15 on outputs 1 and 2, 7 on the
// others; the rest of an output's 31 records stay flat.
constexpr int LongEQOutputs = 2;
constexpr int LongEQBands = 15;
constexpr int ShortEQBands = 7;
constexpr int ShownEQBands(int channel) { return channel >= 0 && channel < LongEQOutputs ? LongEQBands : ShortEQBands; }

struct ProgramBlock : ItemAddressing<ProgramBlock> {
    static constexpr int Size = 2184;

    ProgramHead head;
    MusicBlock music;
    std::array<ChannelBlock, OutChannelMax> channels;

    Byte* name() { return head.name.data(); }
    const Byte* name() const { return head.name.data(); }
};

// The processor keeps six stored programs beside the live one, numbered 1..6.
constexpr int StoredProgramCount = 6;

// System parameter ids of the frame protocol.
namespace SysId {
constexpr int Name = 0;
constexpr int Input = 2;        // input source and master volumes
constexpr int Status = 3;       // read only
constexpr int Version = 4;      // read only
constexpr int Output = 5;       // output settings
constexpr int ChTypes = 6;
constexpr int ChTypesExt = 7;   // further channel types and amplifier mode
constexpr int Command28 = 28;
constexpr int CurPreset = 52;   // current stored program
constexpr int Power = 8;        // power-on source and mixer settings
constexpr int FactoryReset = 96;
}

// The six stored system items, in memory order 2, 5, 6, 7, 52, 8.
struct SysData {
    static constexpr int Size = 48;
    static constexpr std::array<int, 6> StoredIds{SysId::Input, SysId::Output, SysId::ChTypes,
                                                  SysId::ChTypesExt, SysId::CurPreset, SysId::Power};
    static constexpr int DirectChTypes = 6;   // outputs 1..6; then positions 7..10 (device mode 1)

    ParamItem input;        // id 2
    ParamItem output;       // id 5
    ParamItem chTypes;      // id 6
    ParamItem chTypesExt;   // id 7
    ParamItem curPreset;    // id 52
    ParamItem power;        // id 8

    // The 8 bytes of a stored id, or nullptr for any other id.
    Byte* item(int sysId);
    const Byte* item(int sysId) const;
    Byte* data() { return input.bytes.data(); }
    const Byte* data() const { return input.bytes.data(); }

    Byte inputSource() const { return input[0]; }
    void setInputSource(Byte s) { input[0] = s; }
    Byte mainGain(int i) const { return input[2 + i]; }
    void setMainGain(int i, Byte v) { input[2 + i] = v; }
    Byte noiseGate() const { return output[3]; }
    void setNoiseGate(Byte v) { output[3] = v; }
    Byte masterMute() const { return output[6]; }   // master output: 1 on, 0 muted
    void setMasterMute(Byte on) { output[6] = on; }
    static constexpr Byte LockedMarker = 0x83;
    Byte lockMarker() const { return output[7]; }
    void setLockMarker(Byte v) { output[7] = v; }
    bool processorLocked() const { return lockMarker() == LockedMarker; }
    Byte chType(int i) const { return i < DirectChTypes ? chTypes[i] : chTypesExt[i - DirectChTypes]; }
    void setChType(int i, Byte t)
    {
        if (i < DirectChTypes)
            chTypes[i] = t;
        else
            chTypesExt[i - DirectChTypes] = t;
    }
    Byte ampMode() const { return chTypesExt[7]; }
    void setAmpMode(Byte v) { chTypesExt[7] = v; }
    Byte curPresetID() const { return curPreset[0]; }
    void setCurPresetID(Byte id) { curPreset[0] = id; }
    Byte defaultSource() const { return power[1]; }
    void setDefaultSource(Byte s) { power[1] = s; }
    Byte mixerSource() const { return power[4]; }
    void setMixerSource(Byte s) { power[4] = s; }
    Byte mixerThreshold() const { return power[5]; }
    void setMixerThreshold(Byte v) { power[5] = v; }
    Byte mixerReduction() const { return power[6]; }
    void setMixerReduction(Byte v) { power[6] = v; }
    Byte mixerDelay() const { return power[7]; }
    void setMixerDelay(Byte v) { power[7] = v; }
};

static_assert(std::is_standard_layout_v<ProgramBlock> && std::is_standard_layout_v<SysData>);
static_assert(sizeof(EQBand) == 8 && sizeof(HLPItem) == 8 && sizeof(ChannelSettings) == 8);
static_assert(sizeof(ChannelBlock) == ChannelBlock::Size && sizeof(ChannelBlock) == 296);
static_assert(offsetof(ChannelBlock, settings) == 248 && offsetof(ChannelBlock, hlp) == 256);
static_assert(offsetof(ChannelBlock, mixLevel) == 264 && offsetof(ChannelBlock, item35) == 280);
static_assert(offsetof(ChannelBlock, item36) == 288);
static_assert(sizeof(MusicBlock) == MusicBlock::Size && sizeof(MusicBlock) == 112);
static_assert(offsetof(MusicBlock, hlp) == 88 && offsetof(MusicBlock, item13) == 104);
static_assert(sizeof(ProgramHead) == 296 && offsetof(ProgramHead, recordsA) == 32);
static_assert(offsetof(ProgramHead, recordsB) == 184);
static_assert(sizeof(ProgramBlock) == ProgramBlock::Size);
static_assert(offsetof(ProgramBlock, music) == 296 && offsetof(ProgramBlock, channels) == 408);
static_assert(sizeof(SysData) == SysData::Size && offsetof(SysData, curPreset) == 32);
