/*
 * Reads a chapter's finished and unlocked level counts from the current player's level data.
 */
#include "GameLogic/chapter/ChapterProgress.h"

#include "Engine/core/Log.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/player/PlayerLevelData.h"
#include "Support/Format.h"

namespace LumoGame {

std::optional<ChapterProgress> GetChapterProgress(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  ChapterGroupInfo* info = player ? player->LevelData().GetChapterGroupInfo(chapterId) : nullptr;
  // A missing player and an unknown chapter both end here; nullopt keeps them apart from a chapter
  // whose counts are zero.
  if (info == nullptr) {
    engine::Log::Warning(lumo::Format("Not find chapterId : {0}", chapterId));
    return std::nullopt;
  }
  return ChapterProgress{.finished = info->GetFinMaxLevelCount(), .unlocked = info->GetUnlockMaxLevelCount()};
}

}  // namespace LumoGame
