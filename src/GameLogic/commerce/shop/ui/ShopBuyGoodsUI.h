#pragma once

// The shop's two purchase windows. ShopBuyGoodsUI confirms one entry of a shop tab, or a fixed count of a
// quick-buy item. ShopBuyNewGoodsUI lets the player pick a count with plus, minus (both repeat while held) and
// maximum, and shows the total in red when it cannot be paid; the shop uses it for quick-buy items, and other
// features to exchange an item for another, or for gold or diamonds, with a callback that gets the count:
//   UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI* w) { w->InitUI(item, 1, most, onCount); });

#include <cstdint>
#include <functional>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemNew;

class ShopBuyGoodsUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShopBuyGoodsUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void InitUI(const net::CSOneShopItemData& svrData, uint32_t shopIndex);
  void InitUI(int32_t goodsID, int32_t quickbuyCnt);
  int32_t Price() const { return m_price; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowItem(int32_t itemId, int32_t count, int32_t currencyType);
  void OnClickBuy();

  int32_t m_shopType = 0;  // 0 a shop tab's entry, 1 a quick-buy item
  int32_t m_shopId = 0;
  uint32_t m_shopIndex = 0;
  int32_t m_itemId = 0;
  int32_t m_itemCnt = 0;
  int32_t m_costType = 0;
  int32_t m_price = 0;
  RewardItemNew* m_itemReward = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

class ShopBuyNewGoodsUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShopBuyNewGoodsUI";
  using BuyAction = std::function<void(int32_t count)>;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  // Quick buy: at most `itemCnt`, starting at `buyCnt`, both cut to what the item's limit still allows.
  void InitUI(int32_t itemID, int32_t itemCnt, int32_t buyCnt);
  // Exchange: `targetItemCnt` of the item per unit, at most `canExMaxCnt` units; `action` gets the count.
  void InitUI(int32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action);
  // Exchange for gold or diamonds (booty item types 2 and 3): the currency's item and the player's holding of it;
  // the title and button keep the template's texts.
  void InitCurrencyUI(int32_t bootyItemType, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action);
  // Exchange for one award, its icon showing `targetItemCnt`: the currency form for gold and diamonds, the item
  // form for the rest.
  void InitAwardUI(const net::CSBootyAwardItem& award, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action);
  // Shows the cost of `num` units of an item at `pice` each; none, or an unknown item, hides the cost.
  void SetItemPiceCost(int32_t needitemID, int32_t pice, int32_t num, bool isMax);
  void SetPiceCost(int32_t pice, int32_t num, bool isMax);
  void UpdateUseNum(int32_t num);
  void AddGoodsNum();
  void SubtractGoodsNum();
  void OnClickMax();
  void OnClickBuy();
  int32_t UseNum() const { return m_useNum; }

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;

 private:
  void BindHold(std::string_view path, bool& pressed, float& pressTime, void (ShopBuyNewGoodsUI::*step)());
  void ShowTotal(int64_t total, bool enough);
  void FillItem(int32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action);

  int32_t m_itemId = 0;
  int32_t m_itemCnt = 0;
  int32_t m_useNum = 1;
  int32_t m_price = 0;
  int32_t m_singlePrice = 0;
  int32_t m_needItemID = 0;
  int32_t m_needItemPice = 0;
  BuyAction m_buyAction;
  bool m_isPressAdd = false;
  float m_pressAddTime = 0;
  bool m_isPressSubtract = false;
  float m_pressSubtractTime = 0;
  RewardItemNew* m_itemReward = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textHasNum = nullptr;
  engine::ui::Text* m_textBuy = nullptr;
  engine::Node* m_rectCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textBuyTip = nullptr;
  engine::ui::Text* m_textBuyNum = nullptr;
};

}  // namespace LumoGame
