/*
 * Server pushes enter through RefineSoulNetMgr, which passes realm data to RefineSoulDataMgr; that
 * stores it, resolves the config rows and then tells the UI through IRefineSoulUI. Requests go out
 * without changing the stored data, which changes on a data push or a reset. A practice reply just
 * raises a flag that the realm section consumes on a later data push.
 */
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"

namespace LumoGame {

void RefineSoulData::Update(uint32_t xiuwei, uint32_t exp, uint8_t stateId, uint32_t level) {
  XiuWei = xiuwei;
  Exp = exp;
  StateId = stateId;
  Level = level;
  JingJieConfigMgr& cfg = JingJieConfigMgr::Instance();
  // The level row comes first because it supplies the realm id, and the tribulation and state rows
  // are both looked up by that id.
  ExpCfg = cfg.GetExpConfigByLevel(static_cast<int32_t>(level));
  JingJieID = ExpCfg == nullptr ? 0 : static_cast<uint32_t>(ExpCfg->JingJieID);
  ThroughCfg = cfg.GetDuJieConfigById(JingJieID);
  JingJieStateCfg = cfg.GetStateConfigById(JingJieID, StateId);
}

// Reaching the need exactly is enough: 200 experience against an UpNeed of 200 is ready, provided
// Operate is 1.
bool RefineSoulData::ThroughReady() const { return ExpCfg != nullptr && ExpCfg->Operate == 1 && Exp >= ExpCfg->UpNeed; }

// ---- RefineSoulDataMgr ----

void RefineSoulDataMgr::Init() { m_data = {}; }

void RefineSoulDataMgr::OnRoleLogout() {
  m_data = {};
  // Dropped with the data, so an effect still waiting from this role does not play for the next
  // one.
  m_showExpUpEffect = false;
}

void RefineSoulDataMgr::UpdateRefineSoulData(const net::CSJingJieDataNotify& notify) {
  // Stored before the event is raised, because listeners read the new values back through Data().
  m_data.Update(notify.XiuWei, notify.Exp, notify.State, notify.Level);
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->UpdateRefineSoulData();
}

// Refining asks for more than one practice's cost, while the practice button's own dot is lit at equality.
bool RefineSoulDataMgr::CheckCanRefine() const {
  if (m_data.ExpCfg == nullptr) return false;
  // With an UpCost of 100, 100 points give false and 101 give true; a ready tribulation gives true
  // whatever the points.
  return m_data.ThroughReady() || m_data.XiuWei > m_data.ExpCfg->UpCost;
}

// ---- RefineSoulNetMgr ----

void RefineSoulNetMgr::Init() {
  OnPush<net::CSJingJieDataNotify>(&RefineSoulNetMgr::OnJingJieDataNotify);
  OnPush<net::CSJingJiePracticeRes>(&RefineSoulNetMgr::JingJiePractiveRes);
  // Two methods share this name. The one registered here takes the server's reply; the other,
  // which takes the item list, sends the request.
  OnPush<net::CSJingJiePojingRes>(&RefineSoulNetMgr::SendJingJiePoJingReq);
}

void RefineSoulNetMgr::SendJingJiePracticeReq(uint8_t num) { Send(net::CSJingJiePracticeReq{.Num = num}); }

void RefineSoulNetMgr::SendJingJiePoJingReq(const std::vector<std::pair<uint32_t, uint32_t>>& useItems) {
  net::CSJingJiePojingReq req;
  for (const auto& [itemId, count] : useItems) req.ItemList.push_back({.ItemID = itemId, .ItemNum = count});
  Send(std::move(req));
}

void RefineSoulNetMgr::OnJingJieDataNotify(const net::CSJingJieDataNotify& push) {
  RefineSoulDataMgr::Instance().UpdateRefineSoulData(push);
}

// A refusal has shown its text before this runs.
void RefineSoulNetMgr::JingJiePractiveRes(const net::CSJingJiePracticeRes&) {
  // The flag stays up until the next data push reaches the realm section, so a reply handled
  // before its push has the effect play with that push.
  RefineSoulDataMgr::Instance().SetShowExpUpEffect(true);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundSoulStart);
}

void RefineSoulNetMgr::SendJingJiePoJingReq(const net::CSJingJiePojingRes& push) {
  // Any IsSucc value other than 1 is reported to the UI as a failure.
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ThroughCoupleBack(push.IsSucc == 1);
}

}  // namespace LumoGame
