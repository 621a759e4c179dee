/*
 * Looks up the level row that applies to a role and checks stamina against its cap.
 */
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

const ResDef::PlayerExpConfig* PlayerExpConfigMgr::GetPlayerExpConfigSafely(uint32_t level) {
  const ResDef::PlayerExpConfig* best = nullptr;
  // The whole table is scanned, so row order does not matter: with rows 1, 10 and 20, level 15
  // gives row 10.
  for (const auto& [lv, row] : m_dicExpConfig.Data()) {
    if (lv <= level && (!best || lv > best->Level)) best = row;
  }
  return best;
}

bool PlayerExpConfigMgr::IsHeroStmaMax() {
  const PlayerData* player = CurPlayerData();
  if (!player) return false;
  const auto* row = GetPlayerExpConfigSafely(player->Level());
  return !row || player->Stma >= row->MaxStma;
}

}  // namespace LumoGame
