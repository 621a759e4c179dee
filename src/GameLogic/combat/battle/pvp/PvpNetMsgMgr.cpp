/*
 * Sends the player's PvP requests and passes the server's answers and pushes on to the battle,
 * PvpDataMgr or the UI. Init binds the push handlers by record type, while an answer's handler,
 * where there is one, travels with its request. The award and standing pushes go straight to
 * PvpDataMgr, and nothing of them is kept here. Leaving and finishing a battle both put the level
 * into its waiting-for-exit status and close the battle UI, but only leaving calls LeaveBattle. UI
 * interfaces are looked up at the moment of use and skipped when there is none.
 */
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IPvpUI.h"

namespace LumoGame {

namespace {

// The reward window's advertisement kind for claimed rewards.
constexpr auto kAdTypeSign = static_cast<AdType>(9);

void ShowRewards(const net::CSBootyAwardList& list) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(list, false, false, kAdTypeSign);
}

void LeaveToHome() {
  // The status is set first, so whatever LeaveBattle runs already sees the level as waiting for
  // its exit.
  BattleSys& battle = BattleSys::Instance();
  battle.GetLevelMgr().SetStatus(LevelStatus::StatusWaitExitHome);
  battle.LeaveBattle(true);
}

}  // namespace

void PvpNetMsgMgr::Init() {
  OnPush<net::CSPvpNotifyAwardCfg>(&PvpNetMsgMgr::OnPvpNotifyAwardCfg);
  OnPush<net::CSPvpNotifyAwardData>(&PvpNetMsgMgr::OnPvpNotifyAwardData);
  OnPush<net::CSPvpNotifyAreaInfo>(&PvpNetMsgMgr::OnPvpNotifyAreaInfo);
  OnPush<net::CSPvpBattleFinRes>(&PvpNetMsgMgr::OnPvpBattleFinRes);
  OnPush<net::CSPvpNotifyStatisticData>(&PvpNetMsgMgr::OnPvpNotifyStatisticData);
}

// No handler goes with this request or the cancel below: PvpSys registers its own for both answers
// and shows a failing result as a tip.
bool PvpNetMsgMgr::PvpConfirmMatchReq() { return Request<net::CSPvpConfirmMatchRes>(net::CSPvpConfirmMatchReq{}); }

bool PvpNetMsgMgr::PvpCancelMatchReq() { return Request<net::CSPvpCancelMatchRes>(net::CSPvpCancelMatchReq{}); }

bool PvpNetMsgMgr::PvpReliveReq(std::function<void()> onRes) {
  // One callback is held at a time, so a second call before the answer replaces the first one's
  // callback.
  m_onRelive = std::move(onRes);
  return Request<net::CSPvpReliveRes>(net::CSPvpReliveReq{}, {this, [this](const net::CSPvpReliveRes&) {
                                                                // Calling an empty std::function would throw, so a
                                                                // caller may pass none.
                                                                if (m_onRelive) m_onRelive();
                                                              }});
}

bool PvpNetMsgMgr::PvpBattleLeaveReq() {
  return Request<net::CSPvpBattleLeaveRes>(net::CSPvpBattleLeaveReq{}, {this, &PvpNetMsgMgr::OnPvpBattleLeaveRes});
}

bool PvpNetMsgMgr::ContinuePvpBattleReq() {
  return Request<net::CSContinuePvpBattleRes>(net::CSContinuePvpBattleReq{});
}

bool PvpNetMsgMgr::SendPvpGetAwardReq(PvpAwardType type, uint32_t param, uint32_t value) {
  return Request<net::CSPvpGetAwardRes>(
      net::CSPvpGetAwardReq{.AwardType = static_cast<uint8_t>(type), .AwardParam = param, .AwardParamValue = value},
      {this, &PvpNetMsgMgr::OnPvpGetAwardRes});
}

bool PvpNetMsgMgr::PvpAllAwardReq(const std::vector<PvpAwardType>& types) {
  net::CSPvpAllAwardReq req;
  // Order and duplicates are kept, and an empty list still sends a request.
  for (PvpAwardType type : types) req.AwardTypeList.push_back(static_cast<uint8_t>(type));
  return Request<net::CSPvpAllAwardRes>(std::move(req), {this, &PvpNetMsgMgr::OnPvpAllAwardRes});
}

// The battle is left only once the answer has come, not when the request is sent; the record's
// contents are not read.
void PvpNetMsgMgr::OnPvpBattleLeaveRes(const net::CSPvpBattleLeaveRes&) {
  LeaveToHome();
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(false);
}

void PvpNetMsgMgr::OnPvpGetAwardRes(const net::CSPvpGetAwardRes& res) { ShowRewards(res.BootyAwardList); }

void PvpNetMsgMgr::OnPvpAllAwardRes(const net::CSPvpAllAwardRes& res) { ShowRewards(res.BootyList); }

// The level only waits for its exit here: the result window gets the record, and LeaveBattle is
// not called.
void PvpNetMsgMgr::OnPvpBattleFinRes(const net::CSPvpBattleFinRes& res) {
  BattleSys::Instance().GetLevelMgr().SetStatus(LevelStatus::StatusWaitExitHome);
  if (auto* ui = GameEvent::Get<IPvpUI>()) ui->ShowBattleResultUIPvp(res);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(false);
}

void PvpNetMsgMgr::OnPvpNotifyAwardCfg(const net::CSPvpNotifyAwardCfg& push) {
  PvpDataMgr::Instance().HandPvpAwardRes(push);
}

void PvpNetMsgMgr::OnPvpNotifyAwardData(const net::CSPvpNotifyAwardData& push) {
  PvpDataMgr::Instance().HandPvpAwarGetInfo(push);
}

void PvpNetMsgMgr::OnPvpNotifyAreaInfo(const net::CSPvpNotifyAreaInfo& push) {
  PvpDataMgr::Instance().HandPvpAreaInfoRes(push);
}

void PvpNetMsgMgr::OnPvpNotifyStatisticData(const net::CSPvpNotifyStatisticData& push) {
  PvpDataMgr::Instance().HandPvpNotifyStatisticData(push);
}

}  // namespace LumoGame
