/*
 * XORs each byte with its offset in its block, cut to eight bits: offset 300 gives 44.
 */
#include "presets/PresetScramble.h"

QByteArray ScramblePresetBytes(QByteArray bytes, int blockLength)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(uchar(bytes[i]) ^ uchar(i % blockLength));
    return bytes;
}
