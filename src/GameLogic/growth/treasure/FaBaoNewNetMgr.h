#pragma once

// The three treasure pushes (the treasures, the draw records, the guarantee counter) and the five requests that
// change a treasure. A reply only reports a refusal or shows its success tip; every change comes back by push 9120.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Treasure.h"

namespace LumoGame {

class FaBaoNewNetMgr : public DataCenterModule<FaBaoNewNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void FaBaoNewActiveReq(uint32_t faBaoId);
  void FaBaoNewStarUpReq(uint32_t faBaoId);
  void FaBaoNewLvUpReq(uint32_t faBaoId);
  // `faBaoId` 0 takes the treasure out of the slot; slots are numbered from 1.
  void FaBaoNewBattleReq(uint32_t faBaoId, uint32_t slot);
  void FaBaoNewGongMingResetReq(uint32_t faBaoId, uint32_t resonanceId);

 private:
  void NotifyFaBaoData(const net::CSNotifyFaBaoNewData& push);
  void NotifyFaBaoRecord(const net::CSNotifyFaBaoNewRecord& push);
  void NotifyEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& push);
  void FaBaoNewActiveRes(const net::CSFaBaoNewActiveRes&) {}
  void FaBaoNewStarUpRes(const net::CSFaBaoNewUpStarRes& res);
  void FaBaoNewLvUpRes(const net::CSFaBaoNewUpQualityRes& res);
  void FaBaoNewBattleRes(const net::CSFaBaoNewBattleRes& res);
  void FaBaoNewGongMingResetRes(const net::CSFaBaoNewWashResonanceRes& res);
};

}  // namespace LumoGame
