/*
 * Checks the level manager from preparation to leaving: missing configuration, a kernel that fails
 * to start, a report that cannot be built, the web preload, the relive timer and the cached player
 * count. The tests run against small level tables loaded once for the suite and against a fake
 * battle host that records what the manager asks of it. A level is prepared with PrepareStartLevel
 * before StartLevel, and the statuses in between show how far it got. Several singletons are
 * involved, so the tests put back what they change. A last test covers the list of player run data
 * on its own.
 */
#include "GameLogic/combat/battle/level/LevelMgr.h"

#include <gtest/gtest.h>

#include "../../../FeatureTables.h"
#include "../../../framework/config/TableFixture.h"
#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "FakeLevelHost.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {
namespace {

// Level 1 plays on map group 10 (map 100), level 2 on the empty group 20, level 3 on group 30 whose map is
// missing. The singleton reads them on its first look-up, in this test only.
class LevelMgrTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The tables are available only while this scope lives, so the look-ups at the end of the
    // function must happen before it closes.
    lumo::test::SourceScope tables;
    tables.Put(std::vector<ResDef::LevelBaseConfig>{{.LevelID = 1, .MapGroupID = 10, .MaxReliveCount = 1},
                                                    {.LevelID = 2, .MapGroupID = 20},
                                                    {.LevelID = 3, .MapGroupID = 30}});
    tables.Put(std::vector<ResDef::MapGroupConfig>{{.MapGroupId = 10, .MapId = 100}, {.MapGroupId = 30, .MapId = 300}});
    // The three entries of each list belong to the package variants 0 to 2. Variant 2 has no
    // background, and only variant 1 has a scrolling scene.
    tables.Put(std::vector<ResDef::MapConfig>{{.MapID = 100,
                                               .LevelCfgPath = "Level/level_100",
                                               .BackgroundPaths = {"Map/bg_a", "Map/bg_b", ""},
                                               .Width = 31,
                                               .Height = 12,
                                               .MapLoopScenePath = {"", "Map/loop_b", ""}}});
    LevelCfgMgr::Instance() = LevelCfgMgr();  // tables another test loaded are dropped
    // One look-up per table makes the singleton load all three from the scope above.
    LevelCfgMgr::Instance().GetLevelCfg(1);
    LevelCfgMgr::Instance().GetMapGroupList(10);
    LevelCfgMgr::Instance().GetMapCfg(100);
  }
  // The singleton outlives this suite, so the tables that other tests expect are loaded again.
  static void TearDownTestSuite() { test::LoadBuiltLevelTables(); }
  LevelMgrTest() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    host.levelMgr = &levelMgr;
    SetLevelBattleHost(&host);
  }
  // The global pointer refers to a member of this fixture and must not outlive it.
  ~LevelMgrTest() override { SetLevelBattleHost(nullptr); }

  BattleParam param{7, 1};
  testing::FakeLevelHost host;
  LevelMgr levelMgr;
};

TEST_F(LevelMgrTest, AMissingLevelMapGroupOrMapStopsThePreparation) {
  // Level 9 has no row, level 2 has a map group without maps, and level 3 names map 300, which
  // does not exist.
  for (uint32_t level : {9u, 2u, 3u}) {
    // Set anew each time, so that the error status checked below comes from this level and not
    // from the one before.
    levelMgr.SetStatus(LevelStatus::StatusLoading);
    EXPECT_FALSE(levelMgr.PrepareStartLevel(level, param, false, {})) << level;
    EXPECT_EQ(levelMgr.Status(), LevelStatus::StatusLoadingErr) << level;
  }
  // Preparation fails before the kernel is touched.
  EXPECT_EQ(host.inits, 0);
  ASSERT_TRUE(levelMgr.PrepareStartLevel(1, param, true, {}));
  EXPECT_EQ(levelMgr.GetCurMapId(), 100u);
  EXPECT_EQ(LevelHelper::MapHeight, 12u);
  // The flag comes from the third argument, passed as true here.
  EXPECT_TRUE(levelMgr.CurrStartParam()->m_isAutoFinish);
}

