// The opening story of a new account, played in the real client against the development server.

#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "Engine/ui/RectTransform.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

void CreateRole(Game& game, const std::string& account) {
  game.Start();
  game.Authenticate(account, "jade-path");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForNode("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue");
  // The role takes the name the server offers: Create before it arrives sends an empty name.
  game.WaitFor([&] { return !game.Text("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue").empty(); },
               "the offered name");
  game.TapText("Create");
}

constexpr const char* kSkipBattlePath = "m_rectLayout/btnLayout/m_btnSkipAndSkipBattle";
constexpr const char* kSkipBattle = "PlotUI/m_rectLayout/btnLayout/m_btnSkipAndSkipBattle";

// The loading screen fades a moment after the story opens, and the role's last requests may still be waited on.
bool LoadingScreensClosed() {
  auto* waiting = UISys::Mgr().GetWindow<WaitingUI>();
  return UISys::Mgr().GetWindow<LoadingUI>() == nullptr && (waiting == nullptr || !waiting->Visible());
}

void ExpectFirstLevelStarts(Game& game) {
  game.WaitFor([] { return BattleSys::Instance().IsInBattle(); }, "level 1011 to start");
  EXPECT_FALSE(PlotDataMgr::Instance().IsNewRoleNeedWatchPlot);
  EXPECT_EQ(UISys::Mgr().GetWindow<PlotUI>(), nullptr);
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  EXPECT_EQ(save.LastSelectLevelID, PlotDataMgr::kFirstLevelId);
  EXPECT_EQ(save.LastSelectDifficult, PlotDataMgr::kFirstLevelDifficult);
}

TEST_F(GameTest, ANewRoleWatchesTheOpeningStoryAndThenFightsLevel1011) {
  CreateRole(game, "newcomer");
  game.WaitForNode("PlotUI/m_rectLayout/btnLayout/m_btnSkip", 3000);  // after the role creation's answers
  EXPECT_TRUE(PlotDataMgr::Instance().IsNewRoleNeedWatchPlot);
  game.Step(3);
  game.Screenshot("plot-first-page");
  ExpectFirstLevelStarts(game);
}

TEST_F(GameTest, SkippingTheOpeningStoryStartsLevel1011AtOnce) {
  CreateRole(game, "hasty");
  game.WaitForNode("PlotUI/m_rectLayout/btnLayout/m_btnSkip", 3000);  // after the role creation's answers
  game.WaitFor(LoadingScreensClosed, "the loading and waiting screens to close");
  game.Tap("PlotUI/m_rectLayout/btnLayout/m_btnSkip");
  ExpectFirstLevelStarts(game);
}

TEST_F(GameTest, OnTheDesktopSkippingTheStoryAndTheBattleLeadsHome) {
  CreateRole(game, "wary");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_FALSE(PlotDataMgr::Instance().IsNewRoleNeedWatchPlot);
}

// A quick double or triple tap on "Skip battle" still leads home: the home screen that the first tap opens does
// not take the others, though its enter button lies under the finger.
TEST_F(GameTest, TappingSkipBattleQuicklySeveralTimesStillLeadsHome) {
  CreateRole(game, "restless");
  game.WaitForNode(kSkipBattle, 3000);
  game.WaitFor(LoadingScreensClosed, "the loading and waiting screens to close");
  game.TapQuickly(kSkipBattle, 4);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(120);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_TRUE(UISys::Mgr().CheckWindowValid<GameMainUI>());
}

engine::Node& SkipBattleButton() {
  return UISys::Mgr().GetWindow<PlotUI>()->gameObject()->GetTransform().Find(kSkipBattlePath)->GetNode();
}

// The click comes once a press there reaches the button and the button has come to rest, as a player's does once
// nothing lies over it: the click is aimed a frame before it arrives. The waiting window of a request still on its
// way may show at any moment and take the click, so the client must wait for no answer meanwhile.
void WaitForSkipBattleAtRest(Game& game) {
  game.WaitForNode(kSkipBattle, 3000);
  game.WaitFor(LoadingScreensClosed, "the loading and waiting screens to close");
  engine::Node& button = SkipBattleButton();
  const auto reachesTheButton = [&] {
    for (engine::Node* hit = game.HitAt(kSkipBattle); hit != nullptr; hit = hit->Parent()) {
      if (hit == &button) return true;
    }
    return false;
  };
  glm::vec2 last{-1, -1};
  int still = 0;
  game.WaitFor(
      [&] {
        const glm::vec2 centre = engine::ui::RectTransform::Of(button).WorldRect().Center();
        const bool settled = !Game::AwaitsTheServer() && LoadingScreensClosed() && reachesTheButton();
        still = settled && centre == last ? still + 1 : 0;
        last = centre;
        return still >= 5;
      },
      "the skip-battle button to come to rest with nothing over it");
}

