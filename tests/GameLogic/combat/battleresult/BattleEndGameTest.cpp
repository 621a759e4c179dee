// The end of a battle in the real client against the development server: winning level 1011 into the result
// window and back home, pausing, continuing and quitting, and the relive road that ends in a lost level.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/core/Time.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleresult/ReliveUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kLevel = 1011;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// The veteran, who holds diamonds for a relive, at home.
void EnterHome(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.Step(60);
}

// From home, into level 1011 until its hero stands there.
void StartTheLevel(Game& game) {
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(kLevel), 1);
  game.WaitFor([] { return BattleSys::Instance().GetMainPlayerEntity() != nullptr; }, "the hero in level 1011");
  game.Step(30);
}

void EnterLevel(Game& game) {
  EnterHome(game);
  StartTheLevel(game);
}

// The server settles the finish report with this outcome, as it does after its re-run; `seen` gets the report.
void AnswerFinish(Game& game, bool win, net::CSFinLevelReq* seen = nullptr) {
  game.Server().Game().Script(net::CSFinLevelReq::kCmd, [win, seen](devserver::GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSFinLevelReq>();
    if (seen && req) *seen = *req;
    net::CSFinLevelRes res;
    res.LevelID = kLevel;
    res.IsWin = win ? 1 : 0;
    const auto gold = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
    const auto exp = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP);
    res.BootyList.AwardItem.push_back({.AwardItemType = gold, .AwardItemCnt = win ? 100 : 10});
    if (win) res.BootyList.AwardItem.push_back({.AwardItemType = exp, .AwardItemCnt = 40});
    res.PlayerStatDataList.push_back(
        {.RoleID = context.connection.roleId, .RoleName = "Old Hand", .KillMonsterNum = 6});
    context.Reply(res);
  });
}

void LeaveThroughTheResult(Game& game, const std::string& screenshot) {
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window");
  game.WaitForNode("BattleResultUI/m_btnClose");  // shown two seconds after the result
  game.Screenshot(screenshot);
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>(); }, "home after the result");
  EXPECT_FALSE(Open<BattleResultUI>());
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
}

// The hero falls as a hit would fell it, once it has appeared and stands.
void KillHero(Game& game) {
  auto standing = [] {
    BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
    return hero && hero->CurrState() != BattleCore::ActorStateID::Appear && !hero->IsDied();
  };
  game.WaitFor(standing, "the hero to stand");
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  hero->Data().SetHP(0);
  BattleCore::ActorEntityEventHelper::SendStateEvent(*hero, BattleCore::ActorStateEvent::Actor_Die);
  ASSERT_TRUE(hero->IsDied());
}

int32_t FinishedCount(uint32_t levelId) {
  PlayerData* player = CurPlayerData();
  ChapterGroupInfo* chapter = player ? player->LevelData().GetChapterGroupInfo(101) : nullptr;
  const LevelInfo* level = chapter ? chapter->GetLevelInfo(static_cast<int32_t>(levelId)) : nullptr;
  return level ? level->FinLevelCnt : -1;
}

TEST_F(GameTest, AWonLevelShowsItsResultAndTheCloseButtonLeadsHome) {
  EnterLevel(game);
  AnswerFinish(game, true);
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << "the result holds the battle";
  EXPECT_FALSE(game.Shown("BattleResultUI/m_btnClose")) << "the close button waits two seconds";
  game.WaitFor([&] { return game.Text("BattleResultUI/m_tongGuanAni/m_textKillNum") == "6"; }, "the kills");
  EXPECT_EQ(UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems().size(), 2u);
  LeaveThroughTheResult(game, "game-battle-result-win");
}

// The report's gold icon holds the gold gathered and what the stage adds; the line under its title tells them apart,
// so that it agrees with the HUD's counter, and stays hidden when the icon holds the gathered gold alone.
TEST_F(GameTest, TheReportSaysHowMuchOfItsGoldWasGatheredAndHowMuchTheStagePaid) {
  struct Case {
    int64_t gathered;
    bool win;
    std::string line;
  };
  const std::vector<Case> cases = {{30, true, "Gold: 30 gathered in the battle + 70 paid by the stage"},
                                   {0, true, "Gold: 0 gathered in the battle + 100 paid by the stage"},
                                   {10, false, ""}};
  EnterHome(game);
  for (const Case& one : cases) {
    SCOPED_TRACE(one.gathered);
    StartTheLevel(game);
    BattleSys::Instance().GetMainPlayerEntity()->GetBootyMgr()->Gold = one.gathered;
    AnswerFinish(game, one.win);
    BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
    game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window");
    const std::string path = "BattleResultUI/m_rectRewardNode/m_textGoldSource";
    EXPECT_EQ(game.Shown(path), !one.line.empty());
    if (!one.line.empty()) {
      EXPECT_EQ(game.Text(path), one.line);
    }
    LeaveThroughTheResult(game, "game-battle-result-gold-" + std::to_string(one.gathered));
  }
}