TEST_F(LevelMgrTest, AKernelThatCannotStartLeavesTheLevelUnloaded) {
  ASSERT_TRUE(levelMgr.PrepareStartLevel(1, param, false, {}));
  host.initSucceeds = false;
  EXPECT_FALSE(levelMgr.StartLevel(1, param));
  EXPECT_EQ(levelMgr.Status(), LevelStatus::StatusLoadingErr);
  EXPECT_FALSE(levelMgr.IsLoadedStatus());
  // The GM lines are sent only once the kernel has started.
  EXPECT_TRUE(host.sentGm.empty());

  host.initSucceeds = true;
  CameraMgr camera;
  host.camera = &camera;
  // The retry works without preparing again, so a failed start must keep the prepared parameters.
  EXPECT_TRUE(levelMgr.StartLevel(1, param));
  EXPECT_EQ(levelMgr.Status(), LevelStatus::StatusLoaded);
  EXPECT_EQ(host.sentGm, host.gm);
  EXPECT_FLOAT_EQ(camera.WidthLimit(), 10);  // a map 31 wide
}

// Nothing would ever answer a report that was never sent, so the finished battle is left as a refused one is, with
// the words that say why.
TEST_F(LevelMgrTest, AReportThatCannotBeBuiltLeavesTheBattleForHome) {
  ASSERT_TRUE(levelMgr.PrepareStartLevel(1, param, false, {}));
  ASSERT_TRUE(levelMgr.StartLevel(1, param));
  // The fake host refuses to fill the report, so the manager has no request to send or wait for.
  levelMgr.OnLevelEnd(1);
  EXPECT_EQ(levelMgr.WaitReqPkg(), nullptr);
  // The host is told once, with the result code kept for reports that were never written.
  EXPECT_EQ(host.failures, std::vector<int32_t>{LevelNetMsgMgr::UnwrittenReport().Ret});
  levelMgr.LeaveLevel();
  EXPECT_EQ(levelMgr.Status(), LevelStatus::StatusInit);
}

// Records what a web edition's preload batch is given, and holds the batch until told it has finished.
class RecordingWebHelper : public IWebGLHelper {
 public:
  void BeginPreload() override { ++batches; }
  // Only the source path is kept, in the order of the calls.
  void AddPreloadAsset(const std::string&, ZavGame::AssetBundleLoadFromType, const std::string& fromSource, int,
                       bool) override {
    paths.push_back(fromSource);
  }
  WebGLPreloadOperPtr EndPreload(int maxCountOnce, OnPreloadFail) override {
    maxAtOnce = maxCountOnce;
    // Each batch gets the same operation, so a test can end the wait by setting its fin flag.
    return operation;
  }
  void ClearPreloadAsset(const std::string&) override {}
  bool IsCurrInPreload(const std::string&) override { return false; }
  int GetPreloadResourceCount() override { return 0; }

  int batches = 0;
  int maxAtOnce = 0;
  std::vector<std::string> paths;
  WebGLPreloadOperPtr operation = std::make_shared<WebGLHelperPreloadAsyncOper>();
};

TEST_F(LevelMgrTest, TheWebPreloadFetchesTheMapsOfTheGroupInThePackagesVariantAndWaitsForTheBatch) {
  auto web = std::make_shared<RecordingWebHelper>();
  // Global registration, taken back at the end of the test.
  ZWebGLHelper::RegistImp(web);
  host.mapVariant = 1;
  // The preload runs as a task that advances only when the world steps, so the test can look at it
  // while it waits.
  engine::World world;
  engine::TaskHandle preload = world.CreateNode("host").AddComponent<engine::TaskHost>().StartTask(
      "PreloadLevelDataWebGL", levelMgr.PreloadLevelDataWebGL(10));
  world.Step(3);
  // Map 100 has a background and a scrolling scene for variant 1; a variant past the lists takes the first.
  EXPECT_EQ(web->batches, 1);
  EXPECT_EQ(web->maxAtOnce, 10);
  EXPECT_EQ(web->paths,
            (std::vector<std::string>{"Map/bg_b", "Config/LevelCollider/Level_100", "Level/level_100", "Map/loop_b"}));
  EXPECT_TRUE(preload.IsRunning()) << "the level load waits for the batch";
  // Marks the batch as finished; the flag stays set, so the second preload below does not wait.
  web->operation->fin = true;
  world.Step(2);
  EXPECT_FALSE(preload.IsRunning());

  web->paths.clear();
  // Variant 7 lies past the three entries and falls back to entry 0. That gives bg_a, and since
  // the scrolling scene of entry 0 is empty, three paths are fetched instead of four.
  host.mapVariant = 7;
  world.CreateNode("host2").AddComponent<engine::TaskHost>().StartTask("PreloadLevelDataWebGL",
                                                                       levelMgr.PreloadLevelDataWebGL(10));
  world.Step(2);
  EXPECT_EQ(web->paths, (std::vector<std::string>{"Map/bg_a", "Config/LevelCollider/Level_100", "Level/level_100"}));
  ZWebGLHelper::RegistImp(nullptr);
}

