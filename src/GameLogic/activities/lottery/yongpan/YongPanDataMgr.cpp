/*
 * Stores each server push whole, replacing the one before, and answers questions about prizes and
 * round boxes by searching those copies. Queries about a draw combine the prize configuration with
 * the last draw's result, so both must have arrived for them to find anything. Logging out empties
 * it all.
 */
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

void YongPanDataMgr::OnRoleLogout() {
  m_yongPanCfg = {};
  m_yongPanData = {};
  m_yongPanRoundsCfg = {};
  m_awardList = {};
  m_isFindingAward = false;
  m_isTurning = false;
  m_isJumpAnim = false;
  m_lastLayer = 0;
  finalRewardOrder = 0;
}

void YongPanDataMgr::UpdateYongPanCfgs(const net::CSNotifyPeakActCfg& cfg) { m_yongPanCfg = cfg; }

void YongPanDataMgr::UpdateYongPanDatas(const net::CSNotifyPeakActData& data) {
  m_yongPanData = data;
  // Raised after the data is stored, so listeners read the new values. The other updates here
  // store silently.
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->UpdateYongPanData();
}

void YongPanDataMgr::UpdateYongPangRoundsCfg(const net::CSNotifyPeakActRoundsCfg& cfg) { m_yongPanRoundsCfg = cfg; }

void YongPanDataMgr::UpdateBootyAward(const net::CSPeakActDrawRes& res) {
  m_awardList = res.BootyAwardList;
  finalRewardOrder = res.AwardNO;
}

std::vector<net::CSPeakRewardCfgEntry> YongPanDataMgr::GetOneLayerCfg(uint32_t layer) const {
  std::vector<net::CSPeakRewardCfgEntry> entries;
  // Entries keep their configuration order, so a position in the result means the same prize on
  // each call until the configuration changes.
  for (const auto& entry : m_yongPanCfg.CfgList) {
    if (entry.DangWei == layer) entries.push_back(entry);
  }
  return entries;
}

// -1 when there is nothing to stop on: no awards, no configuration, no prize, or a prize off the layer.
int32_t YongPanDataMgr::GetAwardTargetID(uint32_t layer) const {
  if (m_awardList.AwardItem.empty() || m_yongPanCfg.CfgList.empty() || finalRewardOrder == 0) return -1;
  const auto entries = GetOneLayerCfg(layer);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Returns the position within the layer, not the prize number: with prizes 7, 9, 12 on the
    // layer and a final order of 9, the result is 1.
    if (static_cast<int64_t>(entries[i].AwardNO) == finalRewardOrder) return static_cast<int32_t>(i);
  }
  return -1;
}

const net::CSBootyAwardList* YongPanDataMgr::GetRewardIDByOrderID(uint32_t orderID) const {
  for (const auto& entry : m_yongPanCfg.CfgList) {
    // The pointer leads into the stored configuration, so it must not be kept past the next
    // configuration push or a logout.
    if (entry.AwardNO == orderID) return &entry.BootyAwardList;
  }
  return nullptr;
}

bool YongPanDataMgr::CheckRoundsAwardIsTaken(int32_t round) const {
  const auto& taken = m_yongPanData.RoundAwardList;
  return round > 0 && std::find(taken.begin(), taken.end(), round) != taken.end();
}

bool YongPanDataMgr::IsRoundsAwardCanGet(int32_t round) const { return round > 0 && m_yongPanData.Rounds >= round; }

bool YongPanDataMgr::CheckHaveCanGetRoundsAward() const {
  // True when a box is reached but not yet taken. With 5 rounds done and boxes at 3, 5 and 10, of
  // which 3 is taken, the box at 5 makes it true.
  return std::any_of(m_yongPanRoundsCfg.CfgList.begin(), m_yongPanRoundsCfg.CfgList.end(), [this](const auto& box) {
    return box.Rounds > 0 && !CheckRoundsAwardIsTaken(box.Rounds) && IsRoundsAwardCanGet(box.Rounds);
  });
}

// Only the layer's first advancing prize is compared, item id against item id.
bool YongPanDataMgr::IsAdvanceDraw(int32_t layer) const {
  const auto& cfg = m_yongPanCfg.CfgList;
  auto advancing = std::find_if(cfg.begin(), cfg.end(), [layer](const auto& entry) {
    return entry.IsEnterNext == 1 && static_cast<int64_t>(entry.DangWei) == layer;
  });
  if (advancing == cfg.end() || m_awardList.AwardItem.empty()) return false;
  for (const auto& won : m_awardList.AwardItem) {
    for (const auto& item : advancing->BootyAwardList.AwardItem) {
      // One shared item id is enough; amounts aren't compared.
      if (item.AwardItemID == won.AwardItemID) return true;
    }
  }
  return false;
}

}  // namespace LumoGame
