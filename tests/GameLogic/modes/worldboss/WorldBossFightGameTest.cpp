// A world-boss fight, by taps: the lobby's rewards window shows its rank and stage tabs; the fight opens the skill
// pick, whose start begins the waves; a fight ended from the pause window shows its result, whose end button leaves
// the battle. A fight played to its time-out is paid and ranked by the damage it showed, the boss still up. A fight
// that fells the first boss continues, from its result, into the second boss's fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleArrows.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/modes/worldboss/BossHpBarWidget.h"
#include "GameLogic/modes/worldboss/WorldBossAwardUI.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "GameLogic/modes/worldboss/WorldBossResultUI.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameProto/res/FuncParamIds.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/PveModes.h"

namespace LumoGame::testing {
namespace {

WorldBossBattleMainUI* BossScreen() { return UISys::Mgr().GetWindow<WorldBossBattleMainUI>(); }

GameActor* WorldBossActor() {
  for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
    if (actor != nullptr && actor->IsWorldBoss()) return actor;
  }
  return nullptr;
}

// The key that walks the hero toward the boss, along the axis on which it is farther off; none without the two.
std::optional<engine::KeyCode> KeyTowardTheBoss() {
  GameActor* hero = ActorManager::Instance().CtrlActor();
  GameActor* boss = WorldBossActor();
  if (hero == nullptr || boss == nullptr) return std::nullopt;
  const engine::Vec3 gap = boss->Position() - hero->Position();
  const bool sideways = std::abs(gap.x) > std::abs(gap.z);
  return sideways ? (gap.x > 0 ? engine::KeyCode::D : engine::KeyCode::A)
                  : (gap.z > 0 ? engine::KeyCode::W : engine::KeyCode::S);
}

// The keyboard walks the hero a few steps toward the boss.
void StepTowardTheBoss(Game& game) {
  const std::optional<engine::KeyCode> key = KeyTowardTheBoss();
  if (!key) return game.Step(10);
  engine::Input::OnKey(*key, true);
  game.Step(10);
  engine::Input::OnKey(*key, false);
  game.Step(2);
}

// The fight's skill pick started, and the boss struck with the left move until its bar shows the first hit.
void StartTheFight(Game& game) {
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossLearnSkillUI>(); }, "the pick");
  game.Step(10);
  game.Tap("WorldBossLearnSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<WorldBossLearnSkillUI>(); }, "the pick closed");
  game.WaitFor([] { return WorldBossActor() != nullptr; }, "the boss");
  // A boss at its last breath falls to the first hit, and its result can open before its bar rose.
  auto hitOrFallen = [] { return BossScreen()->BossBarReceived() || Open<WorldBossResultUI>(); };
  for (int i = 0; i < 80 && !hitOrFallen(); ++i) {
    StepTowardTheBoss(game);
    if (BattleSkillItem* move = BossScreen()->LeftSkill(); move != nullptr && !hitOrFallen()) {
      game.TapNode(*move->gameObject());
    }
  }
  game.WaitFor(hitOrFallen, "the boss hit");
}

// The hero keeps at the boss with its move until `done`, at the latest until the time runs out and the server's
// answer opens the result.
template <class Done>
void HitTheBossUntil(Game& game, Done done) {
  auto over = [&] { return done() || Open<WorldBossResultUI>(); };
  for (int i = 0; i < 400 && !over(); ++i) {
    StepTowardTheBoss(game);
    BattleSkillItem* move = BossScreen()->LeftSkill();
    if (move != nullptr && !over()) game.TapNode(*move->gameObject());
  }
}

void FightToTheTimeOut(Game& game) {
  HitTheBossUntil(game, [] { return false; });
  game.WaitForServer([] { return Open<WorldBossResultUI>(); }, "the result of the time-out");
}

void OpenTheLobby(Game& game) {
  TapChallenge(game, 103);
  game.WaitFor([] { return Open<WorldBossMainUI>(); }, "the world boss's lobby");
  game.WaitFor([] { return UISys::Mgr().GetWindow<WorldBossMainUI>()->IsOpenActivity(); }, "the boss up");
}

// The fight ended from the pause window; the server's answer opens its result.
void QuitToTheResult(Game& game, std::string_view what) {
  QuitFromPause<WorldBossBattleMainUI>(game);
  game.WaitForServer([] { return Open<WorldBossResultUI>(); }, what);
  game.Step(20);
}

