// The skills a member of a team takes from the pick its battle opens with (a tower floor's) reach the battle as a
// command of the relay's frames: two clients that run their kernels from the same frames learn them for that
// member in the same frame and stay alike, a command sent again learns nothing twice, and the server's re-run of
// the room's frames learns them too, but only the skills the server gave that member. A member's command that ends
// another member's hero is re-run only once that member had left the battle.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStateHash.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/caster/SkillCaster.h"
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

constexpr uint64_t kLearner = 9101;
constexpr uint64_t kMate = 9102;
constexpr uint32_t kPickLevel = 1011;
constexpr int32_t kSeed = 77;
// The sword wave, a random skill whose first level attaches skill 6201 to its player; the frost ring beside it.
constexpr uint32_t kSwordWave = 10;
constexpr uint32_t kSwordWaveSkill = 6201;
constexpr uint32_t kFrostRing = 11;
constexpr uint32_t kPickFrame = 5;
constexpr uint32_t kRepeatFrame = 9;   // the client's resend, which crossed the first send
constexpr uint32_t kPlayFrames = 900;  // thirty seconds: the level's first foes have reached the players

ServerBattle ServerSide(uint64_t reporter, std::shared_ptr<CoopBattle> coop) {
  return {.levelId = kPickLevel,
          .seed = kSeed,
          .levelType = static_cast<uint8_t>(LevelLogicType::NormalLevelType),
          .roleId = reporter,
          .coop = std::move(coop)};
}

net::CSBattleLevelStartParam TeamStart() {
  net::CSBattleLevelStartParam start{.LevelID = kPickLevel, .RandomSeed = kSeed};
  for (uint64_t roleId : {kLearner, kMate}) {
    StoredRole role;
    role.roleId = roleId;
    role.level = 10;
    start.PlayerData.push_back(SampleBattlePlayer(role).PlayerData);
  }
  return start;
}

std::vector<CoopMember> TeamMembers() { return {{.roleId = kLearner}, {.roleId = kMate}}; }

BattleFrameCmd StartPick(std::vector<uint32_t> skills) {
  BattleFrameCmd pick = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_LEARN_START_SKILL);
  pick.Data.LearnStartSkill()->SkillList = std::move(skills);
  return pick;
}

// The room's frames: both players in each, the learner's pick in its frame and once more a few frames on.
RelayRoomRecord PickRoom(const std::vector<uint32_t>& pick) {
  RelayRoomRecord room{.players = {{.RoleID = kLearner, .PlayId = 0}, {.RoleID = kMate, .PlayId = 1}}};
  for (uint32_t id = 1; id <= kPlayFrames + 30; ++id) {
    CSRelaySyncOneFrameData frame{.FrameID = id, .PlayerFrameData = {{.PlayerID = 0}, {.PlayerID = 1}}};
    if (id == kPickFrame || id == kRepeatFrame) frame.PlayerFrameData[0].FrameCmd.push_back(StartPick(pick));
    room.frames.push_back(std::move(frame));
  }
  return room;
}

// A client of the battle: its own kernel, stepped by the room's frames through the relay input (or, without a
// room, by its own input, as a battle alone), and the fingerprint of every frame it ran.
class TeamClient {
 public:
  TeamClient(const net::CSBattleLevelStartParam& start, const RelayRoomRecord* room) {
    EnsureBattleTables();
    if (room != nullptr) {
      queue_.UpdateListPlayer(static_cast<int32_t>(room->players.size()), room->players);
      for (const CSRelaySyncOneFrameData& frame : room->frames) queue_.ProcessFrameData(frame);
      auto relay = std::make_unique<BattleRelayInput>();
      relay->BindSource(nullptr, &queue_);
      input_ = std::move(relay);
    } else {
      input_ = std::make_unique<BattleRuntimeInput>();
    }
    context_ = BattleCoreMgr::CreateContext(30, kSeed);
    battle_ = BattleCoreMgr::CreateBattle(*context_);
    auto coop = room != nullptr ? std::make_shared<CoopBattle>(TeamMembers(), nullptr) : nullptr;
    StartLevelParam param = KernelStartOf(ServerSide(kLearner, coop), start);
    param.m_needRecordInputSet = true;
    started_ = battle_ && battle_->StartLevel(param, *input_, step_);
  }
  ~TeamClient() {
    if (battle_) BattleCoreMgr::DestroyBattle(battle_);
  }

