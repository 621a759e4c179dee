// Snatch treasure: the order of the player's records, the prizes to come, the rounds left, the main window's
// counters and cells, and the entry window's count bounds in snatch tickets.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../spring/SpringSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"
#include "GameLogic/activities/snatch/TreasureSideUIs.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {
namespace {

// Opens the snatch windows over sample data. Showing a window is asynchronous, so the helpers step
// a few frames before they look it up, and the result can still be null, which the tests assert
// against before using it.
class SnatchTreasureTest : public testing::UITest {
 protected:
  SnatchTreasureUI* Open(int32_t funcType = 327) {
    ISnatchTreasureUI_Event::ShowSnatchTreasureUI.Send(funcType);
    driver.Step(6);
    return mgr().GetWindow<SnatchTreasureUI>();
  }
  // The cell must be among the current ones, so the samples go in before this is called: the entry
  // found is dereferenced at once.
  TreasureEnterUI* Enter(uint32_t cellId) {
    const auto* cell = SnatchTreasureDataMgr::Instance().GetCurCellDataEntry(cellId);
    // Copied, and then captured by value, so the callback depends neither on this function's frame
    // nor on the manager's list staying as it is until the window shows.
    const net::CSDuoBaoActCellDataEntry entry = *cell;
    mgr().ShowWindowAsync<TreasureEnterUI>([entry](TreasureEnterUI* window) { window->Init(&entry); });
    driver.Step(6);
    return mgr().GetWindow<TreasureEnterUI>();
  }
  // The tip on screen, its wrapping undone.
  std::string Tip() {
    std::string shown = LastTip();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
  }
  // The samples live in singletons shared by the tests, so they are cleared after each one. The
  // test of coming prizes needs this, as it starts with no configuration loaded.
  void TearDown() override { testing::ClearBoardEventSamples(); }
};

TEST_F(SnatchTreasureTest, OpenRoundsComeFirstEachByCellFromHighToLow) {
  // Either flag marks a round as done. The open cells 5 and 1 therefore come first, then the done
  // cells 5 and 3, with cell 5 appearing once in each group.
  std::vector<net::CsDuoBaoPlayerRecordEntry> records{
      {.CellID = 3, .IsAward = 1}, {.CellID = 5}, {.CellID = 1}, {.CellID = 5, .IsPlayerAward = 1}};
  SnatchTreasureDataMgr::SortPlayerRecords(records);
  std::vector<std::pair<uint32_t, bool>> order;
  // Folds the two award flags into one, so the comparison sees whether a round is done and not
  // which flag says so.
  for (const auto& r : records) order.emplace_back(r.CellID, r.IsAward != 0 || r.IsPlayerAward != 0);
  EXPECT_EQ(order, (std::vector<std::pair<uint32_t, bool>>{{5, false}, {1, false}, {5, true}, {3, true}}));
}

TEST_F(SnatchTreasureTest, RoundsLeftCountWithinTheCycle) {
  const net::CSDuoBaoActCfgEntry five{.Round = 5};
  const net::CSDuoBaoActCfgEntry none{.Round = 0};
  EXPECT_EQ(SnatchTreasureDataMgr::RemainRounds(1, &five), 4u);
  EXPECT_EQ(SnatchTreasureDataMgr::RemainRounds(10, &five), 0u);
  // Round 7 is the second round of the second cycle of five, which ends with round 10: 10 - 7 = 3
  // are left. Round 10 itself closes that cycle and leaves 0.
  EXPECT_EQ(SnatchTreasureDataMgr::RemainRounds(7, &five), 3u);
  EXPECT_EQ(SnatchTreasureDataMgr::RemainRounds(3, nullptr), 0u);
  EXPECT_EQ(SnatchTreasureDataMgr::RemainRounds(3, &none), 0u) << "no cycle does not wrap below zero";
}

TEST_F(SnatchTreasureTest, ComingPrizesNeedTheirConfigurationFirst) {
  auto& data = SnatchTreasureDataMgr::Instance();
  // Progress arriving ahead of the configuration must give an empty list and not prizes for an
  // unknown cell.
  data.UpdateActData({.NextCellIdList = {4}});
  EXPECT_TRUE(data.GetNextCellAwardList().empty());
  testing::FillSnatchSamples();
  EXPECT_EQ(data.GetNextCellAwardList().size(), 2u) << "cell 4's two prizes; cell 9 has no configuration";
  EXPECT_TRUE(data.CheckCanOperate());
  data.OnRoleLogout();
  EXPECT_TRUE(data.GetCurCellDataEntries().empty());
  EXPECT_FALSE(data.CheckCanOperate());
}

TEST_F(SnatchTreasureTest, TheWindowCountsTicketsAndPointsAndShowsEachCellsRound) {
  testing::FillSnatchSamples();
  SnatchTreasureUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsChargeEdition());
  EXPECT_EQ(window->TicketText()->GetText(), "12");
  EXPECT_EQ(window->PointText()->GetText(), "340");
  EXPECT_TRUE(window->RedNode()->ActiveSelf()) << "five tickets to fetch";
  EXPECT_EQ(window->RewardCount(), 2u);
  const auto& cells = window->Items();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->RemainRoundText()->GetText(), "Rounds left: 4");
  EXPECT_TRUE(cells[0]->CurRoundInfo()->ActiveSelf());
  EXPECT_TRUE(cells[1]->NextRoundInfo()->ActiveSelf()) << "drawn a moment ago";
  EXPECT_TRUE(cells[1]->TimerRunning());
  EXPECT_EQ(cells[1]->WinnerText()->GetText(), "Won by [Misty Vale 1] Autumn Crane") << "the winner's world named";
  EXPECT_EQ(cells[2]->RemainRoundText()->GetText(), "Rounds left: 0") << "round 8 of 4 ends a cycle";
}

