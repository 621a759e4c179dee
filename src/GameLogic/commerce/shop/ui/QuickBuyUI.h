#pragma once

// The top-ups opened where diamonds or gold are short: QuickBuyUI lists the diamond packs sold for money and
// QuickBuyUIGold the gold rows (with the gold advertisement when one runs); their cells buy when tapped.

#include <vector>

#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class QuickBuyUI : public UIWindow {
 public:
  static constexpr const char* kName = "QuickBuyUI";
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  const std::vector<ShopDiamondUIItem*>& Items() const { return m_itemList; }
  size_t BarCount() const { return m_itemBarList.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();

  engine::Node* m_rectShopItemRoot = nullptr;
  engine::Node* m_rectShopItemRootBg = nullptr;
  engine::Node* m_itemProto = nullptr;
  engine::Node* m_barProto = nullptr;
  std::vector<ShopBarItem*> m_itemBarList;
  std::vector<ShopDiamondUIItem*> m_itemList;
};

class QuickBuyUIGold : public UIWindow {
 public:
  static constexpr const char* kName = "QuickBuyUIGold";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Refresh();

  engine::Node* m_rectShopItemRoot = nullptr;
  engine::Node* m_itemShopGold = nullptr;
  engine::ui::Text* m_textADTip = nullptr;
  std::vector<ShopGoldUIItem*> m_itemList;
  std::vector<ShopGoldUIItem*> m_adItemList;
};

}  // namespace LumoGame
