/*
 * Looks up system items by the position of their id in StoredSystemIds, and derives the status
 * reply from two of those items.
 */
#include "SimState.h"

#include <algorithm>

namespace Sim {
namespace {
// Linear search; the slot is the id's index in StoredSystemIds, or -1 when absent.
int SystemSlot(int id)
{
    const auto found = std::find(StoredSystemIds.begin(), StoredSystemIds.end(), id);
    return found == StoredSystemIds.end() ? -1 : int(found - StoredSystemIds.begin());
}
}

SystemItem* State::System(int id)
{
    const int slot = SystemSlot(id);
    return slot < 0 ? nullptr : &system[std::size_t(slot)];
}

const SystemItem* State::System(int id) const
{
    const int slot = SystemSlot(id);
    return slot < 0 ? nullptr : &system[std::size_t(slot)];
}

QByteArray State::Status() const
{
    QByteArray status(StatusSize, '\0');
    // Dereferenced without a check, so SourceAndVolumes and OutputSettings must be among the
    // stored ids.
    const SystemItem& source = *System(SysId::SourceAndVolumes);
    status[StatusSourceIndex] = char(source[InputSourceByte]);
    for (int i = 0; i < VolumeCount; ++i)
        status[StatusFirstVolumeIndex + i] = char(source[std::size_t(FirstVolumeByte + i)]);
    status[StatusOutputIndex] = char((*System(SysId::OutputSettings))[MasterOutputByte]);
    return status;
}
}
