#pragma once

// The archery page's score box, in the box list or as the final box: its threshold, its look (claimed, claimable
// with a glow, or not reached), and the popup that lists the awards of a box that cannot be claimed yet. The
// gathering of heroes' picture page uses the popup for its stage boxes too.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;
class UIEffectGo;
class UIEffectSortingLayer;

class ShotArrowBoxItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ShotArrowBoxItem";
  static constexpr uint32_t kGlowEffect = 40;

  void Refresh(const net::CSXianJieActScoreRewardCfgEntry& box);
  // `listMask`: the box sits in the scrolled list, so its glow is clipped to the list's view.
  void UpdateEffect(bool listMask);
  uint32_t Score() const { return m_score; }
  bool HasGlow() const { return m_shanEffectGO != nullptr; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowGuangDianEffect();

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textNum1 = nullptr;
  engine::Node* m_tfEffectNode = nullptr;
  uint32_t m_score = 0;
  UIEffectSortingLayer* m_shanEffectSortingLayer = nullptr;
  UIEffectGo* m_shanEffectGO = nullptr;
};

class ShotArrowBoxDisplayPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShotArrowBoxDisplayPage";
  static constexpr float kCellScale = 0.7f;

  void ShowBootyList(const net::CSBootyAwardList& list);
  void OnClickClickShowBoxBtn();
  const std::vector<RewardItemEquip*>& RewardList() const { return m_rewardList; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemAward = nullptr;
  std::vector<RewardItemEquip*> m_rewardList;
};

}  // namespace LumoGame
