#pragma once

// The lucky wheels, one per kind: their parameters, cells and boxes, the role's turns and claimed boxes, the
// charge wheel's tiers and the diamonds bought during the activity. It answers the windows' and the home button's
// questions: is a turn free, can a box be claimed, how many charge turns are earned and what the next one costs.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityTurntable.h"

namespace LumoGame {

class LuckWheelDataMgr : public BaseLogicSys<LuckWheelDataMgr> {
 public:
  static constexpr size_t kAwardHistory = 20;

  void OnRoleLogout() override;

  void HandTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& cfg);
  void HandTurnTableCellList(const net::CSNotifyTurnTableCellCfg& cfg);
  void HandTurnTableBoxList(const net::CSNotifyTurnTableBoxCfg& cfg);
  void HandTurnTableData(const net::CSNotifyTurnTableTurnData& data);
  void HandTurnTableBoxAwardData(const net::CSNotifyTurnTableAwardData& data);
  void HandChargeTurnTableCfg(const net::CSGetNotifyChargeTurnTableCfg& cfg);
  void HandTurnTableBuyDiamond(const net::CSNotifyTurnTableBuyDiamond& data);
  // Puts the reply's awards at the front of its kind's history, the last award first.
  void UpdataAward(const net::CSTurntableTurnRes& res);

  const net::CSTurnTableParamCfgEntry* GetCurTurnTableParamCfg(uint32_t type) const;
  net::CSTurnTableEntry GetCurTurnTableTurnData(uint32_t type) const;
  const std::vector<net::CSTurnTableCellEntry>* GetCurTableCellList(uint32_t type) const;
  const net::CSTurnTableCellEntry* GetFinalRewardEntry(uint32_t type) const;
  const std::vector<net::CSTurnTableBoxBootyCfgEntry>* GetCurBoxBootyCfgList(uint32_t type) const;
  const std::vector<net::CSBootyAwardItem>* AwardHistory(uint32_t type) const;
  bool GetBoxIsAward(uint32_t type, uint32_t id) const;

  bool CheckBoxCanGetByType(uint32_t type) const;
  bool CheckBoxCanGet() const;
  bool IsFreeTurnWheelbyType(uint32_t type) const;
  bool IsFreeTurnWheelAt(uint32_t type, int64_t serverSeconds) const;
  bool IsFreeTurnWheel() const;
  uint32_t GetCurChargeWheelCount() const;
  // The charge turns left: earned minus taken, never below 0.
  uint32_t ChargeTurnsLeft() const;
  // Diamonds still to buy for the next charge turn; 0 when no further turn can be earned.
  uint32_t NeedBuyDiamondVal() const;

 private:
  bool InCircle() const;

  std::map<uint32_t, net::CSTurnTableParamCfgEntry> m_TurnTableParamCfg;
  std::map<uint32_t, net::CSTurnTableEntry> m_TurnTableTurnData;
  std::map<uint32_t, std::vector<net::CSTurnTableCellEntry>> m_turnTableCellListDic;
  std::map<uint32_t, std::vector<net::CSTurnTableBoxBootyCfgEntry>> m_boxBootyCfgEntryListDic;
  std::map<uint32_t, std::vector<uint32_t>> m_boxAwardData;
  std::map<uint32_t, std::vector<net::CSBootyAwardItem>> m_AwardItemListDic;
  std::optional<net::CSGetNotifyChargeTurnTableCfg> m_chargeTurnTableCfg;
  uint32_t m_curChargeDiamond = 0;
};

}  // namespace LumoGame
