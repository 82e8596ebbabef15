/*
 * Reads and writes one output's delay in CurProgram: IsOutput bounds the number, Stored reads the
 * raw value as signed 16-bit, and Write stores it under ImageLock.
 */
#include "delay/DelayEdit.h"

#include "model/ProgramImages.h"
#include "model/ImageLock.h"

#include <cstdint>

namespace DelayEdit {
bool IsOutput(int channel)
{
    return channel >= 0 && channel < OutChannelMax;
}

int Stored(int channel)
{
    return std::int16_t(CurProgram.channels[std::size_t(channel)].settings.delay());
}

void Write(int channel, int samples)
{
    const ImageLock lock;
    CurProgram.channels[std::size_t(channel)].settings.setDelay(std::uint16_t(samples));
}
}
