#pragma once

// The endless-wave and world-boss state of a role in the store and the sample file, under "pveModes".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json PveModesJson(const StoredRole& role);
// Reads the "pveModes" object of a role record; a record without one keeps the defaults.
void ReadPveModes(const nlohmann::json& record, StoredRole& role);

}  // namespace devserver
