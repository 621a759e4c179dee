/*
 * Keeps the latest road data and value config from the server, passes the value on to the player
 * and notifies the UI.
 */
#include "GameLogic/xiakeroad/XiaKeRoadDataMgr.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IMenPaiLogic.h"
#include "GameLogic/events/IXiaKeRoadUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"

namespace LumoGame {

void XiaKeRoadDataMgr::ClearData() {
  m_xiaKeRoadData = {};
  m_xiaKeRoadCfg = {};
}

void XiaKeRoadDataMgr::UpdateXiaKeRoldData(const net::CSNotifyXiaKeRoadData& data) {
  m_xiaKeRoadData = data;
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // The player's value is set before the two events, so their listeners see the new amount.
  // Without a player the data is kept, but no event is sent.
  player->UpdateXiaKeRoadValue(m_xiaKeRoadData.XiaKeValue);
  if (auto* ui = GameEvent::Get<IXiaKeRoadUI>()) ui->OnXiaKeRoadDataChange();
  if (auto* sect = GameEvent::Get<IMenPaiLogic>()) sect->OnMenPaiGongXianChange();
}

void XiaKeRoadDataMgr::UpdateXiaKeRoldCfgData(const net::CSNotifyXiaKeRoadValueConfig& data) {
  m_xiaKeRoadCfg = data;
  if (auto* ui = GameEvent::Get<IXiaKeRoadUI>()) ui->OnXiaKeRoadDataChange();
}

// The pointer leads into the stored list and is valid until the next data update or ClearData;
// null means the level has no entry.
const net::CSXiaKeValueDataEntry* XiaKeRoadDataMgr::GetXiaKeChapterDataEntry(uint32_t id) const {
  for (const net::CSXiaKeValueDataEntry& entry : m_xiaKeRoadData.XiaKeValueList) {
    if (entry.LevelID == id) return &entry;
  }
  return nullptr;
}

}  // namespace LumoGame
