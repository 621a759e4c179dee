/*
 * Checks the app's system list, the behaviour singletons, the logger and the process-wide
 * start-up, mostly by recording calls and comparing their order. The fake systems and probes
 * append to one shared list, which the fixtures empty before each test. Logger tests install a
 * recorder with the level they need and put the default one back, because the logger is shared by
 * the whole process. The tests that create the client's real singletons use a fixture that skips
 * them unless they run alone.
 */
#include "GameLogic/framework/app/GameApp.h"

#include <gtest/gtest.h>

#include "Engine/scene/World.h"

#include <cctype>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/app/GameLogicMain.h"
#include "GameLogic/framework/core/BehaviourSingleSystem.h"
#include "GameLogic/framework/core/GameLogHandler.h"
#include "GameLogic/framework/core/GameTime.h"
#include "ZavProtoBase/LogTime.h"

namespace LumoGame {
namespace {

std::vector<std::string> g_calls;

// Every instance logs under the same type name, "RecordingSys", while `name` tells them apart in
// g_calls. `initOk` is the answer OnInit gives the app.
class RecordingSys : public BaseLogicSys<RecordingSys> {
 public:
  explicit RecordingSys(std::string n = "sys", bool ok = true) : name(std::move(n)), initOk(ok) {}
  bool OnInit() override {
    g_calls.push_back(name + ".init");
    return initOk;
  }
  void OnUpdate() override { g_calls.push_back(name + ".update"); }
  void OnRoleLogout() override { g_calls.push_back(name + ".logout"); }
  std::string name;
  bool initOk;
};

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // Members are built in order, so the recorder is in place before the app is made.
  std::shared_ptr<testing::RecordingLogHandler> log_ = testing::InstallRecordingLog();
  GameApp app_;
};

TEST_F(GameAppTest, AFailedInitKeepsTheSystemOutOfEveryPass) {
  RecordingSys a("a"), broken("broken", false), b("b");
  EXPECT_TRUE(app_.AddLogicSys(a));
  EXPECT_FALSE(app_.AddLogicSys(broken));
  EXPECT_TRUE(log_->Contains("RecordingSys Init failed"));
  EXPECT_TRUE(app_.AddLogicSys(b));
  app_.Update();
  app_.RoleLogout();
  // `broken` appears once, for its init, and in neither the update nor the logout pass; the others
  // keep the order in which they were added.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.init", "broken.init", "b.init", "a.update", "b.update", "a.logout",
                                               "b.logout"}));
}

TEST_F(GameAppTest, ARepeatedSystemIsFatal) {
  RecordingSys a("a");
  app_.AddLogicSys(a);
  // A repeat means the same object: the test above adds two different objects of this class
  // without trouble. The throw leaves the list at one entry.
  EXPECT_THROW(app_.AddLogicSys(a), ZFatalError);
  EXPECT_TRUE(log_->Contains("Repeat add logic system: RecordingSys"));
  EXPECT_EQ(app_.Systems().size(), 1u);
}

// Behaviour singletons driven by a system of their own.
struct Probe : BaseBehaviourSingleton {
  Probe(std::string n, BehaviourSingleSystem* s) : name(std::move(n)), system(s) {}
  bool IsHaveLateUpdate() override { return late; }
  void Start() override {
    g_calls.push_back(name + ".start");
    // Registers another singleton from within Start, while the system is working through its new
    // ones. `spawn` is not owned.
    if (spawn) system->RegSingleton(*spawn);
  }
  void Update() override { g_calls.push_back(name + ".update"); }
  void LateUpdate() override { g_calls.push_back(name + ".late"); }
  std::string name;
  BehaviourSingleSystem* system;
  bool late = false;
  Probe* spawn = nullptr;
};

TEST_F(GameAppTest, BehaviourSingletonsStartAtTheNextPassWithTheirLateChoiceFixed) {
  BehaviourSingleSystem system;
  Probe first("first", &system), child("child", &system);
  first.spawn = &child;
  child.late = true;
  system.RegSingleton(first);
  EXPECT_TRUE(g_calls.empty());
  system.OnUpdate();
  // Registering alone calls nothing. `child` is registered during first.start and still starts in
  // the same pass, and both starts come before either update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.start", "child.start", "first.update", "child.update"}));
  g_calls.clear();
  first.late = true;  // asked only at the start
  child.late = false;
  system.OnLateUpdate();
  // Both flags were flipped after the start, yet the pass follows the earlier answers: `child`
  // still gets its late update and `first` gets none.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.late"}));
}

