// The treasures by taps alone, against the development server: the veteran's mirror, ready on the chips page,
// is activated and celebrated, then listed among its treasures; a slot above its level is locked and its bell goes
// into an open one; the draw's free single draw pays chips.

#include <gtest/gtest.h>

#include "../costume/RolePage.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewBattlePageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewDevelopUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewXunBaoPageUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kBell = 7641, kMirror = 7642;

// Gives null while the window isn't open, which the waits below use both for opening and for
// closing. Looking it up on each call avoids holding a pointer to a window that has closed.
template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

// The main treasure window must be open, because its pointer is used unchecked. The page itself
// may still be null, so the test waits for it after switching tabs.
template <class Page>
Page* PageOf() {
  return Window<FaBaoNewMainUI>()->PageMgr()->GetChildPage<Page>();
}

// Searches the chips page row by row, kColumns cells to a row. Visibility is tested before the id,
// so a hidden cell can't match whatever treasure it last held. Null means the treasure isn't on
// show, which lets the call serve as a wait condition.
FaBaoNewSuiPianPageUIItem* ChipCell(uint32_t faBaoId) {
  for (auto* row : PageOf<FaBaoNewSuiPianPageUI>()->Rows()) {
    for (int32_t i = 0; i < FaBaoNewSuiPianPageUIGroupItem::kColumns; ++i) {
      FaBaoNewSuiPianPageUIItem* cell = row->GetItem(i);
      if (cell->gameObject()->ActiveInHierarchy() && cell->Item()->FaBaoId() == faBaoId) return cell;
    }
  }
  return nullptr;
}

// Waiting for the main window here is what makes PageOf usable in the rest of the test.
void OpenTreasureWindow(Game& game) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Treasures");
  game.WaitFor([] { return Window<FaBaoNewMainUI>() != nullptr; }, "the treasure window");
  game.Step(20);
}

