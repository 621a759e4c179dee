/*
 * Copies three counters out of the current player's chapter record into a plain struct, so callers
 * hold numbers and not a pointer into the player's data.
 */
#include "GameLogic/homeroad/chapter/ChapterProgress.h"

#include "Engine/core/Log.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "Support/Format.h"

namespace LumoGame {

std::optional<ChapterProgress> GetChapterProgress(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  // Having no current player is treated like a missing chapter record: both end in the warning and
  // an empty result.
  ChapterGroupInfo* info = player ? player->LevelData().GetChapterGroupInfo(chapterId) : nullptr;
  if (info == nullptr) {
    engine::Log::Warning(lumo::Format("Not find chapterId : {0}", chapterId));
    return std::nullopt;
  }
  return ChapterProgress{
      .finished = info->GetFinMaxLevelCount(), .unlocked = info->GetUnlockMaxLevelCount(), .wins = info->GetWinCount()};
}

}  // namespace LumoGame
