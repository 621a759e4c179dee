#pragma once

// The celebration's archery page: a shot spends arrows, the server picks the ring, and the arrow flies to a random
// point of that ring's band before the shot's rewards show. Below, the score boxes on a recycling list over a
// progress bar on which each box takes an equal share; a reached box is claimed by a tap, any other shows its
// awards. The last box stands apart as the final box.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"
#include "GameLogic/activities/celebration/ShotArrowBoxItem.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace engine::ui {
class Image;
class LoopListView;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ShotArrowPage : public ImmortalCelebrationPage {
 public:
  static constexpr const char* kName = "ShotArrowPage";
  // Outer radii of the target's five bands, outermost first.
  static constexpr std::array<float, 5> m_radius = {192, 133, 90, 56, 26};
  static constexpr float m_circlePointOffsetY = 19;
  static constexpr float m_arrowHalfY = 34;
  static constexpr int32_t m_widght = 83;
  static constexpr float kArrowRestY = -136;
  static constexpr float kFlightSeconds = 0.1f;

  ShotArrowPage() : ImmortalCelebrationPage("ShotArrow") {}
  void Refresh() override;

  void OnClickShotBtn();
  // The cell carries its threshold, its awards and its index (the box count for the final box).
  void OnClickBoxItem(ShotArrowBoxItem& cell);
  void StartShotArrowAnimation();
  void RefreshArrowCount();
  // The band of the last shot's score: 0 for the outer band to 4 for the bull's-eye; -1 outside the ring range.
  int32_t GetIndexForArrow() const;
  float CalcSliderPercent();
  uint32_t GetBeforeInternalNum(uint32_t score) const;
  int64_t GetCurrentUpperLimit(uint32_t score) const;
  uint32_t GetScoreOffset(uint32_t score) const;
  // The box content's local x for a score, after the opening scroll.
  static float InitialContentX(uint32_t reached, uint32_t boxes, float current);

  bool IsPlaying() const { return m_isPlay; }
  // Where the last shot was sent to, in the arrow's local space.
  float ShotTargetY() const { return m_shotTargetY; }
  ShotArrowBoxItem* FinalGift() const { return m_finalGift; }
  ShotArrowBoxDisplayPage* BoxDisplayPage() const { return m_boxDisplayPage; }
  std::vector<ShotArrowBoxItem*> ShownBoxes() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnClickRuleBtn() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void onValueChanged();
  void BindBox(ShotArrowBoxItem& cell, uint32_t scoreCnt, const net::CSBootyAwardList& awards, int32_t index);
  void OnShotLanded();

  engine::Node* m_goTarget = nullptr;
  engine::ui::Image* m_imgArrow = nullptr;
  engine::Node* m_tfEffGo = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrencyNum = nullptr;
  engine::ui::Text* m_textArrowCount = nullptr;
  engine::ui::Image* m_imgGiftSlider = nullptr;
  engine::Node* m_itemShowPage = nullptr;
  engine::ui::Text* m_textCurrentNum = nullptr;
  engine::ui::ScrollRect* m_scrollReward = nullptr;
  engine::Node* m_tfGiftContent = nullptr;
  engine::Node* m_itemGift = nullptr;
  engine::Node* m_itemFinalGift = nullptr;
  ShotArrowBoxItem* m_finalGift = nullptr;
  UILoopListViewWidget<ShotArrowBoxItem>* m_loopShotArrowBoxItems = nullptr;
  std::vector<net::CSXianJieActScoreRewardCfgEntry> m_dataCache;
  ShotArrowBoxDisplayPage* m_boxDisplayPage = nullptr;
  bool m_isPlay = false;
  float giftContentWidth = 0;
  ShotArrowBoxItem* m_shotArrowItem = nullptr;
  float m_shotTargetY = 0;
};

}  // namespace LumoGame
