/*
 * Checks which log calls reach the handler at a given level and which of them throw. A recorder is
 * installed as the static handler before each test, and the tests read the events it collected.
 * Setting a level logs a message itself, so a test either counts that event or clears it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZavProtoBase/BLogger.h"

namespace {

struct Recorder : BIZLogHandler {
  std::vector<BLogEvent> events;
  void Log(const BLogEvent& e) override { events.push_back(e); }
};

class BLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = std::make_shared<Recorder>();
    BLogger::SetLogHandler(rec);
  }
  // The level is static and outlives the test.
  void TearDown() override { BLogger::SetLevel(20); }

  // Returns the text after the second bar of a message, dropping the level name and the field
  // behind it. Bars within the text itself are kept.
  std::string Body(size_t i) const {
    const auto& m = rec->events.at(i).Message;
    return m.substr(m.find('|', m.find('|') + 1) + 1);
  }

  std::shared_ptr<Recorder> rec;
};

}  // namespace

TEST_F(BLoggerTest, SetLevelLogsItselfThenSwitches) {
  BLogger::SetLevel(0);
  ASSERT_EQ(rec->events.size(), 1u);
  EXPECT_EQ(rec->events[0].Level, BLogLevel::NONE);
  EXPECT_EQ(Body(0), "set log level to 0");
  EXPECT_EQ(rec->events[0].Message.rfind("NONE|", 0), 0u);
  BLogger::Info("x");
  BLogger::Warning("x");
  // At level 0 a fatal message is neither logged nor thrown, while the editor variant below is
  // still logged.
  EXPECT_NO_THROW(BLogger::Fatal("x"));
  EXPECT_EQ(rec->events.size(), 1u);
  BLogger::EditorFatal("still {0}", 1);
  EXPECT_EQ(rec->events.back().Level, BLogLevel::FATAL);
  EXPECT_EQ(rec->events.back().Time, 0);
}

TEST_F(BLoggerTest, LevelTwentyKeepsWarningAndFatal) {
  BLogger::SetLevel(20);
  rec->events.clear();
  BLogger::Info("quiet");
  BLogger::Warning("ring {0}", 24);
  BLogger::EditorAssert(false);
  ASSERT_EQ(rec->events.size(), 2u);
  EXPECT_EQ(Body(0), "ring 24");
  EXPECT_EQ(Body(1), "assert failed");
  try {
    BLogger::Fatal("bad {0}", "frame");
    // Reached only if Fatal returns, which it must not do at this level.
    FAIL();
  } catch (const BFatalError& e) {
    EXPECT_STREQ(e.what(), "fatal error:bad frame");
  }
  EXPECT_THROW(BLogger::Assert(false, "n={0}", 3), BFatalError);
  EXPECT_NO_THROW(BLogger::Assert(true));
}

TEST_F(BLoggerTest, NullHandlerIsRefused) {
  EXPECT_THROW(BLogger::SetLogHandler(nullptr), std::invalid_argument);
  // The message that SetLevel logs serves as a probe: it arrives at the old recorder.
  BLogger::SetLevel(31);
  EXPECT_EQ(rec->events.size(), 1u);  // the previous handler stays
}
