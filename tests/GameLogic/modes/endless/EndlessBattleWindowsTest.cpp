// The endless battle's windows on the built sample tables: the start-skill offer's columns, stars and countdown,
// what its start and restart tell the battle, the board's reward bands, and the rank notices.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../../combat/skilloffer/SkillOfferSamples.h"
#include "EndlessSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessAwardUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/EndlessRankInfoUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "GameProto/net/Level.h"

namespace LumoGame {
namespace {

// The child nodes of a node, in order.
std::vector<engine::Node*> ChildrenOf(const engine::Node& node) {
  // Hidden children are listed too, so callers that want what the player sees must check
  // ActiveSelf themselves.
  std::vector<engine::Node*> nodes;
  for (engine::Transform* child : node.GetTransform().Children()) nodes.push_back(&child->GetNode());
  return nodes;
}

// Every test starts from the same endless state, with wave 3 entered, and opens its windows
// through the UI test's manager. The windows read that state from EndlessDataMgr, a singleton that
// outlives a test, so the fixture clears it on both sides of each one. The expected "Wave 3", and
// the wave 2 left after a start, follow from the numbers filled in here.
class EndlessBattleWindowsTest : public testing::UITest {
 protected:
  // Runs once before the suite's first test, so the tests share these tables and none should
  // change them.
  static void SetUpTestSuite() { testing::UseBuiltSkillTables(); }
  EndlessBattleWindowsTest() {
    // The reset comes before the filling: the other way round it would wipe the counts and the
    // entered wave.
    EndlessDataMgr::Instance().OnRoleLogout();
    testing::FillEndlessCounts(1, 3, 0, 3, 9);
    EndlessDataMgr::Instance().SetCurrentEnterWave(3);
  }
  ~EndlessBattleWindowsTest() override { EndlessDataMgr::Instance().OnRoleLogout(); }

