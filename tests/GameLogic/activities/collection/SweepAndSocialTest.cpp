// The sweep window's reveal of every run and what its empty list says, and the social tasks and account binding: their
// order, buttons, red point and a logout that leaves nothing for the next role.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../FeatureTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "CollectionSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/activities/fbact/FBActUI.h"
#include "GameLogic/commerce/bindaccount/BindAccountActNetMgr.h"
#include "GameLogic/commerce/bindaccount/BindAccountActUI.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"
#include "GameLogic/homeroad/saodang/SaoDangUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsSamples.h"

namespace LumoGame {
namespace {

// Drives the sweep, social-task and account-binding windows step by step and compares what they
// show with the state of the managers behind them. A test fills a manager with samples or pushes a
// message, asks for the window, lets the driver step, and then fetches the window and reads its
// nodes. The managers are singletons reached through Instance(), so their state outlives a test.
// The fixtures' destructors and the OnRoleLogout calls drop that state so that it does not reach
// the next test.
class SweepAndSocialTest : public testing::UITest {
 protected:
  ~SweepAndSocialTest() override { testing::ClearCollectionSamples(); }
};

// An item can be in Items() before its run is revealed, so the list's size does not tell how far
// the reveal has come. This counts the items whose animation node is active: right after the
// samples arrive, the size is 3 and this gives 1.
size_t Revealed(const SaoDangUI& window) {
  return static_cast<size_t>(std::count_if(window.Items().begin(), window.Items().end(), [](const SaoDangUIItem* item) {
    return item->GetAnimation()->ActiveSelf();
  }));
}

TEST_F(SweepAndSocialTest, ASweepOfThreeRunsRevealsEachRunInTurn) {
  // The window opens before there are runs to show, so the samples below reach a window that is
  // already up. The request is asynchronous: GetWindow is asked only after the driver has stepped.
  mgr().ShowWindowAsync<SaoDangUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<SaoDangUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MaxSaoDangCount(), 10);
  testing::FillSaoDangSamples();
  driver.Step(1);
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_EQ(Revealed(*window), 1u) << "the first at once";
  // The count is checked for equality after each wait of twenty steps, so a run revealed too early
  // fails as surely as one that comes late: 1 at once, 2 after 20 steps, 3 after 40.
  driver.Step(20);
  EXPECT_EQ(Revealed(*window), 2u);
  driver.Step(20);
  EXPECT_EQ(Revealed(*window), 3u);
  driver.Screenshot("sweep-three-runs");
  SaoDangDataMgr::Instance().OnRoleLogout();
  EXPECT_TRUE(SaoDangDataMgr::Instance().SaoDangAwardList().empty());
}

// A role that won the first road stage and holds the second unwon.
class SweepHintTest : public testing::UITest {
 protected:
  static void SetUpTestSuite() { test::LoadBuiltLevelTables(); }
  SweepHintTest() {
    // Stage 1011 carries a finish count of 2 and so reads as won. Stage 1012 is in the unlock list
    // with its count left at the default, which makes it open but not won.
    net::CSUnLockChapterInfo chapter{.ChapterID = 101};
    chapter.UnlockLevelList = {{.LevelID = 1011, .FinLevelCnt = 2}, {.LevelID = 1012}};
    CreateCurPlayerData().LevelData().InitData({.UnlockList = {chapter}});
  }
  ~SweepHintTest() override {
    // The chosen stage is a plain field of another singleton, so it is put back by hand; otherwise
    // a later test would start with stage 1012 selected.
    SelectChapterDataMgr::Instance().CurSelectLevelId = SelectChapterDataMgr::kDefaultLevelId;
    SaoDangDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

TEST_F(SweepHintTest, AnEmptySweepNamesItsStageAndSweepingAStageNotWonIsRefusedWithTheReason) {
  // Both stages go through one body, so each pass has to end with the window closed and the runs
  // dropped, or the second would start from the first one's state.
  for (const auto& [levelId, hint] : std::vector<std::pair<uint32_t, std::string>>{
           {1011, "Sweep Normal 1-1 to take its rewards again without a fight."},
           {1012, "Win Normal 1-2 first: only a stage you have won can be swept."}}) {
    // Set before the window is requested, because the hint it shows names this stage.
    SelectChapterDataMgr::Instance().CurSelectLevelId = levelId;
    mgr().ShowWindowAsync<SaoDangUI>();
    driver.Step(4);
    auto* window = mgr().GetWindow<SaoDangUI>();
    ASSERT_NE(window, nullptr);
    engine::Node& text = window->Require("CenterContainer/m_textEmpty");
    EXPECT_TRUE(text.ActiveInHierarchy()) << levelId;
    EXPECT_EQ(text.GetComponent<engine::ui::Text>()->GetText(), hint);
    driver.Screenshot("sweep-empty-" + std::to_string(levelId));
    window->Require("BottomContainer/m_btnSaoOne").GetComponent<engine::ui::Button>()->OnClick().Invoke();
    const bool won = levelId == 1011;
    const std::string shown = LastTip();
    // Two forms of the tip are kept. The copy with its line breaks turned into spaces is compared
    // with the one-line hint, while the untouched text is compared with the offline message, which
    // goes through the same wrapping.
    std::string tip = shown;
    std::replace(tip.begin(), tip.end(), '\n', ' ');  // the tip wraps its lines
    // One check serves both passes. For 1012 the tip must be the very sentence in the empty list;
    // for 1011 it must be anything else, since that hint invites a sweep and is no reason for a
    // refusal.
    EXPECT_EQ(tip == hint, !won) << "Sweep once on " << levelId << ": " << tip;
    // A won stage's run is asked for, but goes out to no session: nothing waits for its answer.
    const std::string offline =
        TipUI::Wrap(TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_ERR_NETWORKD_DISCONNECT));
    if (won) {
      EXPECT_EQ(shown, offline);
    }
    EXPECT_EQ(SaoDangDataMgr::Instance().PendingRuns(), 0) << levelId;
    SaoDangDataMgr::Instance().OnRoleLogout();
    // The runs arrive while the window stays open, so the same text node that was active above
    // must now switch itself off.
    testing::FillSaoDangSamples();
    driver.Step(1);
    EXPECT_FALSE(text.ActiveInHierarchy()) << "runs shown: " << levelId;
    window->Close();
    driver.Step(4);
    SaoDangDataMgr::Instance().OnRoleLogout();
  }
}

TEST_F(SweepAndSocialTest, TasksShowBySortIdAndTheirButtonFollowsTheProgress) {
  testing::FillFbSamples();
  FBActDataMgr& fb = FBActDataMgr::Instance();
  ASSERT_EQ(fb.CfgEntryList().size(), 3u);
  EXPECT_EQ(fb.CfgEntryList()[0].TaskID, 2u) << "SortID 1 first";
  EXPECT_TRUE(fb.CheckHasCanGetTask());
  EXPECT_TRUE(fb.CheckFBActRedPoint());
  mgr().ShowWindowAsync<FBActUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<FBActUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Rows().size(), 3u);
  EXPECT_TRUE(window->Rows()[0]->gameObject()->FindByName("m_btnGet")->ActiveSelf());
  EXPECT_TRUE(window->Rows()[1]->gameObject()->FindByName("m_btnGoTo")->ActiveSelf()) << "no progress entry: go";
  // A claimed task keeps its place in Rows(), which still counts three, and only its node is
  // inactive. Code that walks the rows has to expect hidden ones.
  EXPECT_FALSE(window->Rows()[2]->gameObject()->ActiveSelf()) << "claimed before the window opened";
  driver.Screenshot("social-tasks");

