// Feeds arbitrary file contents (scrambled, as on disk) to the preset reader:
// as a single and as a complete file, into the live program and into a
// stored program, selected or not. Any crash or out-of-bounds access is a
// finding, and so is a refused file that changed the image or the record.
// The small seeds are minimal accepted files, the others what the program writes.

#include "../presets/PresetTestSupport.h"
#include "model/Selection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace presettest;

namespace {
struct Run {
    bool single;
    int target;
    int storedProgram;   // CurMCUPresetID during the load
};
// Each branch of the target once; parsing dominates, so no more runs than that.
const Run Runs[] = {{true, 0, 0}, {true, 1, 4}, {false, 0, 0}, {false, 1, 9}};

bool SameBlocks(const PresetFileInfo& a, const PresetFileInfo& b)
{
    return a.Company == b.Company && a.Client == b.Client && a.Data == b.Data;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    int seed = 0;
    for (const Run& run : Runs) {
        // Patterned parts, so that any stray write shows.
        FillImage(++seed);
        CurMCUPresetID = run.storedProgram;
        const ImageParts before = ImageParts::Take();
        PresetFileInfo record;
        const PresetFileInfo blocksBefore = record;

        if (!record.LoadPresetBytes(bytes, run.single, run.target) &&
            (!(ImageParts::Take() == before) || !SameBlocks(record, blocksBefore)))
            std::abort();
    }
    return 0;
}