void ExpectHomeAndNoBattle(Game& game) {
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(120);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
}

// The window system's mouse, as a player clicks, once with press and release in frames of their own as a window
// mostly brings them, once in one frame: the battle's enter button, which the home screen shows under the pointer,
// takes nothing of that click.
void ClickSkipBattleAndExpectHome(Game& game, const std::string& account, bool quick) {
  DesktopInput input(game);
  CreateRole(game, account);
  WaitForSkipBattleAtRest(game);
  if (quick) {
    input.QuickClick(SkipBattleButton());
  } else {
    input.Click(SkipBattleButton());
  }
  ExpectHomeAndNoBattle(game);
}

TEST_F(GameTest, ClickingSkipBattleWithTheMouseLeadsHome) { ClickSkipBattleAndExpectHome(game, "clicker", false); }

TEST_F(GameTest, AQuickMouseClickOnSkipBattleLeadsHome) { ClickSkipBattleAndExpectHome(game, "quick-clicker", true); }

// Each page stands long enough for its line to be read and a button chosen, however slow the frames: a click on
// "Skip battle" late on either page, itself spread over slow frames, still leads home.
constexpr float kReadingSeconds = 8;
constexpr float kSlowFrames[] = {0.016f, 0.3f, 0.05f, 0.5f, 0.2f, 0.033f, 0.11f};

void ReadPageOnSlowFrames(Game& game, int32_t page) {
  game.WaitFor(
      [&] {
        const auto* plot = UISys::Mgr().GetWindow<PlotUI>();
        return plot != nullptr && plot->CurPlotIndex() == page && plot->State() == PlotPlayState::Playing;
      },
      "the page to play");
  float read = 0;
  for (size_t frame = 0; read < kReadingSeconds; ++frame) {
    const float seconds = kSlowFrames[frame % std::size(kSlowFrames)];
    game.StepLasting(seconds);
    read += seconds;
  }
  const auto* plot = UISys::Mgr().GetWindow<PlotUI>();
  ASSERT_NE(plot, nullptr) << "the story ended while page " << page + 1 << " was read";
  EXPECT_EQ(plot->CurPlotIndex(), page) << "the page stood less than " << kReadingSeconds << " s";
}

