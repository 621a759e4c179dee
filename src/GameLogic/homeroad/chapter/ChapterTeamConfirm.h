#pragma once

// Asks the battle-team service for another level. Alone the request goes at once; in a co-op team a titled
// dialog first asks the captain to remove the teammate, or a member to leave, and the request follows once that
// has succeeded.

#include <cstdint>
#include <optional>

#include "GameProto/res/TextDefine.h"

namespace LumoGame::ChapterTeamConfirm {

// `captainText` is the captain's question; without one the captain's request goes at once as well.
void RequestLevelChange(uint32_t levelId, std::optional<ResDef::TextDefine> captainText);

}  // namespace LumoGame::ChapterTeamConfirm
