// Seeded random taps and drags, as a restless player makes them, over the login, home and battle screens of the
// real client against the development server. Whatever opens or closes, nothing may throw; the sanitizers of the
// test build end the run on any memory fault.

#include <gtest/gtest.h>

#include <random>

#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"

namespace LumoGame::testing {
namespace {

class RandomPlayer {
 public:
  RandomPlayer(Game& game, uint32_t seed) : m_game(game), m_input(game), m_random(seed) {}

  // Each action is a tap or a drag of a few frames, with a pause now and then for answers to come.
  void Play(int actions) {
    for (int i = 0; i < actions && m_game.Exceptions().empty(); ++i) {
      const int kind = Uniform(0, 9);
      if (kind < 6) {
        m_input.Click(Point());
      } else if (kind < 9) {
        m_input.Drag(Point(), Point(), Uniform(1, 6));
      } else {
        m_game.Step(Uniform(1, 30));
      }
    }
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  glm::vec2 Point() {
    const glm::ivec2 size = engine::Screen::Size();
    return {static_cast<float>(Uniform(0, size.x - 1)), static_cast<float>(Uniform(0, size.y - 1))};
  }

  Game& m_game;
  DesktopInput m_input;
  std::mt19937 m_random;
};

void EnterHome(Game& game, const std::string& account) {
  game.Start();
  game.LoginAs(account, "restless", "Loopback", "Yan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
}

TEST_F(GameTest, RandomTapsAndDragsOverTheLoginScreensThrowNothing) {
  game.Start();
  RandomPlayer(game, 20261).Play(3000);
  game.Screenshot("game-random-login");
}

TEST_F(GameTest, RandomTapsAndDragsOverTheHomeScreensThrowNothing) {
  EnterHome(game, "restless-home");
  RandomPlayer(game, 20262).Play(3000);
  game.Screenshot("game-random-home");
}

TEST_F(GameTest, RandomTapsAndDragsOverABattleThrowNothing) {
  EnterHome(game, "restless-battle");
  LevelNetMsgMgr::Instance().StartLevelReq(1011, 1);
  game.WaitFor([] { return BattleSys::Instance().IsLevelLoaded(); }, "level 1011");
  RandomPlayer(game, 20263).Play(4000);
  game.Screenshot("game-random-battle");
}

}  // namespace
}  // namespace LumoGame::testing
