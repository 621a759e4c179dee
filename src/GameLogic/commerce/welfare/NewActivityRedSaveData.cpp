/*
 * Stores the server second at which each activity page was last opened, as a flat set of key and
 * integer pairs.
 */
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

void NewActivityRedSaveData::Serialize(ClientDataJson& json) const {
  for (const auto& [key, value] : m_recordDic) json.SetInt(key, value);
}

// Loaded values overwrite equal keys, and other entries already in the map stay.
void NewActivityRedSaveData::Deserialize(const ClientDataJson& json) {
  for (const std::string& key : json.Keys()) m_recordDic[key] = json.GetInt(key, 0);
}

// The save is shared by all roles on the device, so the key itself must tell them apart. Account
// 12, role 34 and type 5 give "12345"; without a player the role part is 0.
std::string NewActivityRedSaveData::Key(int32_t activityType) {
  const PlayerData* player = CurPlayerData();
  const uint64_t roleId = player != nullptr ? player->roleid : 0;
  return std::to_string(DataCenterSys::Instance().AccountUin()) + std::to_string(roleId) + std::to_string(activityType);
}

void NewActivityRedSaveData::MarkSeen(int32_t activityType) {
  m_recordDic[Key(activityType)] = TimeUtil::GetServerSeconds();
  Save();
}

}  // namespace LumoGame
