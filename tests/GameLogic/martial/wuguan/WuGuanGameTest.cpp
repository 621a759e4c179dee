// The martial hall as the veteran meets it, by taps against the development server: the main window's day count,
// income and early draw; a challenge that offers the quick battle and one that starts the ladder battle, which
// plays the rival's line-up by taps to its end, is re-run by the server and settled with the hall's result; the line-up
// editor's refusals; the exchange shop; a place that another player, in a client of her own, takes while the veteran's
// rivals are open; and a logout after which another account's role sees none of the first role's ladder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../modes/endless/PveGameSteps.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/FightChangeUI.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/BattleWuGuanMainPage.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/martial/wuguan/battle/WuGuanZhengBaWaveItem.h"
#include "GameLogic/martial/wuguan/ui/WuGuanBattleUnitUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kHall = 104;
constexpr const char* kMain = "WuGuanMainUI/m_rectContainer/";

// The whole seconds of a clock read "mm : ss".
int SecondsOf(const std::string& clock) {
  int minutes = 0;
  int seconds = 0;
  EXPECT_EQ(std::sscanf(clock.c_str(), "%d : %d", &minutes, &seconds), 2) << clock;
  return minutes * 60 + seconds;
}

// The hall's main window once it opens. The first visit of a season shows last season's top three, which a tap
// anywhere dismisses once its tip shows: on the title and the champion's plate too, all but the head.
void WaitForHall(Game& game) {
  game.WaitFor([] { return Open<WuGuanMainUI>(); }, "the hall's main window");
  game.WaitForServer([] { return Open<WuGuanTopShowUI>(); }, "last season's top three");
  game.WaitForNode("WuGuanTopShowUI/m_textTip");
  // The hall's own answers may still be on their way: their waiting window then covers the top three.
  game.WaitForAnswers();
  game.Step(10);
  game.Screenshot("wuguan-game-top-three");
  for (const char* part : {"WuGuanTopShowUI/title", "WuGuanTopShowUI/podium/first/npc",
                           "WuGuanTopShowUI/podium/first/plate/bkg", "WuGuanTopShowUI/podium/first/plate/m_textName"}) {
    engine::Node* hit = game.HitAt(part);
    ASSERT_NE(hit, nullptr) << part;
    EXPECT_EQ(hit->Name(), "ModalSprite") << part;
  }
  engine::Node* plate = UISys::Mgr().GetWindow<WuGuanTopShowUI>()->gameObject()->FindByName("m_textFight");
  ASSERT_NE(plate, nullptr);
  DesktopInput(game).Click(*plate);  // a click on the champion's figure
  game.WaitFor([] { return !Open<WuGuanTopShowUI>(); }, "the top three dismissed");
  game.Step(20);
}

// A power banner shown with the result sits in its gap, over none of its title, figures and rewards.
void ExpectThePowerBannerOffTheResult() {
  auto* banner = UISys::Mgr().GetWindow<FightChangeUI>();
  auto* result = UISys::Mgr().GetWindow<WuGuanBattleResultUI>();
  if (banner == nullptr || result == nullptr) return;
  const engine::Rect shown = engine::ui::RectTransform::Of(banner->Require("m_goNode")).WorldRect();
  for (const char* part : {"title", "info", "m_rectRewardNode"}) {
    const engine::Rect other = engine::ui::RectTransform::Of(result->Require(part)).WorldRect();
    EXPECT_FALSE(testing::RectsOverlap(shown, other)) << "the power banner over the result's " << part;
  }
}

// The hall's page of the battle HUD, or null.
BattleWuGuanMainPage* HallsBattlePage() {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  if (hud == nullptr) return nullptr;
  for (UIWindowBase* child : hud->Children()) {
    if (auto* found = dynamic_cast<BattleWuGuanMainPage*>(child)) return found;
  }
  return nullptr;
}

