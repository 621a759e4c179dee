#pragma once

// The team-boss claims, the ranked boss challenge and the team battle under way of a role in the store and the
// sample file, under "teamModes".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json TeamModesJson(const StoredRole& role);
// Reads the "teamModes" object of a role record; a record without one keeps the defaults.
void ReadTeamModes(const nlohmann::json& record, StoredRole& role);

}  // namespace devserver