// One session whose steps build on each other: the mirror has to be activated on the chips page
// before the list of owned treasures can show it, and the battle and draw steps go on with the
// same role and window.
TEST_F(GameTest, AReadyTreasureIsActivatedListedAndPutInABattleSlot) {
  OpenTreasureWindow(game);
  game.TapText("Chips");
  game.WaitFor([] { return ChipCell(kMirror) != nullptr; }, "the mirror's cell");
  game.Step(10);
  FaBaoNewSuiPianPageUIItem* mirror = ChipCell(kMirror);
  EXPECT_TRUE(mirror->Item()->Require("m_goRedPoint").ActiveSelf());
  EXPECT_EQ(mirror->Item()->Require("m_textProgress").GetComponent<engine::ui::Text>()->GetText(), "8/8");
  // The list recycles its rows: the mirror's row is the first of the ready section, whatever its place in Rows().
  FaBaoNewSuiPianPageUIGroupItem* ready = nullptr;
  // The row is found through its first cell, so this also requires the mirror to stand in the
  // first column. A mirror in another column leaves ready null and stops the test at the assert.
  for (auto* row : PageOf<FaBaoNewSuiPianPageUI>()->Rows()) {
    if (row->GetItem(0) == mirror) ready = row;
  }
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(ready->TitleShown());
  EXPECT_EQ(ready->Require("m_goTitle/Bg/m_textTitle").GetComponent<engine::ui::Text>()->GetText(),
            "Ready to activate");
  game.Screenshot("treasure-game-chips");

  game.TapNode(mirror->Item()->Require("Item"));
  game.WaitFor([] { return Window<FaBaoNewDevelopUI>() != nullptr; }, "the develop window");
  game.Step(10);
  game.Screenshot("treasure-game-develop");
  game.TapText("Activate");
  game.WaitFor([] { return Window<FaBaoNewActiveUI>() != nullptr; }, "the activation window");
  game.Step(20);
  FaBaoNewActiveUI* active = Window<FaBaoNewActiveUI>();
  EXPECT_EQ(active->CurFaBaoId(), kMirror);
  EXPECT_NE(active->LoopSoundId(), 0u);
  // Asserted rather than expected, because front() on an empty list would be undefined.
  ASSERT_FALSE(active->Rows().empty());
  EXPECT_EQ(active->Rows().front(), "Health +200");
  game.Screenshot("treasure-game-activated");
  // The activation window opened over the develop window, so it is dismissed first and its closing
  // is awaited before the develop window's own button is tapped.
  game.Tap("FaBaoNewActiveUI/m_btnMask");
  game.WaitFor([] { return Window<FaBaoNewActiveUI>() == nullptr; }, "the activation window closed");
  game.Tap("FaBaoNewDevelopUI/m_btnClose");
  game.Step(10);

  game.TapText("Mine");
  game.WaitFor([] { return PageOf<FaBaoNewMainPageUI>() != nullptr; }, "the my-treasures page");
  game.Step(10);
  const auto& shown = PageOf<FaBaoNewMainPageUI>()->Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].FaBaoID, kMirror);
  game.Screenshot("treasure-game-mine");

  game.TapText("Battle");
  game.WaitFor([] { return PageOf<FaBaoNewBattlePageUI>() != nullptr; }, "the battle page");
  game.Step(10);
  // This pointer is used again after the selection window has come and gone, so the battle page
  // has to stay alive underneath it.
  FaBaoNewBattlePageUI* battle = PageOf<FaBaoNewBattlePageUI>();
  // Slots and panels count from 0 here, so index 3 is the fourth slot.
  EXPECT_TRUE(battle->Slots()[3]->IsLocked());
  EXPECT_EQ(battle->Panels()[3]->Lines(), std::vector<std::string>{"Opens at level 60"});
  game.TapNode(battle->Slots()[0]->Require("m_btn"));
  game.WaitFor([] { return Window<FaBaoNewBattleSelectUI>() != nullptr; }, "the selection window");
  game.Step(10);
  FaBaoNewBattleItem* bell = nullptr;
  // The bell's cell is picked by treasure id, so the test doesn't depend on the order in which the
  // selection window lists its cells.
  for (FaBaoNewBattleItem* cell : Window<FaBaoNewBattleSelectUI>()->Cells()) {
    if (cell->FaBaoId() == kBell) bell = cell;
  }
  ASSERT_NE(bell, nullptr);
  // Tapping the cell only selects the bell; the button below is what sends it to the slot.
  game.TapNode(bell->Require("m_imgQuality"));
  game.Step(5);
  game.TapText("Send to battle");
  game.WaitFor([] { return TipShows("The treasure joined the battle slot."); }, "the slot tip");
  // The tip alone wouldn't show that the role's data holds the new slot, so the manager is waited
  // for too before the slot's icon is checked.
  game.WaitFor([] { return FaBaoNewDataMgr::Instance().IsBattle(kBell); }, "the bell in battle");
  game.Step(10);
  EXPECT_TRUE(battle->Slots()[0]->Require("m_imgIcon").ActiveSelf());
  game.Screenshot("treasure-game-battle");

  // The single draw is free once a day: it plays its effects, a skip shows the rewards at once, and the button then
  // counts down to the next free draw.
  game.TapText("Draws");
  game.WaitFor([] { return PageOf<FaBaoNewXunBaoPageUI>() != nullptr; }, "the draws page");
  game.Step(10);
  FaBaoNewXunBaoPageUI* draws = PageOf<FaBaoNewXunBaoPageUI>();
  EXPECT_EQ(draws->LeftButtonText(), "Free draw");
  game.Screenshot("treasure-game-draws");
  game.TapNode(draws->Require("Container/m_btnLeft"));
  // The skip button is tapped only once the effects are running; before that there would be no
  // animation to skip.
  game.WaitFor([draws] { return draws->IsAnimating(); }, "the draw animation");
  game.TapNode(draws->Require("Container/m_btnSkipAnim"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the reward window");
  game.Screenshot("treasure-game-draw-rewards");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  // The label changing from "Free draw" is the sign that the free draw is used up, so the
  // countdown is read only after it.
  game.WaitFor([draws] { return draws->LeftButtonText() == "Draw once"; }, "the paid single draw");
  // Only the beginning is compared because the time left depends on when the test runs; a failure
  // prints the full text.
  EXPECT_TRUE(draws->FreeTimeShown().starts_with("Free in ")) << draws->FreeTimeShown();
  // An exact count works only while the server's draw pays the same number of bell chips on each
  // run.
  EXPECT_EQ(FaBaoNewDataMgr::Instance().GetFaBaoNewData(kBell)->ChipCnt, 9u);  // six and the draw's three
}

}  // namespace
}  // namespace LumoGame::testing
