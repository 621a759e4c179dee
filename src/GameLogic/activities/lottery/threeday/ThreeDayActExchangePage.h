/*
 * Declares the exchange tab with its goods cells and plain shelves, and a separate window for
 * finishing a task early. The page keeps three lists, for goods, shelves and held counts, which
 * are built together but sized by different rules. A goods cell stores its own remaining count,
 * set by its refresh and read by its click handler, so a click acts on the state last shown. The
 * quick-reach window shares no state with the page and works from the task info handed to Init.
 */
#pragma once

// The three-day window's exchange tab: goods bought with a number of one item each, a limited number of units
// apiece, on shelves of three with the held price items below; and the window that confirms the completion at
// once of an unfinished task for currency.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class ThreeDayConnectShowNumItem;

// The shelf behind a row of three goods.
class ThreeDayActExchangeBarItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayActExchangeBarItem";
};

// Shows either the price or the sold-out node, and RefreshData switches the two together.
class ThreeDayActExchangeGoodsItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThreeDayActExchangeGoodsItem";

  void RefreshConfig(const ThreeDayActExchangeGoodsInfo& info);
  void RefreshData();
  void OnClickGetBtn();
  int32_t CanBuyCnt() const { return m_canBuyCnt; }
  engine::ui::Text* Limit() const { return m_textLimit; }
  engine::Node* Red() const { return m_itemRed; }
  engine::Node* CanNotBuy() const { return m_goCanNotBuy; }
  bool IsGetImgGray() const { return m_isGetImgGray; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textGoodsName = nullptr;
  engine::ui::Image* m_btnGetImg = nullptr;
  engine::Node* m_goCanBuy = nullptr;
  engine::ui::Image* m_imgGoodsImg = nullptr;
  engine::ui::Text* m_textGoodsPrice = nullptr;
  engine::Node* m_itemRed = nullptr;
  engine::Node* m_goCanNotBuy = nullptr;
  // Can be null; the cell then still shows name, price and limit.
  RewardItemEx* m_reward = nullptr;
  std::optional<ThreeDayActExchangeGoodsInfo> m_info;
  // Units still open to exchange, not below 0. It starts at 0, so nothing can be bought before the
  // first RefreshData.
  int32_t m_canBuyCnt = 0;
  // Whether m_btnGetImg is drawn gray now. Change it only together with the SetGray call, or later
  // refreshes skip a switch that is needed.
  bool m_isGetImgGray = false;
};

class ThreeDayActExchangePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ThreeDayActExchangePage";

  void InitConfigAndData();
  void RefreshData();
  const std::vector<ThreeDayActExchangeGoodsItem*>& Goods() const { return m_goodsItemList; }
  const std::vector<ThreeDayActExchangeBarItem*>& Shelves() const { return m_barItemList; }
  const std::vector<ThreeDayConnectShowNumItem*>& Counts() const { return m_connectShowNumItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_rectBarContent = nullptr;
  engine::Node* m_itemBar = nullptr;
  engine::Node* m_rectGoodsContent = nullptr;
  engine::Node* m_itemGoods = nullptr;
  engine::Node* m_tfShowItemNumContent = nullptr;
  engine::Node* m_itemItemNum = nullptr;
  std::vector<ThreeDayActExchangeGoodsItem*> m_goodsItemList;
  // One for each started row of goods, so its size follows from the number of goods.
  std::vector<ThreeDayActExchangeBarItem*> m_barItemList;
  std::vector<ThreeDayConnectShowNumItem*> m_connectShowNumItem;
};

class ThreeDayTaskQuickReachUI : public UIWindow {
 public:
  static constexpr const char* kName = "ThreeDayTaskQuickReachUI";

  // Has to run before the confirm button can act. It stores a copy, so the caller's info need not
  // outlive the call.
  void Init(const ThreeDayActTaskConfigInfo& info);
  void OnClickSureBtn();
  engine::ui::Text* TaskDesc() const { return m_textTaskDesc; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTaskDesc = nullptr;
  std::optional<ThreeDayActTaskConfigInfo> m_info;
};

}  // namespace LumoGame