// The engine console receives each of the game logger's lines once, marked with the line's own level.
TEST(GameLogHandlerTest, EachLineKeepsItsLevelOnTheConsole) {
  std::vector<engine::LogLevel> seen;
  // The callback writes to the local `seen`, so it has to be unsubscribed before the test returns.
  int id = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view) { seen.push_back(level); });
  GameLogHandler handler;
  using engine::LogLevel;
  struct Case {
    ZLogLevel level;
    std::vector<LogLevel> console;
  };
  // FATAL arrives on the console as an error and NONE as plain information; the other levels keep
  // their names. Comparing whole vectors also catches a line delivered twice.
  for (const Case& c : {Case{ZLogLevel::DEBUG, {LogLevel::Debug}}, Case{ZLogLevel::INFO, {LogLevel::Info}},
                        Case{ZLogLevel::WARNING, {LogLevel::Warning}}, Case{ZLogLevel::ERROR, {LogLevel::Error}},
                        Case{ZLogLevel::FATAL, {LogLevel::Error}}, Case{ZLogLevel::NONE, {LogLevel::Info}}}) {
    seen.clear();
    handler.Log(ZLogEvent{c.level, "line", 0});
    EXPECT_EQ(seen, c.console) << ZLogger::LevelName(c.level);
  }
  engine::Log::Unsubscribe(id);
}

TEST(ZLoggerTest, LinesCarryLevelSecondsAndTheTwentyFourHourTime) {
  std::tm afternoon{};
  // std::tm counts years from 1900 and months from 0, so 125 and 2 mean March 2025, "25-03".
  afternoon.tm_year = 125;
  afternoon.tm_mon = 2;
  afternoon.tm_mday = 2;
  afternoon.tm_hour = 16;
  afternoon.tm_min = 29;
  afternoon.tm_sec = 59;
  EXPECT_EQ(LogTimeText(afternoon), "25-03-02 16:29:59");

  auto log = testing::InstallRecordingLog(31);
  // Taken before and after the log call, since the second may change in between; the line's stamp
  // has to equal one of the two.
  const std::string before = LogTimeNow();
  ZLogger::Warning("hello {0}", 5);
  const std::string after = LogTimeNow();
  ASSERT_EQ(log->lines.size(), 1u);
  const std::string& line = log->lines[0].Message;
  EXPECT_TRUE(line.starts_with("WARNING|"));
  EXPECT_TRUE(line.ends_with("|hello 5"));
  // "WARNING|<seconds>|yy-MM-dd HH:mm:ss|hello 5"
  size_t date = line.find('|', 8) + 1;
  // "WARNING|" is 8 characters long, so the seconds start at 8, and `date - 9` leaves out the bar
  // after them. In "WARNING|1.25|..." that bar is at 12, `date` is 13 and the length is 4.
  std::string seconds = line.substr(8, date - 9);
  // Counts significant digits: leading zeros are skipped and an exponent ends the count, so
  // "0.0123" has 3. If there are only zeros, `first` is npos and the loop does not run.
  size_t first = seconds.find_first_of("123456789");
  size_t digits = 0;
  for (size_t i = first; i < seconds.size() && seconds[i] != 'e'; ++i) digits += std::isdigit(seconds[i]) ? 1 : 0;
  EXPECT_LE(digits, 7u) << seconds;
  const std::string stamp = line.substr(date, before.size());
  EXPECT_TRUE(stamp == before || stamp == after) << stamp << " beside " << before;
  testing::InstallRecordingLog();
}

TEST(ZLoggerTest, AssertsAndFatalsFollowTheSwitches) {
  auto log = testing::InstallRecordingLog(4);  // warnings only
  // At this level neither a fatal nor a failed assert throws; with level 20 below, both do.
  EXPECT_NO_THROW(ZLogger::Fatal("quiet"));
  EXPECT_NO_THROW(ZLogger::Assert(false));
  // The recorder was installed with editor mode off, so an editor fatal is logged as a warning and
  // does not throw.
  ZLogger::EditorFatal("on a device {0}", 1);
  EXPECT_TRUE(log->Contains("WARNING|"));
  EXPECT_TRUE(log->Contains("on a device 1"));
  testing::InstallRecordingLog(20);
  EXPECT_THROW(ZLogger::Fatal("loud {0}", 2), ZFatalError);
  try {
    // Without arguments the text is used as it stands, braces included. With arguments it is
    // formatted and gets the "assert failed: " prefix. In both cases a line break follows, so only
    // the start is compared.
    ZLogger::Assert(false, "plain {0}");
  } catch (const ZFatalError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("plain {0}\n"));
  }
  try {
    ZLogger::Assert(false, "with {0}", 3);
  } catch (const ZFatalError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("assert failed: with 3\n"));
  }
  EXPECT_THROW(ZLogger::SetLogHandler(nullptr), std::invalid_argument);
  testing::InstallRecordingLog();
}

