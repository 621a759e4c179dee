/*
 * Reads the current role for the level page and hands back values of its own or nothing, so a
 * caller must test the result before using it.
 */
#include "GameLogic/homeroad/home/level/LevelPageRole.h"

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"

namespace LumoGame::LevelPageRole {

std::optional<int32_t> FinishedLevelCount(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  const ChapterGroupInfo* progress = player->LevelData().GetChapterGroupInfo(chapterId);
  // Nothing means that the role has no record of this chapter, which is different from a returned
  // 0. The difficulty toggles refuse to switch on the former.
  if (progress == nullptr) return std::nullopt;
  return progress->GetFinMaxLevelCount();
}

std::optional<PlayerShowInfo> ShowInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  return PlayerShowInfo{.Name = player->roleName, .Fighting = player->FightVal, .bodyType = player->BodyType};
}

}  // namespace LumoGame::LevelPageRole
