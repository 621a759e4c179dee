#pragma once

// The grotto's gifts, free and paid, one item per gift row with its purchase limit. A free gift is claimed with
// the grotto's own request; a paid one goes through the shop's charge.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MysticalGrottoGiftConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

class MysticalGrottoGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MysticalGrottoGiftItem";

  void SetValue(const ResDef::MysticalGrottoGiftConfig& row);
  void UpdateItem();
  void OnClickGet();

  bool IsCanBuy() const { return m_isCanBuy; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  bool IsFree() const;
  void ShowProgress();

  const ResDef::MysticalGrottoGiftConfig* m_curGiftData = nullptr;
  bool m_isCanBuy = false;
  std::vector<RewardItemEx*> m_rewardItems;

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_goFreeRedDot = nullptr;
};

class MysticalGrottoGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoGiftUI";

  const std::vector<MysticalGrottoGiftItem*>& Items() const { return m_mysticalGrottoGiftItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnGiftDataChange();

  std::vector<MysticalGrottoGiftItem*> m_mysticalGrottoGiftItem;
  engine::Node* m_rectRoot = nullptr;
  engine::Node* m_itemGift = nullptr;
  engine::Node* m_btnClose = nullptr;
};

}  // namespace LumoGame
