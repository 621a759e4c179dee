#pragma once

// The cellar's pushes (the floor preview, the floor state, the gift offers) and its requests: start a floor's
// exploration, turn a card, go down a floor, buy explore items, take the final award and fetch the floor's news.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ElementDungeon.h"

namespace LumoGame {

class FiveElementCellarNetMgr : public DataCenterModule<FiveElementCellarNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void FiveElemStartExploreReq();
  void FiveElemExploreReq(int32_t index);
  void FiveElemNextFloorReq();
  void FiveElemBuyExploreItemReq(int32_t count);
  void FiveElemGetFinalRewardReq();
  void FiveElemGetBroadInfoReq();

 private:
  void NotifyShowData(const net::CSNotifyWXDungeonFloorShowData& push);
  void NotifyFloorData(const net::CSNotifyWXDungeonFloorData& push);
  void NotifyGiftData(const net::CSNotifyWXDungeonGiftData& push);
  void OnExplore(const net::CSExploreWXDungeonRes& res);
  void OnNextFloor(const net::CSEnterWXDungeonNextFloorRes& res);
  void OnFinalReward(const net::CSAwardWXDungeonFinalBossRes& res);
  void OnBroadInfo(const net::CSGetWXDungeonRecordRes& res);
};

}  // namespace LumoGame
