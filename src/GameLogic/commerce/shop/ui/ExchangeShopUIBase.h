#pragma once

// What every exchange shop window shares: the header with the currency the shop trades in and the amount held,
// the shop's title and description, the query of its offers, their order and the tip of a tapped offer. A window
// adds only the list that draws the offers priced in the header's currency.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ExchangeShopUIBase : public UIWindow {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t shopType);
  void RefreshGongXian();
  void SetGongXianDisplay(int32_t currencyType);
  void OnExchangeShopChange(const net::CSQueryExchangeShopRes& res);
  int32_t CurCurrencyType() const { return m_curCurrencyType; }
  const net::CSExchangeShopAllItemData& Offers() const { return m_dataCahce; }

  // Orders the offers of shop types 11 and 4: a stable ascending order by number, and in shop 11 those with
  // exchanges left first.
  struct ArrayComparer {
    int32_t m_shopType = 0;
    bool operator()(const net::CSExchangeShopItemData& a, const net::CSExchangeShopItemData& b) const;
  };
  // The currency a shop type trades in; 0 for a type without one.
  static int32_t CurrencyOfShop(int32_t shopType);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  // Draws the offers of ShownOffers() after a reply.
  virtual void RefreshList() = 0;
  const std::vector<const net::CSExchangeShopItemData*>& ShownOffers() const { return m_shownOffers; }
  int32_t CurShopType() const { return m_curShopType; }
  static void OnClickItem(uint32_t itemId, uint32_t count);

 private:
  void SetTitleTextName();

  int32_t m_curShopType = 0;
  int32_t m_curCurrencyType = 0;
  net::CSExchangeShopAllItemData m_dataCahce;
  std::vector<const net::CSExchangeShopItemData*> m_shownOffers;  // in m_dataCahce, priced in the header's currency
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgGongXian = nullptr;
  engine::ui::Text* m_textGongXian = nullptr;
};

// The tip of the item behind an exchange shop's currency.
void ShowExchangeCurrencyTip(int32_t shopType, int32_t currency);

}  // namespace LumoGame
