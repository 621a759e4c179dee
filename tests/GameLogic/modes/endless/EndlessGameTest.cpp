// The endless waves as the veteran meets them, by taps: the challenge page opens the endless home; with today's
// battles used up the fight button asks to buy one at the ladder's next step, the purchase closes the question
// and leaves one battle; the locked sweep says so; and a battle fought from the home ends on its own rule, is
// re-run by the server and closes with the endless result. The board's first place shows the title its player
// wears.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/modes/endless/BattleResultEndlessUI.h"
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/EndlessMainUI.h"
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"
#include "GameProto/net/EndlessWave.h"
#include "PveGameSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

template <class T>
std::string TextOf(const char* name) {
  T* window = UISys::Mgr().GetWindow<T>();
  engine::Node* node = window ? window->gameObject()->FindByName(name) : nullptr;
  auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->GetText() : std::string("(none)");
}

// The waves the player has held in the running battle, for which the server pays a run left short of the cap. The
// waves also come on the clock, so the wave reached may lie past those held.
int32_t EndlessWavesHeld() {
  const BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle != nullptr && battle->Logic() != nullptr ? battle->Logic()->GetCurLevelPlayWaveCount() : 0;
}

void OpenEndlessHome(Game& game) {
  TapChallenge(game, 102);
  game.WaitFor([] { return Open<EndlessMainUI>(); }, "the endless home");
  game.WaitForText("EndlessMainUI/m_rectContainer/m_textLeftCnt", "0");
}

