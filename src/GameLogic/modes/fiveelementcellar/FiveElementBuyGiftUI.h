#pragma once

// The cellar's gift offers: each row names the goods, lists what it holds and its purchases made of those
// allowed; paid goods go to the shop's charge, free goods are claimed.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ElementDungeon.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui

namespace net {
struct CSGoodsInfoEntry;
}  // namespace net

namespace LumoGame {

class RewardItemEx;

class FiveElementBuyGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FiveElementBuyGiftItem";

  // An offer whose goods the shop data lack leaves the row as it was.
  void SetValue(const net::CSWuXingDungeonGiftData& entry);
  bool Buyable() const;
  void OnClickBuyBtn();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_giftRewardItem;
  engine::ui::Text* m_textLimtTimes = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgBuy = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Outline* m_outLineTxtGet = nullptr;
  net::CSWuXingDungeonGiftData m_entry;
  // The goods' price when the row was drawn; the shop's goods list that held it is replaced at each query.
  std::optional<int32_t> m_price;
};

class FiveElementBuyGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "FiveElementBuyGiftUI";

  const std::vector<FiveElementBuyGiftItem*>& Rows() const { return m_buyGiftItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshAll();

  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  std::vector<FiveElementBuyGiftItem*> m_buyGiftItemList;
};

}  // namespace LumoGame
