#pragma once
// Helpers for the preset-file tests: image parts to compare byte for byte,
// patterned image contents, and documents in and out of their scrambled form.

#include "model/ProgramImages.h"
#include "presets/PresetFileInfo.h"
#include "presets/PresetImage.h"
#include "presets/PresetScramble.h"
#include "presets/PresetText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

namespace presettest {

// The image parts a preset load may change.
struct ImageParts {
    ProgramBlock cur;
    ProgramBlock sent;
    SysData curSys;
    SysData sentSys;
    decltype(MCUPresetBlocks) stored;

    static ImageParts Take() { return {CurProgram, SentProgram, CurSysData, SentSysData, MCUPresetBlocks}; }
    bool operator==(const ImageParts& o) const
    {
        return SameBytes(cur, o.cur) && SameBytes(sent, o.sent) && SameBytes(curSys, o.curSys) &&
               SameBytes(sentSys, o.sentSys) && SameBytes(stored, o.stored);
    }
};

// Bytes that differ from position to position and from seed to seed, so a
// byte that lands in the wrong place or is lost shows.
template <class Part>
void Fill(Part& part, int seed)
{
    auto* bytes = reinterpret_cast<Byte*>(&part);
    for (std::uint32_t i = 0; i < sizeof(Part); ++i)
        bytes[i] = Byte(((i + 1) * 2654435761u ^ std::uint32_t(seed) * 40503u) >> 11);
}

// Every image part a file may hold, each with its own pattern.
inline void FillImage(int seed)
{
    Fill(CurProgram, seed);
    Fill(SentProgram, seed + 1);
    Fill(CurSysData, seed + 2);
    Fill(SentSysData, seed + 3);
    for (std::size_t k = 0; k < MCUPresetBlocks.size(); ++k)
        Fill(MCUPresetBlocks[k], seed + 4 + int(k));
}

// The groups a file holds of a program: name, music block, channel blocks.
inline bool SameGroup(const ProgramBlock& a, const ProgramBlock& b)
{
    return a.head.name == b.head.name && SameBytes(a.music, b.music) && SameBytes(a.channels, b.channels);
}

inline QByteArray Scrambled(const QJsonObject& document)
{
    return ScramblePresetBytes(PresetJsonText(document), PresetFileInfo::BlockLen);
}

inline QByteArray Unscrambled(const QByteArray& fileBytes)
{
    return ScramblePresetBytes(fileBytes, PresetFileInfo::BlockLen);
}

// The document a fresh record writes of the current image.
inline QJsonObject FreshDocument(bool single)
{
    const PresetFileInfo record;
    const PresetImage image = PresetImage::CopyIn();
    return single ? record.SingleToJson(image) : record.CompleteToJson(image);
}

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A group object's "music"/"music" or "output"/"output" arrays.
inline QJsonArray InnerArrays(const QJsonObject& group, const QString& key)
{
    return group.value(key).toObject().value(key).toArray();
}
}
