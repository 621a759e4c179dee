// A recorded battle of a player and a dozen AI monsters replays to the same state on every frame: positions, HP,
// states and the generator. The final hash is frozen, so every compiler and optimisation level must reach it.

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "../actors/kinds/SampleTables.h"
#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/kernel/BattleDebugerCheck.h"
#include "BattleCore/kernel/BattleHarness.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/BattleStateHash.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kFrames = 240;
constexpr int32_t kSeed = 4242;
constexpr uint32_t kMonsterKinds[] = {kMeleeMonster, kRangedMonster, kBossMonster};

// A player in the middle of a ring of twelve monsters that hunt it.
class ArenaLogic : public BattleLevelLogic {
 public:
  PlayerEntity* player = nullptr;

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override {
    BattleContext& context = Context();
    auto build = std::make_shared<PlayerCreateParam>();
    build->HP = 5000;
    build->roleId = 7;
    build->m_baseAttrData.MaxHP = 5000;
    build->m_baseAttrData.MoveSpeed = FP(3);
    player = static_cast<PlayerEntity*>(context.actorMgr->CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(context, build, ActorEntitySide::SideAtk), true));
    context.input->CreatePlayerCmdMgr(player->ActorID());
    for (int32_t i = 0; i < 12; ++i) {
      auto data =
          ActorEntityCreateData::CreateMonsterCreateData(context, kMonsterKinds[i % 3], ActorEntitySide::SideDef);
      const FP angle = FP::PiTimes2 * FP(i) / FP(12);
      const TSVector at(FP::Cos(angle) * FP(6), FP::Zero, FP::Sin(angle) * FP(6));
      data->SetBornPos(at, -at.Normalized());
      context.actorMgr->CreateActorEntity(std::move(data), false);
    }
    return true;
  }
};

// The state of a frame: every actor with its height, and a whole generator's state of words.
uint64_t FrameHash(BattleContext& context) {
  return BattleStateHash(context, {.withHeight = true, .generatorWords = 625});
}

// The arena's battle, and the hash of every frame it ran.
template <class Input = BattleRuntimeInput, class Step = BattleStep>
struct Arena : BattleHarness<Input, Step, ArenaLogic> {
  using BattleHarness<Input, Step, ArenaLogic>::BattleHarness;
  std::vector<uint64_t> hashes;
};

using LiveArena = Arena<>;
using ReplayArena = Arena<BattleSimulateInput, BattleVisitStep>;

// One frame of the player's hands: the stick turns round and is let go now and then; a skill every few seconds.
void PlayFrame(LiveArena& arena, uint32_t f) {
  PlayerEntity* player = arena.logic->player;
  arena.input.SetInputMoveCmd(player, f % 50 < 35, static_cast<uint16_t>((f * 900) % 36000));
  if (f % 45 == 0) arena.input.SendSkillCmd(player, 6001);
  arena.step.StepNext();
  arena.step.SchedureFrameJob(true);
  arena.WaitJob();
  arena.hashes.push_back(FrameHash(*arena.context));
}

std::vector<uint8_t> Recorded(LiveArena& arena) {
  PbWriteBuf writer(1 << 20);
  int32_t moves = 0;
  EXPECT_TRUE(arena.battle->InputSet().ToSerilizeData(writer, moves));
  auto used = writer.used();
  return {used.begin(), used.end()};
}

struct LiveRun {
  std::vector<uint64_t> hashes;
  std::vector<uint8_t> record;
};

LiveRun RunLive(int32_t seed, std::shared_ptr<IBattleJobExecutor> executor = nullptr) {
  LiveArena arena(seed, true, std::move(executor));
  EXPECT_TRUE(arena.started);
  for (uint32_t f = 1; f <= kFrames; ++f) PlayFrame(arena, f);
  return {arena.hashes, Recorded(arena)};
}

// A replay of a record, bound and ready to step.
class Replay {
 public:
  Replay(const std::vector<uint8_t>& bytes, int32_t seed, std::shared_ptr<IBattleJobExecutor> executor = nullptr)
      : arena(seed, false, std::move(executor)) {
    PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_TRUE(m_record.FromSerilizeData(reader));
    arena.input.BindRelayData(&m_record);
    arena.step.BindSource(&m_record);
  }
  // One recorded frame and its job; false once the record is used up.
  bool Frame() {
    const uint32_t before = arena.step.CurrFrameId();
    arena.step.UpdateStep();
    arena.WaitJob();
    if (arena.step.CurrFrameId() == before) return false;
    arena.hashes.push_back(FrameHash(*arena.context));
    return true;
  }
  void RunAll() {
    while (Frame()) {
    }
  }

