#pragma once

// The role's formations, volumes and volume chips as the server pushes them, the state of each volume slot, and
// every check behind a formation button or red point. Nothing is cached: each check reads the pushed state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Formation.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

enum class ZhenFaSlotState : int32_t {
  None = 0,                   // nothing needed now: no volume at this step, the last step, or not owned
  Inserted = 1,               // a volume is inset
  CanNotInserted = 2,         // the volume is not held and the chips do not cover composing it
  NotInsertedCanInsert = 3,   // the volume is held
  NotInsertedCanCompose = 4,  // the volume is not held, but the chips cover composing it
};

class ZhenFaDataMgr : public BaseLogicSys<ZhenFaDataMgr> {
 public:
  using ShowList = std::vector<const ResDef::ZhenFaBaseConfig*>;

  std::string SystemName() const override { return "ZhenFaDataMgr"; }
  // A role's formations are its own: the next role starts with none, no volumes and no chips.
  void OnRoleLogout() override;

  void UpdateZhenFaData(const net::CSNotifyZhenFaData* svrData);
  void UpdateVolumeData(const net::CSNotifyVolumeData* svrData);
  void UpdateVolumeChipData(const net::CSNotifyVolumeChipData* svrData);

  const std::vector<std::unique_ptr<net::CSZhenFaEntry>>& ZhenFaList() const { return m_zhenFaList; }
  const std::vector<net::CSVolumeEntry>& VolumeList() const { return m_volumeList; }
  uint32_t VolumeChip() const { return m_volumeChip; }
  void SetVolumeChip(uint32_t chips) { m_volumeChip = chips; }
  // The formations the select window lists and the enhance window's arrows walk.
  const ShowList& ZhenFaShowList() const { return m_zhenFaShowList; }
  void SetZhenFaShowList(ShowList list) { m_zhenFaShowList = std::move(list); }

  const net::CSZhenFaEntry* GetZhenFaData(uint32_t zhenFaId) const;
  const net::CSVolumeEntry* GetVolumeData(uint32_t volumeId) const {
    return GetVolumeDataByList(m_volumeList, volumeId);
  }
  static const net::CSVolumeEntry* GetVolumeDataByList(const std::vector<net::CSVolumeEntry>& list, uint32_t volumeId);

  bool IsReachMaxStar(uint32_t id) const;
  bool IsReachMaxLevel(uint32_t id) const;
  bool IsReachMax(uint32_t id) const { return IsReachMaxStar(id) && IsReachMaxLevel(id); }
  bool IsReachWakeUpMax(uint32_t id) const;
  uint32_t GetNextEnhanceStar(uint32_t id) const;
  uint32_t GetNextEnhanceLevel(uint32_t id) const;
  std::vector<ResDef::ResAttrImpactData> GetCurLevelPropertyList(uint32_t id) const;
  std::vector<ResDef::ResAttrImpactData> GetNextLevelPropertyList(uint32_t id) const;
  const ResDef::ZhenFaVolumeBaseConfig* GetNeedVolumeConfig(uint32_t id, int32_t slot) const;
  ZhenFaSlotState GetSlotState(uint32_t id, int32_t slot) const;

  bool IsReachActiveCondition(uint32_t id) const;
  bool IsEnhanceMaterialEnough(uint32_t id) const;
  bool IsPlayerLevelEnough(uint32_t id) const;
  bool IsAllVolumeInset(uint32_t id) const;
  bool CanEnhance(uint32_t id) const;
  bool CanInset(uint32_t id) const;
  bool CanOneKeyInlay(uint32_t id) const;
  bool CanWakeUp(uint32_t id) const;

  bool IsZhenFaFuncRedShow() const;
  bool HaveZhenFaCanActive() const;
  bool HaveZhenFaCanInset() const;
  bool HaveZhenFaCanOneKeyInlay() const;
  bool HaveZhenFaCanEnhance() const;
  bool HaveZhenFaCanWakeUp() const;
  bool IsShowRedOnEnhancePage(uint32_t id) const;
  bool IsShowRedOnWaUpPage(uint32_t id) const { return CanWakeUp(id); }
  bool IsShowRedOnSelectPageItem(uint32_t id) const;
  static ShowList GetPreZhenFaList(const ShowList& showList, uint32_t id);
  static ShowList GetAfterZhenFaList(const ShowList& showList, uint32_t id);
  bool IsPreZhenFaShowRed(const ShowList& showList, uint32_t id) const;
  bool IsAfterZhenFaShowRed(const ShowList& showList, uint32_t id) const;
  static void SortVolumeList(std::vector<net::CSVolumeEntry>& volumeList);

 private:
  const ResDef::ZhenFaEnhanceConfig* CurrentStep(const net::CSZhenFaEntry& data) const;
  bool AnyOwned(bool (ZhenFaDataMgr::*check)(uint32_t) const) const;

  std::vector<std::unique_ptr<net::CSZhenFaEntry>> m_zhenFaList;
  std::vector<net::CSVolumeEntry> m_volumeList;
  uint32_t m_volumeChip = 0;
  ShowList m_zhenFaShowList;
};

}  // namespace LumoGame
