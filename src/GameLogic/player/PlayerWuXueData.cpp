#include "GameLogic/player/PlayerWuXueData.h"

#include "GameProto/net/MartialArt.h"

namespace LumoGame {

void PlayerWuXueData::UpdateWuXueData(const net::CSNotifyWuXueData& data) {
  for (const net::CSWuXueEntry& entry : data.WuXueList) {
    auto [it, added] = m_arts.try_emplace(entry.WuXueID);
    it->second.level = entry.WuXueLevel;
    if (added) m_levelUpRed = true;
  }
  if (data.WuXuePosData) {
    for (auto& [id, art] : m_arts) {
      art.slot = 0;
      for (const net::CSWuXuePosEntry& pos : data.WuXuePosData->WuXuePosList) {
        if (pos.WuXueID == id) art.slot = pos.Pos;  // the last entry wins
      }
    }
  }
  // TODO(martial-arts): the not-yet-learnt arts of the base table as inactive level-1 entries, the per-kind
  // lists and the per-kind red flags, from WuXueConfigMgr.
}

}  // namespace LumoGame
