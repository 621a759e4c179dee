// A team of two whose boss wave's pool gives two players standing together one boss between them, the pool's pair
// distances set on the built table's row: both clients, each running its kernel from the relay's frames with the
// start data converted as the client converts it, and the server's re-run of the room's frames play the same
// battle, frame by frame, and the re-run accepts each member's report. (The server re-runs on the tables it reads,
// which must be those of the content its players run: see the server's battle content.)

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStateHash.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"
#include "GameProto/battle/FrameCmd.h"
#include "GameProto/net/Battle.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/net/RelayRooms.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/ReportedCheck.h"

namespace devserver {
namespace {

using namespace BattleCore;

constexpr uint64_t kCaptain = 9201;
constexpr uint64_t kPairMate = 9202;
constexpr uint32_t kEliteLevel = 9011;  // its second wave, at 30 s, is the boss's: pool 106
constexpr uint32_t kBossPool = 106;
constexpr int32_t kPairSeed = 4711;
constexpr uint32_t kPairPlayFrames = 1350;  // 45 s: the boss has come and fought

ServerBattle PairServerSide(uint64_t reporter, std::shared_ptr<CoopBattle> coop) {
  return {.levelId = kEliteLevel,
          .seed = kPairSeed,
          .levelType = static_cast<uint8_t>(LevelLogicType::NormalLevelType),
          .roleId = reporter,
          .coop = std::move(coop)};
}

net::CSBattleLevelStartParam PairStart() {
  net::CSBattleLevelStartParam start{.LevelID = kEliteLevel,
                                     .RandomSeed = kPairSeed,
                                     .BattleType = static_cast<uint8_t>(LevelLogicType::NormalLevelType)};
  for (uint64_t roleId : {kCaptain, kPairMate}) {
    StoredRole role;
    role.roleId = roleId;
    role.level = 25;
    role.screenWidth = roleId == kCaptain ? 708 : 581;  // the two windows' shapes
    role.screenHeight = 1260;
    start.PlayerData.push_back(SampleBattlePlayer(role).PlayerData);
  }
  return start;
}

std::vector<CoopMember> PairMembers() { return {{.roleId = kCaptain}, {.roleId = kPairMate}}; }

// The room's frames: both players stand where they were born and strike with their weapon every third of a second.
RelayRoomRecord StandingRoom() {
  RelayRoomRecord room{.players = {{.RoleID = kCaptain, .PlayId = 0}, {.RoleID = kPairMate, .PlayId = 1}}};
  const auto* weapon = SkillConfigMgr::Instance().GetWeaponSkillConfig(60);
  for (uint32_t id = 1; id <= kPairPlayFrames + 30; ++id) {
    CSRelaySyncOneFrameData frame{.FrameID = id, .PlayerFrameData = {{.PlayerID = 0}, {.PlayerID = 1}}};
    auto walk = [&](CSRelayOnePlayerFrameCmd& player, uint16_t degree) {
      BattleFrameCmd move = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
      move.Data.Move()->MoveDegree = degree;
      player.FrameCmd.push_back(move);
    };
    auto halt = [&](CSRelayOnePlayerFrameCmd& player) {
      player.FrameCmd.push_back(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_STOP_MOVE));
    };
    if (id == 100) walk(frame.PlayerFrameData[0], 9000);
    if (id == 130) halt(frame.PlayerFrameData[0]);
    if (id == 200) walk(frame.PlayerFrameData[1], 0);
    if (id == 215) halt(frame.PlayerFrameData[1]);
    if (weapon != nullptr && id % 10 == 0) {
      for (CSRelayOnePlayerFrameCmd& player : frame.PlayerFrameData) {
        BattleFrameCmd skill = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
        skill.Data.Skill()->SkillID = weapon->AttackSkillID;
        player.FrameCmd.push_back(skill);
      }
    }
    room.frames.push_back(std::move(frame));
  }
  return room;
}

// A member's client: its kernel stepped by the room's frames through the relay input, started from the start data
// as the client's battle session converts it, and the fingerprint of every frame it ran.
class PairClient {
 public:
  PairClient(const net::CSBattleLevelStartParam& start, const RelayRoomRecord& room) {
    queue_.UpdateListPlayer(static_cast<int32_t>(room.players.size()), room.players);
    for (const CSRelaySyncOneFrameData& frame : room.frames) queue_.ProcessFrameData(frame);
    input_.BindSource(nullptr, &queue_);
    context_ = BattleCoreMgr::CreateContext(30, kPairSeed);
    battle_ = BattleCoreMgr::CreateBattle(*context_);
    const std::shared_ptr<StartLevelParam> param = LumoGame::BattleHelper::CreateBattleParam(start);
    started_ = battle_ && battle_->StartLevel(*param, input_, step_);
  }
  ~PairClient() {
    if (battle_) BattleCoreMgr::DestroyBattle(battle_);
  }

