// The secret realm as the veteran meets it, by taps: the "More" line opens the main window with the server's
// standing and the day's activity; the rewards button opens the rank awards with the role's place; and the fight
// enters the realm's level, counted by the server, whose battle shows the realm's page with its waves counting down,
// the monsters on the field and the score of the hero's kills, and which the player leaves to a re-run that
// records the score the battle reported.

#include <gtest/gtest.h>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/mijing/MiJingMainUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The day's best player's name, a sample's long one among them, stands within its own box, clear of the score beside
// it.
void ExpectTheDaysBestNameFitsItsBox() {
  engine::Node* name = UISys::Mgr().GetWindow<MiJingMainUI>()->gameObject()->FindByName("m_textTopName");
  ASSERT_NE(name, nullptr);
  const auto* text = name->GetComponent<engine::ui::Text>();
  ASSERT_FALSE(text->GetText().empty()) << "the day's best is named";
  const float box = name->GetComponent<engine::ui::RectTransform>()->Size().x;
  EXPECT_LE(text->Layout().size.x, box + 1) << "\"" << text->GetText() << "\" runs into the score";
}

TEST_F(GameTest, TheSecretRealmOpensFromTheMoreListShowsItsRankAwardsAndScoresAFightsKills) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.secretRealm = {.day = ServerDay(), .battles = 1, .bestToday = 320, .bestEver = 540, .score = 900};
  });
  RoleMoreUI::Show();  // the role page's "More" button
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText("Secret realm");
  game.WaitFor([] { return Open<MiJingMainUI>(); }, "the secret realm");
  game.WaitForText("MiJingMainUI/m_rectContainer/m_textMyTop", "540");
  EXPECT_EQ(game.Text("MiJingMainUI/m_rectContainer/m_textMyTodayTop"), "320");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MiJingMainUI>()->TimerRunning(); }, "the activity's time");
  game.Step(20);
  ExpectTheDaysBestNameFitsItsBox();
  game.Screenshot("mijing-game-main");

  game.TapText("Rewards");
  game.WaitFor([] { return Open<MiJingAwardUI>(); }, "the rank awards");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MiJingAwardUI>()->Items().size() == 5; }, "the award bands");
  const uint16_t place = MiJingDataMgr::Instance().GetMiJingData().Ranking;
  ASSERT_NE(place, 0);
  game.WaitForText("MiJingAwardUI/panel/m_textRank", std::to_string(place));
  EXPECT_EQ(UISys::Mgr().GetWindow<MiJingAwardUI>()->Items()[4]->RangeText(), "11-50");
  game.Step(10);
  game.Screenshot("mijing-game-awards");
  game.Tap("MiJingAwardUI/panel/m_btnClose");
  game.WaitFor([] { return !Open<MiJingAwardUI>(); }, "the rank awards closed");

  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().CurLevelID() == 8911; },
               "the secret realm's battle");
  game.WaitForServer([] { return MiJingDataMgr::Instance().GetMiJingData().BattleCount == 1; }, "the fight counted");
  EXPECT_TRUE(BattleSys::Instance().IsMiJing());
  game.WaitFor([] { return Open<BattleMainUI>() && UISys::Mgr().GetWindow<BattleMainUI>()->MiJingPage(); },
               "the battle screen");
  BattleMiJingPage* page = UISys::Mgr().GetWindow<BattleMainUI>()->MiJingPage();
  EXPECT_TRUE(page->gameObject()->ActiveInHierarchy()) << "the realm's page shows in the realm";
  game.WaitFor([page] { return page->CountDownRunning(); }, "the first wave's countdown");
  auto text = [page](std::string_view node) {
    return page->gameObject()->FindByName(node)->GetComponent<engine::ui::Text>()->GetText();
  };
  EXPECT_EQ(text("m_textWaveCount"), "Wave 1");
  const float first = page->CountDown();
  game.WaitFor([page, first] { return page->CountDown() < first; }, "the countdown running");
  EXPECT_EQ(text("m_textCountDown"), BattleMiJingPage::CountDownText(page->CountDown()));
  game.WaitFor([&text] { return text("m_textRemainMonster") != "0"; }, "the first wave's monsters counted");
  game.WaitFor([page] { return page->Score() > 0; }, "the hero's kills scored");
  EXPECT_EQ(text("m_textScore"), std::to_string(page->Score()));
  game.Screenshot("mijing-game-battle");
  const int32_t shown = page->Score();
  LeaveBattleToResult<BattleResultUI>(game);
  const int32_t reported = BattleSys::Instance().LogicVisual().MiJingResult().MiJingScore;
  EXPECT_GE(reported, shown) << "the page is gone with the battle; the report holds its last score";
  game.WaitForServer(
      [reported] {
        return MiJingDataMgr::Instance().GetMiJingData().MiJingScore == 900u + static_cast<uint32_t>(reported);
      },
      "the reported score recorded");
  EXPECT_EQ(MiJingDataMgr::Instance().GetMiJingData().BestScoreToday, std::max(320u, static_cast<uint32_t>(reported)));
}

// The realm's "Board" opens the realm's own board: the day's best scores, the role's own among them.
TEST_F(GameTest, TheSecretRealmsBoardListsTheDaysBestScores) {
  const ClockClearOfTheDaysTurns clock;
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.secretRealm = {.day = ServerDay(), .battles = 1, .bestToday = 320, .bestEver = 540, .score = 900};
  });
  OpenFromTheMoreList<MiJingMainUI>(game, "Secret realm");
  game.Step(10);
  game.TapText("Board");
  game.WaitFor([] { return Open<PlayerRankUI>(); }, "the board");
  game.WaitForServer([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(112) != nullptr; },
                     "the realm's board");
  game.Step(10);
  game.Screenshot("mijing-game-board");
  EXPECT_EQ(UISys::Mgr().GetWindow<PlayerRankUI>()->CurrentBoard(), 112);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(112)->SpecParam, std::vector<int32_t>{320});
}

}  // namespace
}  // namespace LumoGame::testing
