#pragma once

// The martial hall's requests and its two pushes (the ladder state and the robots' role-id bound). A reply only
// reports a refusal or hands its data to the data manager; the ladder state changes only by push.

#include <array>
#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/MartialHall.h"

namespace LumoGame {

class WuGuanNetMgr : public DataCenterModule<WuGuanNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void WuGuanSetBattleSlotReq(const std::array<net::CSBattleSlotEntry, 6>& battleList);
  void WuGuanGetMatchListReq();
  void WuGuanSetBattleRivalReq(uint64_t ullRoleID);
  void WuGuanDrawHangBootyReq(uint8_t reserve);
  void WuGuanBuyChallengeCntReq(int32_t buyCnt);
  void WuGuanSaoDangReq(uint64_t ullRoleID);
  void WuGuanBattleRecordReq(uint8_t reserve);
  void WuGuanLastTopThreeReq(uint8_t reserve);
  void WuGuanQueryDefenseListReq(uint64_t ullRoleID);
  void WuGuanUnlockUnitReq(uint32_t unitID);
  void WuGuanUnlockSlotReq(uint32_t slotID);
  void WuGuanQuickBattleReq(uint64_t ullRoleID);

 private:
  void NotifyWuGuanData(const net::CSNotifyWuGuanData& push);
  void NotifyRobotMaxRoleId(const net::CSWuGuanRobotMaxRoleIdNotify& push);
  void OnSetBattleSlot(const net::CSWuGuanSetBattleSlotRes& res);
  void OnGetMatchList(const net::CSWuGuanGetMatchListRes& res);
  void OnSetBattleRival(const net::CSWuGuanSetBattleRivalRes& res);
  void OnBattleRecord(const net::CSWuGuanBattleRecordRes& res);
  void OnLastTopThree(const net::CSWuGuanLastTopThreeRes& res);
  void OnQueryDefenseList(const net::CSWuGuanQueryDefenseListRes& res);
  void OnUnlockUnit(const net::CSWuGuanUnlockUnitRes& res);
  void OnQuickBattle(const net::CSWuGuanQuickBattleRes& res);
  // What a refused challenge, sweep or quick battle runs: the rival list asked for again.
  lumo::Callback<void()> RefreshRivalsCallback();
};

}  // namespace LumoGame
