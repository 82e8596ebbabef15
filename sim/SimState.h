#pragma once
// The substitute processor's memory: the live program, six stored programs
// and the system items, as plain bytes.

#include "SimLayout.h"

#include <QByteArray>

#include <array>

namespace Sim {
using ProgramBytes = std::array<Byte, ProgramSize>;
using SystemItem = std::array<Byte, ItemSize>;

struct State {
    std::array<ProgramBytes, ProgramCount> programs{};
    std::array<SystemItem, StoredSystemItemCount> system{};

    // program 0..6 and channel 0..5; callers check the ranges.
    Byte* Name(int program) { return programs[program].data() + NameOffset; }
    const Byte* Name(int program) const { return programs[program].data() + NameOffset; }
    Byte* Music(int program) { return programs[program].data() + MusicOffset; }
    const Byte* Music(int program) const { return programs[program].data() + MusicOffset; }
    Byte* Channel(int program, int channel)
    {
        return programs[program].data() + FirstChannelOffset + channel * ChannelSize;
    }
    const Byte* Channel(int program, int channel) const
    {
        return programs[program].data() + FirstChannelOffset + channel * ChannelSize;
    }

    // nullptr for an id that is not kept in memory.
    SystemItem* System(int id);
    const SystemItem* System(int id) const;

    // The 30 status values, worked out from the system items.
    QByteArray Status() const;

    bool operator==(const State& other) const
    {
        return programs == other.programs && system == other.system;
    }
    bool operator!=(const State& other) const { return !(*this == other); }
};

inline QByteArray Bytes(const Byte* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}
}
