#include "GameLogic/player/PlayerFashionData.h"

#include "GameProto/net/Costume.h"

namespace LumoGame {

void PlayerFashionData::UpdateFashionYuanFen(const net::CSFashionYuanfenData& data) {
  m_yuanfenLevels.clear();
  for (const net::CSFashionYuanfenEntry& entry : data.YuanfenList) m_yuanfenLevels[entry.YuanfenID] = entry.Level;
  // TODO(treasures): the bonuses of each bond row (ItemConfigMgr::GetFashionYuanfenConfig) through the role and
  // the costumes, UpdateAttrData and the bond red point.
}

uint8_t PlayerFashionData::YuanFenLevel(int32_t yuanfenId) const {
  auto found = m_yuanfenLevels.find(yuanfenId);
  return found == m_yuanfenLevels.end() ? 0 : found->second;
}

}  // namespace LumoGame
