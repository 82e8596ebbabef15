#pragma once
// What the processor does with a host request.

#include "SimFrames.h"
#include "SimState.h"

namespace Sim {
// Stores a write. A write whose fields or payload length fit nothing changes
// nothing; id 96 restores the factory values.
void ApplyWrite(State& state, const Request& request);

// The data that answers a read, empty when nothing fits the fields. The recall
// (item 0 of a stored program's channel) also copies that channel into the
// live program.
QByteArray AnswerRead(State& state, const Request& request, const QByteArray& versionText);
}
