#pragma once

// The mount, wing, soul, spirit pool and pill state of a role in the store and the sample file, under "mountWing".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json MountWingJson(const StoredRole& role);
// Reads the "mountWing" object of a role record; a record without one keeps the defaults.
void ReadMountWing(const nlohmann::json& record, StoredRole& role);

}  // namespace devserver