// The fight's own news scrolls across the broadcast banner as its result opens, clear of the result's title and
// figures.
void ExpectTheNewsBannerClearOfTheResult(Game& game) {
  game.WaitFor([] { return Open<GameWorldTip>(); }, "the fight's news on the banner");
  const auto rect = [](const UIWindow& window, std::string_view node) {
    return engine::ui::RectTransform::Of(window.Require(node)).WorldRect();
  };
  const engine::Rect banner = rect(*UISys::Mgr().GetWindow<GameWorldTip>(), "m_tfTipPanel");
  const WorldBossResultUI& result = *UISys::Mgr().GetWindow<WorldBossResultUI>();
  for (std::string_view node : {"m_imgResult", "m_textCurAtk", "m_textTotalAtk"}) {
    const engine::Rect shown = rect(result, node);
    EXPECT_FALSE(RectsOverlap(banner, shown)) << "the banner (y " << banner.y << ", h " << banner.h << ") scrolls over "
                                              << node << " (y " << shown.y << ", h " << shown.h << ")";
  }
}

std::string ScreenText(std::string_view node) {
  return BossScreen()->gameObject()->FindByName(node)->GetComponent<engine::ui::Text>()->GetText();
}

// The whole HP the chain's current boss has left, as the last push gave it.
// The lines of the lobby's battle news, as shown.
std::vector<std::string> LobbyNews() {
  std::vector<std::string> lines;
  engine::Node* list = UISys::Mgr().GetWindow<WorldBossMainUI>()->gameObject()->FindByName("m_tfBattleInfo");
  if (list == nullptr) return lines;
  for (const auto* text : list->GetComponentsInChildren<engine::ui::Text>()) lines.push_back(text->GetText());
  return lines;
}

// The counts on the result's reward icons, in sorted order.
std::vector<std::string> ResultRewardCounts() {
  std::vector<std::string> counts;
  engine::Node* grid = UISys::Mgr().GetWindow<WorldBossResultUI>()->gameObject()->FindByName("m_rectItemRoot");
  if (grid == nullptr) return counts;
  for (const auto* text : grid->GetComponentsInChildren<engine::ui::Text>(false))
    if (!text->GetText().empty()) counts.push_back(text->GetText());
  std::sort(counts.begin(), counts.end());
  return counts;
}

uint64_t ChainBossHp() {
  const net::CSWorldBossDataEntry* boss = WorldBossState::Instance().CurWorldBossData();
  if (boss == nullptr) return 0;
  return static_cast<uint64_t>(std::max(boss->BossHpMaxRecordCnt - 1, 0)) * static_cast<uint64_t>(boss->BossMaxHp) +
         static_cast<uint64_t>(std::max(boss->BossHp, 0));
}

// The veteran in the lobby of a chain just started, fights left for the day: the first boss's whole HP.
uint64_t LobbyOfAWholeChain(Game& game) {
  devserver::ResetWorldBossChain();
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  OpenTheLobby(game);
  return ChainBossHp();
}

// The damage the hero's battle entity has dealt: whole record units and the rest.
uint64_t KernelDamage() {
  const BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (hero == nullptr) return 0;
  const auto unit = static_cast<uint64_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage)));
  return static_cast<uint64_t>(hero->RealTotalDamageCnt) * unit + static_cast<uint64_t>(hero->RealTotalDamage());
}

// She walks off along the field with the arrow key held, faster than the boss follows: it is left beyond the
// screen's side, and an arrow at the edge points to it.
void WalkAwayUntilTheBossIsOffTheScreen(Game& game) {
  const auto [boss, hero] = ShownBossAndHero();
  ASSERT_NE(boss, nullptr);
  const float from = hero->Position().x;
  DesktopInput input(game);
  input.HoldKey(boss->Position().x < from ? SDLK_RIGHT : SDLK_LEFT, 150);
  EXPECT_GT(std::abs(hero->Position().x - from), 2.0f) << "the key walked her off";
  EXPECT_TRUE(ItemArrowCtrl::Instance().HasArrow(boss->LogicObj()))
      << "no arrow toward the boss left behind: it stood at " << boss->Position().x << ", she at "
      << hero->Position().x;
  // On the screen's side toward it, level with her, not in a corner or the middle: the arrows stand at their
  // crossing with the screen's edge, moved in from it by their own reach so that they show whole.
  engine::Transform* arrows = UISys::Mgr().RootCanvas()->GetNode().GetTransform().Find("ItemArrowRoot");
  ASSERT_NE(arrows, nullptr);
  ASSERT_GT(arrows->ChildCount(), 0u);
  const engine::Vec3 at = arrows->GetChild(0)->LocalPosition();
  const float halfWidth = engine::ui::UiScreen::Size().x / 2;
  EXPECT_NEAR(std::abs(at.x), halfWidth - BattleItemArrow::kReach, 2) << "the arrow at " << at.x << ", " << at.y;
  EXPECT_EQ(at.x > 0, boss->Position().x > hero->Position().x) << "the arrow on the side away from the boss";
  EXPECT_LT(std::abs(at.y), engine::ui::UiScreen::Size().y / 4) << "the arrow in a corner";
}