// Tests that take the process-wide systems: the app's list and the game logic's start-up make the client's
// singletons, whose modules then listen for the rest of the process, as in the game. Each runs in a process of
// its own (ctest -R app.) and skips itself in a run of many.
class AppProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts the tests left after filtering. A skip in SetUp also keeps the test body from
    // running.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() != 1) {
      GTEST_SKIP() << "this test makes the client's singletons and runs in a process of its own (ctest -R app.)";
    }
    g_calls.clear();
  }
  std::shared_ptr<testing::RecordingLogHandler> log_ = testing::InstallRecordingLog();
  engine::World world_;  // the audio system makes its nodes when it starts
};

TEST_F(AppProcessTest, TheListStartsWithTheCoreSystemsInOrder) {
  GameApp app;
  app.RegistAllSystem();
  // An assertion, because the lines below index entries 0 to 3.
  ASSERT_GE(app.Systems().size(), 4u);
  EXPECT_EQ(app.Systems()[0], &CameraFirstLateUpdate::Instance());  // its late update runs before all others
  EXPECT_EQ(app.Systems()[1], &BehaviourSingleSystem::Instance());
  EXPECT_EQ(app.Systems()[2]->SystemName(), "DebugSys");
  EXPECT_EQ(app.Systems()[3], &XGPhysicsSys::Instance());
  EXPECT_EQ(app.Systems()[3]->SystemName(), "XGPhysicsSys");
}

struct Created : BehaviourSingleton<Created> {
  Created() { ++constructed; }
  void Awake() override { awakeBeforeReturn = true; }
  // Static, so the tests can read them without calling Instance, which would itself create the
  // object.
  static inline int constructed = 0;
  static inline bool awakeBeforeReturn = false;
};

TEST_F(AppProcessTest, AnInstanceIsMadeOnceAndWokenInsideTheFirstCall) {
  Created& once = Created::Instance();
  EXPECT_TRUE(Created::awakeBeforeReturn);
  EXPECT_EQ(&Created::Instance(), &once);
  EXPECT_EQ(Created::constructed, 1);
}

// The process-wide start-up runs once; later calls only take the snapshot (and show the login again).
TEST_F(AppProcessTest, InitSetsUpOnceAndEntryPointsTakeTheSnapshot) {
  engine::Time::Reset();
  // One frame of 0.25 seconds gives the snapshot known values: frame 1 at time 0.25. The second
  // such frame below brings it to frame 2 and 0.5.
  engine::Time::BeginFrame(0.25f);
  EXPECT_TRUE(GameLogicMain::Init());
  EXPECT_EQ(ZLogger::Level(), 20u);
  EXPECT_EQ(GameTime::frameCount, 1);
  EXPECT_FLOAT_EQ(GameTime::time, 0.25f);
  // Remembered to show that neither a second Init nor the skill editor's entry registers the
  // systems again.
  size_t systems = GameApp::Instance().Systems().size();
  EXPECT_GE(systems, 2u);
  EXPECT_TRUE(GameLogicMain::Init());
  EXPECT_TRUE(GameLogicMain::InitInSkillEditorMode());
  EXPECT_EQ(GameApp::Instance().Systems().size(), systems);
  // Calling the skill editor's entry after a normal start does not switch the runtime to that
  // mode.
  EXPECT_FALSE(GameRuntime::IsSkillEditor());
  engine::Time::BeginFrame(0.25f);
  GameLogicMain::Update();
  EXPECT_EQ(GameTime::frameCount, 2);
  EXPECT_FLOAT_EQ(GameTime::unscaledTime, 0.5f);
  GameLogicMain::LateUpdate();
  GameLogicMain::FixedUpdate();
  GameLogicMain::Start();
  engine::Time::Reset();
  testing::InstallRecordingLog();
}

}  // namespace
}  // namespace LumoGame