// The centre of the sword skill's button, in screen pixels (y up).
glm::vec2 SwordSkillCentre() {
  engine::Node* skill = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_goLeftSkill");
  return engine::ui::RectTransform::Of(*skill).WorldRect().Center();
}

bool BackHomeLiesUnder(glm::vec2 screen) {
  engine::Node* back = UISys::Mgr().GetWindow<BattleResultUI>()->gameObject()->FindByName("m_btnClose");
  return engine::ui::RectTransform::Of(*back).ContainsScreenPoint(screen);
}

// "Back home" shows two seconds after the result, just where the sword skill's button was: a click on the skill
// that a player made while the frame that shows it ran (read at the next frame's start, before the button was ever
// drawn) leaves the result open; a click after is the player's own. Result windows and the buttons that show in
// them later share this with every window.
TEST_F(GameTest, AClickOnTheSkillMadeAsBackHomeShowsLeavesTheResultOpen) {
  EnterLevel(game);
  DesktopInput input(game);
  const glm::vec2 centre = SwordSkillCentre();
  const glm::vec2 skill{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  AnswerFinish(game, true);
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window");
  game.WaitFor([&] { return game.Shown("BattleResultUI/m_btnClose"); }, "Back home");
  ASSERT_TRUE(BackHomeLiesUnder(centre)) << "Back home does not lie under the sword skill";
  input.Click(skill);
  game.Step(30);
  EXPECT_TRUE(Open<BattleResultUI>()) << "a click meant for the skill left the result unread";
  input.Click(skill);
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>(); }, "home after the result");
}

bool ChatBarLiesUnder(glm::vec2 screen) {
  engine::Node* bar = UISys::Mgr().GetWindow<GameMainUI>()->gameObject()->FindByName("m_btnhomeChatMsg");
  return bar != nullptr && bar->ActiveInHierarchy() && engine::ui::RectTransform::Of(*bar).ContainsScreenPoint(screen);
}

// A player taps the sword skill as fast as it recovers, on through the battle's end: the result ("Back home" lies
// where the skill was) takes none of those taps, and after one tap on "Back home" that the player made after a
// pause and the taps that go on after it, home (its world chat bar lies there too) takes none either. A tap after a
// pause is taken again.
TEST_F(GameTest, ASkillTappedSteadilyThroughTheBattlesEndReachesNeitherTheResultNorHome) {
  EnterLevel(game);
  DesktopInput input(game);
  const glm::vec2 centre = SwordSkillCentre();
  const glm::vec2 skill{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  auto tapSteadily = [&](int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      input.Click(skill);
      game.StepFor(0.7);
    }
  };
  // Taps on until `shown`, for at most three minutes of the game's clock.
  auto tapUntil = [&](const std::function<bool()>& shown) {
    for (int tap = 0; tap < 250 && !shown(); ++tap) tapSteadily(1);
    return shown();
  };
  AnswerFinish(game, true);
  tapSteadily(2);
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
  ASSERT_TRUE(tapUntil([&] { return game.Shown("BattleResultUI/m_btnClose"); })) << "Back home never showed";
  ASSERT_TRUE(BackHomeLiesUnder(centre)) << "Back home does not lie under the sword skill";
  tapSteadily(6);
  EXPECT_TRUE(Open<BattleResultUI>()) << "a tap meant for the skill left the result unread";

  game.StepFor(1.5);
  auto chatOpen = [] { return UISys::Mgr().CheckWindowValid<ChatUI>(); };
  ASSERT_TRUE(tapUntil([] { return Open<GameMainUI>() && !BattleSys::Instance().IsInBattle(); })) << "no home";
  ASSERT_TRUE(ChatBarLiesUnder(centre)) << "the world chat bar does not lie under the sword skill";
  tapSteadily(4);
  EXPECT_FALSE(chatOpen()) << "home took a tap of the stream that left the result";

  game.StepFor(1.5);
  input.Click(skill);
  game.WaitFor(chatOpen, "the world chat after a pause");
}

