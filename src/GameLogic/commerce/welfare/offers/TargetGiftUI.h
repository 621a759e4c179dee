#pragma once

// A target gift: the one-off offer the server makes when the role reaches a goal (a level, a chapter cleared or
// lost, the newbie costume, a growth goal, a rank). The window shows the offer of one type with its rewards, the
// discount, the price and the time left, and buys it in a currency, through the charge goods or with coupons.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
struct GiftBagData;

class TargetGiftUIAwardItem : public UIEventItem<TargetGiftUIAwardItem> {
 public:
  static constexpr const char* kName = "TargetGiftUIAwardItem";
  void SetValue(const net::CSBootyAwardItem& award);

 protected:
  void ScriptGenerator() override;

 private:
  RewardItemEx* m_reward = nullptr;
};

class TargetGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "TargetGiftUI";

  void UpdateGift(net::TargetGiftType type);
  void CheckGiftIsBuy();
  void OnShopDataChange();
  void OnClickBuyBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  int64_t RecoverTime() const { return m_recoverTime; }
  const std::vector<TargetGiftUIAwardItem*>& AwardItems() const { return m_awardItems; }
  // The time text of `seconds` left: days from a day on, else hours including the days.
  static std::string LeftTimeText(int64_t seconds);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void ShowTopText(const net::CSTargetGiftEntry& entry);
  void ShowAwards(const net::CSTargetGiftEntry& entry);
  void ShowPrice(const net::CSTargetGiftEntry& entry);
  void StartTimer();
  void UpdateLeftTime();
  void UpdateLeftTimeShow();
  void ScrollAwardOnValueChanged();

  int32_t m_curGiftType = 0;
  net::CSTargetGiftEntry m_curEntry;
  const GiftBagData* m_curData = nullptr;
  bool m_canBuy = false;
  int64_t m_recoverTime = 0;
  std::vector<TargetGiftUIAwardItem*> m_awardItems;
  GameTimerPtr m_timer;
  engine::ui::Text* m_textTopTip = nullptr;
  engine::ui::Text* m_textDiscountTwo = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgCurrencyType = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::ScrollRect* m_scrollAward = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::Node* m_tfChapter = nullptr;
};

}  // namespace LumoGame
