#pragma once

// The magic-treasure state of a role in the store and the sample file, under "treasures".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json TreasuresJson(const StoredTreasures& treasures);
// Reads the "treasures" object of a role record; a record without one keeps the defaults.
void ReadTreasures(const nlohmann::json& record, StoredTreasures& treasures);

}  // namespace devserver
