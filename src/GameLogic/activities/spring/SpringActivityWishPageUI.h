/*
 * Lays out three views as handles to scene nodes plus the data they show. The page holds a reward
 * list and its icons, and its refresh methods are public, so other code can redraw it while it
 * stays open. In the choosing window the picked ids live in the window, and a cell is handed such
 * a list through RefreshSelect instead of owning the choice. The buying window fills itself as
 * soon as it is created. Node and widget pointers start null, so an accessor called before they
 * are assigned returns null.
 */
#pragma once

// The spring festival's wish page: the rewards of the last wish (twice their count after a charge), the wish and
// receive buttons and the cumulative login gift's caption; the window that picks exactly four wished rewards for
// the day; and the window of the cumulative gift now on offer.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/EventXinChunWish.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class RewardItem;

class SpringActivityWishPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpringActivityWishPageUI";
  void RefreshUI();
  void RefreshTips();
  void OnClickWishBtn();
  void OnClickWish2Btn();
  void OnClickGetBtn();
  void OnClickBoxBtn();
  // Reads a stored flag that starts false; the answer is as old as the last write to it and is not
  // worked out on the call.
  bool CanReceiveGift() const { return m_canReceiveGift; }
  // Hands out the live member, not a copy, so iterators and element references taken from it stop
  // being valid once the vector is refilled.
  const std::vector<net::CSBootyAwardItem>& AllList() const { return m_allList; }
  const std::vector<RewardItemEx*>& Icons() const { return m_rewardItemList; }
  engine::Node* WishParent() const { return m_tfParent; }
  engine::Node* NoWishTips() const { return m_goNoWishTips; }
  engine::Node* GetButton() const { return m_btnGet; }
  engine::ui::Text* BoxTips() const { return m_textBoxTips; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ReqAllCfg();
  void RefreshBoxTips();

  engine::Node* m_btnWish = nullptr;
  engine::Node* m_btnWish2 = nullptr;
  engine::Node* m_tfParent = nullptr;
  engine::Node* m_itemWishReward = nullptr;
  engine::Node* m_goTipTodayText = nullptr;
  engine::Node* m_goTipYestodayText = nullptr;
  engine::Node* m_goTipsText = nullptr;
  engine::Node* m_goTipsRecharge = nullptr;
  engine::Node* m_goTipsAlreRecharge = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_btnBox = nullptr;
  engine::ui::Text* m_textBoxTips = nullptr;
  engine::Node* m_goNoWishTips = nullptr;
  bool m_canReceiveGift = false;
  std::vector<net::CSBootyAwardItem> m_allList;
  std::vector<RewardItemEx*> m_rewardItemList;
};

// One wish option of the choice window: its reward and whether it is picked.
class SpiritWishChooseItem : public UIEventItem<SpiritWishChooseItem> {
 public:
  static constexpr const char* kName = "SpiritWishChooseItem";
  void Init(const net::CSXinChunWishAwardEntry& entry);
  // The picked ids come in as an argument because the cell has no member that stores them.
  void RefreshSelect(const std::vector<uint32_t>& picked);
  uint32_t BootyId() const { return m_bootyId; }
  bool Selected() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItemTipsBtn();

  engine::Node* m_itemRewardItem = nullptr;
  RewardItem* m_rewardItem = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goTick = nullptr;
  uint32_t m_bootyId = 0;
  // Empty until it is set, so test it before reading: dereferencing an empty optional is undefined
  // behaviour.
  std::optional<net::CSBootyAwardItem> m_bootyConfig;
};

class SpringWishChooseUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpringWishChooseUI";
  // Typed size_t so that it compares with m_selectItemIdList.size() without a signed and unsigned
  // mix.
  static constexpr size_t maxWishCount = 4;
  // This is the whole creation step, since OnCreate does nothing but call it.
  void Init();
  void OnClickItem(SpiritWishChooseItem& item);
  void OnClickEquipBtn();
  const std::vector<uint32_t>& Picked() const { return m_selectItemIdList; }
  const std::vector<SpiritWishChooseItem*>& Cells() const { return m_rewardItemList; }
  engine::ui::Text* TipsText() const { return m_textTips; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Init(); }

 private:
  void Refresh();
  void RefreshTips();
  void RefreshSelectItem(uint32_t bootyId);
  void RefreshSelect();

  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemSkillChoose = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  std::vector<SpiritWishChooseItem*> m_rewardItemList;
  std::vector<net::CSXinChunWishAwardEntry> m_allList;
  // A vector keeps the ids in the order they were added and does not reject a repeat, so code that
  // adds an id has to look for it first.
  std::vector<uint32_t> m_selectItemIdList;
};

class SpringWishBuyBoxUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpringWishBuyBoxUI";
  void OnClickBuyBtn();
  engine::Node* BuyButton() const { return m_goBtnBuy; }
  engine::ui::Text* CostText() const { return m_textCostNum; }
  // Counts list entries, so a null pointer stored in the list would be counted too.
  size_t IconCount() const { return m_rewardItemList.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();

  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemSkillChoose = nullptr;
  engine::Node* m_goBtnBuy = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::ui::Image* m_imgCostIcon = nullptr;
  std::vector<RewardItemEx*> m_rewardItemList;
};

}  // namespace LumoGame
