/*
 * Declares the gift page and its item, with read-only accessors that expose what an item currently
 * shows. The page fills itself once when its members are bound and again through ShowUI, while
 * each item keeps a copy of its gift for later clicks.
 */
#pragma once

// The dice board's gift packs: free ones, ones bought with a currency and ones bought with money through the
// shop's charge, each with its rewards, purchases left, price and discount badge.

#include <cstdint>
#include <vector>

#include "GameLogic/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class GreatAdventureGiftPackItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureGiftPackItem";

  void SetValue(const net::CSJHActivityGiftCfg& gift);
  void OnClickGetBtn();
  // Reflects the last SetValue; the item does not look up the purchases left again when asked.
  bool CanBuy() const { return m_isCanBuy; }
  int32_t GiftId() const { return m_curGiftData.GiftID; }
  engine::ui::Text* Price() const { return m_textCostValue; }
  engine::ui::Text* Discount() const { return m_textDiscount; }
  bool FreeDotShown() const;
  bool DiscountShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  void SetDiscount();
  void UpdateItem();

  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  // Kept as an Image, unlike the plain node used for the dots, because SetValue passes it on to be
  // grayed.
  engine::ui::Image* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::Node* m_goFreeRedDot = nullptr;
  engine::Node* m_goDiscountRedDot = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  std::vector<RewardItemEquip*> m_rewardItems;
  net::CSJHActivityGiftCfg m_curGiftData;
  // Set from the shop lookup in SetValue, and read on a click to choose between the charge and the
  // gift request.
  bool m_isPaid = false;
  bool m_isCanBuy = false;
};

class GreatAdventureGiftPackPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureGiftPackPage";

  // Showing and concealing only toggle the node. Neither refreshes the list, which is ShowUI's
  // work.
  void ShowPage();
  void ConcealPage();
  void ShowUI();
  const std::vector<GreatAdventureGiftPackItem*>& Items() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  // Runs after ScriptGenerator, whose bound nodes ShowUI needs.
  void BindMemberProperty() override { ShowUI(); }
  void RegisterEvent() override;

 private:
  engine::Node* m_tfTaskRoot = nullptr;
  engine::Node* m_itemGift = nullptr;
  std::vector<GreatAdventureGiftPackItem*> m_giftItems;
};

}  // namespace LumoGame