TEST_F(GameTest, PauseHoldsTheBattleContinueResumesItAndQuitEndsIt) {
  EnterLevel(game);
  GameEvent::Get<IBattleUI>()->ShowPauseUI();
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  const float before = BattleSys::Instance().GetBattleTime();
  game.Step(150);
  EXPECT_EQ(BattleSys::Instance().GetBattleTime(), before) << "a paused battle stands still";
  // The place reads as the battle's report names the stage.
  EXPECT_EQ(game.Text("PauseUI/m_mapId"), "Normal 1-1") << "a player sees the place, not its map id";
  game.Screenshot("game-battle-pause");
  game.Tap("PauseUI/m_btnContinue");
  game.WaitFor([] { return !Open<PauseUI>(); }, "the pause window to close");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  EXPECT_GE(BattleCoreSys::Instance().PauseTime(), 2u) << "the paused seconds go to the finish report";

  // A developer who has switched the console's battle tools on sees the map id beside the place.
  ClientGm::Instance().HideBattleGm = false;
  GameEvent::Get<IBattleUI>()->ShowPauseUI();
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window again");
  EXPECT_EQ(game.Text("PauseUI/m_mapId"), "Normal 1-1 · map id 1");
  ClientGm::Instance().HideBattleGm = true;
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  EXPECT_TRUE(Open<PauseUI>()) << "the pause window stays under the confirmation";
  const float asked = BattleSys::Instance().GetBattleTime();
  game.Step(120);
  EXPECT_EQ(BattleSys::Instance().GetBattleTime(), asked) << "the fight waits for the answer";
  game.Screenshot("game-battle-quit");
  net::CSFinLevelReq report;
  AnswerFinish(game, false, &report);
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  LeaveThroughTheResult(game, "game-battle-result-quit");
  EXPECT_EQ(report.IsWin, 0);
}

// A question or a pick that holds the battle and still stands as the battle ends goes with it: nothing stands over
// the result or home, and nothing holds the battle on. The leave question asked by the back key stays through a
// lost and returned connection, the battle held under it, and goes only once the battle ends.
TEST_F(GameTest, AWindowHoldingTheBattleGoesWhenTheBattleEnds) {
  struct Case {
    std::string name;
    std::function<void()> open;
    std::function<bool()> shown;
    bool restartServer = false;
  };
  const std::vector<Case> cases = {
      {"quit-from-pause",
       [&] {
         GameEvent::Get<IBattleUI>()->ShowPauseUI();
         game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
         game.Tap("PauseUI/m_btnHomePage");
       },
       [] { return Open<QuitBattleMakeSureUI>(); }},
      {"quit-from-back-key",
       [] {
         GameEvent::Get<IBattleUI>()->ShowQuitBattleMakeSureUI(
             TextConfigMgr::Instance().GetText(static_cast<int32_t>(ResDef::TextDefine::LabelId21180218)));
       },
       [] { return Open<QuitBattleMakeSureUI>(); }, true},
      {"hell-skill-pick", [] { GameEvent::Get<IBattleUI>()->ShowHellLevelLearnSkill(7, 3, {10, 11, 13}); },
       [] { return Open<HellLevelLearnSkillUI>(); }},
  };
  EnterHome(game);
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    StartTheLevel(game);
    one.open();
    game.WaitFor(one.shown, "the window that holds the battle");
    if (one.restartServer) {
      RestartTheServerUnderTheClient(game);
      EXPECT_TRUE(one.shown()) << "the question still stands once the connection is back";
      EXPECT_TRUE(BattleSys::Instance().IsPause()) << "the battle waits for the answer";
    }
    AnswerFinish(game, true);
    BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
    game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window");
    EXPECT_FALSE(one.shown()) << "the window stands over the result";
    EXPECT_FALSE(Open<PauseUI>());
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << "only the result holds the battle";
    LeaveThroughTheResult(game, "game-battle-result-after-" + one.name);
    EXPECT_FALSE(one.shown()) << "the window stands over home";
  }
}

