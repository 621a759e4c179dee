#pragma once

// The spring festival's two paid pages: the week-card sign-in (the card is a shop goods; once bought, each of
// its days is signed for one reward) and the limited gifts (shop goods with their discount and purchases left).
// Neither takes money itself: a buy press starts the shop's charge check.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/RowOrderShield.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/EventXinChun.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// One day cell of the week card: its day, its reward and its sign state.
class SpringActivitySignItem : public UIEventItem<SpringActivitySignItem> {
 public:
  static constexpr const char* kName = "SpringActivitySignItem";
  void Init(const net::CSXinChunWeekCardCfgEntry* cfg);
  uint32_t Day() const { return m_day; }
  bool GetShown() const;
  bool HighLightShown() const;
  bool DontGetShown() const;
  std::string NameText() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickIcon();

  engine::ui::Text* m_textDay = nullptr;
  engine::Node* m_tfRewardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  RewardItemEx* m_rewardItem = nullptr;
  engine::Node* m_goGet = nullptr;
  engine::Node* m_goHighLight = nullptr;
  engine::Node* m_goDontGet = nullptr;
  engine::ui::Text* m_textName = nullptr;
  uint32_t m_day = 0;
  uint32_t m_state = 0;
  std::optional<net::CSBootyAwardItem> m_award;
};

class SpringActivitySignPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpringActivitySignPageUI";
  static constexpr size_t kCells = 7;
  void Refresh();
  void OnClickBuyBtn();
  void OnClickItem(SpringActivitySignItem& item);
  SpringActivitySignItem* Cell(size_t index) const { return index < m_signItems.size() ? m_signItems[index] : nullptr; }
  engine::ui::Text* CurDayText() const { return m_textCurDay; }
  engine::ui::Text* BuyText() const { return m_textBuy; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ReqAllCfg();
  void BindCell(size_t index, const net::CSXinChunWeekCardCfgEntry* cfg);

  engine::ui::Text* m_textCurDay = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textBuy = nullptr;
  engine::ui::Image* m_imgBuy = nullptr;
  std::vector<SpringActivitySignItem*> m_signItems;
};

// One limited gift: its title, discount, prices, purchases left, rewards and buy button.
class SpringActivityGiftItem : public UIEventItem<SpringActivityGiftItem> {
 public:
  static constexpr const char* kName = "SpringActivityGiftItem";
  void SetValue(const GiftBagData& data);
  void OnClickGetBtn();
  bool IsCanBuy() const { return m_isCanBuy; }
  const std::optional<GiftBagData>& CurData() const { return m_curData; }
  std::string ProgressText() const;
  std::string CostText() const;
  std::string FormerCostText() const;
  bool ShowsFormerPrice() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textZhekou = nullptr;
  engine::ui::Text* m_textDisLabel = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::ui::Text* m_textBeforeCostValue = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
  std::optional<GiftBagData> m_curData;
  bool m_isCanBuy = false;
};

class SpringActivityGiftPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpringActivityGiftPageUI";
  void InitPanel();
  // Gifts still to buy first, then by sort value.
  static void SortList(std::vector<GiftBagData>& list);
  // What is left of a gift's lifetime limit; none for a gift without one.
  static std::optional<int32_t> LeftCount(const GiftBagData& data);
  const std::vector<SpringActivityGiftItem*>& Items() const { return m_giftUIItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ReqAllCfg();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<SpringActivityGiftItem*> m_giftUIItem;
  RowOrderShield m_rowOrder;  // the goods as the rows show them
};

}  // namespace LumoGame
