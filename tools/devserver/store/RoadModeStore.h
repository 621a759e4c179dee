#pragma once

// The rotating-level, hero-road, season-pass and secret-realm state of a role in the store and the sample file, under
// "roadModes".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json RoadModesJson(const StoredRole& role);
// Reads the state; a record without it leaves the role's defaults.
void ReadRoadModes(const nlohmann::json& record, StoredRole& role);

}  // namespace devserver
