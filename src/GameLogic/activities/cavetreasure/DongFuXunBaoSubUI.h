/*
 * Declares windows and rows that show the cave treasure's lists and take the player's choices. A
 * window owns the layout and a vector of pointers to its rows; a row is given one configuration
 * entry by its Set method and keeps just what its button needs later, such as an id. Prize icons
 * share CavePrizeIcon, so a tap for details works alike in the rows that use it. The nodes are
 * plain pointers that start null and are bound in ScriptGenerator, which must therefore come
 * before any drawing.
 */
#pragma once

// The cave treasure's secondary windows: the prize preview, the gift-pack shop, the final-prize choice, the tasks
// and currency offers, and the opening milestones, with their rows.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"
#include "GameProto/net/EventCaveTreasure.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A forward declaration is enough, as the choice window's declaration holds nothing but pointers
// to it.
class FinalRewardItem;

// A prize icon whose picture and detail button open the item's tips.
class CavePrizeIcon : public AwardTipsItem {
 public:
  static constexpr const char* kName = "CavePrizeIcon";

 protected:
  void ScriptGenerator() override;

 private:
  void OnShowDetail();
};

// A prize icon with its chance and a received mark. The preview uses it for the ordinary prizes
// and for the chosen final one.
class PreviewRewardItem : public CavePrizeIcon {
 public:
  static constexpr const char* kName = "PreviewRewardItem";

  void SetPool(const net::CSCaveTreasurePoolCfgEntry& pool);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goIsReceived = nullptr;
  engine::ui::Text* m_textChooseChance = nullptr;
};

// Listens to no data change: it is drawn once in OnCreate and shows the state of that moment until
// it is opened again.
class DongFuXunBaoAwardPreViewUI : public UIWindow {
 public:
  static constexpr const char* kName = "DongFuXunBaoAwardPreViewUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<PreviewRewardItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void ShowFinalPrize();

  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goReward = nullptr;
  // Null until ScriptGenerator creates it on m_goReward; ShowFinalPrize tests it before use.
  PreviewRewardItem* m_finalPrize = nullptr;
  std::vector<PreviewRewardItem*> m_items;
};

// One gift pack with its prizes, price and purchases left. SetGift decides whether it can be
// bought, and OnBuy then picks the paid or the free way by the price.
class BuyGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BuyGiftItem";

  void SetGift(const net::CSCaveTreasureGiftCfgEntry& gift);

 protected:
  void ScriptGenerator() override;

 private:
  void OnBuy();

  // A copy: a configuration push replaces the list the row was drawn from, and tells no window.
  std::optional<net::CSCaveTreasureGiftCfgEntry> m_gift;
  // Starts false, so a click before the first SetGift buys nothing.
  bool m_canBuy = false;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Text* m_textLimtTimes = nullptr;
  std::vector<CavePrizeIcon*> m_rewards;
};

// A window of one row per entry of a cave-treasure list, drawn anew on every change of the event's data.
class DongFuXunBaoListUI : public UIWindow {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  // Refresh is virtual, so the first drawing already uses the derived window's list. A derived
  // OnCreate that replaces this one must call Refresh too.
  void OnCreate() override { Refresh(); }
  // Runs on creation and again on each data change, so an implementation must cope with a list
  // that has grown, shrunk or emptied since.
  virtual void Refresh() = 0;

  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
};

// Has its own OnCreate because its prices depend on the shop's data, which is asked for before the
// rows are drawn.
class DongFuXunBaoBuyGiftUI : public DongFuXunBaoListUI {
 public:
  static constexpr const char* kName = "DongFuXunBaoBuyGiftUI";

  const std::vector<BuyGiftItem*>& Items() const { return m_items; }

 protected:
  void OnCreate() override;
  void Refresh() override;

 private:
  std::vector<BuyGiftItem*> m_items;
};

// A task with its progress and claim button, or a currency offer with its price, purchases and buy button.
class GetGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GetGiftItem";

  void SetTask(const net::CSCaveTreasureTaskCfgEntry& task);

 protected:
  void ScriptGenerator() override;

 private:
  void OnButton();

  // The one thing kept from the entry: claiming a task and buying an offer send the same request
  // with this id.
  uint32_t m_taskId = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::Node* m_goReceived = nullptr;
  std::vector<CavePrizeIcon*> m_rewards;
};

// Adds nothing but its row type and its list; layout, closing and redrawing come from the base.
class DongFuXunBaoGetGiftUI : public DongFuXunBaoListUI {
 public:
  static constexpr const char* kName = "DongFuXunBaoGetGiftUI";

 protected:
  void Refresh() override;

 private:
  std::vector<GetGiftItem*> m_items;
};

// Lets the player pick a final prize and confirm it. The pick lives in the window until OnConfirm
// sends it, so closing or cancelling drops it. It redraws on a pick and not on data changes.
class DongFuXunBaoFinalAwardChooseUI : public UIWindow {
 public:
  static constexpr const char* kName = "DongFuXunBaoFinalAwardChooseUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<FinalRewardItem*>& Items() const { return m_items; }
  uint32_t ChooseId() const { return m_chooseId; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();
  void OnPick(uint32_t poolId);
  void OnConfirm();

  // The picked pool id. It starts at 0 for no pick and is not preset from the prize already in
  // force.
  uint32_t m_chooseId = 0;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  std::vector<FinalRewardItem*> m_items;
};

// Behaves as its base does and differs by its kName alone.
class TimesRewardItem : public CavePrizeIcon {
 public:
  static constexpr const char* kName = "TimesRewardItem";
};

// One opening milestone, shown as not finished, claimable or received.
class TimesGiftItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TimesGiftItem";

  void SetMilestone(const net::CSCaveTreasureOpenCntCfgEntry& milestone);

 protected:
  void ScriptGenerator() override;

 private:
  void OnGet();

  // Serves as the milestone's key: the claimed lookup and the claim request both go by the opening
  // count.
  uint32_t m_openCnt = 0;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnGetBtn = nullptr;
  engine::Node* m_goHasReceived = nullptr;
  engine::Node* m_goNotFinish = nullptr;
  std::vector<TimesRewardItem*> m_rewards;
};

// Lists the milestones with the unclaimed ones first. Refresh reorders the list inside the shared
// data manager, so opening this window also affects readers of that list outside it.
class DongFuXunBaoTimesGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "DongFuXunBaoTimesGiftUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<TimesGiftItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();
  void OnReceiveAll();

  // Worked out anew in each Refresh, and false until then.
  bool m_anyClaimable = false;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::Node* m_btnReceiveAll = nullptr;
  std::vector<TimesGiftItem*> m_items;
};

}  // namespace LumoGame
