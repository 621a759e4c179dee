#pragma once

// The layered wheel as the server pushed it: the prizes of every layer with their price, the role's layer,
// free-draw countdown, latest draws and rounds, and the round boxes; the awards of the last draw and the prize the
// wheel stops on. It also carries the draw's presentation flags, which the wheel window sets and clears.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

class YongPanDataMgr : public DataCenterModule<YongPanDataMgr> {
 public:
  static constexpr int32_t kActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_PEAK_ACT);

  // A role's layer, records and rounds are its own; a presentation cut short by the logout leaves no flag set.
  void OnRoleLogout() override;

  const net::CSNotifyPeakActCfg& YongPanCfg() const { return m_yongPanCfg; }
  const net::CSNotifyPeakActData& YongPanData() const { return m_yongPanData; }
  const net::CSNotifyPeakActRoundsCfg& YongPanRoundsAwardCfg() const { return m_yongPanRoundsCfg; }
  const net::CSBootyAwardList& AwardList() const { return m_awardList; }
  bool IsFindingAward() const { return m_isFindingAward; }
  void SetIsFindingAward(bool value) { m_isFindingAward = value; }
  bool IsTurning() const { return m_isTurning; }
  void SetIsTurning(bool value) { m_isTurning = value; }
  bool IsJumpAnim() const { return m_isJumpAnim; }
  void SetIsJumpAnim(bool value) { m_isJumpAnim = value; }
  int32_t LastLayer() const { return m_lastLayer; }
  void SetLastLayer(int32_t layer) { m_lastLayer = layer; }
  int32_t FinalRewardOrder() const { return finalRewardOrder; }

  void UpdateYongPanCfgs(const net::CSNotifyPeakActCfg& cfg);
  void UpdateYongPanDatas(const net::CSNotifyPeakActData& data);
  void UpdateYongPangRoundsCfg(const net::CSNotifyPeakActRoundsCfg& cfg);
  void UpdateBootyAward(const net::CSPeakActDrawRes& res);

  std::vector<net::CSPeakRewardCfgEntry> GetOneLayerCfg(uint32_t layer) const;
  int32_t GetAwardTargetID(uint32_t layer) const;
  const net::CSBootyAwardList* GetRewardIDByOrderID(uint32_t orderID) const;
  bool CheckRoundsAwardIsTaken(int32_t round) const;
  bool IsRoundsAwardCanGet(int32_t round) const;
  bool CheckHaveCanGetRoundsAward() const;
  // Whether the last draw on `layer` won that layer's first advancing prize.
  bool IsAdvanceDraw(int32_t layer) const;

 private:
  net::CSNotifyPeakActCfg m_yongPanCfg;
  net::CSNotifyPeakActData m_yongPanData;
  net::CSNotifyPeakActRoundsCfg m_yongPanRoundsCfg;
  net::CSBootyAwardList m_awardList;
  bool m_isFindingAward = false;
  bool m_isTurning = false;
  bool m_isJumpAnim = false;
  int32_t m_lastLayer = 0;
  int32_t finalRewardOrder = 0;
};

}  // namespace LumoGame
