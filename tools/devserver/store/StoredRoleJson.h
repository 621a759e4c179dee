#pragma once

// A stored role's JSON form: the content of its row in the account store, and of the sample roles.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "devserver/store/AccountStore.h"

namespace devserver {

nlohmann::json RoleJson(const StoredRole& role);
// A role from its JSON form; a field it does not hold keeps its default.
StoredRole RoleFrom(const nlohmann::json& j);
// Where a JSON form that `RoleFrom` refuses goes wrong: the path of the smallest part of it that fails to read on
// its own ("forms[0].skills.1"), or empty when no part fails alone.
std::string UnreadableField(const nlohmann::json& j);
// The costumes, their bonds and the martial arts of a role's JSON form, which the sample roles share.
void ReadCostumesAndArts(const nlohmann::json& j, StoredRole& role);
// The stages the role has won and how often ("stageWins": [{"level": id, "wins": n}]).
void ReadStageWins(const nlohmann::json& j, StoredRole& role);

}  // namespace devserver
