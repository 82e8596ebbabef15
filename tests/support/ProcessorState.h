#pragma once
// What the substitute processor holds, read and set under its lock: to
// compare with the image, or to prepare before a link reads it.

#include "FrameBytes.h"
#include "SimBusDevice.h"
#include "SimLayout.h"
#include "model/ParamImage.h"

#include <QByteArray>

#include <cstring>
#include <functional>

namespace testsupport {

inline QByteArray ProcessorChannel(SimBusDevice& device, int program, int channel)
{
    return device.WithProcessor(
        [&](SimProcessor& p) { return BytesOf(p.State().Channel(program, channel), ChannelBlock::Size); });
}

inline ChannelBlock ProcessorChannelBlock(SimBusDevice& device, int program, int channel)
{
    ChannelBlock block;
    device.WithProcessor([&](SimProcessor& p) {
        std::memcpy(block.data(), p.State().Channel(program, channel), ChannelBlock::Size);
    });
    return block;
}

inline void SetProcessorChannel(SimBusDevice& device, int program, int channel, const ChannelBlock& block)
{
    device.WithProcessor([&](SimProcessor& p) {
        std::memcpy(p.State().Channel(program, channel), block.data(), ChannelBlock::Size);
    });
}

// Read, changed and written back in one go.
inline void ChangeProcessorChannel(SimBusDevice& device, int program, int channel,
                                   const std::function<void(ChannelBlock&)>& change)
{
    device.WithProcessor([&](SimProcessor& p) {
        ChannelBlock block;
        std::memcpy(block.data(), p.State().Channel(program, channel), ChannelBlock::Size);
        change(block);
        std::memcpy(p.State().Channel(program, channel), block.data(), ChannelBlock::Size);
    });
}

// The processor's master output switch is on.
inline bool ProcessorMasterOn(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) {
        return p.State().System(Sim::SysId::OutputSettings)->at(Sim::MasterOutputByte) != 0;
    });
}

}
