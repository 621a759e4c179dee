#pragma once

// The pieces of the fireworks lottery's main window: an egg of the nine-cell board, a stage box on the progress
// bar, and the panel listing a stage's rewards with its rows.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/ActivityFireworks.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// An egg: the first reward of its cell, and a highlight that fades after each step over it.
class FireworksEggItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FireworksEggItem";
  void SetValue(const net::CSYanHuaActCellEntry& cell);
  void SetSelectAlpha();
  int32_t AwardId() const { return m_awardId; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_itemReward = nullptr;
  engine::ui::Image* m_imgSelect = nullptr;
  RewardItemEx* m_itemEx = nullptr;
  int32_t m_awardId = 0;
  int m_tween = 0;
};

// A stage box: the personal target, the claimed and reached marks, and the selection mark.
class StageBoxItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "StageBoxItem";
  using ClickAction = std::function<void(uint32_t stage, bool isClickBox)>;
  void SetValue(uint32_t stageIdx, ClickAction clickAction);
  void Refresh();
  void RefreshChoose(uint32_t selected);
  bool ChosenShown() const;
  bool RedShown() const;
  bool AwardedShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickBox();

  uint32_t m_stageIdx = 0;
  ClickAction m_clickAction;
  engine::ui::Text* m_textBoxNum = nullptr;
  engine::ui::Image* m_imgBox = nullptr;
  engine::Node* m_imgDefaultStage = nullptr;
  engine::Node* m_imgActivetStage = nullptr;
  engine::Node* m_goCanGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_goRedNoteOne = nullptr;
};

class FireWorksBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FireWorksBoxTipItem";
  void SetValue(const net::CSBootyAwardItem& award);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textAwardName = nullptr;
  engine::ui::Text* m_textAwardNum = nullptr;
  RewardItemEx* m_rewardItem = nullptr;
};

// The selected stage's rewards.
class FireWorksBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FireWorksBoxTip";
  void SetValue(const net::CSBootyAwardList& list);
  size_t RowCount() const { return luckWheelBoxTipItems.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<FireWorksBoxTipItem*> luckWheelBoxTipItems;
};

}  // namespace LumoGame