class SkipBattleLateOnAPageGameTest : public GameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SkipBattleLateOnAPageGameTest, LeadsHomeOnSlowFrames) {
  DesktopInput input(game);
  CreateRole(game, "late-reader-" + std::to_string(GetParam()));
  WaitForSkipBattleAtRest(game);
  for (int32_t page = 0; page <= GetParam(); ++page) ReadPageOnSlowFrames(game, page);
  const glm::vec2 centre = engine::ui::RectTransform::Of(SkipBattleButton()).WorldRect().Center();
  const glm::vec2 at{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  input.Press(at);
  game.StepLasting(0.5f);
  input.Release(at);
  ExpectHomeAndNoBattle(game);
}

INSTANTIATE_TEST_SUITE_P(Pages, SkipBattleLateOnAPageGameTest, ::testing::Values(0, 1));

// A click is a press and, a moment later, a release: the story may reach its end between the two, with the button
// still under the pressing finger. The end waits for the release: on the button it is the button's click (home,
// not the battle); anywhere else the story ends as it would have.
void PressSkipBattleOverTheStorysEnd(Game& game, const std::string& account, bool releaseOnTheButton) {
  DesktopInput input(game);
  CreateRole(game, account);
  WaitForSkipBattleAtRest(game);
  game.WaitFor([] { return UISys::Mgr().GetWindow<PlotUI>()->CurPlotIndex() == 1; }, "the story's last page");
  const glm::vec2 centre = engine::ui::RectTransform::Of(SkipBattleButton()).WorldRect().Center();
  const glm::vec2 at{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  input.Press(at);
  game.WaitFor(
      [] {
        const auto* plot = UISys::Mgr().GetWindow<PlotUI>();
        return plot == nullptr || plot->State() == PlotPlayState::End;
      },
      "the story's end", 1200);
  game.Step(30);
  input.Release(releaseOnTheButton ? at : glm::vec2{at.x, at.y - 300});
  if (releaseOnTheButton) {
    ExpectHomeAndNoBattle(game);
  } else {
    ExpectFirstLevelStarts(game);
  }
}

TEST_F(GameTest, AClickOnSkipBattleThatTheStorysEndOvertakesLeadsHome) {
  PressSkipBattleOverTheStorysEnd(game, "overtaken", true);
}

TEST_F(GameTest, APressOnSkipBattleReleasedElsewhereLetsTheStoryEndInTheBattle) {
  PressSkipBattleOverTheStorysEnd(game, "slipped", false);
}

// A request's waiting window blocks every tap at once and shows nothing for its first second, so the story and its
// buttons show through it (a slow server makes that wait long). A click whose press or release it takes still skips
// the battle once the wait is over; the story holds meanwhile instead of running on into it.
void ClickSkipBattleUnderAWaitAndExpectHome(Game& game, const std::string& account, bool pressUnderTheWait) {
  constexpr uint32_t kWaitId = 4243;
  // Whether the waiting window, once raised, lies over the button.
  const auto raiseTheWait = [&] {
    GameEvent::Get<ICommUI>()->ShowWaitUI(kWaitId);
    game.WaitFor(
        [] {
          const auto* waiting = UISys::Mgr().GetWindow<WaitingUI>();
          return waiting != nullptr && waiting->Visible();
        },
        "the waiting window");
    const engine::Node* hit = game.HitAt(kSkipBattle);
    return hit != nullptr && hit->GetTransform().IsChildOf(*UISys::Mgr().GetWindow<WaitingUI>()->transform());
  };
  DesktopInput input(game);
  CreateRole(game, account);
  WaitForSkipBattleAtRest(game);
  // The button's centre in window pixels, y down.
  const glm::vec2 centre = engine::ui::RectTransform::Of(SkipBattleButton()).WorldRect().Center();
  const glm::vec2 at{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  if (pressUnderTheWait) {
    ASSERT_TRUE(raiseTheWait());
    input.Click(at);
  } else {
    input.Press(at);
    ASSERT_TRUE(raiseTheWait());
    input.Release(at);
  }
  game.Step(120);  // well within the wait's ten seconds
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_NE(UISys::Mgr().GetWindow<PlotUI>(), nullptr) << "the story holds under the wait";
  GameEvent::Get<ICommUI>()->FinWaitUI(kWaitId);
  ExpectHomeAndNoBattle(game);
}

TEST_F(GameTest, AClickOnSkipBattleWhosePressAWaitingWindowTakesLeadsHomeOnceTheWaitIsOver) {
  ClickSkipBattleUnderAWaitAndExpectHome(game, "waited-press", true);
}

TEST_F(GameTest, AClickOnSkipBattleWhoseReleaseAWaitingWindowTakesLeadsHomeOnceTheWaitIsOver) {
  ClickSkipBattleUnderAWaitAndExpectHome(game, "waited-release", false);
}

// A story skipped once the client knows the server is gone cannot start the first level: the player is led home,
// not left before an empty screen, and the role is back there once the server is.
TEST_F(GameTest, SkippingTheStoryWhileTheServerIsDownLeadsHome) {
  CreateRole(game, "stranded");
  game.WaitForNode("PlotUI/m_rectLayout/btnLayout/m_btnSkip", 3000);  // after the role creation's answers
  game.WaitFor(LoadingScreensClosed, "the loading and waiting screens to close");
  game.RestartServer([&] {
    game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the client to see the server gone");
    game.Tap("PlotUI/m_rectLayout/btnLayout/m_btnSkip");
    game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  });
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  ExpectHomeAndNoBattle(game);
}

// A story skipped while the server stalls (its process stopped, as SIGSTOP does) sends the start, which is never
// answered: once the heartbeats give the connection up, the player is led home instead of being left before an
// empty screen, and home is still there when the client is back on the server and can enter the first stage.
TEST_F(GameTest, SkippingTheStoryWhileTheServerStallsLeadsHomeOnceTheConnectionIsGivenUp) {
  CreateRole(game, "stalled");
  game.WaitForNode("PlotUI/m_rectLayout/btnLayout/m_btnSkip", 3000);
  game.WaitFor(LoadingScreensClosed, "the loading and waiting screens to close");
  game.Server().Game().SetSilent(true);
  game.Tap("PlotUI/m_rectLayout/btnLayout/m_btnSkip");
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the heartbeats to give the connection up");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Screenshot("plot-skipped-under-a-stalled-server");
  game.Server().Game().SetSilent(false);
  game.WaitForServer([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
  ExpectHomeAndNoBattle(game);
  game.Screenshot("plot-skipped-home-after-the-reconnection");
  game.WaitForAnswers();
  EnterSelectedStage(game);
}

}  // namespace
}  // namespace LumoGame::testing