TEST_F(GameTest, AWorldBossFightPicksItsSkillsAndClosesWithItsResult) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  OpenTheLobby(game);

  // The rewards: the rank tab first, then the stage tab.
  game.TapText("Rewards");
  game.WaitFor([] { return Open<WorldBossAwardUI>(); }, "the rewards window");
  game.Step(20);
  auto* awards = UISys::Mgr().GetWindow<WorldBossAwardUI>();
  auto* rank = awards->Pages()->GetChildPage<WorldBossRankAwardPage>();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->Items().size(), 3u);
  game.Screenshot("worldboss-game-award-rank");
  game.TapText("By stage");
  game.WaitFor([&] { return awards->Pages()->GetChildPage<WorldBossLevelAwardPage>() != nullptr; }, "the stage tab");
  game.Step(10);
  EXPECT_EQ(awards->Pages()->GetCurShowType(), WorldBossAwardUI::kStageTab);
  EXPECT_EQ(awards->Pages()->GetChildPage<WorldBossLevelAwardPage>()->Items().size(), 2u);
  game.Screenshot("worldboss-game-award-stage");
  game.Tap("WorldBossAwardUI/m_btnClose");
  game.WaitFor([] { return !Open<WorldBossAwardUI>(); }, "the rewards closed");

  // The fight opens the skill pick; its start begins the waves.
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossLearnSkillUI>(); }, "the pick");
  game.Step(10);
  auto* pick = UISys::Mgr().GetWindow<WorldBossLearnSkillUI>();
  EXPECT_GT(pick->SecondsLeft(), 0);
  EXPECT_NE(pick->AttackSlots().front()->Config(), nullptr) << "the roll fills the first attack slot";
  game.Screenshot("worldboss-game-pick");
  game.Tap("WorldBossLearnSkillUI/m_btnStart");
  game.WaitFor([] { return !Open<WorldBossLearnSkillUI>(); }, "the pick closed");
  // The boss stands whole in view beside the hero, where neither the top strip nor the hero hides the other.
  ExpectTheBossBornWholeInTheBandBesideTheHero(game);
  ExpectTheHeroDrawnInFrontOfTheBossAtHerSide(game);
  game.Screenshot("worldboss-game-beside-the-hero");
  WalkAwayUntilTheBossIsOffTheScreen(game);
  game.Screenshot("worldboss-game-arrow-to-the-boss");

  QuitToTheResult(game, "the fight's result");
  game.Screenshot("worldboss-game-result");
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_btnEnd")) << "a fight left early cannot go on to the next boss";
  // A fight left early gathered no gold, but earned its reputation, which the rewards list.
  EXPECT_EQ(ResultRewardCounts(), std::vector<std::string>{"50"});
  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
}

// A pick left alone ends by the battle's own timer when the window's count trails it (the window came after the
// battle's first frame, its count capped at the whole limit because the client's clock trails the server's stamp of
// the start): the window closes as the fight starts, not over the running fight until its own count ends.
TEST_F(GameTest, APickEndedByTheBattlesTimerClosesAsTheFightStarts) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  devserver::ResetWorldBossChain();
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  OpenTheLobby(game);
  devserver::SetClockOffset(devserver::ClockOffset() + 5);  // the stamp of the start leads the client's clock
  game.TapText("Fight");
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossLearnSkillUI>(); }, "the pick");
  // The fight's start adds the pick's time to the fight's own: its clock jumps up.
  float limit = BattleSys::Instance().GetCurBattleLimitTime();
  auto started = [&] {
    const float now = BattleSys::Instance().GetCurBattleLimitTime();
    const bool jumped = now > limit + 1;
    limit = now;
    return jumped;
  };
  game.WaitFor(started, "the fight started", 3000);
  EXPECT_FALSE(Open<WorldBossLearnSkillUI>()) << "the pick stays open over the running fight";
  game.Step(5);
  EXPECT_FALSE(Open<WorldBossLearnSkillUI>());
  QuitToTheResult(game, "the fight's result");
  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
  devserver::ResetWorldBossChain();
}

