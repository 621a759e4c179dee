#pragma once

// The JSON fields of a role's talents, TianGong, seals, five-element tokens and meridians, read the same from the
// store and the sample file.

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

void ReadCultivation(const nlohmann::json& j, StoredCultivation& c);
// The role's JSON with those fields added.
nlohmann::json WithCultivation(nlohmann::json role, const StoredCultivation& c);

}  // namespace devserver