// The hall's battle page keeps to the HUD's top strip: its kills and time in the row of the pause and quit buttons,
// the rival's waves under them and the boss bar under the waves, none over another and all above the strip's edge,
// under which the fight is framed.
void ExpectTheHallsTopStripLaidOut() {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud, nullptr);
  BattleWuGuanMainPage* page = HallsBattlePage();
  ASSERT_NE(page, nullptr);
  std::vector<std::pair<std::string, engine::Rect>> parts;
  const auto add = [&parts](std::string name, engine::Node* node) {
    ASSERT_NE(node, nullptr) << name;
    parts.emplace_back(std::move(name), engine::ui::RectTransform::Of(*node).WorldRect());
  };
  for (const char* name : {"m_btnPause", "m_btnQuit", "m_imgBossHpBg"}) add(name, hud->gameObject()->FindByName(name));
  for (const char* name : {"MonsterNode", "m_goTime"}) add(name, page->gameObject()->FindByName(name));
  engine::Node* waves = page->gameObject()->FindByName("m_tfWaveLayout");
  ASSERT_NE(waves, nullptr);
  for (size_t i = 0; i < waves->ChildCount(); ++i) {
    engine::Node* wave = waves->Child(i);
    if (wave->ActiveSelf()) add("wave " + std::to_string(i), wave->FindByName("m_goCurrent"));
  }
  const float lowerEdge = OpenBandRows().second;
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_GE(parts[i].second.y, lowerEdge - 0.5f) << parts[i].first << " reaches under the strip";
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(RectsOverlap(parts[i].second, parts[j].second)) << parts[i].first << " over " << parts[j].first;
  }
}

void OpenHall(Game& game) {
  TapChallenge(game, kHall);
  WaitForHall(game);
}

// The veteran at home with today's hall counts: `used` battles fought and `bought` bought, the line-up changed
// `changes` times, the idle income drawn `drawnAgo` seconds ago.
void LoginWithHall(Game& game, int32_t used, int32_t bought, int32_t changes, uint32_t drawnAgo,
                   std::function<void(devserver::StoredWuGuan&)> more = {}) {
  LoginVeteran(game, [&](devserver::StoredRole& role) {
    role.wuGuan.day = ServerDay();
    role.wuGuan.used = used;
    role.wuGuan.bought = bought;
    role.wuGuan.changes = changes;
    role.wuGuan.lastDraw = devserver::Now() - drawnAgo;
    if (more) more(role.wuGuan);
  });
}

engine::Node& RivalButton(size_t index, const char* button) {
  WuGuanChallengeUI* window = UISys::Mgr().GetWindow<WuGuanChallengeUI>();
  return *window->Items().at(index)->gameObject()->FindByName(button);
}