  bool Started() const { return started_; }
  void Play() {
    while (!context_->IsBattleFinish && step_.CurrFrameId() < kPairPlayFrames) {
      step_.StepNext();
      step_.SchedureFrameJob(true);
      while (step_.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
      hashes.push_back(BattleStateHash(*context_, {.withHeight = true}));
      if (!bossFrame && BossCount() > 0) {
        bossFrame = step_.CurrFrameId();
        bossesAtFirst = BossCount();
        bossFromMidpoint = BossOffsetFromTheMidpoint();
      }
    }
  }
  uint32_t Frames() const { return step_.CurrFrameId(); }
  net::CSBattlePlayerRunCheckData Check() const { return testing::ReportedCheck(battle_->GetCurrSnap()); }
  // Where the first boss stands from the point halfway between the two players.
  TSVector BossOffsetFromTheMidpoint() const {
    const auto& players = context_->actorMgr->GetPlayerEntityList();
    const TSVector mid = (players.at(0)->Position() + players.at(1)->Position()) * FP::Half;
    for (const ActorEntity* actor : context_->actorMgr->Actors()) {
      if (actor && actor->ActorType() == ActorEntityType::eMonster && IsBoss(*actor)) return actor->Position() - mid;
    }
    return TSVector::zero;
  }
  static bool IsBoss(const ActorEntity& actor) {
    const MonsterCfg* cfg = MonsterCfgMgr::Instance().GetMonsterCfg(actor.ActorCfgID());
    return cfg != nullptr && cfg->IsBoss == 1;
  }
  int BossCount() const {
    int count = 0;
    for (const ActorEntity* actor : context_->actorMgr->Actors()) {
      if (actor && actor->ActorType() == ActorEntityType::eMonster && IsBoss(*actor)) ++count;
    }
    return count;
  }

  std::vector<uint64_t> hashes;
  uint32_t bossFrame = 0;
  int bossesAtFirst = 0;
  TSVector bossFromMidpoint;

 private:
  RelayFrameDataSet queue_;
  BattleRelayInput input_;
  BattleStep step_;
  std::unique_ptr<BattleContext> context_;
  Battle* battle_ = nullptr;
  bool started_ = false;
};

// The boss pool's pair distances are the test's own, on the built table's row, and go back after it.
class PairPoolRerunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureBattleTables();
    pool_ = const_cast<WavePoolConfig*>(LevelCfgMgr::Instance().GetWavePoolConfig(kBossPool));
    ASSERT_NE(pool_, nullptr);
    saved_ = *pool_;
    pool_->TeamDisX = FP::FromFloat(7.5f);
    pool_->TeamDisY = FP::FromFloat(5.8f);
  }
  void TearDown() override {
    if (pool_) *pool_ = saved_;
    BattleContext::ThreadDriver(nullptr);
  }

  WavePoolConfig* pool_ = nullptr;
  WavePoolConfig saved_{};
};

TEST_F(PairPoolRerunTest, BothClientsAndTheReRunPlayTheSameBattleWithOneBossBetweenThePair) {
  const net::CSBattleLevelStartParam start = PairStart();
  const RelayRoomRecord room = StandingRoom();
  PairClient captain(start, room);
  PairClient mate(start, room);
  ASSERT_TRUE(captain.Started());
  ASSERT_TRUE(mate.Started());
  captain.Play();
  mate.Play();
  ASSERT_GT(captain.bossFrame, 0u) << "the boss came";
  EXPECT_EQ(captain.bossesAtFirst, 1) << "one boss for the pair";
  // The boss pool's point, 2.5 to the right and 1.2 below, taken from halfway between them.
  const TSVector offset = captain.bossFromMidpoint;
  EXPECT_LT(FP::Abs(offset.x - FP::FromFloat(2.5f)), FP::Half) << offset.x.AsFloat();
  EXPECT_LT(FP::Abs(offset.z + FP::FromFloat(1.2f)), FP::Half) << offset.z.AsFloat();
  EXPECT_EQ(captain.hashes, mate.hashes) << "the two clients part";
  auto coop = std::make_shared<CoopBattle>(PairMembers(), [&room] { return std::optional<RelayRoomRecord>(room); });
  for (const auto& [roleId, client] : {std::pair{kCaptain, &captain}, std::pair{kPairMate, &mate}}) {
    const RerunResult result = coop->Rerun(PairServerSide(roleId, coop), start, client->Frames(), client->Check());
    EXPECT_EQ(result.code, net::CSBattleCheckResult::CS_BATTLE_CHECK_OK) << roleId << ": " << result.message;
  }
}

}  // namespace
}  // namespace devserver