  bool Started() const { return started_; }
  // Plays on to the test's last frame; a battle alone sends the learner's pick as the given frame runs.
  void Play(const std::vector<uint32_t>& ownPick = {}) {
    while (!context_->IsBattleFinish && step_.CurrFrameId() < kPlayFrames) {
      if (!ownPick.empty() && step_.CurrFrameId() + 1 == kPickFrame)
        input_->SendLearnStartSkillCmd(context_->actorMgr->FindPlayerEntityByRoleId(kLearner), ownPick);
      step_.StepNext();
      step_.SchedureFrameJob(true);
      while (step_.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
      hashes.push_back(BattleStateHash(*context_, {.withHeight = true}));
    }
  }
  uint32_t Frames() const { return step_.CurrFrameId(); }
  int32_t SkillLevel(uint64_t roleId, uint32_t skill) const {
    return battle_->Logic()->GetPlayerSkillLevel(roleId, skill);
  }
  int32_t Hp(uint64_t roleId) const { return context_->actorMgr->FindPlayerEntityByRoleId(roleId)->Data().HP(); }
  bool HasTaken(uint64_t roleId) const { return battle_->Logic()->HasTakenStartSkills(roleId); }
  bool Attached(uint64_t roleId, uint32_t skillId) const {
    const PlayerEntity* player = context_->actorMgr->FindPlayerEntityByRoleId(roleId);
    return player != nullptr && player->GetSkillCaster() != nullptr &&
           player->GetSkillCaster()->CheckAttachSkillExist(skillId);
  }
  // What a member reports of the battle's end.
  net::CSBattlePlayerRunCheckData Check() const { return testing::ReportedCheck(battle_->GetCurrSnap()); }
  net::CSBattlePackData Record() const {
    PbWriteBuf writer(1 << 20);
    int32_t moves = 0;
    EXPECT_TRUE(battle_->InputSet().ToSerilizeData(writer, moves));
    const auto used = writer.used();
    return {.Data = {used.begin(), used.end()}};
  }
  int64_t Damage(uint64_t roleId) const {
    const BattleRuntimeCheckSnap& snap = battle_->GetCurrSnap();
    for (int32_t i = 0; i < snap.m_playerCount; ++i)
      if (snap.m_playerData[i].m_roleID == roleId) return snap.m_playerData[i].m_damage;
    return -1;
  }

  std::vector<uint64_t> hashes;

 private:
  RelayFrameDataSet queue_;
  std::unique_ptr<BattleRuntimeInput> input_;
  BattleStep step_;
  std::unique_ptr<BattleContext> context_;
  Battle* battle_ = nullptr;
  bool started_ = false;
};

// A client that played the room's frames through.
std::unique_ptr<TeamClient> PlayedThrough(const net::CSBattleLevelStartParam& start, const RelayRoomRecord& room) {
  auto client = std::make_unique<TeamClient>(start, &room);
  EXPECT_TRUE(client->Started());
  client->Play();
  return client;
}

// The server's tables serve the kernel on the test's thread while it runs; later tests get their own driver back.
class CoopStartSkillsTest : public ::testing::Test {
 protected:
  void TearDown() override { BattleContext::ThreadDriver(nullptr); }
};

TEST_F(CoopStartSkillsTest, TwoClientsLearnAMembersPickInTheSameFrameAndStayAlike) {
  const net::CSBattleLevelStartParam start = TeamStart();
  const RelayRoomRecord room = PickRoom({kSwordWave});
  TeamClient first(start, &room);
  TeamClient second(start, &room);
  ASSERT_TRUE(first.Started());
  ASSERT_TRUE(second.Started());
  first.Play();
  second.Play();
  ASSERT_EQ(first.Frames(), kPlayFrames);
  EXPECT_EQ(first.hashes, second.hashes) << "the two clients part";
  for (const TeamClient* client : {&first, &second}) {
    EXPECT_TRUE(client->HasTaken(kLearner));
    EXPECT_EQ(client->SkillLevel(kLearner, kSwordWave), 1) << "learnt once, the resend adding nothing";
    EXPECT_TRUE(client->Attached(kLearner, kSwordWaveSkill)) << "the sword wave in use";
    EXPECT_FALSE(client->HasTaken(kMate));
    EXPECT_EQ(client->SkillLevel(kMate, kSwordWave), 0);
    EXPECT_FALSE(client->Attached(kMate, kSwordWaveSkill));
  }
  const RelayRoomRecord none = PickRoom({});
  TeamClient without(start, &none);
  ASSERT_TRUE(without.Started());
  without.Play();
  EXPECT_GT(first.Damage(kLearner), without.Damage(kLearner)) << "the sword wave strikes";
}

// Each member reports the battle's end; the re-run plays the room's frames with the start picks the server gave.
TEST_F(CoopStartSkillsTest, TheReRunLearnsAMembersPickOnlyAsTheServerGaveIt) {
  const net::CSBattleLevelStartParam start = TeamStart();
  const RelayRoomRecord room = PickRoom({kSwordWave});
  TeamClient client(start, &room);
  ASSERT_TRUE(client.Started());
  client.Play();
  struct Case {
    const char* what;
    std::optional<std::vector<uint32_t>> given;  // what the server gave the learner; none: nothing
    bool agrees;
  };
  const Case cases[] = {
      {"the skills given", std::vector<uint32_t>{kSwordWave}, true},
      {"other skills given", std::vector<uint32_t>{kFrostRing}, false},
      {"no pick given", std::nullopt, false},
  };
  for (const Case& c : cases) {
    auto coop = std::make_shared<CoopBattle>(TeamMembers(), [&room] { return std::optional<RelayRoomRecord>(room); });
    if (c.given) coop->TakeStartSkills(kLearner, *c.given);
    const RerunResult result = coop->Rerun(ServerSide(kLearner, coop), start, client.Frames(), client.Check());
    EXPECT_EQ(result.code == net::CSBattleCheckResult::CS_BATTLE_CHECK_OK, c.agrees)
        << c.what << ": " << result.message;
  }
}

// The learner's client names its mate in a teammate-finished command. The re-run keeps it only when the mate had
// left the room before its frame: then every client took the mate's hero out; otherwise the relay dropped it and
// the mate's hero fought on, as the mate's report says.
TEST_F(CoopStartSkillsTest, TheReRunEndsAMatesHeroOnlyOnceTheMateHadLeft) {
  constexpr uint32_t kNameFrame = 40;
  const net::CSBattleLevelStartParam start = TeamStart();
  const RelayRoomRecord dropped = PickRoom({});
  RelayRoomRecord named = dropped;
  BattleFrameCmd finished = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL);
  finished.Data.TeammateFinLevel()->RoleID = kMate;
  named.frames[kNameFrame - 1].PlayerFrameData[0].FrameCmd.push_back(finished);
  const std::unique_ptr<TeamClient> playedOn = PlayedThrough(start, dropped);
  const std::unique_ptr<TeamClient> takenOut = PlayedThrough(start, named);
  ASSERT_GT(playedOn->Hp(kMate), 0);
  ASSERT_EQ(takenOut->Hp(kMate), 0);
  struct Case {
    const char* what;
    std::optional<uint32_t> mateLeftAfter;  // the frames the mate had been given when it left; none: it played on
    const TeamClient* mate;                 // the mate's client, whose report the re-run meets
  };
  const Case cases[] = {
      {"the mate plays on", std::nullopt, playedOn.get()},
      {"the mate had left", kNameFrame - 1, takenOut.get()},
      {"the mate left in that very frame", kNameFrame, playedOn.get()},
  };
  for (const Case& c : cases) {
    RelayRoomRecord room = named;
    if (c.mateLeftAfter) room.leaves[kMate] = *c.mateLeftAfter;
    auto coop = std::make_shared<CoopBattle>(TeamMembers(), [&room] { return std::optional<RelayRoomRecord>(room); });
    ::testing::internal::CaptureStderr();
    const RerunResult result = coop->Rerun(ServerSide(kMate, coop), start, c.mate->Frames(), c.mate->Check());
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.code, net::CSBattleCheckResult::CS_BATTLE_CHECK_OK) << c.what << ": " << result.message;
    EXPECT_EQ(logged.find("a re-run dropped a forged command of type 13") != std::string::npos,
              c.mate == playedOn.get())
        << c.what << ": " << logged;
  }
}

// A battle of one player takes its pick from the server, which gives it after the first frame, never from its
// recorded input: a pick that a report's input carries is not learnt by the re-run.
TEST_F(CoopStartSkillsTest, ARecordOfOnePlayerGivesItNoPick) {
  net::CSBattleLevelStartParam start = TeamStart();
  start.PlayerData.resize(1);
  for (const std::vector<uint32_t>& pick : {std::vector<uint32_t>{}, std::vector<uint32_t>{kSwordWave}}) {
    TeamClient client(start, nullptr);
    ASSERT_TRUE(client.Started());
    client.Play(pick);
    EXPECT_EQ(client.SkillLevel(kLearner, kSwordWave), pick.empty() ? 0 : 1);
    const RerunResult result = RerunBattle(ServerSide(kLearner, nullptr), start, client.Record(), client.Check());
    EXPECT_EQ(result.code == net::CSBattleCheckResult::CS_BATTLE_CHECK_OK, pick.empty()) << result.message;
  }
}

}  // namespace
}  // namespace devserver
