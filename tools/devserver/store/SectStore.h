#pragma once

// The sect state of a role in the store and the sample file, under "sect".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json SectJson(const StoredSect& sect);
// Reads a "sect" object; members it lacks keep their defaults.
void ReadSect(const nlohmann::json& j, StoredSect& sect);

}  // namespace devserver
