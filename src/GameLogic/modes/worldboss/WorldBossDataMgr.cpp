/*
 * Stores what the server pushes about the world boss and raises the events that make the views
 * redraw. News piles up in order of arrival until the activity closes or the role logs out.
 * Listeners are told after the data has changed, so they read the new state.
 */
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

bool WorldBossDataMgr::OnInit() {
  GameEvent::AddListener(ICommUI_Event::OnActivityOpenChg.Id(), this, &WorldBossDataMgr::ClearBossEventDatas);
  return true;
}

// The activity hours are the server's and stay; the fight counters of the battle go with the role.
void WorldBossDataMgr::OnRoleLogout() {
  m_bossEventDatas.clear();
  m_svrReputation = 0;
  WorldBossState::Instance().ResetPlayerData();
}

void WorldBossDataMgr::ClearBossEventDatas() {
  // The event brings no state along, so it is asked for here; an open activity keeps its news.
  if (ActivityDataMgr::Instance().IsActivtyOpen(kActivityType)) return;
  m_bossEventDatas.clear();
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->UpdataWorldBossInfo();
}

void WorldBossDataMgr::HandBossEvent(const net::CSBroadcastNotifyRes& notify) {
  if (notify.Msg.empty()) return;
  m_bossEventDatas.push_back(notify);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->UpdataWorldBossInfo();
}

void WorldBossDataMgr::HandBossReputation(const net::CSNotifyCurrencyChange& notify) {
  // The pushed count replaces the old one and is not added to it.
  m_svrReputation = notify.CurrencyCnt;
  if (auto* logic = GameEvent::Get<IMenPaiLogic>()) logic->OnMenPaiGongXianChange();
}

uint64_t WorldBossDataMgr::Damage(int32_t count, int32_t rest) {
  const auto unit = static_cast<uint64_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage)));
  // Both parts are widened before the sum, so it is not cut to 32 bits: a unit of 1000000000 with
  // count 5 and rest 7 gives 5000000007.
  return static_cast<uint64_t>(count) * unit + static_cast<uint64_t>(rest);
}

}  // namespace LumoGame