TEST_F(GameTest, DyingRelivingDyingAgainAndWaitingOutTheCountdownLosesTheLevel) {
  EnterLevel(game);
  const uint32_t diamonds = CurPlayerData()->Diamond();
  const int32_t finished = FinishedCount(kLevel);
  KillHero(game);
  game.WaitFor([] { return Open<ReliveUI>(); }, "the relive window");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
  EXPECT_EQ(game.Text("ReliveUI/m_goCost/m_textReliveCost"), "20");
  game.Screenshot("game-battle-relive");
  game.Tap("ReliveUI/m_goCost/m_btnCost");
  game.WaitFor([] { return !Open<ReliveUI>(); }, "the relive window to close");
  game.WaitFor([] { return !BattleSys::Instance().GetMainPlayerEntity()->IsDied(); }, "the hero to stand again");
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds - 20; }, "the relive's price");
  EXPECT_EQ(BattleSys::Instance().GetReliveCnt(), 1);

  net::CSFinLevelReq report;
  AnswerFinish(game, false, &report);
  KillHero(game);
  game.WaitFor([] { return Open<ReliveUI>(); }, "the relive window again");
  EXPECT_EQ(game.Text("ReliveUI/m_goCost/m_textReliveCost"), "40") << "the second relive costs more";
  game.WaitFor([] { return !Open<ReliveUI>(); }, "the countdown to run out");
  LeaveThroughTheResult(game, "game-battle-result-lost");
  EXPECT_EQ(report.IsWin, 0);
  EXPECT_EQ(FinishedCount(kLevel), finished) << "a lost level stays as it was";
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds - 20);
}

TEST_F(GameTest, AnUnfinishedLevelIsAskedAboutAtHomeAndGivingUpTellsTheServer) {
  EnterHome(game);
  std::vector<int32_t> givenUp;
  game.Server().Game().Script(net::CSRefuseReconnectLevelReq::kCmd, [&](devserver::GameContext& context) {
    if (const auto* req = context.request.Body.Get<net::CSRefuseReconnectLevelReq>()) givenUp.push_back(req->LevelID);
  });
  // Two reports in a row: the first level is the one asked about.
  for (int32_t level : {1012, 1011}) {
    game.Server().Game().PushToAll(
        net::BuildCSMsg(net::CSNotifyUnFinishLevelData{.LevelID = level, .IsMultilPlayerLevel = 1}, 0));
  }
  game.WaitFor([] { return Open<MessageBoxUI>(); }, "the question about the unfinished level");
  game.Screenshot("game-battle-continue-level");
  game.TapText("Give up");
  game.WaitFor([&] { return !givenUp.empty(); }, "the give-up request");
  EXPECT_EQ(givenUp, std::vector<int32_t>{1012});
  game.WaitFor([] { return !UnlockUIController::Instance().IsInProgress(); }, "the home queue to go on");
}

// The server's re-run does not bear out the report (the hero's MP claimed one higher): the player reads why over
// the ended battle, then goes home with the gold, experience and stage count he had, and no result window.
TEST_F(GameTest, ABattleTheServerRefusesSaysSoOverTheBattleThenGoesHomeUnpaid) {
  EnterLevel(game);
  devserver::GameService& server = game.Server().Game();
  const devserver::GameHandler settle = server.HandlerOf(net::CSFinLevelReq::kCmd);
  ASSERT_TRUE(settle);
  server.Script(net::CSFinLevelReq::kCmd, [settle](devserver::GameContext& context) {
    const auto* sent = context.request.Body.Get<net::CSFinLevelReq>();
    if (sent == nullptr) return;
    net::CSFinLevelReq req = *sent;
    for (net::CSBattlePlayerRunData& row : req.ClientData.PlayerRunCheckData.PlayerRunData) row.MP += 1LL << 32;
    const net::CSPkg forged = net::BuildCSMsg(std::move(req), context.request.Head.Echo);
    devserver::GameContext checked{context.connection, context.accounts, forged};
    settle(checked);
  });
  const PlayerData* player = CurPlayerData();
  const uint32_t gold = player->Gold;
  const uint32_t exp = player->Exp;
  const int32_t finished = FinishedCount(kLevel);
  const std::string refused =
      TextConfigMgr::Instance().GetText(static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_BATTLE_CHECK_FAILED));

  GameEvent::Get<IBattleUI>()->ShowPauseUI();
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
  game.WaitFor([&] { return TipShows(refused); }, "the refusal's text");
  EXPECT_TRUE(BattleSys::Instance().IsInBattle()) << "read over the battle, before the way home covers it";
  game.Screenshot("game-battle-refused");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>(); }, "home after the refusal");
  EXPECT_FALSE(Open<BattleResultUI>());
  EXPECT_EQ(CurPlayerData()->Gold, gold);
  EXPECT_EQ(CurPlayerData()->Exp, exp);
  EXPECT_EQ(FinishedCount(kLevel), finished);
}

}  // namespace
}  // namespace LumoGame::testing
