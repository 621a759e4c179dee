/*
 * Starts and stops coroutines on a world that is stepped by hand. Tasks without an owner share one
 * host, a task bound to a node ends with it, and a null owner starts nothing. The counters show
 * how far each task ran.
 */
#include "GameLogic/framework/core/CoroutineMgr.h"

#include "CoreTestSupport.h"
#include "Engine/EngineTest.h"

namespace LumoGame {
namespace {

// Counts once at the start, before the first wait, then once per step: two steps give 3. The
// counter must outlive the task, which keeps only a pointer to it.
engine::Task Count(int* frames) {
  while (true) {
    ++*frames;
    co_await engine::NextFrame();
  }
}

class CoroutineMgrTest : public engine::testing::EngineTest {
 protected:
  std::shared_ptr<testing::RecordingLogHandler> log_ = testing::InstallRecordingLog();
  CoroutineMgr mgr_;
  int a_ = 0, b_ = 0;
};

TEST_F(CoroutineMgrTest, GlobalTasksShareOnePersistentHost) {
  GameCoroutine first = mgr_.StartGlobalCoroutine("Count", Count(&a_));
  GameCoroutine second = mgr_.StartGlobalCoroutine("Count", Count(&b_));
  EXPECT_EQ(first.Host(), second.Host());
  EXPECT_EQ(first.Host()->GetNode().Name(), "CoroutineMgr");
  world.Step(2);
  EXPECT_EQ(a_, 3);
  mgr_.StopCoroutine(first);
  mgr_.StopCoroutine(first);  // a second stop does nothing
  EXPECT_FALSE(first.HasToken());
  EXPECT_EQ(first.Name(), "Count");
  world.Step(1);
  EXPECT_EQ(a_, 3);
  // One count at the start and three steps make 4: stopping the first task leaves the other on the
  // shared host running.
  EXPECT_EQ(b_, 4);
}

TEST_F(CoroutineMgrTest, ABoundTaskEndsWithItsObject) {
  engine::Node& window = world.CreateNode("SummonUI");
  std::optional<GameCoroutine> task = mgr_.StartCoroutine("Count", Count(&a_), &window);
  ASSERT_TRUE(task.has_value());
  world.Destroy(window);
  world.Step(2);
  // The node goes before any step, so only the count made at the start remains.
  EXPECT_EQ(a_, 1);
  EXPECT_FALSE(task->IsRunning());
  mgr_.StopCoroutine(*task);  // its host is gone: only the handle is cleared
  EXPECT_FALSE(task->HasToken());
}

TEST_F(CoroutineMgrTest, NoObjectMeansNoTask) {
  EXPECT_FALSE(mgr_.StartCoroutine("Count", Count(&a_), nullptr).has_value());
  EXPECT_EQ(a_, 0);
  EXPECT_TRUE(log_->Contains("StartCoroutine Count failed, BindGo is null"));
}

}  // namespace
}  // namespace LumoGame
