#pragma once

// The separate shop window with two tabs: the directed-buy page of quick-buy goods and the mystical page of the
// mystical shop's goods, which alone shows the refresh button. Both pages are recycled lists of rows of three
// goods cells.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CurrencyDisplayBlock;

// A row of three goods cells.
class ShopUIItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ShopUIItemGroup";
  static constexpr int32_t COUNT_IN_GROUP = 3;
  ShopUIItem* Cell(int32_t slot) const;

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<ShopUIItem*> m_cells;
};

// A tab of the shop: the common tab, whose red dot starts hidden whatever its template shows.
class StoreTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "StoreTabItem";

 protected:
  void OnCreate() override;
};

// What both pages share: the recycled list of rows and its row template.
class ShopGoodsListPage : public ChildPageBase {
 public:
  virtual void UpdateUI() = 0;
  void OnPageShowed(int32_t, int32_t) override { UpdateUI(); }
  std::vector<ShopUIItemGroup*> ShownRows() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  // The first fill waits a frame: a list laid out before its view has a size scrolls its rows out of sight.
  void OnCreate() override;
  void OnDestroy() override;
  virtual engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index) = 0;
  void SetRowCount(size_t entries);
  void RefreshShown();
  ShopUIItemGroup* NewRow(int index);

  UILoopListViewWidget<ShopUIItemGroup>* m_goScrollRect = nullptr;
  engine::Node* m_itemGroup = nullptr;
  GameTimerPtr m_firstFill;
};

class ShopDirectedBuyPage : public ShopGoodsListPage {
 public:
  static constexpr const char* kName = "ShopDirectedBuyPage";
  void UpdateUI() override;

 protected:
  void RegisterEvent() override;
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index) override;

 private:
  void OnShopDirectedBuyItemChange();

  const std::map<uint32_t, QuickBuyItemData>* m_dataCache = nullptr;
};

class ShopMysticalPage : public ShopGoodsListPage {
 public:
  static constexpr const char* kName = "ShopMysticalPage";
  void UpdateUI() override;

 protected:
  void RegisterEvent() override;
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index) override;

 private:
  void OnShopMysticalItemChange(const net::CSGetShopItemRes& res);

  std::optional<net::CSGetShopItemRes> m_dataCache;
};

class ShopUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShopUI";
  static constexpr int32_t kDirectedTab = 1;  // SHOP_TYPE_HOT
  static constexpr int32_t kMysticalTab = 7;  // SHOP_TYPE_MYSTICAL

  void UpdateUI();
  bool CheckIsOpen(int32_t type) const;
  void CheckBtnRefreshState();
  void UpdateRefreshData();
  void SetSwitchAction(int32_t oldId, int32_t newId);
  void OnClickRefresh();
  int32_t CurType() const { return m_curType; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CreateSwitch();
  void RefreshTabRed();
  void OnMysticalChange(const net::CSGetShopItemRes& res);

  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<int32_t> m_shopTypes{kDirectedTab, kMysticalTab};
  int32_t m_curType = kDirectedTab;
  std::optional<net::CSGetShopItemRes> m_dataCache;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfPageNode = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_btnReflash = nullptr;
  engine::ui::Text* m_textReflashCost = nullptr;
  engine::ui::Image* m_imgReflashCost = nullptr;
  CurrencyDisplayBlock* m_currencyBlock = nullptr;
};

}  // namespace LumoGame
