/*
 * Stores what the server pushes about the diamond return and derives the charge tier and the
 * number of earned awards from it. The tiers come with the configuration and the charge with the
 * state, so both updates end in UpdateCurRatio and may arrive in either order. The getters only
 * read the stored results.
 */
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiDataMgr.h"

#include <algorithm>
#include <limits>

namespace LumoGame {

void XianYuHuiKuiDataMgr::OnRoleLogout() {
  m_dictRatio.clear();
  m_feedbackBootyAwardList = {};
  m_awardFeedbackTicketNeedDiamond = 0;
  m_maxReturnDiamond = 0;
  m_chargeRMB = 0;
  m_chargeDiamond = 0;
  m_consumeDiamond = 0;
  m_returnDiamond = 0;
  m_awardFeedbackTicketTimes = 0;
  m_curChargeRankValue = 0;
  m_nextChargeRankValue = 0;
  m_canTakeAwardCnt = 0;
}

void XianYuHuiKuiDataMgr::UpdateCfg(const net::CSNotifyReturnDiamondActConfig& cfg) {
  m_awardFeedbackTicketNeedDiamond = cfg.AwardFeedbackTicketNeedDiamond;
  m_feedbackBootyAwardList = cfg.FeedbackBootyAwardList;
  m_dictRatio.clear();
  // If two tiers share a charge, the later one in the list wins.
  for (const auto& tier : cfg.RatioCfgList) m_dictRatio[tier.ChargeMoney] = tier.ReturnRatio;
  m_maxReturnDiamond = cfg.MaxReturnDiamond;
  UpdateCurRatio();
}

void XianYuHuiKuiDataMgr::UpdateData(const net::CSNotifyReturnDiamondActData& data) {
  m_chargeRMB = data.ChargeRMB;
  m_chargeDiamond = data.ChargeDiamond;
  m_awardFeedbackTicketTimes = data.AwardFeedbackTicketTimes;
  m_consumeDiamond = data.ConsumeDiamond;
  m_returnDiamond = data.ReturnDiamond;
  UpdateCurRatio();
}

// The current tier is the highest key reached, the next the lowest above the charge; at the top both are one.
void XianYuHuiKuiDataMgr::UpdateCurRatio() {
  m_curChargeRankValue = 0;
  m_nextChargeRankValue = 0;
  // With tiers at 100, 500 and 1000, a charge of 600 gives 500 as current and 1000 as next. A
  // charge of 50 gives 0 and 100, and a charge of exactly 1000 gives 1000 for both.
  for (const auto& [key, ratio] : m_dictRatio) {
    if (m_chargeRMB < key) {
      // Zero can mean "none found yet", because a key above an unsigned charge is never 0.
      if (m_nextChargeRankValue == 0 || m_nextChargeRankValue > key) m_nextChargeRankValue = key;
    } else if (m_curChargeRankValue < key) {
      m_curChargeRankValue = key;
    }
  }
  if (m_nextChargeRankValue == 0) m_nextChargeRankValue = m_curChargeRankValue;
  // Counts all awards earned so far, taken ones included: 250 diamonds at a price of 100 make 2. A
  // price of 0, as before any configuration, earns none.
  const uint32_t earned =
      m_awardFeedbackTicketNeedDiamond == 0 ? 0 : m_chargeDiamond / m_awardFeedbackTicketNeedDiamond;
  m_canTakeAwardCnt = static_cast<int32_t>(std::min<uint32_t>(earned, std::numeric_limits<int32_t>::max()));
}

// Below the lowest tier the current key is 0, and unless a tier has that key the ratio reads as 0.
float XianYuHuiKuiDataMgr::RatioOf(uint32_t key) const {
  auto found = m_dictRatio.find(key);
  return found == m_dictRatio.end() ? 0.0f : found->second;
}

float XianYuHuiKuiDataMgr::GetCurRatio() const { return RatioOf(m_curChargeRankValue); }
float XianYuHuiKuiDataMgr::GetNextRatio() const { return RatioOf(m_nextChargeRankValue); }

// The comparison keeps the unsigned subtraction from wrapping once the top tier is reached.
uint32_t XianYuHuiKuiDataMgr::GetToNextNeedChargeNum() const {
  return m_nextChargeRankValue > m_chargeRMB ? m_nextChargeRankValue - m_chargeRMB : 0;
}

// Both sides are totals: with 2 earned, 1 taken still leaves one to claim and 2 taken leaves none.
bool XianYuHuiKuiDataMgr::CheckCanTake() const { return m_awardFeedbackTicketTimes < m_canTakeAwardCnt; }
bool XianYuHuiKuiDataMgr::ReturnDiamondMax() const { return m_returnDiamond >= m_maxReturnDiamond; }
// Also true while no tiers are loaded, as both values are then 0.
bool XianYuHuiKuiDataMgr::ReturnRatioMax() const { return m_curChargeRankValue >= m_nextChargeRankValue; }

}  // namespace LumoGame
