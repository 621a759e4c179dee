/*
 * Reads the current player's data for the level page and returns optionals, so callers can tell
 * missing data from a real zero.
 */
#include "GameLogic/home/level/LevelPageRole.h"

#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/player/PlayerLevelData.h"

namespace LumoGame::LevelPageRole {

// Empty without a current player or a progress entry for chapterId; SwitchToChapter dereferences
// the result, so its caller tests first.
std::optional<int32_t> FinishedLevelCount(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  const ChapterGroupInfo* progress = player->LevelData().GetChapterGroupInfo(chapterId);
  if (progress == nullptr) return std::nullopt;
  return progress->GetFinMaxLevelCount();
}

std::optional<PlayerShowInfo> ShowInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  return PlayerShowInfo{.Name = player->roleName, .Fighting = player->FightVal, .bodyType = player->BodyType};
}

}  // namespace LumoGame::LevelPageRole
