/*
 * Keeps the latest copy of the two hero road pushes and tells the interested listeners after each
 * one. Every push replaces its copy whole, so readers always see one complete message, and
 * ClearData returns both to empty defaults.
 */
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

void XiaKeRoadDataMgr::ClearData() {
  m_xiaKeRoadData = {};
  m_xiaKeRoadCfg = {};
}

void XiaKeRoadDataMgr::UpdateXiaKeRoldData(const net::CSNotifyXiaKeRoadData& data) {
  m_xiaKeRoadData = data;
  PlayerData* player = CurPlayerData();
  // Without a current player the new data is still stored, but no event is sent.
  if (player == nullptr) return;
  player->UpdateXiaKeRoadValue(m_xiaKeRoadData.XiaKeValue);
  // The events come last, so listeners that read back see the new data and player value.
  if (auto* ui = GameEvent::Get<IXiaKeRoadUI>()) ui->OnXiaKeRoadDataChange();
  if (auto* sect = GameEvent::Get<IMenPaiLogic>()) sect->OnMenPaiGongXianChange();
}

void XiaKeRoadDataMgr::UpdateXiaKeRoldCfgData(const net::CSNotifyXiaKeRoadValueConfig& data) {
  m_xiaKeRoadCfg = data;
  if (auto* ui = GameEvent::Get<IXiaKeRoadUI>()) ui->OnXiaKeRoadDataChange();
}

const net::CSXiaKeValueDataEntry* XiaKeRoadDataMgr::GetXiaKeChapterDataEntry(uint32_t id) const {
  for (const net::CSXiaKeValueDataEntry& entry : m_xiaKeRoadData.XiaKeValueList) {
    // The first entry with the level wins; the pointer is into the stored list and lasts only
    // until the next push or ClearData.
    if (entry.LevelID == id) return &entry;
  }
  return nullptr;
}

}  // namespace LumoGame
