#pragma once

// The five-element cellar of the role: the floor, the explore items, whether the floor's exploration has begun,
// its boss and the final award, the floor's preview and state pushes, the gift offers, the floor's news, and the
// attributes of the floor's buffs as the window last added them up. All of it goes at role logout.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ElementDungeon.h"

namespace LumoGame {

class FiveElementCellarInfo {
 public:
  void UpdateInfo(const net::CSNotifyWXDungeonFloorData& data);
  void UpdateInfo(const net::CSNotifyWXDungeonFloorShowData& data);

  int32_t CurLayer() const { return curLayer; }
  bool IsStartExplore() const { return isStartExplore; }
  int32_t HeZuiChuCount() const { return m_heZuiChuCount; }
  int32_t CurBossID() const { return curBossID; }
  const std::string& CurBossName() const { return curBossName; }
  int32_t BossState() const { return bossState; }
  bool IsRecFinalReward() const { return isRecFinalReward; }
  bool IsPlayingShuffleAnim() const { return isPlayingShuffleAnim; }
  void SetIsPlayingShuffleAnim(bool playing) { isPlayingShuffleAnim = playing; }

 private:
  int32_t curLayer = 1;
  int32_t m_heZuiChuCount = 0;
  bool isStartExplore = false;
  int32_t curBossID = 0;
  std::string curBossName;
  int32_t bossState = 0;
  bool isPlayingShuffleAnim = false;
  bool isRecFinalReward = false;
};

struct FiveElemCellarBroadData {
  int32_t CurrFloorID = 0;
  int32_t CurrFloorPlayerCnt = 0;
  uint32_t RecordCnt = 0;
  std::vector<net::CSWuXingDungeonRecord> RecordList;
};

class FiveElementCellarDataMgr : public BaseLogicSys<FiveElementCellarDataMgr> {
 public:
  void OnRoleLogout() override;

  void UpdtaFiveElemShowData(const net::CSNotifyWXDungeonFloorShowData& res);
  void UpdtaFiveElemFloorData(const net::CSNotifyWXDungeonFloorData& res);
  void UpdateFiveElemInfo(const net::CSNotifyWXDungeonFloorData* res);
  void UpdateFiveElemInfo(const net::CSNotifyWXDungeonFloorShowData* res);
  void UpdtaFiveElemBuyGiftData(const net::CSNotifyWXDungeonGiftData& res);
  void UpdtaFiveElemBroadData(const net::CSGetWXDungeonRecordRes& res);

  FiveElementCellarInfo& GetFiveElemInfo() { return m_fiveElemInfo; }
  const net::CSNotifyWXDungeonFloorShowData& FiveElemShowData() const { return m_fiveElemShowData; }
  const std::vector<net::CSWuXingDungeonGiftData>& FiveElemShowGiftDataList() const {
    return m_fiveElemShowGiftDataList;
  }
  const net::CSNotifyWXDungeonFloorData& FiveElemFloorData() const { return m_fiveElemFloorData; }
  const FiveElemCellarBroadData& BroadData() const { return m_broadData; }
  ActorAttrImpactMgr& ImpcatMgr() { return m_impcatMgr; }
  ActorAttrImpactMgr& SpiritImpcatMgr() { return m_spiritImpcatMgr; }

 private:
  FiveElementCellarInfo m_fiveElemInfo;
  net::CSNotifyWXDungeonFloorShowData m_fiveElemShowData;
  std::vector<net::CSWuXingDungeonGiftData> m_fiveElemShowGiftDataList;
  net::CSNotifyWXDungeonFloorData m_fiveElemFloorData;
  FiveElemCellarBroadData m_broadData;
  ActorAttrImpactMgr m_impcatMgr{"FiveElem"};
  ActorAttrImpactMgr m_spiritImpcatMgr{"spiritFiveElem"};
};

}  // namespace LumoGame
