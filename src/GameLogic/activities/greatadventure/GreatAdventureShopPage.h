/*
 * Declares three cooperating widgets: a page, its tier buttons and its goods rows. The page keeps
 * one vector of buttons and one of goods rows, and a single tier number records which tier is
 * selected. A button holds its own tier number and a goods row its own configuration entry, so
 * their click handlers take no argument. Nodes are raw pointers that start null, and the const
 * accessors give other code a view of the state without letting it change the selection.
 */
#pragma once

// The dice board's exchange shop: five tier buttons on a map, the selected tier's goods with their prices and
// purchases left, the tier's extra award with its progress, and how a locked tier opens. Buying and claiming are
// requests; the shop push redraws the page.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A forward declaration is enough here, because the header holds only pointers to the icon.
class RewardItemEquip;

class GreatAdventureShopTierItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureShopTierItem";

  void Init(uint32_t tier);
  void SeletShow(bool selected);
  void MyBtnOnClick();
  uint32_t Tier() const { return m_currTier; }
  bool Locked() const { return m_locked; }
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void UnlockShow();

  engine::Node* m_goSeletImage = nullptr;
  engine::ui::Image* m_imgTierIcon = nullptr;
  engine::ui::Image* m_imgBottom = nullptr;
  engine::ui::Text* m_textTier = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  bool isUnlockRed = false;
  bool isShowBuyRed = false;
  bool m_locked = false;
  // The default matches the page's currSeletTier, so a button not yet set up and a fresh page both
  // stand at tier 1.
  uint32_t m_currTier = 1;
};

class GreatAdventureShopTierAwardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureShopTierAwardItem";

  void Init(const net::CSJHExchangeShopCommodityCfg& row);
  void OnClickBuyBtn();
  // Reads the row's own cfgData, so before Init it gives the id of a default entry.
  int32_t ExchangeId() const { return cfgData.ExchangeID; }
  bool MaskShown() const;
  bool SoldOut() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_goSoldout = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textCanBuy = nullptr;
  engine::ui::Text* m_textBuyNum = nullptr;
  engine::ui::Image* m_imgBuyIcon = nullptr;
  engine::Node* m_goMask = nullptr;
  RewardItemEquip* m_icon = nullptr;
  // Held by value, so the row does not depend on the lifetime of the list its entry came from.
  net::CSJHExchangeShopCommodityCfg cfgData;
};

class GreatAdventureShopPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureShopPage";
  static constexpr int32_t tierNum = 5;

  void ShowPage();
  void ConcealPage();
  void RecefTier(uint32_t tier);
  uint32_t SelectedTier() const { return currSeletTier; }
  // A reference to the page's own vector: it is valid as long as the page lives, and iterators
  // taken from it do not survive a change in its size.
  const std::vector<GreatAdventureShopTierItem*>& TierItems() const { return allTier; }
  const std::vector<GreatAdventureShopTierAwardItem*>& GoodsItems() const { return currAwardItem; }
  engine::ui::Text* UnlockHint() const { return m_textUnlcokHint; }
  engine::ui::Text* ExchangeHint() const { return m_textExchangeHint; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ShowTier();
  void ShowTireAward();
  void ShowTireExtraAward();
  void OnClickCurrTierExtraAwardBtn();

  engine::Node* m_tfTierRoot = nullptr;
  engine::Node* m_itemTier = nullptr;
  engine::ui::Text* m_textExchangeHint = nullptr;
  engine::Node* m_itemExtraAward = nullptr;
  engine::Node* m_btnCurrTierExtraAward = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_tfTierAwardRoot = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::ui::Text* m_textUnlcokHint = nullptr;
  // A tier number and not a pointer to a button, so the selection does not depend on the contents
  // of allTier.
  uint32_t currSeletTier = 1;
  std::vector<GreatAdventureShopTierItem*> allTier;
  std::vector<GreatAdventureShopTierAwardItem*> currAwardItem;
  RewardItemEquip* unlockReward = nullptr;
};

}  // namespace LumoGame
