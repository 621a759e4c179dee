/*
 * Sends the hall's requests and routes what comes back. Replies with data go to the data manager,
 * those with booty to the reward window, and an accepted line-up or unit unlock closes the windows
 * it concerns. A request made without a handler does nothing of its own on success. Challenge,
 * sweep and quick battle also pass a refusal callback, which leads back into the ordinary rival
 * list request and so ends in the same update of the data manager.
 */
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"

namespace LumoGame {

namespace {

WuGuanDataMgr& Data() { return WuGuanDataMgr::Instance(); }

// When nobody provides the common interface the reward is simply not shown; the booty is not
// stored here either way.
void ShowReward(const net::CSBootyAwardList& booty) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(booty, true, false, AdType::AD_TYPE_SIGN);
}

// Windows are closed by name: a manager includes no window header.
void CloseIfOpen(const char* name) {
  // A reply may be handled while there is no window manager; then there is nothing to close and
  // Mgr() is not called.
  if (UISys::HasMgr()) UISys::Mgr().CloseWindow(std::string(name));
}

}  // namespace

// The server sends these two unasked, so they are bound once here, while a reply's handler travels
// with its own request.
void WuGuanNetMgr::Init() {
  OnPush<net::CSNotifyWuGuanData>(&WuGuanNetMgr::NotifyWuGuanData);
  OnPush<net::CSWuGuanRobotMaxRoleIdNotify>(&WuGuanNetMgr::NotifyRobotMaxRoleId);
}

void WuGuanNetMgr::NotifyWuGuanData(const net::CSNotifyWuGuanData& push) { Data().UpdateWuGuanData(push); }

void WuGuanNetMgr::NotifyRobotMaxRoleId(const net::CSWuGuanRobotMaxRoleIdNotify& push) {
  Data().UpdateWuGuanRobotData(push);
}

// The request has a fixed size of six entries, so the caller fills the whole array even when one
// slot changed.
void WuGuanNetMgr::WuGuanSetBattleSlotReq(const std::array<net::CSBattleSlotEntry, 6>& battleList) {
  Request<net::CSWuGuanSetBattleSlotRes>(net::CSWuGuanSetBattleSlotReq{.BattleList = battleList},
                                         {this, &WuGuanNetMgr::OnSetBattleSlot});
}

// The reply's body is not read: its arrival closes both windows, whichever of them is open.
void WuGuanNetMgr::OnSetBattleSlot(const net::CSWuGuanSetBattleSlotRes& /*res*/) {
  CloseIfOpen("WuGuanUnitChangeUI");
  CloseIfOpen("WuGuanBattleUnitUI");
}

void WuGuanNetMgr::WuGuanGetMatchListReq() {
  Request<net::CSWuGuanGetMatchListRes>(net::CSWuGuanGetMatchListReq{}, {this, &WuGuanNetMgr::OnGetMatchList});
}

void WuGuanNetMgr::OnGetMatchList(const net::CSWuGuanGetMatchListRes& res) { Data().UpdateWuGuanMatchPlayerData(res); }

// A challenge refused names a rival list that may be out of date (another player may have taken the rival's
// place): the list is asked for again, so that the window shows the ladder as it stands without a Refresh.
void WuGuanNetMgr::WuGuanSetBattleRivalReq(uint64_t ullRoleID) {
  // The answer starts the ladder battle, which takes a challenge: an answer after the time-out starts nothing.
  RequestBeforeSpend<net::CSWuGuanSetBattleRivalRes>(net::CSWuGuanSetBattleRivalReq{.ullRoleID = ullRoleID},
                                                     {this, &WuGuanNetMgr::OnSetBattleRival}, RefreshRivalsCallback());
}

lumo::Callback<void()> WuGuanNetMgr::RefreshRivalsCallback() { return {this, &WuGuanNetMgr::WuGuanGetMatchListReq}; }

// The accepted rival is the battle's; the level start follows at once.
void WuGuanNetMgr::OnSetBattleRival(const net::CSWuGuanSetBattleRivalRes& res) {
  // Keep this order: the accepted rival has to be in the data manager before the level start is
  // called.
  Data().HandelBattleMatchPlayerEvent(res);
  Data().StartEnterWuGuanLevel();
}