TEST_F(LevelMgrTest, TheReliveCheckRunsOnceAfterTheLastCallAndStopsABattleWithoutRelives) {
  ASSERT_TRUE(levelMgr.PrepareStartLevel(1, param, false, {}));
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // The timer manager is shared, so the test compares with the count it found instead of assuming
  // zero.
  const int32_t before = timers.GetAllLoopTimerCount();
  host.canRelive = false;
  levelMgr.ShowReliveUI();
  // The second call replaces the pending check: the count rises by one, not by two.
  levelMgr.ShowReliveUI();
  EXPECT_EQ(timers.GetAllLoopTimerCount(), before + 1);
  // Called directly, so the test need not wait for the timer.
  levelMgr.CheckRelive();
  EXPECT_EQ(host.stops, std::vector<int32_t>{2});
  levelMgr.LeaveLevel();
  // Once the level is left no check may remain that could fire into a later battle.
  EXPECT_EQ(timers.GetAllLoopTimerCount(), before);
}

TEST_F(LevelMgrTest, TheFirstBattleStartCachesThePlayerCountUntilTheResultClearsIt) {
  TeamSys& team = TeamSys::Instance();
  // TeamSys is a singleton, so the flag and the cache are reset both here and at the end.
  team.InitBattle = false;
  team.SetPlayerCountCache(0);
  // The player count is the number of run data entries on the host. An ASSERT failing in here
  // leaves only the lambda, not the test.
  const auto startWithPlayers = [this](int players) {
    host.runs.Clear();
    for (int i = 0; i < players; ++i) host.runs.Add(std::make_unique<BattleRunData>());
    ASSERT_TRUE(levelMgr.PrepareStartLevel(1, param, false, {}));
    ASSERT_TRUE(levelMgr.StartLevel(1, param));
  };
  startWithPlayers(2);
  EXPECT_TRUE(team.InitBattle);
  EXPECT_EQ(team.PlayerCountCache(), 2);
  // InitBattle is still set, so this start leaves the cached 2 alone although three players are
  // present.
  startWithPlayers(3);
  EXPECT_EQ(team.PlayerCountCache(), 2) << "a later start of the same battle keeps the first count";
  team.InitBattle = false;  // the result window lets go of the battle
  startWithPlayers(1);
  EXPECT_EQ(team.PlayerCountCache(), 1);
  team.InitBattle = false;
  team.SetPlayerCountCache(0);
}

TEST(BattleRunDataListTest, TheLastEntryOfARoleWinsAndRelivesCountAgainstTheLevel) {
  BattleRunDataList runs;
  runs.m_ownRoleId = 5;
  for (int i = 0; i < 2; ++i) {
    auto run = std::make_unique<BattleRunData>();
    run->m_roleID = 5;
    // Two entries for role 5, with 0 and 1 relives, so the value read back tells which one was
    // found.
    run->ReliveCnt = i;
    runs.Add(std::move(run));
  }
  // Role 0 stands for the own role, here 5.
  EXPECT_EQ(runs.GetRunData(0)->ReliveCnt, 1);
  EXPECT_EQ(runs.GetRunData(5), &runs.GetRunDataByIdx(1));
  ResDef::LevelBaseConfig level{.MaxReliveCount = 1};
  // The entry that counts has used 1 of 1 relives.
  EXPECT_FALSE(runs.CanRelive(&level));
  runs.AddRelive();
  // Now 2 relives are used and 1 is allowed: 1 - 2 = -1. The result is not held at zero, so
  // callers must expect negative values.
  EXPECT_EQ(runs.GetLeftReliveCnt(&level), -1);
  // Two entries make index 2 the first invalid one, and it throws instead of returning a null
  // result.
  EXPECT_THROW(runs.GetRunDataByIdx(2), std::out_of_range);
}

}  // namespace
}  // namespace LumoGame
