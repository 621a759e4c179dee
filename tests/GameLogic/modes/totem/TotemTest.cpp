// The totem challenge: how the state pushes keep the claimed awards, the chapter reward of the current chapter,
// the main window's counts, its purchase dialog and its inert battle button, and what a logout leaves.

#include <gtest/gtest.h>

#include "../../activities/spring/SpringSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/modes/totem/PPTuTengSideUIs.h"
#include "GameLogic/modes/totem/PPTuTengUI.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"

namespace LumoGame {
namespace {

// The fixture drives the same process-wide manager that the windows show, so a test can push
// server state through `data` and then read the result off a window. UITest supplies the window
// manager and the frame driver.
class TotemTest : public testing::UITest {
 protected:
  // Opens the window through its event rather than by a direct show, then runs six frames for it
  // to come up. The lookup can still give null, so callers assert on it before use.
  PPTuTengUI* Open() {
    IPPTuTengUI_Event::ShowPPTuTengUI.Send();
    driver.Step(6);
    return mgr().GetWindow<PPTuTengUI>();
  }
  // The managers live for the process: the test starts from none of an earlier test's state, and leaves none.
  void SetUp() override { testing::ClearBoardEventSamples(); }
  void TearDown() override { testing::ClearBoardEventSamples(); }
  PengPengTuTengDataMgr& data = PengPengTuTengDataMgr::Instance();
};

TEST_F(TotemTest, AStatePushReplacesOrAddsToTheClaimedAwards) {
  EXPECT_FALSE(data.CheckScoreAwardIsHave()) << "no state yet";
  data.UpdatePPTuTengNotifyCfg({.ScoreAwardList = {{.ID = 1, .NeedDailyMaxScore = 100}}});
  EXPECT_FALSE(data.CheckScoreAwardIsHave()) << "the configuration alone gives no red point";
  // The red point needs the configuration and the state together: 150 reaches the 100 that award 1
  // asks for, and no claim is stored yet.
  data.UpdatePPTuTengNotifyData({.DailyMaxScore = 150, .IsClick = 0});
  EXPECT_TRUE(data.CheckScoreAwardIsHave());
  data.UpdatePPTuTengNotifyData({.DailyMaxScore = 150, .ScoreAwardList = {1}, .IsClick = 1});
  // With IsClick 1 the sent ids are appended with no check for duplicates, so two pushes of {1}
  // leave {1, 1}. Count claims by id, not by the list's size.
  data.UpdatePPTuTengNotifyData({.DailyMaxScore = 150, .ScoreAwardList = {1}, .IsClick = 1});
  EXPECT_EQ(data.GotScoreAwardList().size(), 2u) << "added as sent";
  EXPECT_TRUE(data.CheckScoreAwardIsGetById(1));
  EXPECT_FALSE(data.CheckScoreAwardIsHave());
  // With IsClick 0 the sent list stands for the whole, so an empty one drops both stored entries.
  data.UpdatePPTuTengNotifyData({.DailyMaxScore = 150, .IsClick = 0});
  EXPECT_TRUE(data.GotScoreAwardList().empty()) << "a full list of none";
}

TEST_F(TotemTest, TheLaterChapterRewardOfTheCurrentChapterIsShown) {
  // Two rows name chapter 1, with the row of chapter 2 between them. The item types 2 and 3 tell
  // which of the two was picked: the last match wins.
  data.UpdatePPTuTengNotifyCfg({.ChapterAwardList = {{.FinChapterID = 1, .BootyList = {.AwardItem = {{2, 0, 1}}}},
                                                     {.FinChapterID = 2},
                                                     {.FinChapterID = 1, .BootyList = {.AwardItem = {{3, 0, 2}}}}}});
  const auto* award = data.GetCurChapterAward();
  ASSERT_NE(award, nullptr) << "chapter 1 without a role";
  EXPECT_EQ(award->BootyList.AwardItem.front().AwardItemType, 3);
}

TEST_F(TotemTest, OneBoughtAndFourFoughtLeaveNoneOfFourAndOfferAnother) {
  testing::FillTotemSamples();
  PPTuTengUI* window = Open();
  ASSERT_NE(window, nullptr);
  // ChallengeCnt is what is left, not what was fought: the limit of 4 already takes in the bought
  // challenge, and four fights bring it to 0.
  EXPECT_EQ(window->ChallengeCnt(), 0);
  EXPECT_EQ(window->LimitCnt(), 4);
  EXPECT_FALSE(window->IsLimitMax());
  EXPECT_EQ(window->ChallengeText()->GetText(), "Challenges left 0/4");
  EXPECT_TRUE(window->AddButton()->ActiveSelf());
  EXPECT_TRUE(window->AwardRedNode()->ActiveSelf()) << "award 2 is reached and unclaimed";
  EXPECT_EQ(window->RewardCount(), 2u);
  window->OnClickBattleBtn();
  driver.Step(6);
  auto* dialog = mgr().GetWindow<ButtonTipTitleConfirmUI>();
  ASSERT_NE(dialog, nullptr) << "with none left the battle button offers one more";
}

TEST_F(TotemTest, AtTheLimitTheAddButtonHidesAndTheBattleButtonIsInert) {
  testing::FillTotemSamples();
  // The push must follow the samples, whose counts it overrides. Two bought is the most allowed
  // and all five fights are used. DailyMaxScore is left out and so falls to its default, which the
  // history text below relies on.
  data.UpdatePPTuTengNotifyData({.BuyBattleNum = 2, .TodayBattleNum = 5});
  PPTuTengUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsLimitMax());
  EXPECT_FALSE(window->AddButton()->ActiveSelf());
  window->OnClickBattleBtn();
  driver.Step(6);
  EXPECT_EQ(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  EXPECT_NE(window->TopHistoryText()->GetText().find("none yet"), std::string::npos) << "no score since the push";
  EXPECT_EQ(window->KingNameText()->GetText(), "The seat waits for its king") << "no rank rows";
  EXPECT_FALSE(window->ModelNode()->ActiveSelf());
}

TEST_F(TotemTest, TheAwardWindowGreysUnreachedAndClaimedRows) {
  testing::FillTotemSamples();
  mgr().ShowWindowAsync<PPTuTengAwardUI>();
  driver.Step(6);
  auto* window = mgr().GetWindow<PPTuTengAwardUI>();
  ASSERT_NE(window, nullptr);
  const auto& rows = window->OneItems();
  ASSERT_EQ(rows.size(), 3u);
  // Grey alone does not tell a claimed row from an unreached one, hence the check of the label
  // too.
  EXPECT_TRUE(rows[0]->GetButtonGray()) << "claimed";
  EXPECT_EQ(rows[0]->GetText()->GetText(), "Claimed");
  EXPECT_FALSE(rows[1]->GetButtonGray());
  EXPECT_TRUE(rows[2]->GetButtonGray()) << "1500 not reached";
  ASSERT_EQ(window->TwoItems().size(), 2u);
  // The expected title is worked out from the unlocked chapter, not fixed: with chapter 1 current,
  // the second row reads "Chapter 2 reward".
  EXPECT_EQ(window->TwoItems()[1]->TitleText()->GetText(),
            "Chapter " + std::to_string(ActorHelper::GetCurUnlockChapterID(1, 1) + 1) + " reward");
}

TEST_F(TotemTest, LogoutForgetsTheCountsAndClaims) {
  testing::FillTotemSamples();
  // Called directly, with no real logout. It must drop the configured awards as well as the role's
  // own counts and claims.
  data.OnRoleLogout();
  EXPECT_EQ(data.TodayBuyCnt, 0);
  EXPECT_EQ(data.TodayChallengeCnt, 0);
  EXPECT_EQ(data.MaxScore, 0u);
  EXPECT_TRUE(data.ScoreAwardList().empty());
  EXPECT_TRUE(data.GotScoreAwardList().empty());
}

}  // namespace
}  // namespace LumoGame
