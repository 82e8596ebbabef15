#pragma once
// The processor's factory values: what it holds when new and after a reset.

#include "SimState.h"

namespace Sim {
State FactoryState();
}
