#pragma once

// One spirit as the client knows it, owned or not: its level, star and whether it fights, and what its table rows
// say at those values.

#include <cstdint>
#include <string>

#include "GameProto/net/Spirit.h"
#include "GameProto/res/SpiritSummon.h"

namespace LumoGame {

class SpiritInfo {
 public:
  uint32_t SpiritId() const { return m_spiritId; }
  bool IsWear() const { return m_isWear; }
  uint32_t Level() const { return m_level; }
  bool IsActive() const { return m_isActive; }
  uint32_t StarLv() const { return m_starLv; }

  const ResDef::SpiritBaseConfig* GetSpiritBaseConfig() const;
  const ResDef::SpiritLevelConfig* GetSpiritLevelConfig() const;
  const ResDef::SpiritLevelConfig* GetNextSpiritLevelConfig() const;
  const ResDef::SpiritUpStarLvConfig* GetSpiritUpStarLvConfig() const;
  const ResDef::SpiritUpStarLvConfig* GetNextSpiritUpStarLvConfig() const;
  bool IsMaxLv() const { return GetNextSpiritLevelConfig() == nullptr; }
  bool IsMaxStarLv() const { return GetNextSpiritUpStarLvConfig() == nullptr; }
  std::string GetSpiritName() const;
  std::string GetSpiritGetTipDesc() const;

  // What activating a spirit not owned, or raising an owned one, takes.
  uint32_t ActiveOrLvUpItemID() const;
  uint32_t ActiveOrLvUpItemNum() const;
  bool CheckActiveOrLvUpNeedItem() const;
  uint32_t LvUpNeedPlayerLv() const;
  bool CheckLvUpNeedLv() const;
  uint32_t LvUpItemMoneyType() const;
  uint32_t LvUpItemMoneyNum() const;
  // The break costs: the special item, or else the normal one.
  uint32_t BreakSpecItemID() const { return BreakCost(0).ItemID; }
  uint32_t BreakSpecItemNum() const { return BreakCost(0).ItemCnt; }
  uint32_t BreakNormalItemID() const { return BreakCost(1).ItemID; }
  uint32_t BreakNormalItemNum() const { return BreakCost(1).ItemCnt; }
  uint32_t BreakNeedLevel() const;
  static int32_t MaxFightSpiritCnt();

  // The spirit's fight value: its level and star attributes, and for the fighting spirit what complete formations
  // pass on, each weighed by the attribute table.
  float GetFight() const;

  // An owned spirit as the server sends it.
  void UpdateInfo(const net::CSSpiritEntry& entry);
  // A spirit not owned, at level 1 and star 1; nothing changes for an id without a base row.
  void UpdateInfo(uint32_t spiritId);

 private:
  ResDef::SpiritUpStarCostItemCfg BreakCost(size_t index) const;

  uint32_t m_spiritId = 1;
  bool m_isWear = false;
  uint32_t m_level = 1;
  bool m_isActive = false;
  uint32_t m_starLv = 0;
};

}  // namespace LumoGame
