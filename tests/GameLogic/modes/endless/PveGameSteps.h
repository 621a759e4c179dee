#pragma once

// Steps shared by the PvE modes' game tests: the veteran logged in after a change of its stored state, and an entry
// of the challenge page tapped.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/HpBar.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// Today in server days, which begin at 21:00 UTC, on the server's clock.
inline uint32_t ServerDay() { return devserver::DayOf(devserver::Now()); }

// The veteran at home, its stored role changed first.
inline void LoginVeteran(Game& game, const std::function<void(devserver::StoredRole&)>& change) {
  constexpr int32_t kWorld = 1;
  constexpr uint32_t kVeteranUin = 10001;
  game.Start();
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  change(*role);
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  LoginVeteranByTaps(game);
}

// Opens the role page's "More" list, as its button does, and taps the line of the given text; the window of type
// Opened is waited for.
template <class Opened>
void OpenFromTheMoreList(Game& game, const std::string& line) {
  RoleMoreUI::Show();
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText(line);
  game.WaitFor([] { return Open<Opened>(); }, line);
}

// Leaves the running battle as a player does: the pause button, home, and the quit confirmation; the battle's
// report goes to the server, whose answer opens the result.
inline void LeaveBattleThroughPause(Game& game) {
  engine::Node* pause = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  TapOnceTheChoicesAreAnswered(game, *pause, Open<PauseUI>, "the pause window");
  if (::testing::Test::HasFatalFailure()) return;
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
}

// The battle screen's clock, where it shows, as the battle ended it and the result's time are one figure.
inline void ExpectTheClockAgreesWithTheResult() {
  const auto text = [](const UIWindow& window, std::string_view path) {
    return window.Require(path).GetComponent<engine::ui::Text>()->GetText();
  };
  const BattleMainUI& screen = *UISys::Mgr().GetWindow<BattleMainUI>();
  if (!screen.Require("m_rectContainer/m_goTime").ActiveSelf()) return;
  const std::string clock = text(screen, "m_rectContainer/m_goTime/m_textTime");
  EXPECT_NE(clock, "00 : 00");
  EXPECT_EQ(clock, text(*UISys::Mgr().GetWindow<BattleResultUI>(), "m_textTime")) << "the clock against the result";
}

// Whether a boss of the battle stands where it shows: its feet on the screen below the HUD's top strip (230 of
// 1334 points), or hit already.
inline bool ABossOnTheScreen() {
  for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
    if (actor == nullptr || !actor->IsBoss() || actor->BindEntity() == nullptr) continue;
    const BattleCore::ActorData& data = actor->BindEntity()->Data();
    const engine::Vec3 feet = BattleWorldToUI(actor->Position());
    const engine::Vec2 screen = engine::ui::UiScreen::Size();
    const bool shown = feet.x >= 0 && feet.x <= screen.x && feet.y >= 0 && feet.y <= screen.y * (1 - 230.0f / 1334);
    if (shown || data.HP() < data.AttrData().MaxHP) return true;
  }
  return false;
}

// The rows of the open band in screen pixels (y up): above the lower controls and under the top strip.
inline std::pair<float, float> OpenBandRows() {
  const engine::Vec2 screen = engine::ui::UiScreen::Size();
  const float canvas = BattleScreenFrame::CanvasHeight(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
  return {screen.y * BattleScreenFrame::kBottomControls / canvas,
          screen.y * (1 - BattleScreenFrame::kTopStrip / canvas)};
}

// The battle's boss and the hero, once the boss's body shows; none before.
inline std::pair<GameActor*, GameActor*> ShownBossAndHero() {
  GameActor* boss = nullptr;
  GameActor* hero = nullptr;
  for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
    if (actor == nullptr || actor->Display() == nullptr) continue;
    if (actor->IsCtrlActor()) hero = actor;
    const engine::Node* body = actor->Display()->MainModel();
    if (actor->IsBoss() && body != nullptr && body->ActiveInHierarchy()) boss = actor;
  }
  return boss != nullptr && hero != nullptr ? std::pair{boss, hero} : std::pair<GameActor*, GameActor*>{};
}

// Watches, from its making on, every frame of the battle for its first boss: the ground gap between it and the hero
// in the frame it is born, and where it stands on the screen in the frame its body first shows. Read in those frames,
// not when the test next looks: on a loaded machine the body's load, or a round of play, lets the boss walk up to her
// first.
class BossBirthWatch : public lumo::Tracked {
 public:
  BossBirthWatch() {
    m_hook = engine::World::Current().AddHook(engine::Phase::EndFrame, {this, &BossBirthWatch::Look});
  }
  ~BossBirthWatch() override {
    if (engine::World::Exists()) engine::World::Current().RemoveHook(m_hook);
  }
  BossBirthWatch(const BossBirthWatch&) = delete;
  BossBirthWatch& operator=(const BossBirthWatch&) = delete;

  // The boss's ground distance across from the hero (x) in the frame it was born.
  std::optional<float> BornGap() const { return m_bornGap; }
  // Its feet and the top of its drawn body on the screen (pixels, y up) in the frame its body first showed.
  std::optional<std::pair<engine::Vec3, engine::Vec3>> FirstShown() const { return m_firstShown; }

 private:
  void Look() {
    if (!m_bornGap) m_bornGap = GapNow();
    if (m_bornGap && !m_firstShown) {
      const auto [boss, hero] = ShownBossAndHero();
      if (boss != nullptr)
        m_firstShown = std::pair{BattleWorldToUI(boss->Position()), BattleWorldToUI(HpBarWorldPoint(*boss, 0))};
    }
  }
  static std::optional<float> GapNow() {
    GameActor* hero = ActorManager::Instance().CtrlActor();
    for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
      if (actor != nullptr && actor->IsBoss() && hero != nullptr)
        return std::abs(actor->Position().x - hero->Position().x);
    }
    return std::nullopt;
  }

  int m_hook = 0;
  std::optional<float> m_bornGap;
  std::optional<std::pair<engine::Vec3, engine::Vec3>> m_firstShown;
};

