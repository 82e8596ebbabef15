#pragma once
// A settings dialog's write of one system byte: through its SysData accessors,
// under the image lock, and only when the value changes.

#include "model/ProgramImages.h"
#include "model/ImageLock.h"

template <typename Get, typename Set>
void EditSysByte(Get get, Set set, int value)
{
    ImageLock lock;
    if ((CurSysData.*get)() != Byte(value))
        (CurSysData.*set)(Byte(value));
}
