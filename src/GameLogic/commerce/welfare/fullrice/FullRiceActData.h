#pragma once

// The rice-full board: a three-day charge board whose cells are unlocked by the day's charge and claimed, whose
// column and row boxes pay out at three finished cells, and whose big award pays at nine cells or at the total
// charge threshold. The configuration and the role's state are copies of the server's pushes.

#include <cstdint>
#include <map>
#include <vector>

#include "GameProto/net/EventIslandGift.h"

namespace LumoGame {

class FullRiceActData {
 public:
  static constexpr uint32_t kDays = 3;
  static constexpr uint32_t kBoxTarget = 3;
  static constexpr uint32_t kBigAwardCells = 9;

  void UpdateActCfg(const net::CSNotifyRiceFullActCfg& cfg);
  void UpdateActData(const net::CSNotifyRiceFullActData& data);

  const std::vector<net::CSRiceFullBaseCfgEntry>* GetDayBaseCfgList(uint32_t day) const;
  const net::CSRiceFullBaseCfgEntry* GetBigAwardCellCfg() const;
  const net::CSRiceFullCumuCellCfgEntry* GetOneDaySlotTaskCfg(uint32_t day) const;
  const net::CSRiceFullDayDataEntry* GetOneDayDataEntry(uint32_t day) const;
  const net::CSRiceFullCumuBoxDataEntry* GetTaskDataEntry(uint32_t noid) const;
  const std::map<uint32_t, net::CSRiceFullCumuCellCfgEntry>& DayTaskCfgDic() const { return m_dayTaskCfgDic; }
  // The day's charge: 0 without its data.
  uint32_t DayCharge(uint32_t day) const;

  bool CheckOneDayCellIsRewarded(uint32_t day, uint32_t cellId) const;
  bool CheckCanGetBigAward() const;
  bool CheckOneDayCanGetReward(uint32_t day) const;
  bool CheckOneColumnCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const;
  bool CheckOneRowCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const;
  bool CheckGetAwardRed() const;
  void SetNewActRed(bool show);
  // On until the window opens, and only when the last logout was on an earlier server-local date than today.
  bool CheckNewActRed() const;
  void Clear();

  uint32_t CurDay = 0;
  uint32_t TotalCharge = 0;
  uint32_t TotalFinCell = 0;
  bool IsGetBigAward = false;

 private:
  void AddCellCfgEntry(const net::CSRiceFullBaseCfgEntry& entry);
  void AddTaskCfgEntry(const net::CSRiceFullCumuCellCfgEntry& entry);
  bool BoxCanGetAward(const net::CSRiceFullCumuCellCfgEntry& box) const;

  std::map<uint32_t, std::vector<net::CSRiceFullBaseCfgEntry>> m_cellBaseCfgDic;
  std::map<uint32_t, net::CSRiceFullCumuCellCfgEntry> m_slotTaskCfgDic;
  std::map<uint32_t, net::CSRiceFullCumuCellCfgEntry> m_dayTaskCfgDic;
  std::vector<net::CSRiceFullDayDataEntry> m_dayDataList;
  std::vector<net::CSRiceFullCumuBoxDataEntry> m_taskDataList;
  bool m_showNewActRed = true;
};

}  // namespace LumoGame
