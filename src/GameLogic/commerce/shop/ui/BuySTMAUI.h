#pragma once

// The stamina purchase: a fixed amount (parameter 36) at the day's price step (parameter 37's ladder, at most
// parameter 68 purchases a day), and, where rewarded advertisements run, the same amount for a video beside it.

#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class BuySTMAUIItemType { AD = 0, Nomal = 1 };

// One offer of the advertisement list: the video, or the bought stamina.
class BuySTMAUIItem : public UIEventItem<BuySTMAUIItem> {
 public:
  static constexpr const char* kName = "BuySTMAUIItem";
  void SetValue(BuySTMAUIItemType type);
  BuySTMAUIItemType Type() const { return m_itemType; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBuy();

  BuySTMAUIItemType m_itemType = BuySTMAUIItemType::AD;
  engine::ui::Image* m_imgSTMA = nullptr;
  engine::ui::Text* m_textSTMANum = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Text* m_textTitleName = nullptr;
  engine::ui::Image* m_imgBuy = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

class BuySTMAUI : public UIWindow {
 public:
  static constexpr const char* kName = "BuySTMAUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // The purchases left today, never below 0.
  static int32_t LeftPurchases();
  // Buys one step when the price can be paid; the check shows its own prompt otherwise.
  static bool TryBuy();
  const std::vector<BuySTMAUIItem*>& Items() const { return m_listItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshNormal();
  void RefreshLeftTime();
  void RefreshAdList();
  void OnClickBuy();

  bool m_showAd = false;
  engine::Node* m_goNomal = nullptr;
  engine::Node* m_goAD = nullptr;
  engine::ui::Image* m_imgSTMA = nullptr;
  engine::ui::Text* m_textSTMANum = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_itemTemp = nullptr;
  engine::Node* m_tfContent = nullptr;
  std::vector<BuySTMAUIItem*> m_listItems;
};

}  // namespace LumoGame
