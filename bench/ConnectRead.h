#pragma once
// The exchanges of the connect read, as DataCommunication::ReadAllData queues
// them, for the benchmarks' floors.

#include "link/DataCommunication.h"
#include "model/ParamImage.h"

// The version, the system items, the live and stored programs' names and the outputs.
constexpr int ConnectTransactions =
    1 + int(DataCommunication::ExchangedSystemIds.size()) + (StoredProgramCount + 1) + OutChannelMax;