TEST_F(GameTest, TheHallCountsTheDayOffersAQuickBattleAndFightsARivalsLineUpToTheHallsResult) {
  // Five free battles and three to buy: four fought and two bought leave three of seven, one still to buy.
  LoginWithHall(game, 4, 2, 0, 60);
  OpenHall(game);
  game.WaitForText(std::string(kMain) + "m_textBattleCnt", "Battles left today: 3/7");
  // Unranked, the last band pays 2 a cycle of 600 seconds: 12 an hour.
  EXPECT_EQ(game.Text(std::string(kMain) + "hang/m_textHangSpeed"), "12 an hour");
  game.Screenshot("wuguan-game-main");
  game.Tap(std::string(kMain) + "hang/m_btnHangUp");
  game.WaitFor([] { return TipShows("Too little has gathered yet; come back later."); }, "the early draw's tip");

  game.Tap(std::string(kMain) + "buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.Step(10);
  game.Screenshot("wuguan-game-rivals");
  const uint32_t rival = WuGuanDataMgr::Instance().WuGuanMatchPlayerList().front().FightVal();

  // The veteran far outmatches the rival: the quick battle is offered, and its fight button asks for the rival
  // (5534), whose answer starts the ladder battle.
  ASSERT_GE(CurPlayerData()->FightVal, rival * 2) << "the veteran far outmatches the rival";
  game.TapNode(RivalButton(0, "m_btnChallenge"));
  game.WaitFor([] { return Open<WuGuanChallengeTipUI>(); }, "the quick-battle offer");
  game.Tap("WuGuanChallengeTipUI/panel/m_btnFight");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsWuGuanZhengBa(); },
                     "the ladder battle");
  EXPECT_FALSE(BattleSys::Instance().IsMulti()) << "the ladder is fought alone";
  EXPECT_EQ(WuGuanDataMgr::Instance().CurBattleMatchPlayerData().RoleId(), 16u) << "the robot of place 16";
  game.WaitFor([] { return Open<WuGuanBattleStartUI>(); }, "the battle's start window");
  ASSERT_FALSE(WuGuanDataMgr::Instance().BattleUnitCfgList().empty()) << "the rival's line-up as waves";
  game.Step(10);
  game.Screenshot("wuguan-game-start");
  // A second of the choice passes before the start; the limit is extended by it, and the result leaves it out.
  game.WaitFor([] { return BattleSys::Instance().GetBattleTime() >= 1.0f; }, "a second of the skill choice");
  const float choice = BattleSys::Instance().GetBattleTime();
  game.Tap("WuGuanBattleStartUI/panel/m_btnStart");
  game.WaitFor([] { return !Open<WuGuanBattleStartUI>(); }, "the waves to start");
  game.Step(300);
  game.Screenshot("wuguan-game-battle");
  ExpectTheHallsTopStripLaidOut();

  // The rival's waves stand listed on the battle page, one marker for each unit of its line-up.
  ASSERT_NE(HallsBattlePage(), nullptr);
  const auto& units = WuGuanDataMgr::Instance().BattleUnitCfgList();
  size_t shown = 0;
  for (WuGuanZhengBaWaveItem* item : HallsBattlePage()->Waves()) shown += item->gameObject()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, static_cast<size_t>(std::ranges::count_if(units, [](const auto* unit) { return unit != nullptr; })));
  EXPECT_GE(shown, 1u);

  // The battle is played by taps to its end; the server re-runs the report and settles it. The rival it far
  // outmatches falls: the battle counts, pays its score, and takes the rival's place.
  const uint32_t scoreBefore = CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_WUGUAN_SCORE);
  PlayToResult<WuGuanBattleResultUI>(game);
  game.Step(60);
  game.Screenshot("wuguan-game-result");
  ExpectThePowerBannerOffTheResult();
  const bool won = UISys::Mgr().GetWindow<WuGuanBattleResultUI>()->IsWin();
  EXPECT_TRUE(won) << "the rival the veteran far outmatches beats him";
  EXPECT_GT(std::stoi(game.Text("WuGuanBattleResultUI/info/kill/m_textKill")), 0) << "the kills shown";
  const int fought = SecondsOf(game.Text("WuGuanBattleResultUI/info/time/m_textTime"));
  const auto wholeBattle = static_cast<int>(BattleSys::Instance().GetShownBattleTime());
  EXPECT_LE(fought, wholeBattle - static_cast<int>(choice)) << "the fight's time, as the battle screen counted it";
  EXPECT_GE(fought, wholeBattle - static_cast<int>(choice) - 3) << "the fight's time, as the battle screen counted it";
  game.WaitForServer([] { return WuGuanDataMgr::Instance().TotalWuGuanBattleCnt == 1; }, "the battle counted");
  EXPECT_EQ(WuGuanDataMgr::Instance().MyTodayBattleCnt(), 2);
  game.WaitForServer(
      [&] {
        return CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_WUGUAN_SCORE) == scoreBefore + (won ? 30 : 10);
      },
      "the battle's score paid");
  std::optional<devserver::StoredRole> stored = game.Server().Accounts().RoleOf(10001, 1);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->wuGuan.rank, won ? 16 : 0) << (won ? "a win takes the rival's place" : "a loss keeps none");
  ASSERT_FALSE(stored->wuGuan.records.empty());
  EXPECT_EQ(stored->wuGuan.records.back().victory, won);

  // "Tap anywhere to leave" holds on the panels too: a press on the title, the figures or the rewards' frame reaches
  // the background that closes the window.
  for (const char* panel : {"WuGuanBattleResultUI/title", "WuGuanBattleResultUI/info",
                            "WuGuanBattleResultUI/m_rectRewardNode/rewardTitle"}) {
    engine::Node* hit = game.HitAt(panel);
    ASSERT_NE(hit, nullptr) << panel;
    EXPECT_EQ(hit->Name(), "ModalSprite") << panel;
  }
  // The back key does what a tap does, a fight-value change shown over the result letting it through.
  SDKCallback::OnBackBtnClick();
  game.WaitFor([] { return !Open<WuGuanBattleResultUI>() && !BattleSys::Instance().IsInBattle(); }, "the battle left");
  game.Step(5);
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>()) << "no question about leaving the game";

  // Back in the hall, the day's count shows the battle fought.
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home screen");
  GameEvent::Get<IWuGuanUI>()->ShowWuGuanMainUI();  // as the challenge page's entry does
  game.WaitFor([] { return Open<WuGuanMainUI>(); }, "the hall again");
  game.WaitForText(std::string(kMain) + "m_textBattleCnt", "Battles left today: 2/7");
}

