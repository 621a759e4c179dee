#pragma once

// The role's spirits: one info per spirit of the base table, owned or not, the skill slots and the skill bag, the
// formations, and the attribute lists made from them. The spirit pushes fill it; the checks behind the spirit
// windows' buttons and red points answer from it.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/growth/spirit/SpiritInfo.h"
#include "GameProto/net/Spirit.h"

namespace LumoGame {

using SpiritInfoPtr = std::shared_ptr<SpiritInfo>;

class SpiritData {
 public:
  SpiritInfo* GetSpiritInfo(uint32_t spiritId) const;
  const net::CSSpiritSkillSlotEntry* GetSpiritSkillSlotEntry(int32_t slot) const;
  const net::CSSpiritSkillEntry* GetSpiritSkillBagEntry(uint32_t skillId) const;
  const net::CSSpiritFormatEntry* GetSpiritFormatEntry(int32_t formatId) const;
  std::vector<SpiritInfoPtr>& GetSpiritInfos() { return m_spiritBagInfos; }
  const std::vector<net::CSSpiritSkillEntry>& GetSpiritSkillBagEntries() const { return m_spiritSkillBagEntries; }
  const ActorAttrImpactMgr& GetAttrFormatAdditionImpactMgr() const { return m_impcatFormatAdditionMgr; }
  int32_t GetFightingSpiritNum() const;
  // The first worn spirit in the list's current order; 0 when none fights.
  uint32_t GetFightingSpiritId() const;

  void UpdateSpiritData(const net::CSNotifySpiritData& data);
  void UpdateSpiritSkillSlotDAta(const net::CSNotifySpiritSkillSlotData& data);
  void UpdateSpiritSkillBagDAta(const net::CSNotifySpiritSkillBagData& data);
  void UpdateSpiritFormatDAta(const net::CSNotifySpiritFormatData& data);

  // Worn spirits first, then owned ones, then by id.
  static void SortSpiritUI(std::vector<SpiritInfoPtr>& list);

  bool CheckSpiritCanFight(const SpiritInfo* info) const;
  static bool CheckSpiritCanActive(const SpiritInfo* info);
  static bool CheckSpiritCanLvUp(const SpiritInfo* info);
  static bool CheckSpiritCanBreak(const SpiritInfo* info);
  bool CheckBasePageRed(const SpiritInfo* info) const;
  bool CheckSkillPageRed() const;
  bool CheckSkillCanLvUp() const;
  bool CheckSkillCanEquip() const;
  bool CheckSkillCanLvUp(const ResDef::SpiritSkillSlotConfig* slot) const;
  bool CheckSkillCanEquip(const ResDef::SpiritSkillSlotConfig* slot) const;

 private:
  void AddSpiritInfo(const net::CSSpiritEntry& entry);
  void AddNotActiveSpiritInfo();
  void DeleteSpiritSkillBagEntry(uint32_t skillId);
  void RefreshLvAttrData();
  void RefreshStepAttrData();
  void RefreshFormatAttrData();
  void RefreshFormatAdditionAttrData();

  ActorAttrImpactMgr m_impcatLvMgr{"SpiritDataLv"};
  ActorAttrImpactMgr m_impcatStepMgr{"SpiritDataStep"};
  ActorAttrImpactMgr m_impcatFormatMgr{"SpiritDataFormat"};
  ActorAttrImpactMgr m_impcatFormatAdditionMgr{"SpiritDataFormatAddition"};
  std::vector<SpiritInfoPtr> m_spiritBagInfos;
  std::vector<net::CSSpiritSkillSlotEntry> m_spiritSkillSlotEntries;
  std::vector<net::CSSpiritSkillEntry> m_spiritSkillBagEntries;
  std::vector<net::CSSpiritFormatEntry> m_spiritFormatEntries;
};

}  // namespace LumoGame