// The server's day turns at 21:00 UTC while the veteran is logged in: the server pushes the new day's boss, so the
// lobby opens with the boss up, as it would after a new login.
TEST_F(GameTest, TheWorldBossStaysUpForARoleLoggedInAcrossTheServerDaysTurn) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  // The login pushed the boss up to the end of this server day; the clock is set just short of that end.
  const uint32_t turn = devserver::DayStartOf(devserver::Now()) + devserver::kDaySeconds;
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, SetTimeLine(turn - 3), "server time: ");
  game.WaitForServer([&] { return static_cast<uint32_t>(TimeUtil::GetServerSeconds()) > turn + 1; }, "the day's turn");
  OpenTheLobby(game);
  game.Screenshot("worldboss-game-after-the-days-turn");
}

TEST_F(GameTest, AFightPlayedToItsTimeOutIsPaidAndRankedByTheDamageItShowed) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  devserver::ResetWorldBossChain();
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  OpenTheLobby(game);
  game.Step(20);
  game.Screenshot("worldboss-game-lobby-ogre");
  const uint64_t hpBefore = ChainBossHp();
  game.TapText("Fight");
  StartTheFight(game);

  FightToTheTimeOut(game);
  game.Step(20);
  ExpectTheNewsBannerClearOfTheResult(game);
  game.Screenshot("worldboss-game-result-timeout");
  const uint64_t damage = KernelDamage();
  const std::string shown = std::to_string(damage);
  EXPECT_EQ(ScreenText("m_textDamageCnt"), shown) << "the battle screen shows what the battle dealt";
  ASSERT_NE(WorldBossActor(), nullptr);
  EXPECT_FALSE(WorldBossActor()->BindEntity()->IsDied()) << "the boss stands to the time-out";
  EXPECT_GT(damage, 10000u) << "a minute of hits adds up";
  EXPECT_LT(damage, hpBefore);
  // The bar stopped with the battle at the boss's hit points, not behind them: no segment is left to play.
  const BossHpBarWidget* bar = BossScreen()->BossHpBar();
  ASSERT_NE(bar, nullptr);
  const auto* queued = BattleBossHpHelp::GetBattleBossHpDatas(bar->OwnerActorId());
  EXPECT_TRUE(queued == nullptr || queued->empty()) << "the bar's playback caught up with the hits";

  // The result: the time ran out, this fight's damage and the role's total, and no next boss.
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_imgResult/m_textEndTitle"));
  EXPECT_FALSE(game.Shown("WorldBossResultUI/m_imgResult/m_textWinTitle"));
  EXPECT_EQ(game.Text("WorldBossResultUI/m_textCurAtk"), shown);
  EXPECT_EQ(game.Text("WorldBossResultUI/m_textTotalAtk"), shown);
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_btnEnd"));
  EXPECT_FALSE(game.Shown("WorldBossResultUI/m_btnContinue"));
  // The rewards: the time-out's gold and the fight's reputation.
  EXPECT_EQ(ResultRewardCounts(), (std::vector<std::string>{"10", "50"}));

  // The server took the damage off the boss and added it to the role.
  EXPECT_EQ(ChainBossHp(), hpBefore - damage);
  EXPECT_EQ(WorldBossState::Instance().CurWorldBossStage(), 1);
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(10001, 1);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->worldBoss.totalDamage, damage);
  // The fight earned the reputation that the exchange shop takes, and the client holds it.
  EXPECT_EQ(role->worldBoss.reputation, 50u);
  game.WaitForServer([] { return WorldBossDataMgr::Instance().GetCurWorldBossReputation() == 50; }, "the reputation");

  // The back key leaves as the end button does, asking nothing about leaving the game; back in the lobby, the
  // ranking places the role by that damage.
  SDKCallback::OnBackBtnClick();
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<WorldBossMainUI>(); }, "the lobby again");
  game.Step(20);
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>()) << "no question about leaving the game";
  // The battle news tells of the fight as it was played.
  EXPECT_EQ(LobbyNews(), std::vector<std::string>{"Old Hand dealt " + shown + " damage to Iron-horn ogre."});
  game.Screenshot("worldboss-game-lobby-news");
  game.TapText("Ranking");
  game.WaitForServer([] { return Open<PlayerRankUI>(); }, "the ranking");
  game.WaitForText("PlayerRankUI/m_goSelf/m_textFightValue", TextConfigMgr::Instance().GetMillionFormatStr(damage));
  game.Screenshot("worldboss-game-rank-after-fight");
  devserver::ResetWorldBossChain();
}

