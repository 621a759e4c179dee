// The three-day event over the development server's sample configuration: the board's rules, the task order and
// quick completion, the charge tiers and their choice boxes, the exchange shelves and sold-out goods, the
// window's countdown and tab red points, and a logout that leaves nothing for the next role.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActChargePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActExchangePage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"
#include "ThreeDaySamples.h"
#include "devserver/frame/GameService.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// Clearing in the destructor also covers a test that an ASSERT ended early.
class ThreeDayTest : public testing::UITest {
 protected:
  ~ThreeDayTest() override { testing::ClearThreeDaySamples(); }

  // The window is shown asynchronously, so frames are stepped before it is looked up. The result
  // is null if it did not appear, which callers check before using it. The task tab needs no
  // switch; another tab is selected by its enum value and gets six more frames to build its page.
  ThreeDayActUI* Open(ThreeDayActTab tab = ThreeDayActTab::Task) {
    mgr().ShowWindowAsync<ThreeDayActUI>();
    driver.Step(12);
    auto* window = mgr().GetWindow<ThreeDayActUI>();
    if (window != nullptr && tab != ThreeDayActTab::Task) {
      window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
      driver.Step(6);
    }
    return window;
  }

  ThreeDayDataMgr& data = ThreeDayDataMgr::Instance();
};

// Builds the expected label from the same text entries as the game, so a change of wording does
// not break the tests. Days are a plain number, while hours and minutes are passed as two-digit
// strings, as in 0, "00", "01".
std::string LeftTime(int32_t days, const char* hours, const char* minutes) {
  return G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME,
              "<color=#fee387>" + G::R(TextDefine::ID_LABEL_DAY_HOUR_MIN_TEXT, days, hours, minutes) + "</color>");
}

TEST_F(ThreeDayTest, TheBoardLightsGridsWithTheirItemsAndLinesOnceEveryGridIsLit) {
  // One shard and no coins: the sample state has only grid 5 lit, so grid 1 is unlit while its
  // shard is in the bag.
  testing::FillThreeDaySamples(1, 0);
  ASSERT_NE(data.ThreeDayActConfig(), nullptr);
  EXPECT_TRUE(data.IsConnectGridLight(5));
  EXPECT_FALSE(data.IsConnectGridLight(1));
  EXPECT_TRUE(ThreeDayDataMgr::IsGridItemNumEnough(data.GetJigsawConfigByPosition(1)));
  EXPECT_FALSE(ThreeDayDataMgr::IsGridItemNumEnough(nullptr));
  EXPECT_TRUE(data.IsShowConnectRed()) << "an unlit grid whose shard is held";
  EXPECT_FALSE(data.IsConnectBootyEligible(2)) << "column 2, 5, 8 with only 5 lit";
  // A line number that is not configured answers false.
  EXPECT_FALSE(data.IsConnectBootyEligible(99));
  // Item ids are listed without repeats: the board has nine grids, yet the shard appears once.
  EXPECT_EQ(data.GetConnectNeedItemIDList(), (std::vector<int32_t>{81001}));

  // A line needing no grid is eligible at once; taken lines and lit grids leave no red point.
  net::CSNotifyThreeDayActConfig cfg = devserver::ThreeDaySampleConfig();
  cfg.ConnectCfgList[0].NeedGridList.clear();
  data.UpdateThreeDayConfig(cfg);
  EXPECT_TRUE(data.IsConnectBootyEligible(1));
  net::CSNotifyThreeDayActData state = testing::ThreeDayMidEventData();
  // The shard is still in the bag, so the red point goes out because no grid or line is left to
  // take, not for want of an item.
  state.GridList = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  state.ConnectList = {1, 2, 3, 4, 5, 6, 7};
  data.UpdateThreeDayData(state);
  EXPECT_TRUE(data.IsConnectBootyEligible(2));
  EXPECT_TRUE(data.HasGetConnectAward(2));
  EXPECT_FALSE(data.IsShowConnectRed());
}

