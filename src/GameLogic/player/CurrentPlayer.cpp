#include "GameLogic/player/CurrentPlayer.h"

#include "GameLogic/model/DataCenterSys.h"

namespace LumoGame {

int32_t CurrentPlayerBodyType() {
  if (!DataCenterSys::HasInstance()) return 1;
  const CurrentRole* role = DataCenterSys::Instance().CurPlayerData();
  if (!role || !role->m_roleData.BaseData) return 1;
  return role->m_roleData.BaseData->BodyType;
}

PlayerEquipData* CurrentPlayerEquipData() {
  // TODO(model): the data center's player data owns the role's equipment data.
  return nullptr;
}

}  // namespace LumoGame