// The boss's bars and hit points as the battle holds them, and as the chain's last push gives them.
int32_t BarsInTheBattle() { return WorldBossActor()->BindEntity()->Data().HpCount(); }

uint64_t HpInTheBattle() {
  const BattleCore::ActorData& data = WorldBossActor()->BindEntity()->Data();
  const auto bar = static_cast<uint64_t>(WorldBossState::Instance().CurWorldBossData()->BossMaxHp);
  return static_cast<uint64_t>(std::max(data.HpCount() - 1, 0)) * bar + static_cast<uint64_t>(std::max(data.HP(), 0));
}

// The server takes a fight's damage off the boss when the fight's end is reported, and pushes the boss so: the
// battle under the result keeps the bars it showed, which are the lobby's after it, and does not lose the fight's
// damage a second time.
TEST_F(GameTest, TheBarsUnderAFightsResultAreTheLobbysAfterIt) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  const uint64_t hpBefore = LobbyOfAWholeChain(game);
  game.TapText("Fight");
  StartTheFight(game);
  // The boss as the battle leaves it at the time-out, before the server has heard of its end.
  HitTheBossUntil(game, [] { return BattleSys::Instance().IsCurrBattleFinish(); });
  ASSERT_TRUE(BattleSys::Instance().IsCurrBattleFinish());
  const uint64_t hpAtTheEnd = HpInTheBattle();
  FightToTheTimeOut(game);
  const uint64_t damage = KernelDamage();
  ASSERT_GT(damage, 0u);
  game.WaitForServer([&] { return ChainBossHp() == hpBefore - damage; }, "the chain after the fight");
  const int32_t lobbyBars = WorldBossState::Instance().CurWorldBossData()->BossHpMaxRecordCnt;
  ASSERT_LT(lobbyBars, WorldBossState::Instance().CurWorldBossData()->BossMaxHpMaxRecordCnt) << "bars lost";
  // The push is the battle's to apply on its next frames, and the bar plays what it was given.
  game.Step(60);
  BossScreen()->BossHpBar()->CatchUp();
  game.Screenshot("worldboss-game-result-bars");
  EXPECT_EQ(HpInTheBattle(), hpAtTheEnd) << "the battle lost the fight's damage a second time";
  EXPECT_EQ(BarsInTheBattle(), lobbyBars);
  EXPECT_EQ(ScreenText("m_textCount"), "X" + std::to_string(lobbyBars)) << "the bars shown under the result";

  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<WorldBossMainUI>(); }, "the lobby again");
  game.Step(20);
  const engine::Node* count = UISys::Mgr().GetWindow<WorldBossMainUI>()->gameObject()->FindByName("m_textHpCount");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetComponent<engine::ui::Text>()->GetText(), "X" + std::to_string(lobbyBars));
  devserver::ResetWorldBossChain();
}

// A loaded machine's frames: long and uneven, some longer than the battle's own frame, some shorter.
constexpr std::array<float, 7> kSlowFrames = {0.016f, 0.3f, 0.05f, 0.11f, 0.2f, 0.033f, 0.07f};

// The hero walks toward the boss and strikes with the left move, on the slow frames above.
void StepSlowly(Game& game, size_t& frame) { game.StepLasting(kSlowFrames[frame++ % kSlowFrames.size()]); }

void FightOnSlowFrames(Game& game, size_t& frame) {
  const std::optional<engine::KeyCode> key = KeyTowardTheBoss();
  if (key) engine::Input::OnKey(*key, true);
  for (int i = 0; i < 5; ++i) StepSlowly(game, frame);
  if (key) engine::Input::OnKey(*key, false);
  StepSlowly(game, frame);
  BattleSkillItem* move = BossScreen()->LeftSkill();
  if (move != nullptr && !Open<WorldBossResultUI>()) game.TapNode(*move->gameObject());
}

