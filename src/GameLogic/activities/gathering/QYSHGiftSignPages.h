/*
 * Splits each page into a page class that listens to data events and a row or card class that
 * draws one configuration entry. A page holds plain pointers to its rows and exposes them
 * read-only, and its private Refresh serves both the first fill and later events.
 */
#pragma once

// The gathering of heroes' gift page (free, currency-priced and paid gifts with their purchases left) and
// sign-in page (seven day cards claimed once reached).

#include <cstdint>
#include <vector>

#include "GameLogic/activities/activity/ActivityGiftPackItem.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventGatheringOfHeroes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class RewardItemNew;

// Supplies the event's own answers to the shared gift row. The nodes its ScriptGenerator binds are
// members of the base class, as none is declared here.
class QYSHGiftPackItem : public ActivityGiftPackItem {
 public:
  static constexpr const char* kName = "QYSHGiftPackItem";

 protected:
  void ScriptGenerator() override;
  int64_t BuyCountLeft(int32_t giftId) const override;
  int32_t ActivityType() const override;
  void SendFreeGift(int32_t giftId) override;
  void FillRewards(const net::CSJHActivityGiftCfg& gift) override;

 private:
  // Passed to FillList at each fill, so the icons carry over from one refresh to the next.
  std::vector<RewardItemEx*> m_rewardItems;
};

class QYSHGiftPackPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QYSHGiftPackPage";

  const std::vector<QYSHGiftPackItem*>& Items() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  // The first fill can run this early because rows need only the nodes ScriptGenerator binds,
  // which must therefore have run.
  void BindMemberProperty() override { Refresh(); }
  void RegisterEvent() override;

 private:
  void Refresh();

  engine::Node* m_tfTaskRoot = nullptr;
  // Hidden template of a gift row.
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

  // Empty until the first UpdateSignItem; until then a click sends nothing.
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
  // Matches the card nodes, which are numbered from 1 to 7.
  static constexpr size_t kCards = 7;

  const std::vector<QYSHSighItem*>& Items() const { return m_signItems; }

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  // Must follow BindMemberProperty, which creates the cards; with none created, Refresh would have
  // nothing to fill.
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();

  std::vector<QYSHSighItem*> m_signItems;
};

}  // namespace LumoGame