  // Seen today with nothing claimable: no red point.
  fb.UpdateActData({.TaskList = {{.TaskID = 2, .TaskCnt = 1, .IsGetAward = 1}}});
  EXPECT_FALSE(fb.CheckFBActRedPoint());
  fb.OnRoleLogout();
  EXPECT_FALSE(fb.IsFBActOpen());
  EXPECT_TRUE(fb.CfgEntryList().empty());
  EXPECT_TRUE(fb.PortraitSrc().empty());
}

// A row keeps a copy of its task: a configuration pushed while the window is open replaces the list that the rows
// were drawn from, and the rows, redrawn by the push, still read their own tasks.
TEST_F(SweepAndSocialTest, ATaskListPushedWhileTheWindowIsOpenLeavesEachRowItsOwnTask) {
  testing::FillFbSamples();
  mgr().ShowWindowAsync<FBActUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<FBActUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Rows().size(), 3u);
  // The node is looked up again on each call, so the second reading follows whatever row 0 holds
  // after the push and does not depend on a text component found earlier.
  const auto title = [&] {
    return window->Rows()[0]->gameObject()->FindByName("m_textTitle")->GetComponent<engine::ui::Text>()->GetText();
  };
  const std::string before = title();
  net::CSFbActCfg longer = devserver::FbTasks();
  // The forty extra tasks get SortID 200 to 239, so none of them can sort ahead of a task with
  // SortID 1, and the first row should keep its title.
  for (uint32_t id = 100; id < 140; ++id) longer.CSFbActCfgList.push_back({.TaskID = id, .SortID = 100 + id});
  FBActDataMgr::Instance().UpdateActCfg(longer);  // a list that no longer fits where the old one stood
  driver.Step(2);
  EXPECT_EQ(title(), before);
}

TEST_F(SweepAndSocialTest, ABindingTurnsTheBindButtonIntoTheClaimAndALogoutForgetsIt) {
  testing::FillBindSamples();
  mgr().ShowWindowAsync<BindAccountActUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<BindAccountActUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Rewards().size(), 2u);
  EXPECT_TRUE(window->gameObject()->FindByName("m_btnToBind")->ActiveSelf());
  BindAccountActNetMgr::Instance().Init();
  // The callback comes while the window is open, so the buttons must change in place, without
  // reopening it.
  SDKCallback::OnBindAccountSuccess();
  driver.Step(2);
  EXPECT_TRUE(window->gameObject()->FindByName("m_btnGet")->ActiveSelf());
  EXPECT_FALSE(window->gameObject()->FindByName("m_btnToBind")->ActiveSelf());
  driver.Screenshot("bind-account");

  // A push with a non-zero award time stands for a claimed reward. The window closes in answer, so
  // the pointer fetched earlier must not be used from here on; the check asks the manager again.
  BindAccountActNetMgr::Instance().HandleBindActData({.AwardTime = 1700000000});
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<BindAccountActUI>(), nullptr) << "a claimed reward closes the window";
  BindAccountActNetMgr::Instance().OnRoleLogout();
  // The bound flag, the award time and the reward list are checked one by one, because any of them
  // left over would show the next role a binding that is not its own.
  EXPECT_FALSE(BindAccountActNetMgr::Instance().BindSuccess());
  EXPECT_EQ(BindAccountActNetMgr::Instance().GetAwardTime(), 0);
  EXPECT_TRUE(BindAccountActNetMgr::Instance().BindActAwardList().empty());
}

}  // namespace
}  // namespace LumoGame
