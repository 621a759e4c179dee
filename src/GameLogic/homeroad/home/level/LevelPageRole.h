#pragma once

// What the level page reads of the current role, kept apart from the level tables' header.

#include <cstdint>
#include <optional>
#include <string>

#include "GameLogic/homeroad/home/level/LevelPageRoleInfoUI.h"

namespace LumoGame::LevelPageRole {

// The number of leading finished levels of the chapter, or nothing without a role or a progress record.
std::optional<int32_t> FinishedLevelCount(int32_t chapterId);
// The role's name, fighting value and body type, or nothing without a role.
std::optional<PlayerShowInfo> ShowInfo();

}  // namespace LumoGame::LevelPageRole