TEST_F(ThreeDayTest, TasksSortClaimableFirstAndOnlyFullProgressCountsAsDone) {
  testing::FillThreeDaySamples();
  const auto list = data.GetTaskCfgListByType(1);
  ASSERT_TRUE(list && list->size() == 3u);
  // Taken by reference, so the list's own entries are prepared and not copies of them; the
  // comparisons below read those same entries.
  for (auto& info : *list) info.EnsureData();
  // Task 1 (1/1) and task 2 (3/3) claimable, task 3 at 2/5.
  EXPECT_LT((*list)[0].CompareTo((*list)[2]), 0);
  EXPECT_LT((*list)[0].CompareTo((*list)[1]), 0) << "equal ranks go by task id";
  EXPECT_GT((*list)[2].CompareTo((*list)[1]), 0);
  EXPECT_TRUE(data.IsShowTaskRed(1));
  EXPECT_FALSE(data.IsShowTaskRed(2)) << "task 4 claimed, task 5 at 30 of 40";
  EXPECT_EQ(data.GetTaskCfgListByType(1), list) << "the list is cached";

  // A task of no maximum is never done; a new configuration brings new lists.
  net::CSNotifyThreeDayActConfig cfg = devserver::ThreeDaySampleConfig();
  // The second task stands at progress 3, so a bare check of progress against maximum would call
  // it done at a maximum of 0. Zero therefore has to be ruled out separately.
  cfg.TaskCfgList[1].MaxProgress = 0;
  data.UpdateThreeDayConfig(cfg);
  const auto fresh = data.GetTaskCfgListByType(1);
  // A list obtained earlier does not become the new one, so code that holds a list must ask again
  // after a configuration push.
  EXPECT_NE(fresh, list);
  (*fresh)[1].RefreshData();
  EXPECT_FALSE((*fresh)[1].IsComplete());
  // An unknown type gives an empty list, not a null one, so the result can be used without a check
  // here.
  EXPECT_FALSE(data.GetTaskCfgListByType(9)->size());
}

TEST_F(ThreeDayTest, QuickCompletionCountsWholeDaysSinceTheOpeningInTheServersZone) {
  testing::FillThreeDaySamples();
  // This must follow the filler, which sets the clock with an offset of 0. The instant stays the
  // same, exactly 86400 seconds after the opening, so one day has passed: a task asking for 1 day
  // is allowed and one asking for 2 is refused.
  TimeUtil::SetServerTime(1'800'000'000, -8 * 3600);
  net::CSNotifyThreeDayActConfig cfg = devserver::ThreeDaySampleConfig();
  cfg.TaskCfgList[5].QuickCompleteOpenDay = 1;
  cfg.TaskCfgList[6].QuickCompleteOpenDay = 2;
  data.UpdateThreeDayConfig(cfg);
  const auto list = data.GetTaskCfgListByType(3);
  ASSERT_TRUE(list && list->size() == 2u);
  EXPECT_TRUE((*list)[0].CanQuickReach()) << "opened a day ago";
  EXPECT_FALSE((*list)[1].CanQuickReach()) << "two days not yet passed";
  // An info built without a configuration or state must still answer: no quick completion, and
  // currency type 3 as the fallback.
  const ThreeDayActTaskConfigInfo none(nullptr, nullptr);
  EXPECT_FALSE(none.CanQuickReach());
  EXPECT_EQ(none.GetQuickReachCurrencyType(), 3);
}

engine::Rect RectOf(const engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); }

// Half a unit of tolerance on each side absorbs rounding in the layout. Against an outer left edge
// at 10, an inner edge at 9.6 passes and one at 9.4 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
         inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// On the trials tab a task that can be completed at once shows "Complete" under its state: both inside the row,
