#include "GameNative/transport/WWWEx.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "WebServers.h"

using namespace transport_test;

namespace {

class WWWExTest : public ::testing::Test {
 protected:
  // Runs frames until the task ends, which its tries' deadlines in real time bring however loaded the machine.
  void RunUntilEnded(engine::TaskHandle& task) {
    while (task.IsRunning()) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Run(std::shared_ptr<WWWEx> www, const std::string& url) {
    engine::TaskHandle task = host.StartTask("www", www->Request(url, std::nullopt));
    RunUntilEnded(task);
  }

  engine::World world;
  engine::net::NetPump pump{world};
  engine::TaskHost& host = world.CreateNode("host").AddComponent<engine::TaskHost>();
  HttpTestServer server;
};

// Bodies longer than a short string keeps inline: a freed answer would show here.
TEST_F(WWWExTest, AnAnswerWithinTheTimeOutIsTheResult) {
  auto www = WWWEx::Init(5, 3);
  Run(www, server.Url("/long"));
  EXPECT_FALSE(www->isTimeOut);
  ASSERT_TRUE(www->result.has_value());
  EXPECT_EQ(www->result->text, std::string(200, 'x'));
  EXPECT_EQ(www->result->status, 200);
  EXPECT_TRUE(www->result->error.empty());
  EXPECT_EQ(server.Requests(), 1);
}

// The way callers use it: awaited from inside another task, with the request local to that task.
engine::Task FetchInto(std::string url, std::string* text, bool* timedOut) {
  auto www = WWWEx::Init(5, 3);
  co_await www->Request(url, std::nullopt);
  *timedOut = www->isTimeOut;
  if (www->result) *text = www->result->text;
}

TEST_F(WWWExTest, AwaitedFromAnotherTaskTheResultIsThere) {
  std::string text;
  bool timedOut = true;
  engine::TaskHandle task = host.StartTask("fetch", FetchInto(server.Url("/long"), &text, &timedOut));
  RunUntilEnded(task);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(text, std::string(200, 'x'));
}

}  // namespace
