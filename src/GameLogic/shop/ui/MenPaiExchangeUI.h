#pragma once

// The exchange shop: one window for every shop that trades a special currency for goods (the sect's
// contribution, weapon souls, hero-road points, reputation and the others), chosen by its ExchangeShopType. It
// shows the currency held, the shop's description and one row per offer with its price, the exchanges left and an
// exchange button; a shop priced per count asks for the count first.

#include <cstdint>
#include <vector>

#include "GameLogic/ui/UILoopListViewWidget.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Currency.h"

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

class MenPaiExchangeUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiExchangeUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t shopType);
  void RefreshGongXian();
  void OnExchangeShopChange(const net::CSQueryExchangeShopRes& res);
  int32_t CurCurrencyType() const { return m_curCurrencyType; }
  const net::CSExchangeShopAllItemData& Offers() const { return m_dataCahce; }
  // The rows on the list as they are drawn now.
  std::vector<MenPaiExchangeUIItem*> ShownItems() const;

  // Orders the offers of shop types 11 and 4: by number, and in shop 11 those with exchanges left first.
  struct ArrayComparer {
    int32_t m_shopType = 0;
    bool operator()(const net::CSExchangeShopItemData& a, const net::CSExchangeShopItemData& b) const;
  };

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void SetTitleTextName();
  void SetGongXianDisplay(ResDef::CurrencyType currency);
  void OnSuiJiaoYinChange(uint32_t oldValue, uint32_t newValue);
  void OnCurrencyChange(ResDef::CurrencyType currency, uint32_t oldValue, uint32_t newValue);
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  static void OnClickItem(uint32_t itemId, uint32_t count);

  int32_t m_curShopType = 0;
  int32_t m_curCurrencyType = 0;
  net::CSExchangeShopAllItemData m_dataCahce;
  std::vector<size_t> m_shownRows;  // the places in m_dataCahce of the rows in the header's currency
  UILoopListViewWidget<MenPaiExchangeUIItem>* m_loopListViewWidget = nullptr;
  engine::Node* m_itemNode = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgGongXian = nullptr;
  engine::ui::Text* m_textGongXian = nullptr;
};

}  // namespace LumoGame
