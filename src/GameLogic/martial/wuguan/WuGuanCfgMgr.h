#pragma once

// The martial hall's tables: defence units and slots, the rank bands of idle income, of the main window's podium
// and of last season's top three, and the hall's own numeric parameters. Each file is read on its first lookup;
// the parameters are read at once.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/MartialHall.h"

namespace LumoGame {

class WuGuanCfgMgr : public Singleton<WuGuanCfgMgr> {
 public:
  WuGuanCfgMgr();

  // The parameter's value; 0 for an id the table does not hold.
  float GetFloatParam(ResDef::WuGuanFuncID paramID) const;
  // The value truncated to a whole number, as every count and comparison reads it.
  int32_t GetIntParam(ResDef::WuGuanFuncID paramID) const { return static_cast<int32_t>(GetFloatParam(paramID)); }

  std::span<const ResDef::WuGuanUnitConfig> GetAllWuGuanUnitCfg() { return m_dictWuGuanUnitCfg.RawList(); }
  const ResDef::WuGuanUnitConfig* GetWuGuanUnitCfg(uint32_t unitId) { return m_dictWuGuanUnitCfg.Find(unitId); }
  // The unit rows of a type in file order, or null when the type has none.
  const std::vector<const ResDef::WuGuanUnitConfig*>* GetWuGuanUnitCfgsByUnitType(int32_t unitType) {
    return m_dictWuGuanUnitListCfg.Find(unitType);
  }
  // The unit types that have rows, each once, ascending.
  std::vector<int32_t> GetAllWuGuanUnitType();

  std::span<const ResDef::WuGuanDefenceSlotConfig> GetDefenceSlotCfgList() {
    return m_dictWuGuanDefenceSlotCfg.RawList();
  }
  std::span<const ResDef::WuGuanDefenceSlotConfig> GetAllDefenceSlotUnitCfg() { return GetDefenceSlotCfgList(); }
  const ResDef::WuGuanDefenceSlotConfig* GetWuGuanDefenceSlotCfg(uint32_t slotId) {
    return m_dictWuGuanDefenceSlotCfg.Find(slotId);
  }

  // The podium band of a rank: rank 0 (unranked) takes the last row, any other the first row that holds it.
  const ResDef::WuGuanMainUIConfig* GetWuGuanUICfg(int32_t rankNum);
  // The idle-income currency and amount per cycle of a rank's band; 0 when no band holds it.
  int32_t GetWuGuanBaseHangCurrencyType(int32_t rankNum);
  int32_t GetWuGuanBaseHangCurrencyCnt(int32_t rankNum);
  // The top-three placement of a place number: the first band that holds it, with no rule for 0.
  const ResDef::WuGuanSettlementConfig* GetWuGuanSettlementCfg(int32_t rankNum);

 private:
  const ResDef::WuGuanBaseConfig* BaseBand(int32_t rankNum);

  ResDictionary<uint32_t, ResDef::WuGuanUnitConfig> m_dictWuGuanUnitCfg;
  std::map<int32_t, float> m_dictWuGuanParamCfg;
  ResDictionary<int32_t, ResDef::WuGuanMainUIConfig> m_dictWuGuanUICfg;
  ResDictionary<int32_t, ResDef::WuGuanBaseConfig> m_dictWuGuanBaseCfg;
  ResDictionary<uint32_t, ResDef::WuGuanDefenceSlotConfig> m_dictWuGuanDefenceSlotCfg;
  ResDictionaryList<int32_t, ResDef::WuGuanUnitConfig> m_dictWuGuanUnitListCfg;
  ResDictionary<int32_t, ResDef::WuGuanSettlementConfig> m_dictWuGuanSettlementCfg;
};

}  // namespace LumoGame