// Another player takes the place of the veteran's first rival while his list still shows its robot: the challenge
// is refused with the hall's text, and the list comes again from the server without a Refresh, naming the player.
TEST_F(GameTest, AChallengeOfARivalWhosePlaceAnotherPlayerTookBringsTheListUpToDate) {
  LoginWithHall(game, 0, 0, 0, 60);
  OpenHall(game);
  game.Tap(std::string(kMain) + "buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  const WuGuanInfoData first = WuGuanDataMgr::Instance().WuGuanMatchPlayerList().front();
  ASSERT_TRUE(first.IsRobot());
  ASSERT_EQ(first.Rank(), 16);

  devserver::AccountStore& accounts = game.Server().Accounts();
  const auto other = accounts.Authenticate(SecondPlayer::kAccount, SecondPlayer::kPassword);
  ASSERT_TRUE(other.has_value());
  std::optional<devserver::StoredRole> mira = accounts.CreateRole(other->uin, 1, "Mira", 0);
  ASSERT_TRUE(mira.has_value());
  mira->level = 30;
  mira->wuGuan.rank = first.Rank();  // she beat the robot of that place a moment ago
  accounts.UpdateRole(other->uin, *mira);

  game.TapNode(RivalButton(0, "m_btnChallenge"));
  game.WaitFor([] { return Open<WuGuanChallengeTipUI>(); }, "the quick-battle offer");
  game.Tap("WuGuanChallengeTipUI/panel/m_btnFight");
  game.WaitFor([] { return TipShows("That rival, unit or slot is not in the hall any more."); }, "the refusal");
  game.WaitForServer(
      [] {
        const auto& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
        return !rivals.empty() && !rivals.front().IsRobot();
      },
      "the list as the ladder stands");
  const WuGuanInfoData now = WuGuanDataMgr::Instance().WuGuanMatchPlayerList().front();
  EXPECT_EQ(now.Rank(), 16);
  EXPECT_EQ(now.RoleName(), "Mira");
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals still open");
  game.Step(10);
  game.Screenshot("wuguan-game-rival-gone");
}

constexpr uint32_t kVeteransUin = 10001;
constexpr const char* kWinner = "GameTest.TheSecondPlayerTakesTheVeteransPlaceByAQuickBattle";

// The veteran holds the ladder's last place, with his rivals open, when Mira, unranked in a client of her own, takes
// it from him: his window tells him at once that he holds no place now, and lists the rivals of his new standing,
// Mira on his old place among them, without a Refresh.
TEST_F(GameTest, APlaceTakenByAnotherPlayerShowsInTheOpenRivalsAtOnce) {
  game.Start();
  std::optional<devserver::StoredRole> veteran = game.Server().Accounts().RoleOf(kVeteransUin, 1);
  ASSERT_TRUE(veteran.has_value());
  veteran->wuGuan = {.rank = 20, .day = ServerDay()};
  game.Server().Accounts().UpdateRole(kVeteransUin, *veteran);
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { role.wuGuan = {.day = ServerDay()}; });
  LoginVeteranByTaps(game);
  OpenHall(game);
  game.Tap(std::string(kMain) + "buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.WaitForText("WuGuanChallengeUI/panel/m_textRank", "My rank: 20");

  game.StartSecondClient(kWinner);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.WaitForTheSecondPlayersDeed(
      [&] {
        const auto role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return role && role->wuGuan.rank == 20;
      },
      "Mira on the veteran's place");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  EXPECT_EQ(game.Server().Accounts().RoleOf(kVeteransUin, 1)->wuGuan.rank, 0) << "the winner held no place to give";
  game.WaitForText("WuGuanChallengeUI/panel/m_textRank", "My rank: Unranked");
  game.WaitForServer(
      [&] {
        const auto& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
        return std::ranges::any_of(rivals, [&](const WuGuanInfoData& r) { return r.RoleId() == mira.roleId; });
      },
      "Mira among the rivals");
  const auto& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
  const auto found = std::ranges::find_if(rivals, [&](const WuGuanInfoData& r) { return r.RoleId() == mira.roleId; });
  EXPECT_EQ(found->Rank(), 20);
  EXPECT_EQ(found->RoleName(), "Mira");
  game.Step(10);
  game.Screenshot("wuguan-game-place-lost");
}

// Run by the test above as the second player: the veteran is the one player among her rivals, whom she outmatches
// enough to be offered the quick battle, and takes.
TEST_F(GameTest, TheSecondPlayerTakesTheVeteransPlaceByAQuickBattle) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  OpenHall(game);
  game.Tap(std::string(kMain) + "buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.Step(10);
  const auto& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
  const auto player = std::ranges::find_if(rivals, [](const WuGuanInfoData& r) { return !r.IsRobot(); });
  ASSERT_NE(player, rivals.end()) << "the veteran among the rivals";
  ASSERT_EQ(player->Rank(), 20);
  game.TapNode(RivalButton(static_cast<size_t>(player - rivals.begin()), "m_btnChallenge"));
  game.WaitFor([] { return Open<WuGuanChallengeTipUI>(); }, "the quick-battle offer");
  game.Tap("WuGuanChallengeTipUI/panel/m_btnQuick");
  game.WaitForServer([] { return Open<GetRewardUI>(); }, "the quick battle's rewards");
  game.WaitForServer([] { return WuGuanDataMgr::Instance().GetWuGuanRank() == 20; }, "the veteran's place taken");
  game.Screenshot("wuguan-game-place-taken");
}

// The ladder battle's skill choice, or nothing once the fight has begun or outside the battle.
std::optional<BattleCore::FP> ChoiceLeft() {
  const BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  const auto* logic = battle ? dynamic_cast<const BattleCore::BattleWuGuanLevelLogic*>(battle->Logic()) : nullptr;
  return logic ? logic->SkillChoiceTimeLeft() : std::nullopt;
}

// On a loaded machine, at four frames a second, the battle's clock runs slower than the wall's. The start window
// counts the battle's own wait for the choice: it shows the whole wait at its first frame on screen, what the
// battle has left at every frame, and goes when the battle's wait ends and the fight begins by itself.
TEST_F(GameTest, TheSkillChoiceOnALoadedMachineCountsTheBattlesOwnWaitFromItsFirstFrameOnScreen) {
  LoginWithHall(game, 0, 0, 0, 60);
  OpenHall(game);
  game.Tap(std::string(kMain) + "buttons/m_btnChallenge");
  game.WaitFor([] { return Open<WuGuanChallengeUI>(); }, "the rivals");
  game.WaitForServer([] { return !WuGuanDataMgr::Instance().WuGuanMatchPlayerList().empty(); }, "the match list");
  game.Step(10);
  game.TapNode(RivalButton(0, "m_btnChallenge"));
  game.WaitFor([] { return Open<WuGuanChallengeTipUI>(); }, "the quick-battle offer");
  game.Tap("WuGuanChallengeTipUI/panel/m_btnFight");

  constexpr const char* kStart = "WuGuanBattleStartUI/panel/m_btnStart";
  constexpr const char* kTime = "WuGuanBattleStartUI/panel/m_textTime";
  const auto seen = [this] {
    engine::Node* hit = Open<WuGuanBattleStartUI>() ? game.HitAt(kStart) : nullptr;
    return hit != nullptr && hit->Name() == "m_btnStart";
  };
  // The frames spent on the battle's start answer and its load, which the machine paces, do not count.
  for (int frame = 0; frame < 400 && !seen();) {
    const bool counts = !Game::WaitsOnTheMachine();
    game.StepLasting(0.25f);
    if (counts) ++frame;
  }
  ASSERT_TRUE(seen()) << "the start window on screen";
  EXPECT_EQ(game.Text(kTime), "Choose within 3s") << "the whole of parameter 16 at first sight";
  game.Screenshot("wuguan-game-start-loaded");
  int frames = 0;
  while (Open<WuGuanBattleStartUI>() && frames < 400) {
    const std::optional<BattleCore::FP> left = ChoiceLeft();
    ASSERT_TRUE(left.has_value()) << "the window stays only while the battle waits";
    const int shown = std::max(1, static_cast<int>(std::ceil(left->AsFloat())));
    EXPECT_EQ(game.Text(kTime), "Choose within " + std::to_string(shown) + "s")
        << "battle time " << BattleSys::Instance().GetBattleTime();
    game.StepLasting(0.25f);
    ++frames;
  }
  EXPECT_FALSE(Open<WuGuanBattleStartUI>());
  EXPECT_FALSE(ChoiceLeft().has_value()) << "the fight has begun";
  EXPECT_GE(BattleSys::Instance().GetBattleTime(), 2.99f) << "the battle's whole wait ran with the window shown";
  EXPECT_GE(frames, 85) << "three battle seconds, a battle frame a frame";
}

TEST_F(GameTest, TheLineUpEditorRefusesLockedPlacedAndWrongUnitsAndASaveWithNoChangeLeft) {
  LoginWithHall(game, 0, 0, 3, 60, [](devserver::StoredWuGuan& hall) { hall.units = {9001}; });
  OpenHall(game);
  game.Tap(std::string(kMain) + "buttons/m_btnMyself");
  game.WaitFor([] { return Open<WuGuanLineupUI>(); }, "the own hall");
  game.Step(10);
  game.Tap("WuGuanLineupUI/panel/buttons/m_btnModify");
  game.WaitFor([] { return Open<WuGuanBattleUnitUI>(); }, "the line-up editor");
  game.Step(10);
  WuGuanBattleUnitUI* editor = UISys::Mgr().GetWindow<WuGuanBattleUnitUI>();

  // The first guardian slot waits for a guardian; the grid shows the guardians.
  game.TapNode(*editor->SlotItems().at(0)->gameObject());
  game.Step(5);
  ASSERT_TRUE(editor->IsSelectUnitState());
  EXPECT_EQ(editor->CurUnitType(), 1);
  const auto unitItem = [editor](int32_t unitId) -> WuGuanBattleUnitUIUnitItem* {
    for (WuGuanBattleUnitUIUnitGroupItem* row : editor->Rows()) {
      for (size_t i = 0; i < WuGuanBattleUnitUIUnitGroupItem::kUnitsPerRow; ++i) {
        WuGuanBattleUnitUIUnitItem* item = row->GetItem(i);
        if (item != nullptr && item->m_unitId == unitId && item->gameObject()->ActiveSelf()) return item;
      }
    }
    return nullptr;
  };
  ASSERT_NE(unitItem(9004), nullptr);
  game.TapNode(*unitItem(9004)->gameObject());
  game.WaitFor([] { return TipShows("That unit is not unlocked yet."); }, "the locked unit's tip");
  game.Step(90);  // the tip window shows one tip after the other
  ASSERT_TRUE(WuGuanDataMgr::Instance().CheckUnitInBattleInMySlotDatas(3, true));
  ASSERT_TRUE(editor->IsSelectUnitState());
  game.TapNode(*unitItem(3)->gameObject());
  game.WaitFor([] { return TipShows("That unit already stands in the line-up."); }, "the placed unit's tip");
  // The grid holds only the slot's type; a disciple handed to the guardian slot is refused all the same.
  WuGuanBattleUnitUIUnitItem* probe = unitItem(1);
  probe->RefreshUI(WuGuanDataMgr::Instance().GetWuGuanUnitData(2)->Cfg);
  editor->SelectBattleUnitItem(*probe);
  game.WaitFor([] { return TipShows("That unit does not fit this slot."); }, "the wrong type's tip");
  editor->RefreshUI();

  game.TapNode(*unitItem(9001)->gameObject());
  game.Step(5);
  EXPECT_FALSE(editor->IsSelectUnitState());
  EXPECT_EQ(WuGuanDataMgr::Instance().TempSlotDatalist.at(0).UnitId, 9001);
  game.Screenshot("wuguan-game-editor");
  game.Tap("WuGuanBattleUnitUI/panel/buttons/m_btnChange");
  game.WaitFor([] { return TipShows("No line-up changes left today."); }, "the save's tip");
}

TEST_F(GameTest, TheHallsExchangeShopSpendsTheScoreAndTheNextRoleSeesNoneOfTheLadder) {
  LoginWithHall(game, 0, 0, 0, 60, [](devserver::StoredWuGuan& hall) {
    hall.score = 30;
    hall.rank = 5;
  });
  OpenHall(game);
  EXPECT_EQ(WuGuanDataMgr::Instance().GetWuGuanRank(), 5);
  game.Tap(std::string(kMain) + "buttons/m_btnExchange");
  game.WaitFor([] { return Open<WuGuanExchangeUI>(); }, "the exchange shop");
  game.WaitForServer([] { return !UISys::Mgr().GetWindow<WuGuanExchangeUI>()->Items().empty(); }, "the goods");
  game.Step(10);
  game.Screenshot("wuguan-game-exchange");
  // Score for one of the first goods: one is bought at once, without the count window.
  const uint32_t held = CurPlayerData()->GetItemNum(6102);
  game.TapNode(*UISys::Mgr().GetWindow<WuGuanExchangeUI>()->Items().front()->gameObject()->FindByName("m_btnExchange"));
  game.WaitForServer([] { return WuGuanDataMgr::Instance().WuGuanScore() == 10; }, "the score spent");
  game.WaitForServer([held] { return CurPlayerData()->GetItemNum(6102) == held + 1; }, "the goods received");
  // The rewards show in front of everything until collected.
  game.WaitFor([] { return Open<GetRewardUI>(); }, "the reward window");
  game.Tap("GetRewardUI/m_tfButtonNode/m_btnGet");
  game.WaitFor([] { return !Open<GetRewardUI>(); }, "the reward window to close");

  // Logged out and into another account's role: no rank or score of the veteran's is left.
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Open<MainLoginUI>(); }, "the login window");
  EXPECT_EQ(WuGuanDataMgr::Instance().GetWuGuanRank(), 0);
  EXPECT_EQ(WuGuanDataMgr::Instance().WuGuanScore(), 0u);
  EXPECT_EQ(WuGuanDataMgr::Instance().MyWuGuanRank(), 21);

  // A new role of another account: its hall shows it unranked, with none of the veteran's score.
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.LoginAs("newcomer", "fresh-snow", "Loopback", "Ren");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return Open<GameMainUI>(); }, "the new role's home window");
  game.WaitForServer([] { return WuGuanDataMgr::Instance().GetTodayCanChallengeCnt() == 5; }, "the new role's hall");
  GameEvent::Get<IWuGuanUI>()->ShowWuGuanMainUI();  // as the challenge page does once the hall opens
  WaitForHall(game);
  EXPECT_EQ(WuGuanDataMgr::Instance().GetWuGuanRank(), 0);
  EXPECT_EQ(WuGuanDataMgr::Instance().WuGuanScore(), 0u);
  EXPECT_EQ(CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_WUGUAN_SCORE), 0u);
  game.Tap(std::string(kMain) + "buttons/m_btnMyself");
  game.WaitFor([] { return Open<WuGuanLineupUI>(); }, "the new role's own hall");
  game.WaitForText("WuGuanLineupUI/panel/m_textRank", "Rank: Unranked");
  game.Step(10);
  game.Screenshot("wuguan-game-next-role");
}

}  // namespace
}  // namespace LumoGame::testing
