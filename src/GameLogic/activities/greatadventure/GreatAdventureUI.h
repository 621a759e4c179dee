/*
 * Holds the state that the tabs, the pages and the two timers share. The window owns the choice:
 * m_curTabType is the selected tab, the tab items only know their own type and are told the
 * selection, and the page pointers stay null until first needed. The countdown is described by
 * m_recoverTime, m_gameTimer and m_inited together, while the mask has its own timer.
 */
#pragma once

// The dice board's window: the title, the activity's time left, the rules, the currency bar of the board's reels,
// four tabs over their pages (the board, the exchange shop, the tasks and the gifts), and the input mask the
// board raises while the marker moves.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GreatAdventurePage;
class GreatAdventureShopPage;
class GreatAdventureTaskPage;
class GreatAdventureGiftPackPage;

// One tab button. It stores which page it stands for but not whether it is selected, so its look
// changes only when OnClick is called with the current choice.
class GreatAdventureTabItem : public UIEventItem<GreatAdventureTabItem> {
 public:
  static constexpr const char* kName = "GreatAdventureTabItem";

  void Init(GreatAdventurePageEnum tab);
  void SetTapName(GreatAdventurePageEnum tab);
  void RefreshRedNote();
  // The selected tab's look, or the others'.
  void OnClick(GreatAdventurePageEnum selected);
  GreatAdventurePageEnum TabType() const { return m_tabType; }
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textTitle1 = nullptr;
  engine::ui::Text* m_textTitle2 = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  GreatAdventurePageEnum m_tabType = GreatAdventurePageEnum::GreatAdventurePage;
};

class GreatAdventureUI : public UIWindow {
 public:
  static constexpr const char* kName = "GreatAdventureUI";
  // A single set bit, 1 << 14, given to the currency bar as its show type.
  static constexpr uint32_t kCurrencyMask = 16384;  // the reels alone
  static constexpr float kMaskSeconds = 10;

  void ChooseTabTypeItems(GreatAdventurePageEnum tab);
  void ShowMask(bool show);
  GreatAdventurePageEnum CurTab() const { return m_curTabType; }
  // This and the three accessors below give null until the tab has been visited, so callers must
  // test the result.
  GreatAdventurePage* BoardPage() const { return greatAdventurePage; }
  GreatAdventureShopPage* ShopPage() const { return greatAdventureShopPage; }
  GreatAdventureTaskPage* TaskPage() const { return greatAdventureTaskPage; }
  GreatAdventureGiftPackPage* GiftPage() const { return greatAdventureGiftPackPage; }
  const std::vector<GreatAdventureTabItem*>& Tabs() const { return m_tabItems; }
  bool MaskShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CreateMoney();
  void ShowTabs();
  void RefreshTab(GreatAdventurePageEnum tab);
  void ChooseCloseTab();
  void ShowPage(GreatAdventurePageEnum tab);
  void StartTimer();
  void UpdateTime();
  void StopTimer();
  void ShowTime();
  // Gives the mask timer a callback without a parameter, and goes through ShowMask so that the
  // timer is cleared as well.
  void HideMask() { ShowMask(false); }
  void OnClickTipsBtn();

  engine::ui::Image* m_imgbg = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfPageRoot = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_btnTips = nullptr;
  engine::ui::Text* m_textResidueTime = nullptr;
  engine::Node* m_tfTableRoot = nullptr;
  engine::Node* m_itemTable = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::Node* m_tfmask = nullptr;

  GreatAdventurePage* greatAdventurePage = nullptr;
  GreatAdventureShopPage* greatAdventureShopPage = nullptr;
  GreatAdventureTaskPage* greatAdventureTaskPage = nullptr;
  GreatAdventureGiftPackPage* greatAdventureGiftPackPage = nullptr;
  std::vector<GreatAdventureTabItem*> m_tabItems;
  // Also the tab opened first, as OnCreate passes this value to ChooseTabTypeItems.
  GreatAdventurePageEnum m_curTabType = GreatAdventurePageEnum::GreatAdventurePage;
  // Seconds left, meaningful while m_inited is true.
  int64_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
  // Separate from m_gameTimer, so the mask can be raised and lowered without touching the
  // countdown.
  GameTimerPtr m_maskTime;
};

}  // namespace LumoGame
