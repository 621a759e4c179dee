#pragma once

// The celebration's gift page: a cell per configured gift with its awards, price and purchases left. Free and
// diamond gifts are claimed or bought directly; a money gift asks the server for its goods and then charges.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/celebration/ImmortalCelebrationPage.h"
#include "GameLogic/activities/celebration/SevenSignPage.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GiftDisplayItem : public SevenSignRewardItem {
 public:
  static constexpr const char* kName = "GiftDisplayItem";
};

class WelfareGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "WelfareGiftItem";
  // PaymentMethod of a gift bought with diamonds; any other priced gift is paid in money.
  static constexpr uint32_t kDiamondPayment = 2;

  void UpdateGiftItem(const net::CSXianJieActGiftCfgEntry* gift);
  void OnClickAwardBtn();
  bool IsMoneyGift() const { return m_entry.SalePrice != 0 && m_entry.PaymentMethod != kDiamondPayment; }
  const net::CSXianJieActGiftCfgEntry& Entry() const { return m_entry; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowPrice();
  void ShowPurchases();

  engine::ui::Text* m_textGiftDesc = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnAward = nullptr;
  engine::ui::Text* m_textAward = nullptr;
  engine::Node* m_goDiamond = nullptr;
  engine::ui::Image* m_imgCurrencyIcon = nullptr;
  engine::ui::Text* m_textDiamond = nullptr;
  net::CSXianJieActGiftCfgEntry m_entry;
  std::vector<GiftDisplayItem*> m_giftItems;
};

class WelfareGiftPage : public ImmortalCelebrationPage {
 public:
  static constexpr const char* kName = "WelfareGiftPage";

  WelfareGiftPage() : ImmortalCelebrationPage("ImmortalGift") {}
  void Refresh() override;
  const std::vector<WelfareGiftItem*>& GiftItems() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfGiftItemNode = nullptr;
  engine::Node* m_itemGift = nullptr;
  std::vector<WelfareGiftItem*> m_giftItems;
};

}  // namespace LumoGame