void WuGuanNetMgr::WuGuanDrawHangBootyReq(uint8_t reserve) {
  Request<net::CSWuGuanDrawHangBootyRes>(
      net::CSWuGuanDrawHangBootyReq{.Reserve = reserve},
      {this, [](const net::CSWuGuanDrawHangBootyRes& res) { ShowReward(res.BootyList); }});
}

void WuGuanNetMgr::WuGuanBuyChallengeCntReq(int32_t buyCnt) {
  Request<net::CSWuGuanBuyChallengeCntRes>(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = buyCnt});
}

void WuGuanNetMgr::WuGuanSaoDangReq(uint64_t ullRoleID) {
  // Success shows only the booty; the rival list is asked for again just on a refusal, unlike the
  // quick battle, which asks for it in both cases.
  Request<net::CSWuGuanSaoDangRes>(net::CSWuGuanSaoDangReq{.ullRoleID = ullRoleID},
                                   {this, [](const net::CSWuGuanSaoDangRes& res) { ShowReward(res.BootyList); }}, true,
                                   RefreshRivalsCallback());
}

void WuGuanNetMgr::WuGuanBattleRecordReq(uint8_t reserve) {
  Request<net::CSWuGuanBattleRecordRes>(net::CSWuGuanBattleRecordReq{.Reserve = reserve},
                                        {this, &WuGuanNetMgr::OnBattleRecord});
}

void WuGuanNetMgr::OnBattleRecord(const net::CSWuGuanBattleRecordRes& res) { Data().UpdateWuGuanMatchListData(res); }

void WuGuanNetMgr::WuGuanLastTopThreeReq(uint8_t reserve) {
  Request<net::CSWuGuanLastTopThreeRes>(net::CSWuGuanLastTopThreeReq{.Reserve = reserve},
                                        {this, &WuGuanNetMgr::OnLastTopThree});
}

void WuGuanNetMgr::OnLastTopThree(const net::CSWuGuanLastTopThreeRes& res) {
  // An empty answer is dropped, so it cannot replace a top three that the data manager already
  // holds.
  if (res.LastTopCnt() != 0) Data().UpdataWuGuanLastTopThreeData(res);
}

void WuGuanNetMgr::WuGuanQueryDefenseListReq(uint64_t ullRoleID) {
  Request<net::CSWuGuanQueryDefenseListRes>(net::CSWuGuanQueryDefenseListReq{.ullRoleID = ullRoleID},
                                            {this, &WuGuanNetMgr::OnQueryDefenseList});
}

void WuGuanNetMgr::OnQueryDefenseList(const net::CSWuGuanQueryDefenseListRes& res) {
  Data().UpdateQueryWuGuanUnitData(res);
}

void WuGuanNetMgr::WuGuanUnlockUnitReq(uint32_t unitID) {
  Request<net::CSWuGuanUnlockUnitRes>(net::CSWuGuanUnlockUnitReq{.UnitID = unitID},
                                      {this, &WuGuanNetMgr::OnUnlockUnit});
}

void WuGuanNetMgr::OnUnlockUnit(const net::CSWuGuanUnlockUnitRes& /*res*/) { CloseIfOpen("WuGuanUnitInfoUI"); }

void WuGuanNetMgr::WuGuanUnlockSlotReq(uint32_t slotID) {
  Request<net::CSWuGuanUnlockSlotRes>(net::CSWuGuanUnlockSlotReq{.SlotID = slotID});
}

void WuGuanNetMgr::WuGuanQuickBattleReq(uint64_t ullRoleID) {
  // The caller names only the rival; the level comes from the hall's parameter table and is read
  // anew for each request.
  const auto level = static_cast<uint32_t>(WuGuanCfgMgr::Instance().GetIntParam(ResDef::WuGuanFuncID::WuGuanLevelID));
  Request<net::CSWuGuanQuickBattleRes>(net::CSWuGuanQuickBattleReq{.ullRoleID = ullRoleID, .LevelID = level},
                                       {this, &WuGuanNetMgr::OnQuickBattle}, true, RefreshRivalsCallback());
}

void WuGuanNetMgr::OnQuickBattle(const net::CSWuGuanQuickBattleRes& res) {
  ShowReward(res.BootyList);
  // The refusal callback does not run on success, so the list is asked for here; otherwise the
  // window would keep the rivals from before the battle.
  WuGuanGetMatchListReq();
}

}  // namespace LumoGame