// The least count falls from 5 to 1 once the player has tickets in the round, and the most is the
// smallest of the allowance left, the round's tickets left and the tickets held.
TEST_F(SnatchTreasureTest, AFirstPutStartsAtTheLeastAndLaterOnesAtOne) {
  testing::FillSnatchSamples();
  TreasureEnterUI* enter = Enter(1);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->BuyNum(), 5u);
  EXPECT_EQ(enter->MinNum, 5u);
  EXPECT_EQ(enter->MaxNum, 10u) << "ten of the player's allowance, twelve of the round's, twelve tickets held";
  // Already at the least, so the subtract button must leave the count at 5.
  enter->OnClickSubtractBtn();
  EXPECT_EQ(enter->BuyNum(), 5u);
  enter->Close();
  driver.Step(4);
  auto& data = SnatchTreasureDataMgr::Instance();
  // The player now has 5 tickets in the round, which leaves 10 - 5 = 5 of the allowance. The
  // window is closed and opened again around this because Enter copies the cell's entry when it is
  // called.
  data.UpdateActData({.CurrCellDataList = {{.CellID = 1, .CurrRound = 1, .TicketNum = 13, .PlayerTicketNum = 5}}});
  enter = Enter(1);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->BuyNum(), 1u);
  EXPECT_EQ(enter->MinNum, 1u);
  EXPECT_EQ(enter->MaxNum, 5u);
}

TEST_F(SnatchTreasureTest, TheCountIsBoundByTheTicketsHeld) {
  testing::FillSnatchSamples();
  CurPlayerData()->UpdateDuoBaoTicket(3);
  TreasureEnterUI* enter = Enter(2);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->MaxNum, 3u);
  // With nothing held the upper bound stops at the lower one instead of dropping to 0. The
  // shortage then shows as a tip when the enter button is clicked.
  CurPlayerData()->UpdateDuoBaoTicket(0);
  enter->Close();
  driver.Step(4);
  enter = Enter(2);
  EXPECT_EQ(enter->MaxNum, enter->MinNum) << "with no tickets the most is the least";
  enter->OnClickEnterBtn();
  EXPECT_EQ(Tip(), "Not enough snatch tickets.");
}

TEST_F(SnatchTreasureTest, TheRecordWindowListsOwnRoundsThenTheServersDraws) {
  testing::FillSnatchSamples();
  mgr().ShowWindowAsync<TreasureRecordUI>();
  driver.Step(6);
  auto* window = mgr().GetWindow<TreasureRecordUI>();
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<TreasureRecordPageUI>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 2u);
  EXPECT_TRUE(page->Items()[0]->MyNumButton()->ActiveSelf()) << "cell 1's open round first";
  EXPECT_EQ(page->Items()[1]->RoundNumText()->GetText(), "Drawn");
  // The same page object serves both lists, so the pointer taken above stays in use and its items
  // are read again after a few frames.
  window->PageMgr()->SwichPage(1);
  driver.Step(4);
  ASSERT_EQ(page->Items().size(), 1u);
  EXPECT_EQ(page->Items()[0]->RoundText()->GetText(), "Round 3 (0 left)");
}

// The coming prizes' names stand whole under their pictures, inside the list that masks them.
TEST_F(SnatchTreasureTest, TheComingPrizesNamesShowWholeInsideTheirList) {
  testing::FillSnatchSamples();
  SnatchTreasureUI* window = Open();
  ASSERT_NE(window, nullptr);
  driver.Step(2);
  // The canvases are prepared before rectangles and drawn spans are measured, so that the checks
  // work on a finished layout.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  engine::Node* list = window->gameObject()->FindByName("ScrollAward");
  ASSERT_NE(list, nullptr);
  const engine::Rect view = engine::ui::RectTransform::Of(*list).WorldRect();
  const auto names = testing::ShownTexts(*list, "m_textName");
  // Asserted because both names are indexed below, the first being taken as the left neighbour of
  // the second.
  ASSERT_EQ(names.size(), 2u);
  for (const engine::ui::Text* name : names) {
    EXPECT_FALSE(name->GetText().empty());
    EXPECT_TRUE(testing::RectHolds(view, engine::ui::RectTransform::Of(name->GetNode()).WorldRect()))
        << name->GetText() << " cut by the list's lower edge";
  }
  const auto [leftEnd, leftRight] = testing::DrawnSpan(*names[0]);
  const auto [rightStart, rightEnd] = testing::DrawnSpan(*names[1]);
  // Strictly less, so names whose drawn text merely touches fail too.
  EXPECT_LT(leftRight, rightStart) << "neighbouring names apart";
}

}  // namespace
}  // namespace LumoGame