  EndlessStartSkillUI& OpenOffer(const BattleCore::BattleRollSkillEventParam& roll) {
    // The roll is captured by value, so the callback holds its own copy whenever the window is
    // ready. The steps that follow give the window frames to open and lay out its cells before it
    // is looked up.
    mgr().ShowWindowAsync<EndlessStartSkillUI>([roll](EndlessStartSkillUI* window) { window->Init(roll); });
    driver.Step(3);
    EndlessStartSkillUI* window = mgr().GetWindow<EndlessStartSkillUI>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  template <class T>
  static std::string TextAt(const T& window, std::string_view path) {
    // The window's type is a template parameter, so the compiler needs the word template here to
    // read GetComponent's angle brackets as arguments.
    return window.Require(path).template GetComponent<engine::ui::Text>()->GetText();
  }
  template <class T>
  static std::vector<std::string> Names(const T& window, std::string_view root) {
    std::vector<std::string> names;
    for (engine::Node* cell : ChildrenOf(window.Require(root))) {
      // Names come back in child order with hidden cells left out, so comparing the whole vector
      // checks the order and the number of visible cells as well as the texts.
      if (!cell->ActiveSelf()) continue;
      names.push_back(cell->FindByName("m_textName")->GetComponent<engine::ui::Text>()->GetText());
    }
    return names;
  }
};

TEST_F(EndlessBattleWindowsTest, TheOfferSplitsItsSkillsByColumnAndNamesThemFromTheirRows) {
  EndlessStartSkillUI& offer = OpenOffer(testing::StartSkillRoll());
  EXPECT_EQ(Names(offer, "m_rectAttackItemRoot"),
            (std::vector<std::string>{"Sword wave", "Frost ring", "Thunder blade"}));
  EXPECT_EQ(Names(offer, "m_rectDefendItemRoot"), (std::vector<std::string>{"Iron skin", "Swift feet"}));
  EXPECT_EQ(TextAt(offer, "m_textMaxNum"), "Wave 9");
  EXPECT_EQ(TextAt(offer, "m_textNowNum"), "Wave 3");
  EXPECT_EQ(TextAt(offer, "m_btnRefresh/m_textUseMoney"), "10") << "the first re-roll's step";
  EXPECT_EQ(TextAt(offer, "m_textAutoStartTime"), "Starts by itself in 15s");

  // The super weapon shows its red star alone; the sword wave at level 2 two stars.
  const std::vector<engine::Node*> attack = ChildrenOf(offer.Require("m_rectAttackItemRoot"));
  // Counts the star nodes switched on, leaving out the red star, which is checked by its own node.
  // The cells are indexed among all children of the column, hidden ones included, so 0 and 2 match
  // the first and third names above as long as no hidden cell stands before them.
  auto stars = [](engine::Node& cell) {
    size_t lit = 0;
    for (engine::Node* star : ChildrenOf(*cell.FindByName("m_tfStarRoot"))) lit += star->ActiveSelf() ? 1 : 0;
    return lit;
  };
  EXPECT_EQ(stars(*attack[0]), 2u);
  EXPECT_FALSE(attack[0]->FindByName("m_goRedStar")->ActiveSelf());
  EXPECT_EQ(stars(*attack[2]), 0u);
  EXPECT_TRUE(attack[2]->FindByName("m_goRedStar")->ActiveSelf());
}

TEST_F(EndlessBattleWindowsTest, AnOfferOfUnknownKindsLeavesBothColumnsEmpty) {
  BattleCore::BattleRollSkillEventParam roll;
  roll.SkillList = {{.SkillID = 15, .SkillLv = 1}, {.SkillID = 16, .SkillLv = 1}, {.SkillID = 999, .SkillLv = 1}};
  EndlessStartSkillUI& offer = OpenOffer(roll);
  // Both counts are unsigned, so a sum of 0 proves that each column is empty.
  EXPECT_EQ(offer.AttackCount() + offer.DefendCount(), 0u);
}

TEST_F(EndlessBattleWindowsTest, TheCountdownRunningOutStartsFromTheEnteredWaveAsTheButtonDoes) {
  EndlessStartSkillUI& offer = OpenOffer(testing::StartSkillRoll());
  offer.Init(testing::StartSkillRoll());  // a re-rolled offer keeps the countdown
  EXPECT_EQ(offer.SecondsLeft(), 15);
  // The ticks are called by hand instead of waiting on the clock: 15 less 14 leaves 1, and the
  // next call reaches 0 and starts the battle.
  for (int i = 0; i < 14; ++i) offer.OnUpdateAutoStartTime();
  EXPECT_EQ(TextAt(offer, "m_textAutoStartTime"), "Starts by itself in 1s");
  offer.OnUpdateAutoStartTime();
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<EndlessStartSkillUI>(), nullptr);
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 2) << "the entered wave is lowered by one";
}

TEST_F(EndlessBattleWindowsTest, RestartForgetsTheEnteredWave) {
  OpenOffer(testing::StartSkillRoll()).OnClickRestartBtn();
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<EndlessStartSkillUI>(), nullptr);
  // A start would have left 2 here, so 0 tells the restart apart from it.
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 0);
}

TEST_F(EndlessBattleWindowsTest, TheAwardBandsShowAMedalForOnePlaceAndARangeOtherwise) {
  EndlessAwardUI* awards = Open<EndlessAwardUI>();
  ASSERT_NE(awards, nullptr);
  ASSERT_EQ(awards->Items().size(), 3u);  // the sample bands 1, 2-3 and 4-10
  const auto shows = [](EndlessAwardItem& band, const char* path) { return band.Require(path).ActiveSelf(); };
  EXPECT_TRUE(shows(*awards->Items()[0], "m_imgTop"));
  EXPECT_FALSE(shows(*awards->Items()[0], "m_goNormal"));
  EXPECT_FALSE(shows(*awards->Items()[1], "m_imgTop"));
  EXPECT_EQ(TextAt(*awards->Items()[2], "m_goNormal/m_textNormal"), "4-10");
  EXPECT_EQ(TextAt(*awards, "m_textRank"), "Not ranked") << "no entry on the board";
  // The first place pays 300 diamonds and 5000 gold: rows that name no item, each shown as its currency.
  std::vector<std::pair<int32_t, int32_t>> shown;
  for (const RewardItemEx* cell : awards->Items()[0]->Cells()) {
    ASSERT_NE(cell->ShowData(), nullptr);
    shown.emplace_back(cell->ShowData()->ItemId, cell->ShowData()->Num);
  }
  // The cells carry item ids while the award rows carry currency types, so the expected pairs go
  // through the same mapping; no id is written into the test.
  const auto item = [](net::BootyItemType type) {
    return BootyHelper::GetItemIdByBootyItemType(static_cast<int32_t>(type));
  };
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{item(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND), 300},
                                                             {item(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), 5000}}));
}

