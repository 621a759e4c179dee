/*
 * Declares a tree of widgets with a small controller beside it. The window holds two card widgets,
 * and each card keeps two lists of slot widgets that are refilled on every refresh. Cards and
 * slots copy what they need from the entry they are given, because their click handlers run long
 * after the fill. Node pointers start as null and are set in ScriptGenerator, so a fill needs the
 * bindings done first.
 */
#pragma once

// The super month card window: the low- and high-price cards side by side, each with its purchase and daily
// rewards, its state, the buy button, today's claim and the claimed mark; an optional slot opens the item choice
// before buying. The shop button opens the card's exchange shop.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/commonui/choose/PropSelectUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivitySuperMonthCard.h"

namespace engine::ui {
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// One reward slot of a card.
class SuperMonthCardAwardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperMonthCardAwardItem";
  // isFirst tells a purchase slot from a daily one; isBuy and isGet describe the whole card, not
  // the slot.
  void InitAwardItem(const net::CSSuperMonthCardBootyCfg& itemEntry, uint32_t cardType, bool isFirst, bool isBuy,
                     bool isGet);
  void RefreshAwardItemState(bool isFirst, bool isBuy, bool isGet);
  void OnClickOptionalBtn();
  uint32_t BootyId() const { return m_bootyId; }
  engine::Node* Received() const { return m_goAward; }
  engine::Node* OptionalBtn() const { return m_btnOptional; }
  engine::Node* Icon() const { return m_itemReward; }
  engine::Node* ChangeableMark() const { return m_goOptionalImage; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickIcon();

  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goAward = nullptr;
  engine::Node* m_btnOptional = nullptr;
  // Shown on a picked optional slot while its card is not yet bought.
  engine::Node* m_goOptionalImage = nullptr;
  RewardItemEx* m_rewardItemEx = nullptr;
  // The choices handed to the item choice window; filled only for an optional slot.
  std::vector<PropSelectData> m_awardOptionalItem;
  // The item drawn, held by value so that the icon's tip can point at it until the next fill;
  // empty when there is no item to draw.
  std::optional<net::CSBootyAwardItem> m_shown;
  uint32_t m_cardType = 0;
  bool m_isOptional = false;
  bool m_isBuy = false;
  uint32_t m_bootyType = 0;
  // The booty shown in the slot, or 0 for an optional slot without a pick.
  uint32_t m_bootyId = 0;
  // Together with the card type and booty type, identifies the slot in lookups and in the pick
  // request.
  uint32_t m_field = 0;
};

// One card.
class SuperMonthCardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperMonthCardItem";
  void InitItem(const net::CSNotifySuperMonthCardEntry& cfgEntry);
  void SetDescribe(const std::string& describe);
  void OnClickBuyBtn();
  void OnClickAwardBtn();
  // Both colour setters ignore a string that is not a hash sign and six hex digits.
  static void SetTextColor(engine::ui::Text& text, const std::string& colorStr);
  static void SetOutLineColor(engine::ui::Outline* outline, const std::string& colorStr);
  const std::vector<SuperMonthCardAwardItem*>& FirstAwardItems() const { return m_firstAwardItems; }
  const std::vector<SuperMonthCardAwardItem*>& DailyAwardItems() const { return m_dailyAwardItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void FillAwards(std::vector<SuperMonthCardAwardItem*>& items, engine::Node* parent, engine::Node* proto,
                  uint32_t bootyType, bool isBuy, bool isGet);
  void SetState(const net::CSSuperMonthCardDataEntry* state);
  void SetButtons(const net::CSSuperMonthCardDataEntry* state);

  // Index 0 is the look before the purchase and index 1 the look after it; the outline colours
  // below must keep the same order.
  static constexpr std::array<const char*, 2> m_stateTextColor = {"#FFFFFF", "#FFF191"};
  static constexpr std::array<const char*, 2> m_stateTextOutLineColor = {"#414141", "#a63b1e"};
  // Copy of the last entry given to InitItem; buying uses its GoodsID and claiming its CardType.
  net::CSNotifySuperMonthCardEntry m_cardCfgEntry;
  std::vector<SuperMonthCardAwardItem*> m_firstAwardItems;
  std::vector<SuperMonthCardAwardItem*> m_dailyAwardItems;
  engine::Node* m_goDescribe = nullptr;
  engine::ui::Text* m_textDescribe = nullptr;
  engine::Node* m_tfBuyContent = nullptr;
  engine::Node* m_itemBuyReward = nullptr;
  engine::Node* m_tfDayContent = nullptr;
  engine::Node* m_itemDayReward = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::Node* m_btnAward = nullptr;
  engine::ui::Text* m_textAward = nullptr;
  engine::Node* m_goGot = nullptr;
  engine::ui::Text* m_textGot = nullptr;
  engine::Node* m_imgState = nullptr;
  engine::ui::Text* m_textState = nullptr;
  engine::ui::Outline* m_stateOutline = nullptr;
};

class SuperMonthCardUI : public UIWindow {
 public:
  static constexpr const char* kName = "SuperMonthCardUI";
  // Closes the window instead of drawing when there is no configuration.
  void Refresh();
  SuperMonthCardItem* LowPrice() const { return m_lowPriceItem; }
  SuperMonthCardItem* HighPrice() const { return m_highPriceItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  // Draws at once from the data already held, since no event repeats a push that came before the
  // window opened.
  void OnCreate() override { Refresh(); }

 private:
  void OnClickShopBtn();

  SuperMonthCardItem* m_lowPriceItem = nullptr;
  SuperMonthCardItem* m_highPriceItem = nullptr;
};

// Turns events into windows, so a slot can ask for the item choice without opening that window
// itself.
class SuperMonthCardController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowSuperMonthCardUI();
  // Copies its arguments before returning, so the caller need not keep the list alive while the
  // window loads.
  void ShowPropSelectUI(uint32_t selectBootyId, const std::vector<PropSelectData>& awardLst,
                        const PropSelectParam& onSureParam);
};

}  // namespace LumoGame