// clear of each other and of the progress bar.
TEST_F(ThreeDayTest, ATrialsCompleteButtonStandsInsideItsRowUnderTheTasksState) {
  testing::FillThreeDaySamples();
  TimeUtil::SetServerTime(1'800'000'000, -8 * 3600);
  net::CSNotifyThreeDayActConfig cfg = devserver::ThreeDaySampleConfig();
  // Only this one task is given a day count, and it is pushed before the window opens so that the
  // rows are built from it. The count at the end relies on both.
  cfg.TaskCfgList[5].QuickCompleteOpenDay = 1;
  data.UpdateThreeDayConfig(cfg);
  ThreeDayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  auto* tasks = window->PageMgr()->GetChildPage<ThreeDayActTaskPage>();
  ASSERT_NE(tasks, nullptr);
  // The task page has a page manager of its own, nested in the window's. Its index 3 is the trials
  // list, which the check of the current type confirms.
  tasks->PageMgr()->SwichPage(3);
  driver.Step(6);
  auto* list = tasks->PageMgr()->GetChildPage<ThreeDayActTaskListPage>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->CurType(), 3);
  size_t completes = 0;
  for (const ThreeDayActTaskItem* row : list->Rows()) {
    const engine::Node& node = *row->gameObject();
    if (!node.ActiveInHierarchy()) continue;
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const char* name : {"m_sliderProcess", "m_textGetDesc", "m_btnGet", "m_btnQuickReach"}) {
      const engine::Node* part = node.FindByName(name);
      // Hidden parts are left out, so two parts that share a place but do not show together are
      // not reported.
      if (part != nullptr && part->ActiveInHierarchy()) shown.emplace_back(name, RectOf(*part));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(Inside(shown[i].second, RectOf(node))) << shown[i].first << " stands out of its row";
      // Starting at i + 1 compares each pair once and never a part with itself: three shown parts
      // give the pairs 0-1, 0-2 and 1-2.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(testing::RectsOverlap(shown[i].second, shown[j].second))
            << shown[i].first << " over " << shown[j].first;
      }
    }
    completes += node.FindByName("m_btnQuickReach")->ActiveInHierarchy() ? 1 : 0;
  }
  // This also guards the loop above, which would pass without checking anything if no row were
  // active.
  EXPECT_EQ(completes, 1u) << "the first trial opened a day ago";
}

TEST_F(ThreeDayTest, ThePicksOfATierAreItsLastEntrysAndTheExchangeRedNeedsNoState) {
  testing::FillThreeDaySamples(0, 20);
  // The pushed state replaces the sample one, so its 300 charged diamonds are gone and no tier is
  // reached.
  net::CSNotifyThreeDayActData state;
  // Tier 2 appears twice with the same box, picked as 1 and then as 3, and the later entry wins. A
  // box or a tier without an entry reads 0.
  state.ChargeList = {{.DangWei = 2, .OptBoxList = {{.ItemBoxID = 21, .BootyID = 1}}},
                      {.DangWei = 2, .OptBoxList = {{.ItemBoxID = 21, .BootyID = 3}}}};
  data.UpdateThreeDayData(state);
  EXPECT_EQ(data.GetDiyBootyID(2, 21), 3);
  EXPECT_EQ(data.GetDiyBootyID(2, 12), 0);
  EXPECT_EQ(data.GetDiyBootyID(7, 21), 0);
  EXPECT_FALSE(data.IsShowChargeRed()) << "nothing charged";

  data.OnRoleLogout();
  // Only the configuration is pushed after the logout, so the role's state stays unset. The 20
  // coins belong to the player's bag and not to this manager, which is why the exchange can still
  // show its red point.
  data.UpdateThreeDayConfig(devserver::ThreeDaySampleConfig());
  EXPECT_FALSE(data.ThreeDayActData().has_value());
  EXPECT_TRUE(data.IsShowExchangeRed()) << "coins held and nothing bought";
  EXPECT_FALSE(data.IsShowChargeRed());
  EXPECT_FALSE(data.IsShowTaskRed());
}

TEST_F(ThreeDayTest, NinetySecondsLeftReadNoDaysNoHoursAndOneMinuteUntilTheCountdownStops) {
  testing::FillThreeDaySamples();
  // Repeated after the filler, which opened the activities with two days left; this later list
  // brings the end down to 90 seconds.
  testing::OpenThreeDayActivities(90);
  ThreeDayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  auto* label = window->gameObject()->FindByName("m_textActTime")->GetComponent<engine::ui::Text>();
  ASSERT_TRUE(window->CountdownRunning());
  EXPECT_EQ(label->GetText(), LeftTime(0, "00", "01"));
  // Counted from what is left when the window opens, which a busy machine may have cut by a second.
  const int64_t left = window->RecoverTime();
  // Below 60 seconds the label could not have read one minute, so the run would not match the text
  // checked above.
  ASSERT_GE(left, 60);
  // Runs one tick fewer than the seconds left. From 90, 89 ticks leave one second, which reads as
  // zero minutes while the countdown still runs; the tick after the loop is the one that stops it.
  for (int64_t i = 1; i < left; ++i) window->UpdateTime();
  EXPECT_EQ(label->GetText(), LeftTime(0, "00", "00"));
  EXPECT_TRUE(window->CountdownRunning());
  window->UpdateTime();
  EXPECT_FALSE(window->CountdownRunning());
  EXPECT_EQ(label->GetText(), LeftTime(0, "00", "00")) << "the last tick does not rewrite";
}

