#pragma once
// What a preset load has read so far. It starts as a copy of the image and
// reaches the shared image and the record only once the whole file has been
// accepted, so a refused file changes neither.

#include "presets/PresetImage.h"
#include "presets/PresetInfoBlocks.h"

#include <bitset>

struct PresetLoad {
    PresetImage Image = PresetImage::CopyIn();
    CompanyInfo Company;
    ClientInfo Client;
    DataInfo Data;

    // Every accepted file has written the live name; these mark the rest.
    bool LiveBlocksRead = false;   // the live music and channel blocks, also the last-sent copy
    bool SystemRead = false;       // the system data, also its last-sent copy
    std::bitset<StoredProgramCount> StoredNamesRead;
    std::bitset<StoredProgramCount> StoredBlocksRead;

    // Writes what was read into the shared image, under the image lock.
    void CommitToImage() const;
};
