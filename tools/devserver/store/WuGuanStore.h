#pragma once

// The martial-hall ladder of a role in the store, under "wuGuan".

#include <nlohmann/json.hpp>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json WuGuanJson(const StoredWuGuan& hall);
// A record without the object keeps the defaults: unplaced, nothing unlocked beyond the defaults.
void ReadWuGuan(const nlohmann::json& j, StoredWuGuan& hall);

}  // namespace devserver