// The first boss of the battle, watched from before its birth: born beside the hero rather than on her, its whole drawn
// body (its feet and the top of its model) in the open band when it first shows.
inline void ExpectTheBossBornWholeInTheBandBesideTheHero(Game& game, const BossBirthWatch& birth) {
  game.WaitFor([&] { return birth.FirstShown().has_value(); }, "the boss's body");
  const auto [low, high] = OpenBandRows();
  const auto [feet, top] = *birth.FirstShown();
  EXPECT_GT(feet.y, low) << "the boss's feet over the lower controls";
  EXPECT_LT(top.y, high) << "the top of the boss's body under the top strip";
  EXPECT_TRUE(feet.x > 0 && feet.x < engine::ui::UiScreen::Size().x) << "the boss on the screen";
  EXPECT_GE(birth.BornGap().value_or(0), 1.5f) << "the boss born beside the hero";
}

// The same for a boss still to come, the hero standing still until its body shows.
inline void ExpectTheBossBornWholeInTheBandBesideTheHero(Game& game) {
  const BossBirthWatch birth;
  ExpectTheBossBornWholeInTheBandBesideTheHero(game, birth);
}

// A boss that walks up to the hero fights her from beside her, its body across hers: she is drawn in front of it,
// whether it stands level with her or lower on the field.
inline void ExpectTheHeroDrawnInFrontOfTheBossAtHerSide(Game& game) {
  const auto atHerSide = [] {
    const auto [boss, hero] = ShownBossAndHero();
    return boss != nullptr &&
           std::hypot(boss->Position().x - hero->Position().x, boss->Position().z - hero->Position().z) < 1.5f;
  };
  game.WaitFor(atHerSide, "the boss at the hero's side", 600);
  game.Step(20);  // the models settle
  game.WaitFor(atHerSide, "the boss at the hero's side again", 600);
  const auto [boss, hero] = ShownBossAndHero();
  ASSERT_NE(boss, nullptr);
  EXPECT_GT(hero->Display()->SortingOrder(), boss->Display()->SortingOrder())
      << "the hero at " << hero->Position().x << ", " << hero->Position().z << ", the boss at " << boss->Position().x
      << ", " << boss->Position().z;
}

// Watches the battle screen's boss bar: when it rises, its boss stands on the screen (a boss born beyond the view
// walks in first).
class BossBarWatch {
 public:
  void Step() {
    const BattleMainUI* screen = UISys::Mgr().GetWindow<BattleMainUI>();
    if (m_rose || screen == nullptr || !screen->IsShowingBossHp()) return;
    m_rose = true;
    EXPECT_TRUE(ABossOnTheScreen()) << "the boss bar rose with no boss on the screen";
  }

 private:
  bool m_rose = false;
};

// Plays the running battle by mouse and keys as a player does until its result window of type Result opens, which
// comes once the server has re-run and settled the report; the common result's time is the battle's clock, and the
// boss bar rises with its boss in sight.
template <class Result = BattleResultUI>
void PlayToResult(Game& game) {
  DesktopInput input(game);
  BossBarWatch bossBar;
  PlayUntilOrTheEnd(game, input, [&bossBar] {
    bossBar.Step();
    return Open<Result>();
  });
  game.WaitForServer([] { return Open<Result>(); }, "the settled battle's result");
  if constexpr (std::is_same_v<Result, BattleResultUI>) ExpectTheClockAgreesWithTheResult();
}

// Opens the challenge page by its button; the banner corner of a challenge's entry (its lower part holds the
// reward preview), or null.
inline engine::Node* OpenChallengePageAt(Game& game, uint32_t challengeId) {
  engine::Node* play = UISys::Mgr().GetWindow<GameMainUI>()->gameObject()->FindByName("m_btnPlay");
  if (play == nullptr) return nullptr;
  game.TapNode(*play);
  game.WaitFor([] { return Open<MainActivityPage>(); }, "the challenge page");
  game.Step(20);
  engine::Node* banner = nullptr;
  for (const auto* item : UISys::Mgr().GetWindow<MainActivityPage>()->Items()) {
    const auto* row = item->Entry() ? item->Entry()->Row() : nullptr;
    if (row != nullptr && row->ChallengeID == challengeId)
      banner = item->Entry()->gameObject()->FindByName("m_imgBanner");
  }
  return banner;
}

// Opens the challenge page by its button and taps the entry of a challenge on its banner corner.
inline void TapChallenge(Game& game, uint32_t challengeId) {
  engine::Node* banner = OpenChallengePageAt(game, challengeId);
  ASSERT_NE(banner, nullptr);
  game.ScrollIntoView(*banner);
  game.TapNode(*banner);
}

// Ends the running battle as a player does: the pause button of the battle screen, the pause window's home
// button and the quit confirmation; the result comes with the server's answer.
template <class Screen>
void QuitFromPause(Game& game) {
  engine::Node* pause = UISys::Mgr().GetWindow<Screen>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  TapOnceTheChoicesAreAnswered(game, *pause, Open<PauseUI>, "the pause window");
  if (::testing::Test::HasFatalFailure()) return;
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
}

// Leaves the running battle as a player does; the server re-runs the report, and the result window of type Result
// opens.
template <class Result>
void LeaveBattleToResult(Game& game) {
  QuitFromPause<BattleMainUI>(game);
  game.WaitFor([] { return Open<Result>(); }, "the battle result");
}

}  // namespace LumoGame::testing