TEST_F(GameTest, TheEndlessHomeBuysABattleFightsItAndShowsTheEndlessResult) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  // The veteran has fought today's three free battles already.
  LoginVeteran(game, [](devserver::StoredRole& role) { role.endless = {.day = ServerDay(), .used = 3}; });
  OpenEndlessHome(game);
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.Screenshot("endless-game-home");
  // The preview pictures what the chapter pays: its gold and its diamonds, each under its own item.
  const auto previewed = [] {
    std::vector<std::string> icons;
    for (const RewardItemEquip* cell : UISys::Mgr().GetWindow<EndlessMainUI>()->AwardItems()) {
      const engine::ui::Image* icon = cell->GetRewardItemObject()->IconImage();
      if (cell->gameObject()->ActiveInHierarchy()) icons.push_back(icon->GetSprite() ? icon->GetSprite()->name : "");
    }
    return icons;
  };
  game.WaitFor([&previewed] { return previewed().size() == 2; }, "the reward preview");
  EXPECT_EQ(previewed(), (std::vector<std::string>{"ui/icon_coin", "ui/icon_gem"}));

  // No battle left: the fight button asks to buy the first of today's three purchases at 20 diamonds.
  game.TapText("Fight");
  game.WaitFor([] { return Open<EndlessBuyCountUI>(); }, "the purchase question");
  game.Step(10);
  EXPECT_EQ(TextOf<EndlessBuyCountUI>("m_textContext"), "Buy one more battle for Diamond x20? 3 left to buy today.");
  game.Screenshot("endless-game-buy");
  game.TapText("Confirm");
  game.WaitFor([] { return !Open<EndlessBuyCountUI>(); }, "the purchase to close its question");
  game.WaitForText("EndlessMainUI/m_rectContainer/m_textLeftCnt", "1");
  EXPECT_EQ(EndlessDataMgr::Instance().DailyBuyChallengeNum, 1);
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds - 20);

  // The best wave is below the sweep's: the sweep only says so.
  game.TapText("Sweep");
  game.WaitFor([] { return TipShows("Reach the sweep wave first"); }, "the sweep's locked tip");

  // The battle starts at the server's entry wave and ends when the hero has fallen or the waves are held.
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsEndless(); },
               "the endless battle");
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 1);
  // The entry wave's row grants start skills: the offer comes first, and its start lets the waves come.
  game.WaitFor([] { return Open<EndlessStartSkillUI>(); }, "the start skills");
  game.Tap("EndlessStartSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<EndlessStartSkillUI>(); }, "the start skills taken");
  // The player holds the first wave, with no offer open. Whether the next wave comes on the clock before a wave is
  // held depends on how the battle went, which a loaded machine's slower loads shift.
  DesktopInput input(game);
  if (!PlayUntil(game, input, [] { return EndlessWavesHeld() >= 1 && !OfferShown(); }, "a wave held")) return;
  game.Screenshot("endless-game-battle");
  // The player ends the run from the pause window; the server re-runs the report and counts the wave it reached.
  // While the pause holds the battle, its progress is that wave, and its waves held are those of the report.
  const uint32_t gold = CurPlayerData()->Gold;
  QuitFromPause<BattleMainUI>(game);
  const int32_t reached = BattleSys::Instance().GetCurProcess();
  const int32_t held = EndlessWavesHeld();
  EXPECT_GE(reached, held);
  game.WaitFor([] { return Open<BattleResultEndlessUI>(); }, "the endless result");
  EXPECT_EQ(EndlessDataMgr::Instance().HistoryBestWave, reached);
  // The run left short of the cap is paid 20 gold for each wave it held (the waves drop no gold of their own).
  game.WaitFor([&] { return CurPlayerData()->Gold != gold; }, "the pay for the waves held");
  EXPECT_EQ(CurPlayerData()->Gold - gold, 20u * static_cast<uint32_t>(held));
  game.Step(30);
  game.Screenshot("endless-game-result");
  // The wave of the re-run report is the one shown, and it became the best; the battle counted at its start.
  EXPECT_EQ(TextOf<BattleResultEndlessUI>("m_textWave"), std::to_string(EndlessDataMgr::Instance().HistoryBestWave));
  EXPECT_EQ(EndlessDataMgr::Instance().DailyChallengeNum, 4);
  EXPECT_EQ(EndlessDataMgr::Instance().LeftChallengeNum(), 0);
  game.Tap("BattleResultEndlessUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
}

TEST_F(GameTest, ASecondEndlessRunEnteredPastTheFirstWavePlaysToItsWinAndPays) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  // Wave 3 was reached today: the second run enters there and holds four waves more to win.
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.endless = {.day = ServerDay(), .used = 1, .dailyBest = 3, .historyBest = 3};
  });
  TapChallenge(game, 102);
  game.WaitFor([] { return Open<EndlessMainUI>(); }, "the endless home");
  game.WaitForText("EndlessMainUI/m_rectContainer/m_textLeftCnt", "2");
  const uint32_t gold = CurPlayerData()->Gold;
  game.WaitOutTheChargeGuard();
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<EndlessStartSkillUI>(); }, "the start skills");
  EXPECT_EQ(EndlessDataMgr::Instance().CurrentEnterWave(), 3);
  game.Tap("EndlessStartSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<EndlessStartSkillUI>(); }, "the start skills taken");

  // The waves come until the fourth is held: the battle is won there, long before its time is up.
  DesktopInput input(game);
  PlayUntilOrTheEnd(game, input, [] { return Open<BattleResultEndlessUI>(); });
  game.WaitForServer([] { return Open<BattleResultEndlessUI>(); }, "the endless result");
  game.Step(30);
  game.Screenshot("endless-game-second-run");
  EXPECT_EQ(game.Text("BattleMainUI/m_rectContainer/m_goEndlessProgress/m_textEndlessProgress"), "4/4");
  // Waves 3 to 6 were held; the seventh came on the clock as the sixth ended, and is the wave reached.
  EXPECT_EQ(TextOf<BattleResultEndlessUI>("m_textWave"), "7");
  EXPECT_EQ(EndlessDataMgr::Instance().HistoryBestWave, 7);
  EXPECT_GE(CurPlayerData()->Gold, gold + 100) << "the won run pays the win";
  game.Tap("BattleResultEndlessUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
}

TEST_F(GameTest, TheEndlessBoardsFirstPlaceWearsItsTitleAndTheOthersShowNone) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  // The veteran leads the board by far and wears the bamboo walker's title.
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.endless = {.day = ServerDay(), .historyBest = 500};
    role.heads.title = 31;
  });
  OpenEndlessHome(game);
  const std::string name = CurPlayerData()->roleName;
  game.WaitForText("EndlessMainUI/m_rectContainer/CenterNode/m_itemFirst/m_goLayout/m_textName", name);
  game.WaitFor([] { return UISys::Mgr().GetWindow<EndlessMainUI>()->TopThree()[0]->IsTitleShowing(); },
               "the first place's title");
  EXPECT_EQ(game.Text("EndlessMainUI/m_rectContainer/CenterNode/m_itemFirst/m_imgTitle/m_textTitle"), "Bamboo walker");
  EXPECT_FALSE(UISys::Mgr().GetWindow<EndlessMainUI>()->TopThree()[1]->IsTitleShowing());
  // The places after the veteran's are the server's sample players, named as the samples they are.
  for (const char* place : {"m_itemSecond", "m_itemThird"}) {
    const std::string shown =
        game.Text(std::string("EndlessMainUI/m_rectContainer/CenterNode/") + place + "/m_goLayout/m_textName");
    EXPECT_TRUE(shown.ends_with(" (sample)")) << place << ": " << shown;
  }
  game.Step(20);
  game.Screenshot("endless-game-title");
}

}  // namespace
}  // namespace LumoGame::testing