TEST_F(ThreeDayTest, PastItsEndWhileItsExchangeStaysOpenTheWindowSaysTheEventHasEnded) {
  testing::FillThreeDaySamples();
  ActivityDataMgr::Instance().OnActivityOpenConfig(
      net::CSNotifyActivityOpenConfig{});  // the event's entry closed, its window still opened
  ThreeDayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  // Without an activity entry there is no end to count towards, so the window shows a fixed
  // sentence in place of the time.
  EXPECT_FALSE(window->CountdownRunning());
  auto* label = window->gameObject()->FindByName("m_textActTime")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(label->GetText(), "The event has ended; its exchange stays open.");
}

TEST_F(ThreeDayTest, AGridWhoseShardIsHeldShowsItsHintAndRedPointAndLitOnesShowNeither) {
  testing::FillThreeDaySamples(1, 0);
  ThreeDayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->HasChargeTab());
  auto* page = window->PageMgr()->GetChildPage<ThreeDayActTaskPage>();
  ASSERT_NE(page, nullptr);
  const auto& cells = page->Cells();
  ASSERT_EQ(cells.size(), 16u);
  const int32_t gridOne = 0;
  // Cells are indexed four to a row, because each row of three grids ends in a line cell, while
  // positions count only the grids, from 1. Row 1, column 1 is index 1 * 4 + 1 = 5 and position 1
  // * 3 + 1 + 1 = 5, so the two numbers merely happen to agree here.
  const int32_t gridFive = 5;  // row 1, column 1
  EXPECT_EQ(cells[gridOne]->Position(), 1);
  EXPECT_EQ(cells[gridFive]->Position(), 5);
  EXPECT_TRUE(cells[gridOne]->Tips()->ActiveSelf());
  EXPECT_TRUE(cells[gridOne]->Red()->ActiveSelf());
  EXPECT_FALSE(cells[gridFive]->Tips()->ActiveSelf()) << "already lit";
  EXPECT_FALSE(cells[gridFive]->Red()->ActiveSelf());
  // Indices 3, 7 and 11 close the three grid rows, and 12 to 14 stand under the three columns.
  for (int32_t index : {3, 7, 11, 12, 13, 14}) EXPECT_EQ(cells[index]->Type(), ThreeDayCellType::Connect) << index;
  EXPECT_EQ(cells[15]->Type(), ThreeDayCellType::Corner);
  // Line cells have a numbering of their own, 1 at index 3 up to 6 at index 14. Position 1 thus
  // occurs for a grid and for a line, and the cell's type is needed to tell them apart.
  EXPECT_EQ(cells[3]->Position(), 1);
  EXPECT_EQ(cells[14]->Position(), 6);
  EXPECT_TRUE(window->PageMgr()->GetSwitchTabItem(0)->gameObject()->FindByName("m_goRedNote")->ActiveSelf());
  // There is one counter for each needed item id, here the shard alone, and it shows the number
  // held in the bag.
  ASSERT_EQ(page->Counts().size(), 1u);
  EXPECT_EQ(page->Counts()[0]->gameObject()->FindByName("m_textItemNum")->GetComponent<engine::ui::Text>()->GetText(),
            "1");
  driver.Screenshot("threeday-tasks");
}