TEST_F(EndlessBattleWindowsTest, TheRankNoticeShowsItsKindAndClosesAfterTwoSeconds) {
  struct Case {
    uint32_t type;
    bool over;
    const char* text;
  };
  // Type 1 is the one case shown in OverNode, with the passed player's name; types 2 and 3 use
  // NormalNode, though the event carries a name for them too.
  for (const Case& c : {Case{1, true, "You passed Iron Lotus!"}, Case{2, false, "You are first on the board!"},
                        Case{3, false, "Stage 0 passed!"}}) {
    mgr().ShowWindowAsync<EndlessRankInfoUI>([c](EndlessRankInfoUI* window) {
      window->Init(net::CSNotifyXyRankChangeEvent{.EventType = c.type, .OverRole = {.RoleName = "Iron Lotus"}});
    });
    driver.Step(3);
    EndlessRankInfoUI* notice = mgr().GetWindow<EndlessRankInfoUI>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Require("OverNode").ActiveSelf(), c.over) << c.type;
    EXPECT_EQ(TextAt(*notice, c.over ? "OverNode/m_textOver" : "NormalNode/m_textNormal"), c.text);
    // At 60 steps a second, two seconds make 120 steps, and ten more leave room for closing. The
    // notice must be gone before the next case, or the lookup could find the old one.
    driver.Step(static_cast<int>(EndlessRankInfoUI::kShowSeconds * 60) + 10);
    EXPECT_EQ(mgr().GetWindow<EndlessRankInfoUI>(), nullptr) << c.type;
  }
}

// The rewards panel of a run's result: its icons, or a line saying the run gathered nothing (an experience award of 0
// shows no icon).
TEST_F(EndlessBattleWindowsTest, AResultThatPaidNothingSaysSoInItsRewardsPanel) {
  DropCurPlayerData();
  // The current player is global, so any left by another test is dropped first. Role 7 is also the
  // one passed to EndlessResult below.
  CreateCurPlayerData().roleid = 7;
  struct Case {
    const char* name;
    size_t keptAwards;
    bool nothing;
  };
  for (const Case& c : {Case{"gold and no experience", 2, false}, Case{"no experience only", 1, true},
                        Case{"no booty at all", 0, true}}) {
    net::CSFinLevelRes res = testing::EndlessResult(7, 3, 2, false);
    auto& awards = res.BootyList.AwardItem;
    // Erases from the front and keeps the last keptAwards entries: 2 leaves gold and experience, 1
    // leaves the experience alone, 0 empties the list. The count must not exceed the list's size,
    // or the range would end before it begins.
    awards.erase(awards.begin(), awards.end() - static_cast<std::ptrdiff_t>(c.keptAwards));
    mgr().ShowWindowAsync<BattleResultEndlessUI>([res](BattleResultEndlessUI* window) { window->InitUI(res); });
    driver.Step(3);
    BattleResultEndlessUI* result = mgr().GetWindow<BattleResultEndlessUI>();
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(result->Require("m_rectRewardNode/m_textNoReward").ActiveSelf(), c.nothing) << c.name;
    // The text is the same in every case, even while hidden; the node's active flag alone tells
    // whether the player sees it.
    EXPECT_EQ(TextAt(*result, "m_rectRewardNode/m_textNoReward"), "Nothing gathered this run");
    // Closed by name and given frames to go, so that the next case opens a fresh window.
    mgr().CloseWindow(BattleResultEndlessUI::kName);
    driver.Step(3);
  }
  DropCurPlayerData();
}

}  // namespace
}  // namespace LumoGame
