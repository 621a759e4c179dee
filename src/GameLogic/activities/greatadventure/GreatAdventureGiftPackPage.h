#pragma once

// The dice board's gift packs: free ones, ones bought with a currency and ones bought with money through the
// shop's charge, each with its rewards, purchases left, price and discount badge.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/activity/ActivityGiftPackItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class GreatAdventureGiftPackItem : public ActivityGiftPackItem {
 public:
  static constexpr const char* kName = "GreatAdventureGiftPackItem";

 protected:
  void ScriptGenerator() override;
  int64_t BuyCountLeft(int32_t giftId) const override;
  int32_t ActivityType() const override;
  void SendFreeGift(int32_t giftId) override;
  void FillRewards(const net::CSJHActivityGiftCfg& gift) override;

 private:
  std::vector<RewardItemEquip*> m_rewardItems;
};

class GreatAdventureGiftPackPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureGiftPackPage";

  void ShowPage();
  void ConcealPage();
  void ShowUI();
  const std::vector<GreatAdventureGiftPackItem*>& Items() const { return m_giftItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { ShowUI(); }
  void RegisterEvent() override;

 private:
  engine::Node* m_tfTaskRoot = nullptr;
  engine::Node* m_itemGift = nullptr;
  std::vector<GreatAdventureGiftPackItem*> m_giftItems;
};

}  // namespace LumoGame
