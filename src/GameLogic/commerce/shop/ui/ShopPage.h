#pragma once

// The home screen's shop page: a scroll of goods groups in a fixed order (gift bags, boxes, diamond packs, gold,
// the mystical tab's goods and the quick-buy market), each made the first time its goods exist and hidden when
// they are gone, refreshed from the shop's data events, asked for fresh goods whenever the player comes here,
// and scrolled to a group on a jump.

#include <map>
#include <vector>

#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace net {
struct CSGetShopItemRes;
struct CSGuaJiData;
}  // namespace net

namespace LumoGame {

class RewardItemNew;

enum ShopGroupType : int32_t {
  TYPE_NONE = 0,
  TYPE_BEGIN = 1,
  TYPE_GIFT_BAG = 1,
  TYPE_BOX = 2,
  TYPE_DIAMOND = 3,
  TYPE_GOLD = 4,
  TYPE_BLACK = 5,
  TYPE_MARKET = 6,
  TYPE_MAX = 7,
};

class ShopGroupItemBase : public UIWindowWidget {
 public:
  virtual void OnTimer() {}
};

// The frame of a group of cells: its background, title and cell layout.
class ShopGroupCommonUI : public ShopGroupItemBase {
 public:
  void SetTitleName(const std::string& text);

 protected:
  void ScriptGenerator() override;
  // The background grows with the rows of three cells.
  void SizeBackground(size_t cells, float extra);

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectBg = nullptr;
  engine::Node* m_rectBarLayout = nullptr;
  engine::Node* m_rectLayout = nullptr;
};

class ShopGroupDiamondUI : public ShopGroupCommonUI {
 public:
  static constexpr const char* kName = "ShopGroupDiamondUI";
  void UpdateUI(const std::vector<DiamondGoodsData>& packs);
  const std::vector<ShopDiamondUIItem*>& Items() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_itemProto = nullptr;
  engine::Node* m_barProto = nullptr;
  std::vector<ShopDiamondUIItem*> m_itemList;
  std::vector<ShopBarItem*> m_itemBarList;
};

class ShopGroupGoldUI : public ShopGroupCommonUI {
 public:
  static constexpr const char* kName = "ShopGroupGoldUI";
  void UpdateUI(const std::vector<const ResDef::ShopGoldConfig*>& rows);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_itemProto = nullptr;
  std::vector<ShopGoldUIItem*> m_itemList;
  std::vector<ShopGoldUIItem*> m_adItemList;
};

// The quick-buy market and the mystical tab's goods, the latter with its refresh button.
class ShopGroupMarketUI : public ShopGroupCommonUI {
 public:
  static constexpr const char* kName = "ShopGroupMarketUI";
  void UpdateUI(const std::vector<const QuickBuyItemData*>& entries);

 protected:
  void ScriptGenerator() override;

  engine::Node* m_itemProto = nullptr;
  std::vector<ShopUIItem*> m_itemList;
};

class ShopGroupBlackUI : public ShopGroupMarketUI {
 public:
  static constexpr const char* kName = "ShopGroupBlackUI";
  void UpdateUI(const std::vector<net::CSOneShopItemData>& entries, int32_t count);
  void UpdateRefreshData();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickRefresh();

  bool canReflash = true;
  engine::ui::Image* m_btnReflash = nullptr;
  engine::Node* m_goCostObj = nullptr;
  engine::ui::Image* m_imgReflashCost = nullptr;
  engine::ui::Text* m_textReflashCost = nullptr;
};

class ShopGroupBoxUI : public ShopGroupItemBase {
 public:
  static constexpr const char* kName = "ShopGroupBoxUI";
  void UpdateUI(const std::vector<const ResDef::BuyBoxConfig*>& rows);
  void UpdateCurTypeCfgs();
  void OnTimer() override;
  const std::vector<ShopBoxUIItem*>& Cells() const { return m_cells; }

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<ShopBoxUIItem*> m_cells;
  std::vector<const ResDef::BuyBoxConfig*> m_cacheCfgs;
};

class ShopGroupGiftBagUI : public ShopGroupItemBase {
 public:
  static constexpr const char* kName = "ShopGroupGiftBagUI";
  void UpdateUI(const GiftBagData& bag);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBuy();

  GiftBagData m_dataCache;
  std::vector<RewardItemNew*> m_rewards;
  engine::ui::Text* m_textSubTitle = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Text* m_textGreatVal = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::Node* m_goShowPage = nullptr;
  engine::ui::Text* m_textContent = nullptr;
};

class ShopPage : public HomeChildPage {
 public:
  static constexpr const char* kName = "ShopPage";

  void OnCenterOn(bool isSelf) override;
  // Scrolls to a group once the fresh goods arrive; 0 only refreshes.
  void CenterOn(int32_t targetGroupType);
  void RefreshUI();
  template <class T>
  T* FirstGroup(ShopGroupType type) const {
    auto found = m_dicAllGroup.find(type);
    return found == m_dicAllGroup.end() || found->second.empty() ? nullptr : static_cast<T*>(found->second.front());
  }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void MakeDataDirty();
  void OnDataDirty();
  std::vector<ShopGroupItemBase*>& GetGroupListSafely(ShopGroupType type);
  template <class T>
  T& OneGroup(ShopGroupType type);
  void HideGroups(ShopGroupType type);
  void RefreshGiftBag();
  void RefreshBox();
  void RefreshDiamond();
  void RefreshGold();
  void RefreshBlack();
  void RefreshMarket();
  void RefreshSort();
  void RefreshCharged();
  void RefreshBoxAndSort();
  void RefreshPages(const net::CSGetShopItemRes& page);
  void RefreshGoldOnIdle(const net::CSGuaJiData& data);
  void JustCenterOnChild(int32_t type);
  void Timer();

  engine::ui::ScrollRect* m_scrollItem = nullptr;
  engine::Node* m_rectGroupRoot = nullptr;
  std::map<int32_t, std::vector<ShopGroupItemBase*>> m_dicAllGroup;
  int32_t m_targetType = TYPE_NONE;
  GameTimerPtr m_gameTimer;
  GameTimerPtr m_onceGameTimer;
};

}  // namespace LumoGame
