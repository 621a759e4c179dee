#pragma once

// The diamond return: the ratio tiers keyed by the money charged, the feedback award and its price in charged
// diamonds, and the role's charge, consumption and returns. It works out the current and next tier and how many
// feedback awards are earned. A role's figures are its own: a logout zeroes them.

#include <cstdint>
#include <map>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityReturnDiamond.h"

namespace LumoGame {

class XianYuHuiKuiDataMgr : public BaseLogicSys<XianYuHuiKuiDataMgr> {
 public:
  void OnRoleLogout() override;

  // A configuration replaces the tiers of the one before it.
  void UpdateCfg(const net::CSNotifyReturnDiamondActConfig& cfg);
  void UpdateData(const net::CSNotifyReturnDiamondActData& data);

  float GetCurRatio() const;
  float GetNextRatio() const;
  uint32_t GetToNextNeedChargeNum() const;
  bool CheckCanTake() const;
  bool ReturnDiamondMax() const;
  bool ReturnRatioMax() const;

  const std::map<uint32_t, float>& RatioMap() const { return m_dictRatio; }
  const net::CSBootyAwardList& FeedbackBootyAwardList() const { return m_feedbackBootyAwardList; }
  uint32_t AwardFeedbackTicketNeedDiamond() const { return m_awardFeedbackTicketNeedDiamond; }
  uint32_t MaxReturnDiamond() const { return m_maxReturnDiamond; }
  uint32_t ChargeRMB() const { return m_chargeRMB; }
  uint32_t ChargeDiamond() const { return m_chargeDiamond; }
  uint32_t ConsumeDiamond() const { return m_consumeDiamond; }
  uint32_t ReturnDiamond() const { return m_returnDiamond; }
  int32_t AwardFeedbackTicketTimes() const { return m_awardFeedbackTicketTimes; }
  uint32_t CurChargeRankValue() const { return m_curChargeRankValue; }
  uint32_t NextChargeRankValue() const { return m_nextChargeRankValue; }
  int32_t CanTakeAwardCnt() const { return m_canTakeAwardCnt; }

 private:
  void UpdateCurRatio();
  float RatioOf(uint32_t key) const;

  std::map<uint32_t, float> m_dictRatio;
  net::CSBootyAwardList m_feedbackBootyAwardList;
  uint32_t m_awardFeedbackTicketNeedDiamond = 0;
  uint32_t m_maxReturnDiamond = 0;
  uint32_t m_chargeRMB = 0;
  uint32_t m_chargeDiamond = 0;
  uint32_t m_consumeDiamond = 0;
  uint32_t m_returnDiamond = 0;
  int32_t m_awardFeedbackTicketTimes = 0;
  uint32_t m_curChargeRankValue = 0;
  uint32_t m_nextChargeRankValue = 0;
  int32_t m_canTakeAwardCnt = 0;
};

}  // namespace LumoGame
