#pragma once

// The astrology activity's pushed state: its board, charge and spend awards, tasks, credit exchanges, draw-count
// chests and the role's progress in each, and the list of past draws. Owned by WelfareDataMgr; each update raises
// the matching IAstrologyActUI events.

#include <cstdint>
#include <map>
#include <vector>

#include "GameProto/net/ActivityAstrology.h"

namespace LumoGame {

class AstrologyActData {
 public:
  void UpdateActCfg(const net::CSNotifyAstrologyActCfg& cfg);
  void UpdateActData(const net::CSNotifyAstrologyActData& data);
  void UpdateDrawnRecord(const net::CSNotifyAstrologyActDrawnRecord& record);
  // Empties the maps and lists; a new role starts with its own scalars, so they are reset too.
  void Clear() { *this = AstrologyActData(); }

  // The entry's position in its list, or -1.
  int32_t GetAstrologyTaskDataEntryIndex(uint32_t taskId) const;
  int32_t GetAstrologyExchangeDataEntryIndex(uint32_t exchangeId) const;

  uint32_t ZeroTime = 0;
  int32_t CostMoneyType = 0;
  uint32_t MultipDrawCnt = 0;
  uint32_t MaxDrawTimes = 0;
  int32_t OwnMoneyCnt = 0;
  uint32_t DrawnTimes = 0;
  uint32_t ChargeDiamond = 0;
  uint32_t ConsumeDiamond = 0;
  uint32_t Credit = 0;

  std::map<uint32_t, net::CSAstrologyCellCfgEntry> m_cellCfgDic;
  std::map<uint32_t, net::CSAstrologyActCumuCfgEntry> m_chargeCfgDic;
  std::map<uint32_t, net::CSAstrologyActCumuCfgEntry> m_consumeCfgDic;
  std::map<uint32_t, net::CSAstrologyTaskCfgEntry> m_taskCfgDic;
  std::map<uint32_t, net::CSAstrologyCreditCfgEntry> m_creditCfgDic;
  std::map<uint32_t, net::CSAstrologyBoxCfgEntry> m_boxCfgDic;
  std::vector<uint32_t> m_rewardedChargeList;
  std::vector<uint32_t> m_rewardedConsumeList;
  std::vector<net::CSAstrologyTaskDataEntry> m_taskDataList;
  std::vector<net::CSAstrologyCreditDataEntry> m_creditDataList;
  std::vector<uint32_t> m_boxDataList;
  std::vector<net::CSAstrologyDrawnRecordEntry> m_drawnRecordList;
  bool m_skipAnim = false;
};

}  // namespace LumoGame