  ReplayArena arena;

 private:
  InputCmdDataSet m_record;
};

class ReplayTest : public testing::Test {
 protected:
  ReplayTest() {
    InstallSampleTables();
    BattleCoreMgr::RegDriver(&driver);
  }
  ~ReplayTest() override { BattleCoreMgr::RegDriver(nullptr); }

  static const LiveRun& Live() {
    static const LiveRun run = RunLive(kSeed);
    return run;
  }

  FakeDriver driver;
};

uint64_t RunHash(const std::vector<uint64_t>& hashes) {
  uint64_t hash = kStateHashSeed;
  for (uint64_t h : hashes) hash = StateHashMix(hash, static_cast<int64_t>(h));
  return hash;
}

TEST_F(ReplayTest, TheLiveBattleMovesFightsAndDraws) {
  const LiveRun& live = Live();
  ASSERT_EQ(live.hashes.size(), kFrames);
  // The battle is not still: the frames differ from one another.
  EXPECT_NE(live.hashes.front(), live.hashes.back());
  // Frozen: both presets (two compilers, two optimisation levels) must reach this hash of the whole run.
  EXPECT_EQ(RunHash(live.hashes), 1508157489783951656ull);
}

TEST_F(ReplayTest, ARecordReplaysToTheSameStateOnEveryFrame) {
  for (bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "job on a thread" : "job inline");
    Replay replay(Live().record, kSeed, threaded ? std::make_shared<ThreadJobExecutor>() : nullptr);
    replay.RunAll();
    EXPECT_EQ(replay.arena.hashes, Live().hashes);
  }
}

TEST_F(ReplayTest, TheLiveRunWithItsJobOnAThreadMatches) {
  const LiveRun threaded = RunLive(kSeed, std::make_shared<ThreadJobExecutor>());
  EXPECT_EQ(threaded.hashes, Live().hashes);
  EXPECT_EQ(threaded.record, Live().record);
}

// A replay interleaved frame by frame with another battle, while a third is created, run and destroyed midway.
TEST_F(ReplayTest, AReplayInterleavedWithOtherBattlesIsUnchanged) {
  const LiveRun other = RunLive(kSeed + 1);
  Replay replay(Live().record, kSeed, std::make_shared<ThreadJobExecutor>());
  LiveArena second(kSeed + 1);
  std::unique_ptr<LiveArena> third =
      std::make_unique<LiveArena>(kSeed + 2, true, std::make_shared<ThreadJobExecutor>());
  for (uint32_t f = 1; f <= kFrames; ++f) {
    ASSERT_TRUE(replay.Frame());
    PlayFrame(second, f);
    if (third) {
      PlayFrame(*third, f);
      if (f == kFrames / 2) third.reset();
    }
  }
  EXPECT_EQ(replay.arena.hashes, Live().hashes);
  EXPECT_EQ(second.hashes, other.hashes);
  EXPECT_NE(other.hashes, Live().hashes);
}

// Two replays stepped side by side agree on every frame until one of them is changed.
TEST_F(ReplayTest, TheDesyncCheckerFindsAPlantedDifference) {
  Replay a(Live().record, kSeed), b(Live().record, kSeed);
  for (uint32_t f = 1; f <= kFrames / 2; ++f) {
    ASSERT_TRUE(a.Frame());
    ASSERT_TRUE(b.Frame());
    ASSERT_EQ(BattleDebugerCheck::CheckBattleSync(*a.arena.battle, *b.arena.battle), BattleDebugerCheckResult::CheckOK)
        << "frame " << f;
  }
  ActorEntity* monster = b.arena.context->actorMgr->Actors().back();
  TSVector moved = monster->Position();
  moved.x += FP::FromRaw(1);
  monster->SetPosition(moved);
  ASSERT_TRUE(a.Frame());
  ASSERT_TRUE(b.Frame());
  EXPECT_NE(BattleDebugerCheck::CheckBattleSync(*a.arena.battle, *b.arena.battle), BattleDebugerCheckResult::CheckOK);
  EXPECT_NE(a.arena.hashes.back(), b.arena.hashes.back());
}

}  // namespace
}  // namespace BattleCore::test
