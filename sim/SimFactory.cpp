#include "SimFactory.h"

#include <cstring>

namespace Sim {
namespace {
constexpr Byte Blank = 0x20;
constexpr int NameTextSize = 15;   // the sixteenth name byte stays 0

constexpr std::uint16_t FlatGainWord = 600;   // 0 dB
// An EQ band item: frequency in Hz, gain word, bandwidth index, type, spare.
constexpr int BandFreqOffset = 0;
constexpr int BandGainOffset = 2;
constexpr int BandwidthOffset = 4;

// One output channel: 31 EQ bands, then its settings, crossover, input mix,
// further item and text-like item.
constexpr int ChannelBandCount = 31;
constexpr std::array<std::uint16_t, ChannelBandCount> ChannelBandFreqs{
    20,   25,   31,   40,   50,   63,   80,   100,  125,   160,   200,
    250,  315,  400,  500,  630,  800,  1000, 1250, 1600,  2000,  2500,
    3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
constexpr std::uint16_t ChannelBandwidthIndex = 28;   // a third of an octave
constexpr int SettingsItem = 31;
constexpr int CrossoverItem = 32;
constexpr int FirstMixItem = 33;
constexpr int FurtherItem = 35;
constexpr int TextItem = 36;
constexpr int SettingsSpareByte = 7;
constexpr Byte FullMixLevel = 100;
// On, normal polarity, gain 600, no delay, parametric EQ.
constexpr std::array<Byte, ItemSize> ChannelSettings{0x01, 0x00, 0x58, 0x02, 0x00, 0x00, 0x00, 0x00};
constexpr Byte FrontSettingsSpare = 1;   // outputs 1 and 2
constexpr Byte OtherSettingsSpare = 3;
constexpr int FrontOutputCount = 2;
// High pass 20 Hz and low pass 20000 Hz, both Linkwitz-Riley 12 dB/oct: open.
constexpr std::array<Byte, ItemSize> ChannelCrossover{0x14, 0x00, 0x00, 0x01, 0x20, 0x4E, 0x00, 0x01};
constexpr std::array<Byte, ItemSize> ChannelFurther{0xA4, 0x01, 0x38, 0x00, 0xF4, 0x01, 0x00, 0x00};
constexpr std::array<Byte, ItemSize> BlankText{Blank, Blank, Blank, Blank, Blank, Blank, Blank, 0x00};

// The music path: ten EQ bands, then a further item, its crossover and two more.
constexpr int MusicBandCount = 10;
constexpr std::array<std::uint16_t, MusicBandCount> MusicBandFreqs{31,   65,   125,  250,  500,
                                                                   1000, 2000, 4000, 8000, 16000};
constexpr std::uint16_t MusicBandwidthIndex = 52;
constexpr int MusicFurtherItem = 10;
constexpr int MusicCrossoverItem = 11;
constexpr int MusicTextItem = 13;
constexpr std::array<Byte, ItemSize> MusicFurther{0x01, 0x00, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00};
constexpr std::array<Byte, ItemSize> MusicCrossover{0x14, 0x00, 0x00, 0x00, 0x20, 0x4E, 0x00, 0x00};

constexpr std::array<std::array<Byte, ItemSize>, StoredSystemItemCount> FactorySystemItems{{
    {0x01, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C},   // 2: high level in, volumes 60
    {0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01},   // 5: master output on
    {0x06, 0x0C, 0x0F, 0x12, 0x16, 0x17, 0x00, 0x00},   // 6: the six outputs' speaker types
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},   // 7
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},   // 52: no stored program in use
    {0x00, 0x01, 0x00, 0x00, 0x06, 0x00, 0x00, 0x02},   // 8: power on to high level, mixer off
}};
static_assert(StoredSystemIds[0] == SysId::SourceAndVolumes && StoredSystemIds[1] == SysId::OutputSettings,
              "the factory system items follow the memory order");

void PutWord(Byte* at, std::uint16_t value)
{
    at[0] = Byte(value & 0xFF);
    at[1] = Byte(value >> 8);
}

void PutItem(Byte* block, int item, const std::array<Byte, ItemSize>& bytes)
{
    std::memcpy(block + item * ItemSize, bytes.data(), ItemSize);
}

// Frequency, flat gain, bandwidth index, band type 0.
void PutBand(Byte* block, int item, std::uint16_t freq, std::uint16_t bandwidth)
{
    Byte* band = block + item * ItemSize;
    PutWord(band + BandFreqOffset, freq);
    PutWord(band + BandGainOffset, FlatGainWord);
    PutWord(band + BandwidthOffset, bandwidth);
}

void FillChannel(Byte* channel, int output)
{
    for (int b = 0; b < ChannelBandCount; ++b)
        PutBand(channel, b, ChannelBandFreqs[std::size_t(b)], ChannelBandwidthIndex);
    PutItem(channel, SettingsItem, ChannelSettings);
    channel[SettingsItem * ItemSize + SettingsSpareByte] =
        output < FrontOutputCount ? FrontSettingsSpare : OtherSettingsSpare;
    PutItem(channel, CrossoverItem, ChannelCrossover);
    channel[FirstMixItem * ItemSize + output] = FullMixLevel;   // output n plays input n
    PutItem(channel, FurtherItem, ChannelFurther);
    PutItem(channel, TextItem, BlankText);
}

void FillMusic(Byte* music)
{
    for (int b = 0; b < MusicBandCount; ++b)
        PutBand(music, b, MusicBandFreqs[std::size_t(b)], MusicBandwidthIndex);
    PutItem(music, MusicFurtherItem, MusicFurther);
    PutItem(music, MusicCrossoverItem, MusicCrossover);
    PutItem(music, MusicTextItem, BlankText);
}
}

State FactoryState()
{
    State state;
    for (int p = 0; p < ProgramCount; ++p) {
        std::memset(state.Name(p), Blank, NameTextSize);
        FillMusic(state.Music(p));
        for (int c = 0; c < ChannelCount; ++c)
            FillChannel(state.Channel(p, c), c);
    }
    state.system = FactorySystemItems;
    return state;
}
}
