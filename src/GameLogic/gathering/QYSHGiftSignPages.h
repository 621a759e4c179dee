/*
 * Declares the entry widget and the list page for each of two child pages, gifts and sign-in. Both
 * pages work the same way: a private Refresh fills a vector of entry widgets, and RegisterEvent is
 * overridden beside it. They differ in when the first Refresh runs, which is BindMemberProperty
 * for gifts and OnCreate for sign-in.
 */
#pragma once

// The gathering of heroes' gift page (free, currency-priced and paid gifts with their purchases left) and
// sign-in page (seven day cards claimed once reached).

#include <cstdint>
#include <vector>

#include "GameLogic/ui/ChildPageBase.h"
#include "GameLogic/ui/UIWindowWidget.h"
#include "GameProto/net/EventGatheringOfHeroes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class RewardItemNew;

class QYSHGiftPackItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHGiftPackItem";

  void SetValue(const net::CSJHActivityGiftCfg& gift);
  void UpdateItem();
  bool IsCanBuy() const { return m_isCanBuy; }

 protected:
  void ScriptGenerator() override;

 private:
  void SetDiscount();
  void OnBuy();

  // Held by value, so the entry can go on using its gift without relying on the lifetime of the
  // caller's row.
  net::CSJHActivityGiftCfg m_curGiftData;
  bool m_isPaid = false;
  // Starts false, so an entry that has been given no gift yet does not report itself as buyable.
  bool m_isCanBuy = false;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::Node* m_goFreeRedDot = nullptr;
  engine::Node* m_goDiscountRedDot = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
};

class QYSHGiftPackPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QYSHGiftPackPage";

  // Hands out the page's own list by reference, so what a caller sees changes with the page's next
  // Refresh.
  const std::vector<QYSHGiftPackItem*>& Items() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { Refresh(); }
  void RegisterEvent() override;

 private:
  void Refresh();

  engine::Node* m_tfTaskRoot = nullptr;
  engine::Node* m_itemGift = nullptr;
  std::vector<QYSHGiftPackItem*> m_giftItems;
};

class QYSHSighItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHSighItem";

  void UpdateSignItem(const net::CSGatheringOfHeroesSignCfgEntry& entry);

 protected:
  void ScriptGenerator() override;

 private:
  void OnAward();

  // Empty until a day's entry is stored. Test it before reading, since a card can exist before it
  // has any data.
  std::optional<net::CSGatheringOfHeroesSignCfgEntry> m_entry;
  engine::ui::Text* m_textDay = nullptr;
  engine::Node* m_tfRewardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_goHasGet = nullptr;
  engine::Node* m_tfFixRedNode = nullptr;
  std::vector<RewardItemNew*> m_rewardItems;
};

class QYSHSignPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QYSHSignPage";
  // Fixed at compile time, unlike the gift page, which has no such count.
  static constexpr size_t kCards = 7;

  const std::vector<QYSHSighItem*>& Items() const { return m_signItems; }

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();

  std::vector<QYSHSighItem*> m_signItems;
};

}  // namespace LumoGame
