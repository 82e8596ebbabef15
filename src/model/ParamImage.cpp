/*
 * Maps system ids to the matching 8-byte members of SysData.
 */
#include "model/ParamImage.h"

Byte* SysData::item(int sysId)
{
    // Reuses the const switch and casts its result back, so both overloads share one id table.
    return const_cast<Byte*>(static_cast<const SysData*>(this)->item(sysId));
}

const Byte* SysData::item(int sysId) const
{
    switch (sysId) {
    case SysId::Input: return input.bytes.data();
    case SysId::Output: return output.bytes.data();
    case SysId::ChTypes: return chTypes.bytes.data();
    case SysId::ChTypesExt: return chTypesExt.bytes.data();
    case SysId::CurPreset: return curPreset.bytes.data();
    case SysId::Power: return power.bytes.data();
    default: return nullptr;
    }
}
