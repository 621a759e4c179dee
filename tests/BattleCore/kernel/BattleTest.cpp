/*
 * Runs whole battles through start, stepping, recording, replay and destruction. PlayFrames plays
 * a fixed script on a harness and Recorded turns the input record into bytes, so two runs can be
 * compared by the level logic's random draws and by those bytes. A frame is a step followed by its
 * job, and the job has to finish before the next step can go on. The fixture's driver gathers the
 * fatal errors that some tests read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/BattleCmd.h"
#include "BattleCore/kernel/BattleHarness.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {
namespace {

using test::BattleHarness;

class BattleTest : public ::testing::Test {
 protected:
  // gtest builds the fixture before the test body and destroys it after, so the driver stays
  // registered while a harness local to the test lives.
  BattleTest() { BattleCoreMgr::RegDriver(&driver); }
  ~BattleTest() override { BattleCoreMgr::RegDriver(nullptr); }

  test::FakeDriver driver;
};

// A host script: the stick held for a while, a skill now and then, and a GM line.
template <class H>
void PlayFrames(H& h, uint32_t frames) {
  for (uint32_t f = 1; f <= frames; ++f) {
    // The stick is held in frames 1 to 24, 40 to 64 and so on. The angle wraps below 36000, so
    // frame 52 gives 36400 - 36000 = 400.
    h.input.SetInputMoveCmd(h.logic->player, f % 40 < 25, static_cast<uint16_t>((f * 700) % 36000));
    if (f % 7 == 0) h.input.SendSkillCmd(h.logic->player, 100 + f);
    h.step.StepNext();
    // The job may run on a worker, and waiting for it here keeps one turn of the loop equal to one
    // frame; a step taken earlier could be refused.
    h.step.SchedureFrameJob(true);
    while (h.step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }
}

// Returns only the bytes written, not the whole buffer, so that two records compare by length and
// content.
template <class H>
std::vector<uint8_t> Recorded(H& h) {
  PbWriteBuf writer(1 << 20);
  int32_t moves = 0;
  EXPECT_TRUE(h.battle->InputSet().ToSerilizeData(writer, moves));
  auto used = writer.used();
  return {used.begin(), used.end()};
}

TEST_F(BattleTest, LevelTypesWithoutALogicFailToStart) {
  for (auto type : {LevelLogicType::BaseType, LevelLogicType::PVPLevelType, static_cast<LevelLogicType>(42)}) {
    auto context = BattleCoreMgr::CreateContext(30, 1);
    Battle* battle = BattleCoreMgr::CreateBattle(*context);
    BattleRuntimeInput input;
    BattleStep step;
    StartLevelParam param;
    param.LevelType = type;
    // No logic is passed in, so the battle has to make one from the type and fails for these
    // three; an update afterwards must leave the stepper at frame 0.
    EXPECT_FALSE(battle->StartLevel(param, input, step));
    EXPECT_FALSE(battle->IsStartBattle());
    step.UpdateStep();
    EXPECT_EQ(step.CurrFrameId(), 0u);
    BattleCoreMgr::DestroyBattle(battle);
  }
}

TEST_F(BattleTest, SystemsAreCreatedInTheirOrder) {
  BattleHarness<> h(1);
  const auto& systems = h.battle->Systems();
  ASSERT_EQ(systems.size(), 12u);
  EXPECT_EQ(systems[2].get(), static_cast<BattleSystem*>(h.context->timerMgr));
  EXPECT_EQ(systems[4].get(), static_cast<BattleSystem*>(h.context->actorMgr));
  EXPECT_EQ(systems[9].get(), static_cast<BattleSystem*>(h.battle->GmMgr));
}

TEST_F(BattleTest, HostPacingRunsWholeFrames) {
  BattleHarness<> h(1);
  // The first frame runs on the first call; at 30 fps a host at 60 Hz runs a frame every second call.
  for (int call = 0; call < 10; ++call) {
    // The ten calls fall at 0 to 9 sixtieths of a second, so frames run on calls 0, 2, 4, 6 and 8,
    // five in all.
    driver.engineTime = call / 60.0f;
    h.step.UpdateStep();
  }
  EXPECT_EQ(h.step.CurrFrameId(), 5u);
  // A paused host clock runs nothing.
  for (int call = 0; call < 5; ++call) h.step.UpdateStep();
  EXPECT_EQ(h.step.CurrFrameId(), 5u);
  EXPECT_EQ(h.context->time, h.context->deltaTime * FP(5));
}

TEST_F(BattleTest, TheEndIsProcessedOnceAndItsFrameIsRecorded) {
  BattleHarness<> h(1);
  h.logic->finishFrame = 3;
  // The logic ends the battle in frame 3, so the script's frames 4 and 5 must add nothing to the
  // record.
  PlayFrames(h, 5);
  EXPECT_TRUE(h.battle->HasProcessBattleFin());
  EXPECT_EQ(h.logic->GetLevelStatus(), LevelStatus::levelEnd);
  EXPECT_EQ(h.battle->InputSet().TotalRunFrameCount(), 3u);
  EXPECT_EQ(h.battle->GetBattleEndReason(), BattleEndReason::Reason_KillAllMonster);
  EXPECT_EQ(h.battle->GetCurrSnap().m_playerCount, 1);
  EXPECT_EQ(h.battle->GetCurrSnap().m_playerData[0].m_roleID, 2011u);
}

TEST_F(BattleTest, RunnersReachTheLogicAndQueuesKeepOneMove) {
  BattleHarness<> h(1);
  PlayerEntity* player = h.logic->player;
  std::vector<std::string> gm;
  h.battle->GmMgr->m_dictCmd["addhp"] = [&](const std::vector<std::string>& params) { gm = params; };
  h.input.SendGmCmd("  addhp   10  20 ", player);
  h.input.SendSkillCmd(player, 5);
  h.input.SendUpdateBossHPCmd(9, 500, 3);
  h.input.SendUpdateBossHPCmd(9, 400, 3);
  h.input.SetInputMoveCmd(player, true, 100);
  h.input.AddInputCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_STOP_MOVE), player);
  h.input.TeammateFinLevelCmd(player, player->m_roleId);
  // A known value above zero, so the 0 read after the step must come from the commands queued
  // above.
  player->Data().SetHP(50);
  h.step.StepNext();
  EXPECT_EQ(gm, (std::vector<std::string>{"10", "20"}));
  EXPECT_EQ(h.logic->skills, std::vector<uint32_t>{5});
  EXPECT_EQ(player->Data().HP(), 0);

  const auto& frame = h.battle->InputSet().m_allPlayerSet.at(0)->m_frameData.at(0);
  ASSERT_TRUE(frame.m_moveCmd);
  ASSERT_EQ(frame.m_listOtherCmd.size(), 4u);  // GM, skill, the first boss reading, teammate; no stop
  EXPECT_EQ(frame.m_listOtherCmd[2].Data.SetWorldBossHP()->CurrHP, 500);
}

TEST_F(BattleTest, AReplayRunsTheRecordedFramesAndStops) {
  std::vector<uint8_t> bytes;
  std::vector<int32_t> draws;
  {
    BattleHarness<> live(77);
    PlayFrames(live, 120);
    bytes = Recorded(live);
    draws = live.logic->draws;
  }
  // Both the replay's input and its stepper get a pointer to this record, so it is declared before
  // the harness and destroyed after it.
  InputCmdDataSet record;
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_TRUE(record.FromSerilizeData(reader));
  BattleHarness<BattleSimulateInput, BattleVisitStep> replay(77, false);
  replay.input.BindRelayData(&record);
  replay.step.BindSource(&record);
  // The 80 calls beyond the 120 recorded frames must run nothing.
  for (int call = 0; call < 200; ++call) replay.step.UpdateStep();
  EXPECT_EQ(replay.step.CurrFrameId(), 120u);
  EXPECT_EQ(replay.logic->draws, draws);
}

// A logic whose frame, now and then, has its host give a command at once: what a handler of the frame's own
// events does (a skill offer raised again, answered by the pick it had).
class AnsweringLevelLogic : public test::TestLevelLogic {
 public:
  void Update() override {
    TestLevelLogic::Update();
    // The cast gives null for an input of another class; then no answer is sent, and a replay
    // takes it from the record instead.
    auto* live = dynamic_cast<BattleRuntimeInput*>(Context().input);
    if (live && OwnBattle().CurrFrameId() % 25 == 0) live->SendSkillCmd(player, 7000 + OwnBattle().CurrFrameId());
  }
};

// A command given inside a frame runs in the next frame and is recorded there, so the replay of the record is the
// battle that was played: the same skills in the same frames.
TEST_F(BattleTest, ACommandGivenWhileAFrameRunsIsPlayedAndRecordedInTheNextFrame) {
  using Answering = BattleHarness<BattleRuntimeInput, BattleStep, AnsweringLevelLogic>;
  std::vector<uint8_t> bytes;
  std::vector<int32_t> draws;
  std::vector<uint32_t> skills;
  {
    Answering live(5);
    // Answers are given in frames 25, 50, 75 and 100; the last would be due in frame 101, which
    // neither run reaches.
    PlayFrames(live, 100);
    bytes = Recorded(live);
    draws = live.logic->draws;
    skills = live.logic->skills;
    const auto& frames = live.battle->InputSet().m_allPlayerSet.at(0)->m_frameData;
    // Frame ids start from 1, so 0 can stand for a skill that was not recorded.
    auto recordedIn = [&](uint32_t skill) -> uint32_t {
      for (const auto& frame : frames)
        for (const auto& cmd : frame.m_listOtherCmd)
          if (cmd.Data.Skill() && cmd.Data.Skill()->SkillID == skill) return frame.m_frameId;
      return 0;
    };
    EXPECT_EQ(recordedIn(7025), 26u) << "recorded in the frame after the one that gave it";
  }
  EXPECT_NE(std::find(skills.begin(), skills.end(), 7025u), skills.end()) << "the answer was played";
  InputCmdDataSet record;
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_TRUE(record.FromSerilizeData(reader));
  BattleHarness<BattleSimulateInput, BattleVisitStep, AnsweringLevelLogic> replay(5, false);
  replay.input.BindRelayData(&record);
  replay.step.BindSource(&record);
  for (int call = 0; call < 200; ++call) replay.step.UpdateStep();
  EXPECT_EQ(replay.step.CurrFrameId(), 100u);
  EXPECT_EQ(replay.logic->skills, skills);
  EXPECT_EQ(replay.logic->draws, draws);
}

// Everything a battle changes belongs to its context, so two battles on two threads, interleaved with jobs on
// worker threads, end exactly as each does alone.
TEST_F(BattleTest, BattlesOnSeparateThreadsMatchTheirRunsAlone) {
  auto alone = [](int32_t seed) {
    BattleHarness<> h(seed);
    PlayFrames(h, 300);
    return std::pair(h.logic->draws, Recorded(h));
  };
  const auto expectA = alone(11);
  const auto expectB = alone(12);

  std::pair<std::vector<int32_t>, std::vector<uint8_t>> gotA, gotB;
  auto run = [](int32_t seed, auto& out) {
    BattleHarness<> h(seed, true, std::make_shared<ThreadJobExecutor>());
    PlayFrames(h, 300);
    out = std::pair(h.logic->draws, Recorded(h));
  };
  std::thread a([&] { run(11, gotA); });
  std::thread b([&] { run(12, gotB); });
  a.join();
  b.join();
  EXPECT_EQ(gotA, expectA);
  EXPECT_EQ(gotB, expectB);
  // Different seeds must give different draws, or a mix-up of the two battles could pass unseen.
  EXPECT_NE(expectA.first, expectB.first);
}

// An executor whose worker holds the job until released.
class HeldExecutor : public IBattleJobExecutor {
 public:
  // A std::thread destroyed while joinable ends the process, so the worker is joined here; release
  // must be set by then or the join never returns.
  ~HeldExecutor() override {
    if (m_thread.joinable()) m_thread.join();
  }
  // Takes a single job: assigning to m_thread while it is still joinable would end the process.
  void Post(std::function<void()> job) override {
    m_thread = std::thread([this, job = std::move(job)] {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      job();
    });
  }
  std::atomic<bool> release = false;

 private:
  std::thread m_thread;
};

TEST_F(BattleTest, DestroyingUnderARunningJobReportsAndWaits) {
  auto executor = std::make_shared<HeldExecutor>();
  auto h = std::make_unique<BattleHarness<>>(1, true, executor);
  h->step.StepNext();
  h->step.SchedureFrameJob(true);  // held on its worker
  ASSERT_TRUE(h->step.IsNeedWaitPrevFrameJob());
  // Lets the job go only after a fatal error is reported, so the destroy call below has to time
  // out first and then still wait for the job.
  std::thread releaser([&] {
    while (driver.FatalCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    executor->release = true;
  });
  BattleCoreMgr::DestroyBattle(h->battle);
  releaser.join();
  EXPECT_EQ(h->step.JobStatus(), BattleJobStatus::StatusFin);
  EXPECT_EQ(driver.fatalErrors, std::vector<std::string>{"Destory Battle failed, SyncWaitForDestroy timeout"});
  // Already destroyed above; cleared so that the harness destructor does not destroy it again.
  h->battle = nullptr;
}

TEST_F(BattleTest, SteppingPastAFrameWithoutItsJobIsReportedOnce) {
  BattleHarness<> h(1);
  h.step.StepNext();
  h.step.SchedureFrameJob(false);
  h.step.StepNext();  // frame 2's job is never scheduled
  // The last job run is still that of frame 1, so this step and the next are refused and the frame
  // id stays 2; two refusals leave one report.
  h.step.StepNext();
  h.step.StepNext();
  EXPECT_EQ(h.step.CurrFrameId(), 2u);
  ASSERT_EQ(driver.fatalErrors.size(), 1u);
  EXPECT_EQ(driver.fatalErrors[0], "invalid job frameId: 1, Current frameId :2, JobStatus: 3, BattleFin:False");
}

TEST_F(BattleTest, LayerIdsAreAskedOnceByTheirNames) {
  EXPECT_EQ(BattleLayer::ColliderDefBox(), BattleLayer::ColliderDefBox());
  // Equal ids alone would not show which layer was asked for, so the name is checked too.
  EXPECT_EQ(BattleLayer::m_colliderDefBox.m_name, "Collider_Def_box");
}

}  // namespace
}  // namespace BattleCore