// The client's report of a fight played on a loaded machine's frames is the battle the server's re-run plays from
// its input: the re-run bears it out, the result opens and the fight is paid.
TEST_F(GameTest, AFightPlayedOnSlowUnevenFramesIsBorneOutByTheServersReRun) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  const uint64_t hpBefore = LobbyOfAWholeChain(game);
  game.TapText("Fight");
  // The pick is left to run out on the slow frames, as a player slow to choose lets it.
  game.WaitFor([] { return BattleSys::Instance().IsInBattle() && Open<WorldBossLearnSkillUI>(); }, "the pick");
  size_t frame = 0;
  for (int i = 0; i < 3000 && Open<WorldBossLearnSkillUI>(); ++i) StepSlowly(game, frame);
  ASSERT_FALSE(Open<WorldBossLearnSkillUI>()) << "the pick's time ran out";
  for (int i = 0; i < 2000 && !Open<WorldBossResultUI>() && BattleSys::Instance().IsInBattle(); ++i)
    FightOnSlowFrames(game, frame);
  game.WaitForServer([] { return Open<WorldBossResultUI>() || !BattleSys::Instance().IsInBattle(); },
                     "the fight's end");
  ASSERT_TRUE(Open<WorldBossResultUI>()) << "the server refused the report of the fight";
  const uint64_t damage = KernelDamage();
  EXPECT_GT(damage, 0u);
  EXPECT_EQ(ChainBossHp(), hpBefore - damage) << "the server took the fight's damage off the boss";
  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle(); }, "the battle left");
  devserver::ResetWorldBossChain();
}

TEST_F(GameTest, AFightThatFellsTheFirstBossContinuesToTheSecond) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  devserver::ResetWorldBossChain();
  devserver::SetWorldBossHp(1, 1);  // the ogre at its last breath
  LoginVeteran(game, [](devserver::StoredRole& role) { role.worldBoss = {.day = ServerDay()}; });
  OpenTheLobby(game);
  game.TapText("Fight");
  StartTheFight(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 3001u);
  ASSERT_NE(BossScreen()->LeftSkill(), nullptr);
  EXPECT_NE(BossScreen()->LeftSkill()->SkillID(), -1) << "the move buttons follow the hero";
  // The ogre's fall ends the fight, won.
  game.WaitForServer([] { return Open<WorldBossResultUI>(); }, "the first fight's result");
  game.Step(20);
  game.Screenshot("worldboss-game-result-continue");
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_imgResult/m_textWinTitle"));
  ASSERT_TRUE(game.Shown("WorldBossResultUI/m_btnContinue")) << "the ogre fell: the serpent is next";
  EXPECT_EQ(UISys::Mgr().GetWindow<WorldBossResultUI>()->NextLevelId(), 3002u);
  EXPECT_EQ(WorldBossState::Instance().CurWorldBossStage(), 2);

  game.Tap("WorldBossResultUI/m_btnContinue");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().CurLevelID() == 3002; },
                     "the second boss's fight");
  StartTheFight(game);
  BossHpBarWidget* bar = BossScreen()->BossHpBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsPlaying());
  EXPECT_EQ(ScreenText("m_textBossName"), "River serpent");
  // The bar plays the hits back: it counts the bars that the serpent has not yet lost.
  const int32_t bars = WorldBossState::Instance().CurWorldBossData()->BossMaxHpMaxRecordCnt;
  auto barsShown = [] {
    const std::string count = ScreenText("m_textCount");
    return count.size() > 1 ? std::atoi(count.c_str() + 1) : 0;
  };
  auto barsLeft = [] { return WorldBossActor()->BindEntity()->Data().HpCount(); };
  EXPECT_LE(barsLeft(), bars);
  game.WaitFor([&] { return barsShown() >= barsLeft() && barsShown() <= bars; }, "the bar caught up with the hits");
  game.WaitFor([] { return ScreenText("m_textDamageCnt") != "0"; }, "the damage of the hits");
  game.Step(30);
  game.Screenshot("worldboss-game-second-boss");
  QuitToTheResult(game, "the second fight's result");
  EXPECT_TRUE(game.Shown("WorldBossResultUI/m_imgResult/m_textEndTitle")) << "the serpent still stands";
  game.Tap("WorldBossResultUI/m_btnEnd");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<WorldBossMainUI>(); }, "the lobby again");
  game.Step(30);
  game.Screenshot("worldboss-game-lobby-serpent");
  const std::vector<std::string> news = LobbyNews();
  ASSERT_EQ(news.size(), 2u) << "a line for each fight";
  EXPECT_EQ(news[0], "Old Hand struck down Iron-horn ogre!");
  EXPECT_EQ(news[1].rfind("Old Hand dealt ", 0), 0u) << news[1];
  EXPECT_NE(news[1].find(" damage to River serpent."), std::string::npos) << news[1];
  devserver::ResetWorldBossChain();
}

}  // namespace
}  // namespace LumoGame::testing
