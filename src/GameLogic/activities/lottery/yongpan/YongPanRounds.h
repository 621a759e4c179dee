#pragma once

// The layered wheel's rounds strip: a box per round threshold, claimed once reached, and the tip listing a box's
// rewards when it cannot be claimed.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivityPeakDraw.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIEffectGo;

class YongPanRoundsAwardItem : public UIEventItem<YongPanRoundsAwardItem> {
 public:
  static constexpr const char* kName = "YongPanRoundsAwardItem";
  void Refresh(const net::CSPeakSuperAwardCfgEntry& entry);
  int32_t CurItemRound() const { return m_curItemRound; }
  bool IsTaken() const { return m_isTaken; }
  bool CanGetShown() const;
  void OnClickBox();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  int32_t m_curItemRound = 0;
  net::CSBootyAwardList m_bootyAwardList;
  bool m_isTaken = false;
  bool m_isCanGet = false;
  UIEffectGo* m_goEffect = nullptr;
  engine::Node* m_btnBoxk = nullptr;
  engine::ui::Text* m_textBoxNum = nullptr;
  engine::Node* m_goCanGet = nullptr;
  engine::ui::Image* m_imgBox = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
};

class YongPanUIRoundsBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "YongPanUIRoundsBoxTipItem";
  void SetValue(const net::CSBootyAwardItem& data, bool bSetColor);

 protected:
  void ScriptGenerator() override;

 private:
  net::CSBootyAwardItem m_item;
  RewardItemEx* m_RewardItem = nullptr;
  engine::Node* m_tfIcon = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class YongPanRoundsBoxTipsUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "YongPanRoundsBoxTipsUI";
  // The left bound of the panel for a tip of `count` rewards; none moves right of 320.
  static float LeftBound(size_t count);

  void SetValue(const net::CSBootyAwardList& list, float posX);
  const std::vector<YongPanUIRoundsBoxTipItem*>& Lines() const { return yongPanRoundsBoxTipItems; }
  float PanelX() const;

 protected:
  void ScriptGenerator() override;

 private:
  void Hide();

  std::vector<YongPanUIRoundsBoxTipItem*> yongPanRoundsBoxTipItems;
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBoxAward = nullptr;
};

}  // namespace LumoGame
