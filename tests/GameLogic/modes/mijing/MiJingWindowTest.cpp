// The secret realm over sample pushes: what a logout keeps, a push before the role exists, the scores with their
// placeholders, the fight button's refusals, the closed activity, and the rank-award rows with the own place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/mijing/MiJingMainUI.h"
#include "MiJingSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(UIWindow& window, std::string_view path) {
  engine::Node* node = window.gameObject()->Find(path);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? std::string("<none>") : text->GetText();
}

// Invokes the button's click event directly, without any pointer input. A failed assertion in here
// leaves only this helper; the calling test runs on.
void Press(UIWindow& window, std::string_view name) {
  engine::Node* node = window.gameObject()->FindByName(name);
  ASSERT_NE(node, nullptr) << name;
  node->GetComponent<engine::ui::Button>()->OnClick().Invoke();
}

// The tip on screen, its line breaks (which replace a space) undone.
std::string Flat(std::string tip) {
  std::replace(tip.begin(), tip.end(), '\n', ' ');
  return tip;
}

class MiJingWindowTest : public testing::UITest {
 protected:
  void TearDown() override {
    MiJingDataMgr::Instance().OnRoleLogout();
    // The score awards survive the logout above, so an empty push is needed to keep them out of
    // the next test.
    MiJingDataMgr::Instance().UpdateMiJinScoreAwardData({});
    ActivityDataMgr::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // Opens the window through the battle UI event, as game code can, and steps six frames before
  // looking it up. The result may be null, which is why the tests assert on it before use.
  MiJingMainUI* Open() {
    GameEvent::Get<IBattleUI>()->ShowMiJingMainUI();
    driver.Step(6);
    return mgr().GetWindow<MiJingMainUI>();
  }
};

TEST_F(MiJingWindowTest, ALogoutDropsTheRolesDataAndRankAwardsButKeepsTheScoreAwards) {
  MiJingDataMgr& data = MiJingDataMgr::Instance();
  data.UpdateMiJingData(testing::RealmData(1, 0, 100, 200, 3));  // no role yet: kept, the player untouched
  EXPECT_EQ(data.GetMiJingData().BestScoreHis, 200u);
  PlayerData& player = CreateCurPlayerData();
  data.UpdateMiJingData(testing::RealmData(1, 0, 100, 250, 3));
  // With a player present, the push also reaches the player's own MiJingScore, which the sample
  // fills from the all-time best, 250.
  EXPECT_EQ(player.MiJingScore, 250u);
  data.UpdateMiJingRankAwardData(testing::RealmRankAwards());
  data.UpdateMiJinScoreAwardData({.ConfigList = {{.MinScore = 100, .MaxScore = 499}}});
  data.OnRoleLogout();
  EXPECT_EQ(data.GetMiJingData().BestScoreHis, 0u);
  // The two award tables part here: the rank awards go with the role, while the one score-award
  // entry stays.
  EXPECT_TRUE(data.GetAwardEntries().empty());
  EXPECT_EQ(data.GetScoreAwardEntries().size(), 1u);
}

TEST_F(MiJingWindowTest, TheWindowShowsTheScoresAndRefusesAFightOnceTodaysAreUsed) {
  CreateCurPlayerData();
  // Today's best is 0, which the window shows as "Not cleared" instead of a number; the two
  // battles used together with the free one reach the daily three.
  MiJingDataMgr::Instance().UpdateMiJingData(testing::RealmData(1, 2, 0, 540, 0));
  testing::OpenRealmFunction();
  testing::RealmActivity(3600);
  MiJingMainUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(MiJingDataMgr::Instance().ShowRedPoint);
  EXPECT_EQ(TextAt(*window, "m_rectContainer/m_textMyTop"), "540");
  EXPECT_EQ(TextAt(*window, "m_rectContainer/m_textMyTodayTop"), "Not cleared");
  EXPECT_EQ(window->RewardItems().size(), 2u) << "the chapter's rewards";
  EXPECT_TRUE(window->TimerRunning());
  LastTip();                     // the board's answer, which finds no server here
  Press(*window, "m_btnFight");  // three a day: one free and two more used
  EXPECT_EQ(Flat(LastTip()), "No secret-realm battles left today.");
  // One battle fewer brings the count below the limit while the window stays open, so the button
  // must judge by the current data and not by what it held when opened.
  MiJingDataMgr::Instance().UpdateMiJingData(testing::RealmData(1, 1, 0, 540, 0));
  Press(*window, "m_btnFight");
  // Only the daily-limit refusal is ruled out; the press may still end in some other tip, as no
  // server answers here.
  EXPECT_NE(Flat(LastTip()), "No secret-realm battles left today.");
}

TEST_F(MiJingWindowTest, AnEndedActivityShowsTheClosedTextAndRunsNoTimer) {
  CreateCurPlayerData();
  testing::OpenRealmFunction();
  // The activity is present but ended a minute ago, so this covers an expired end time, not a
  // missing activity.
  testing::RealmActivity(-60);
  MiJingMainUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextAt(*window, "m_rectContainer/m_textLastTime"), "The secret realm is closed.");
  EXPECT_FALSE(window->TimerRunning());
}

TEST_F(MiJingWindowTest, TheRankAwardsShowBadgesForSinglePlacesAndRangesForBands) {
  // No player is created here; the standing can be pushed without one.
  testing::FillRealmSamples();
  MiJingMainUI* main = Open();
  ASSERT_NE(main, nullptr);
  UISys::Mgr().ShowWindowAsync<MiJingAwardUI>();
  driver.Step(6);
  auto* awards = mgr().GetWindow<MiJingAwardUI>();
  ASSERT_NE(awards, nullptr);
  EXPECT_FALSE(main->ModelShown()) << "the award window hides the model";
  ASSERT_EQ(awards->Items().size(), 5u);
  // The first row covers place 1 alone and gets a badge; the last covers 11 to 50 and shows its
  // range as text.
  EXPECT_TRUE(awards->Items()[0]->BadgeShown());
  EXPECT_FALSE(awards->Items()[4]->BadgeShown());
  EXPECT_EQ(awards->Items()[4]->RangeText(), "11-50");
  EXPECT_EQ(awards->Items()[4]->ItemCount(), 1u);
  EXPECT_EQ(awards->RankText(), "7");
  // Place 0 stands for no rank. The push comes while the award window is open, so the text has to
  // refresh without reopening it.
  MiJingDataMgr::Instance().UpdateMiJingData(testing::RealmData(1, 1, 0, 0, 0));
  driver.Step(2);
  EXPECT_EQ(awards->RankText(), "Not ranked");
  awards->Close();
  // The main window brings its model back once the award window has closed, which is given a few
  // frames to happen.
  driver.Step(4);
  EXPECT_TRUE(main->ModelShown());
}

}  // namespace
}  // namespace LumoGame
