#pragma once

// The exchange shop: one window for every shop that trades a special currency for goods (the sect's
// contribution, weapon souls, hero-road points, reputation and the others), chosen by its ExchangeShopType. It
// shows the currency held, the shop's description and one row per offer with its price, the exchanges left and an
// exchange button; a shop priced per count asks for the count first. The row serves every exchange shop window.

#include <cstdint>
#include <vector>

#include "GameLogic/commerce/shop/ui/ExchangeShopUIBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MenPaiExchangeUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "MenPaiExchangeUIItem";

  void UpdateUI(int32_t shopType, const net::CSExchangeShopItemData& offer);
  void RefreshCost();
  void OnClickExchangeBtn();
  // One exchange at once with fewer than two left or affordable, else the count window up to the smaller.
  void CheckNumToNet(int32_t shopType, uint32_t haveCnt, uint32_t affordable);
  bool HaveCnt() const { return m_bHaveCnt; }
  uint32_t LeftCnt() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void SendOne(uint8_t shopType) const;

  int32_t m_shopType = 0;
  net::CSExchangeShopItemData m_csExchangeShopItemData;
  bool m_hasData = false;
  uint32_t m_shopItemNO = 0;
  int32_t m_currencyType = 0;
  uint32_t m_currencyVal = 0;
  bool m_bHaveCnt = false;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgExchange = nullptr;
  engine::ui::Text* m_textLeftTimes = nullptr;
  engine::Node* m_textLimitType = nullptr;
};

class MenPaiExchangeUI : public ExchangeShopUIBase {
 public:
  static constexpr const char* kName = "MenPaiExchangeUI";

  // The rows on the list as they are drawn now.
  std::vector<MenPaiExchangeUIItem*> ShownItems() const;

 protected:
  void BindMemberProperty() override;
  void RefreshList() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);

  UILoopListViewWidget<MenPaiExchangeUIItem>* m_loopListViewWidget = nullptr;
  engine::Node* m_itemNode = nullptr;
};

}  // namespace LumoGame
