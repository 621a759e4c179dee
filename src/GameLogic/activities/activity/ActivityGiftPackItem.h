#pragma once

// One gift pack of an activity's gift page: free, bought with a currency or bought with money through the shop's
// charge, with its rewards, the purchases left, its price and its discount badge. An activity's row binds the nodes
// of its template and names its purchases left, its activity and its free-gift request.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ActivityGiftPackItem : public UIWindowWidget {
 public:
  void SetValue(const net::CSJHActivityGiftCfg& gift);
  void UpdateItem();
  // A free gift is taken and a currency gift bought without asking; the server checks the price.
  void OnClickGetBtn();
  bool IsCanBuy() const { return m_isCanBuy; }
  int32_t GiftId() const { return m_curGiftData.GiftID; }

 protected:
  // The purchases of the gift left, as the activity counts them.
  virtual int64_t BuyCountLeft(int32_t giftId) const = 0;
  virtual int32_t ActivityType() const = 0;
  virtual void SendFreeGift(int32_t giftId) = 0;
  // Shows the gift's rewards under m_tfAwardNode.
  virtual void FillRewards(const net::CSJHActivityGiftCfg& gift) = 0;

  net::CSJHActivityGiftCfg m_curGiftData;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::Node* m_goFreeRedDot = nullptr;
  engine::Node* m_goDiscountRedDot = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;

 private:
  void SetDiscount();
  void ShowFree();

  bool m_isPaid = false;
  bool m_isCanBuy = false;
};

}  // namespace LumoGame
