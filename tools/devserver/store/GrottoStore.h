#pragma once

// The grotto run of a role in the store and the sample file, under "grotto".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json GrottoJson(const StoredGrotto& grotto);
// Reads the "grotto" object of a role record; a record without one keeps the defaults (no run started).
void ReadGrotto(const nlohmann::json& record, StoredGrotto& grotto);

}  // namespace devserver
