// The home pop-up queue on the real home window: one step at a time, and a run that a logout or a step ending
// away from home interrupts leads on at the next showing of the home window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"

namespace LumoGame::testing {
namespace {

// A step that holds the queue, as one showing a window does, until the test ends it.
class HeldStep : public UnlockProgress {
 public:
  HeldStep(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  void StartProgress() override {
    m_log.push_back(m_name);
    held = true;
  }
  void Finish() {
    held = false;
    EndProgress();
  }
  bool held = false;

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

struct Queue {
  explicit Queue(std::vector<std::string>& log) {
    auto a = std::make_unique<HeldStep>("a", log);
    auto b = std::make_unique<HeldStep>("b", log);
    first = a.get();
    second = b.get();
    std::vector<std::unique_ptr<UnlockProgress>> steps;
    steps.push_back(std::move(a));
    steps.push_back(std::move(b));
    controller = std::make_unique<UnlockUIController>(std::move(steps));
    controller->OnInit();
  }
  HeldStep* first;
  HeldStep* second;
  std::unique_ptr<UnlockUIController> controller;
};

void ShowHome(Game& game) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGameMainUI({});
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
}

TEST_F(GameTest, TheHomePopupQueueShowsOneStepAtATimeAndLeadsOnAfterALogoutOrAStepEndingAwayFromHome) {
  game.Start();
  game.LoginAs("wanderer", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  std::vector<std::string> log;
  Queue queue(log);

  // One run at a time: a check during a run waits for its end, then starts a second run from the first step.
  queue.controller->Check();
  queue.controller->Check();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  queue.second->Finish();  // not the running step: ignored
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  queue.first->Finish();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  queue.second->Finish();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
  queue.first->Finish();
  queue.second->Finish();
  EXPECT_FALSE(queue.controller->IsInProgress());

  // A logout during a step ends the run; the next home window starts afresh.
  log.clear();
  queue.controller->Check();
  queue.controller->OnRoleLogout();
  EXPECT_FALSE(queue.controller->IsInProgress());
  queue.first->Finish();  // its window closing late moves nothing
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  UISys::Mgr().CloseWindow<GameMainUI>();
  game.Step(2);
  ShowHome(game);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));

  // A step that ends once the home window has gone ends the run; the home window's return resumes the queue.
  UISys::Mgr().CloseWindow<GameMainUI>();
  game.Step(2);
  queue.first->Finish();
  EXPECT_FALSE(queue.controller->IsInProgress());
  queue.controller->Check();
  EXPECT_EQ(log.size(), 2u);
  ShowHome(game);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a"}));
  EXPECT_TRUE(queue.controller->IsInProgress());
}

}  // namespace
}  // namespace LumoGame::testing