TEST_F(ThreeDayTest, ReachedTierWithAnUnpickedChoiceBoxLightsThatBoxOnlyAndTheChoiceOpensUnmarked) {
  testing::FillThreeDaySamples();
  ThreeDayActUI* window = Open(ThreeDayActTab::Charge);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<ThreeDayActChargePage>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 3u);
  // Reached and untaken tiers first: 100 and 300 of 300 charged, then 1000.
  ThreeDayActChargeUIItem& second = *page->Rows()[1];
  // Charging exactly the required amount counts as reached: 300 of 300 shows the button, while 300
  // of 1000 below hides it.
  EXPECT_TRUE(second.GetButton()->ActiveSelf());
  EXPECT_EQ(second.Progress()->GetText(), "300/300");
  ASSERT_EQ(second.Boxes().size(), 2u);
  EXPECT_TRUE(second.Boxes()[0]->Red()->ActiveSelf()) << "the choice box";
  EXPECT_FALSE(second.Boxes()[1]->Red()->ActiveSelf());
  EXPECT_FALSE(page->Rows()[2]->GetButton()->ActiveSelf());
  EXPECT_EQ(page->Rows()[2]->Progress()->GetText(), "300/1000");
  driver.Screenshot("threeday-charge");

  // The handler is called directly, and the choice window then needs frames to appear, as the main
  // window does.
  second.Boxes()[0]->OnClickAddBtn();
  driver.Step(12);
  auto* select = mgr().GetWindow<ThreeDayChargeSelectUI>();
  ASSERT_NE(select, nullptr);
  ASSERT_EQ(select->Prizes().size(), 3u);
  for (auto* prize : select->Prizes()) EXPECT_FALSE(prize->Selected());
  select->OnClickSureBtn();
  // A close would take effect within these frames, so finding the window afterwards means that
  // confirming without a pick was refused.
  driver.Step(2);
  EXPECT_NE(mgr().GetWindow<ThreeDayChargeSelectUI>(), nullptr) << "nothing picked: the window stays";
  // The argument is the prize's id and not its index: id 2 marks the prize at index 1.
  select->RefreshSelectBooty(2);
  EXPECT_TRUE(select->Prizes()[1]->Selected());
  EXPECT_FALSE(select->Prizes()[0]->Selected());
  driver.Screenshot("threeday-charge-select");
}

TEST_F(ThreeDayTest, SevenGoodsStandOnThreeShelvesAndASoldOutOneIsGreyWithNoneLeft) {
  testing::FillThreeDaySamples(0, 20);
  ThreeDayActUI* window = Open(ThreeDayActTab::Exchange);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<ThreeDayActExchangePage>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Goods().size(), 7u);
  EXPECT_EQ(page->Shelves().size(), 3u);
  ASSERT_EQ(page->Counts().size(), 1u);
  // The gold goods (10 of 10 bought) is sold out although coins are held.
  const ThreeDayActExchangeGoodsItem* soldOut = nullptr;
  for (auto* goods : page->Goods()) {
    // The goods are found by what is left to buy, so the test does not depend on where the page
    // places them. The sample state has 10 of a limit of 10 exchanged, which leaves 0.
    if (goods->CanBuyCnt() == 0) soldOut = goods;
  }
  ASSERT_NE(soldOut, nullptr);
  EXPECT_TRUE(soldOut->IsGetImgGray());
  EXPECT_TRUE(soldOut->CanNotBuy()->ActiveSelf());
  // The 20 coins held do not light a red point once nothing is left to buy.
  EXPECT_FALSE(soldOut->Red()->ActiveSelf());
  // The text takes the remaining count first and the limit second, so it reads 0 and 10.
  EXPECT_EQ(soldOut->Limit()->GetText(), G::R(TextDefine::ID_LABEL_THREEDAY_LIMIT_EXCHANGE, 0, 10));
  driver.Screenshot("threeday-exchange");
}

TEST_F(ThreeDayTest, AQuickCompletionOfFiftyDiamondsNamesTheDiamond) {
  testing::FillThreeDaySamples();
  const auto list = data.GetTaskCfgListByType(3);
  ASSERT_TRUE(list && !list->empty());
  mgr().ShowWindowAsync<ThreeDayTaskQuickReachUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<ThreeDayTaskQuickReachUI>();
  ASSERT_NE(window, nullptr);
  // The window opens without a task and learns it only here, so its text can be checked only after
  // this call.
  window->Init((*list)[0]);
  // The amount and the currency's name are joined into one argument. Currency type 3 is also the
  // fallback of an info without a configuration.
  EXPECT_EQ(window->TaskDesc()->GetText(),
            G::R(TextDefine::ID_LABEL_THREEDAY_QUICK_REACH_DESC, "50" + UICommonCfg::GetCurrencyName(3)));
  driver.Screenshot("threeday-quick");
}

}  // namespace
}  // namespace LumoGame
