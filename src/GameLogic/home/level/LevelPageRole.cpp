#include "GameLogic/home/level/LevelPageRole.h"

#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"

namespace LumoGame::LevelPageRole {

std::optional<int32_t> FinishedLevelCount(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  const ChapterGroupInfo* progress = player->LevelData().GetChapterGroupInfo(chapterId);
  if (progress == nullptr) return std::nullopt;
  return progress->GetFinMaxLevelCount();
}

std::optional<std::pair<std::string, uint32_t>> NameAndFighting() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  return std::pair{player->roleName, player->FightVal};
}

}  // namespace LumoGame::LevelPageRole
