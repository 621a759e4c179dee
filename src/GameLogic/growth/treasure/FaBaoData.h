#pragma once

// The older treasure model, kept by treasure type: the treasures a role wears, which the actor models show at its
// side, and the role's treasure souls. The player's own model and each viewed player's create one.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/framework/tables/FaBao.h"
#include "GameLogic/framework/tables/FaBaoSpirit.h"
#include "GameProto/net/RoleDetail.h"
#include "GameProto/net/Treasure.h"

namespace LumoGame {

// The base rows by treasure type and the soul rows by id; the model's other tables have no reader here.
class FaBaoConfigMgr : public Singleton<FaBaoConfigMgr> {
 public:
  FaBaoConfigMgr();

  const ResDef::FaBaoBaseConfig* GetFaBaoBaseConfig(uint32_t faBaoType) { return m_faBaoBaseCfgDic.Find(faBaoType); }
  // The row of the treasure the item activates; the row of type 1 when it activates none.
  const ResDef::FaBaoBaseConfig* GetFBBaseCfgByActItemID(uint32_t actItemID);
  std::span<const ResDef::FaBaoBaseConfig> GetFaBaoBaseConfigs() { return m_faBaoBaseCfgDic.RawList(); }
  const ResDef::FaBaoSpiritConfig* GetFaBaoHunLingConfig(int32_t faBaoHunLingID) {
    return m_faBaoHunLingCfgDic.Find(faBaoHunLingID);
  }

 private:
  ResDictionary<uint32_t, ResDef::FaBaoBaseConfig> m_faBaoBaseCfgDic;
  ResDictionary<int32_t, ResDef::FaBaoSpiritConfig> m_faBaoHunLingCfgDic;
};

// One treasure type as the role has it, or a placeholder for a type it lacks.
class FaBaoInfo {
 public:
  uint32_t FaBaoType() const { return m_faBaoType; }
  bool IsWear() const { return m_isWear; }
  bool IsActive() const { return m_isActive; }
  uint32_t Level() const { return m_level; }
  int32_t Quality() const { return m_quality; }
  const ResDef::FaBaoBaseConfig* GetFaBaoBaseConfig() const;

  void Update(const net::CSFaBaoEntry& entry);
  void SetPlaceholder(uint32_t faBaoType);

 private:
  uint32_t m_faBaoType = 1;
  bool m_isWear = false;
  uint32_t m_level = 1;
  std::vector<net::CSFaBaoSkillEntry> m_faBaoSkillList;
  std::vector<net::CSFaBaoSpiritEntry> m_faBaoHunLingList;
  bool m_isActive = false;
  int32_t m_quality = 0;
  uint32_t m_faBaoBreakLevel = 1;
  std::vector<net::CSFaBaoAttrEntry> m_faBaoQuenchAttrEntry;
};

// One treasure soul.
class FaBaoHunLingInfo {
 public:
  uint32_t GID() const { return m_GID; }
  uint32_t FaBaoSpiritID() const { return m_faBaoSpiritID; }
  uint32_t Level() const { return m_level; }
  int32_t Quality() const { return m_quality; }
  const ResDef::FaBaoSpiritConfig* GetFaBaoSpiritConfig() const;

  void Update(const net::CSFaBaoSpiritEntry& entry);

 private:
  uint32_t m_GID = 0;
  uint32_t m_faBaoSpiritID = 0;
  uint32_t m_level = 0;
  float m_quilification = 0;
  std::vector<int32_t> m_echoAttrList;
  std::vector<int32_t> m_exclusiveAttrList;
  uint32_t m_score = 0;
  int32_t m_quality = 0;
};

class FaBaoData {
 public:
  // The role's own push: a full one replaces the treasures, and every type without one gets a placeholder.
  void UpdateFaBaoData(const net::CSNotifyFaBaoData* data);
  // Another player's treasures from its role data: merged, no placeholders.
  void UpdateFaBaoData(const net::CSFaBaoData* data);
  void UpdateFaBaoHunLingBagData(const net::CSNotifyFaBaoSpiritBagData* data);
  void ClearData();

  // The type of the first worn treasure, and of the first other worn one; 0 when there is none.
  uint32_t GetFightingFaBaoIDLeft() const;
  uint32_t GetFightingFaBaoIDRight() const;

  const std::vector<FaBaoInfo>& GetFaBaoInfos() const { return m_faBaoBagInfos; }
  const FaBaoInfo* GetFaBaoInfo(uint32_t faBaoType) const;
  const net::CSFaBaoEntry* GetFaBaoDataEntry(uint32_t faBaoType) const;
  const FaBaoHunLingInfo* GetFaBaoHunLingInfo(uint32_t gid) const;
  const net::CSFaBaoSpiritEntry* GetFaBaoBagHunLingEntryByGID(uint32_t gid) const;
  const std::vector<FaBaoHunLingInfo>& GetFaBaoHunLingInfos() const { return m_faBaoHunLingBagInfos; }

 private:
  void MergeEntry(const net::CSFaBaoEntry& entry);
  FaBaoInfo& InfoOf(uint32_t faBaoType);
  void MergeSoul(const net::CSFaBaoSpiritEntry& entry);
  void RemoveSoul(uint32_t gid);

  std::vector<net::CSFaBaoEntry> m_faBaoBagEntries;
  std::vector<FaBaoInfo> m_faBaoBagInfos;
  std::optional<net::CSNotifyFaBaoData> m_faBaoBagData;
  std::vector<net::CSFaBaoSpiritEntry> m_faBaoHunLingBagEntries;
  std::vector<FaBaoHunLingInfo> m_faBaoHunLingBagInfos;
  std::optional<net::CSNotifyFaBaoSpiritBagData> m_faBaoHunLingBagData;
};

// The two pushes of the older model, into the logged-in role's FaBaoData.
class FaBaoNetMgr : public DataCenterModule<FaBaoNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void NotifyFaBaoData(const net::CSNotifyFaBaoData& push);
  void NotifyFaBaoSpiritBagData(const net::CSNotifyFaBaoSpiritBagData& push);
};

}  // namespace LumoGame
