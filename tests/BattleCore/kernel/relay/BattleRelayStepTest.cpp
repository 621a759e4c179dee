/*
 * Steps a real battle from relay broadcasts, with the network replaced by a list in memory.
 * `Deliver` packs a message into that list, `client.Update` hands it to the client, which fills
 * the queue, and `step.UpdateStep` runs the frames the queue allows. Local input takes the
 * opposite path, through BattleRelayInput into the client's waiting commands. The client has to be
 * joined and ready before the level starts, and SetUp sees to that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleCore/kernel/BattleHarness.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "RelayTestSupport.h"

namespace BattleCore {
namespace {

constexpr uint64_t kRoleId = 2011;  // the test level's player

// A socket in memory: what the test hands it arrives from the relay at the next poll.
class MemorySocket : public IBattleSocket {
 public:
  // Connects at once without looking at the address, and the callback's result becomes the result
  // of the call.
  bool Create(const std::string&, int32_t, int32_t, BattleSocketOnConnect onConnect) override { return onConnect(); }
  void SetHandleRead(OnHandleRead handleRead) override { m_read = std::move(handleRead); }
  void Close() override {}
  void Update() override {
    // The list is taken over before delivery, so a datagram added by a handler waits for the next
    // poll and cannot disturb this loop.
    auto pending = std::move(inbox);
    inbox.clear();
    for (const auto& bytes : pending)
      if (m_read) m_read(bytes.data(), static_cast<int32_t>(bytes.size()), m_server);
  }
  // Uploads are dropped but reported as sent, so the tests inspect the client's waiting commands
  // instead.
  bool SendTo(const uint8_t*, int32_t, int32_t) override { return true; }
  const BattleEndPoint& ServerEndPoint() const override { return m_server; }

  // Static because the factory creates the socket for the client and the test holds no pointer to
  // it. Being shared, it must be emptied between tests.
  static inline std::vector<std::vector<uint8_t>> inbox;

 private:
  OnHandleRead m_read;
  // Passed as the sender of each datagram and also returned as the server, so the client sees the
  // two match.
  BattleEndPoint m_server{"10.0.0.1", 7000};
};

void Deliver(const CSRelayPkg& pkg) {
  std::vector<uint8_t> bytes(2048);
  PbWriteBuf writer(bytes.data(), 2048);
  ASSERT_EQ(pkg.pack(writer), 0);
  bytes.resize(static_cast<size_t>(writer.getUsedSize()));
  MemorySocket::inbox.push_back(bytes);
}

CSRelayRoomInfo Room() { return {.RoomID = 9, .RoomSeq = 1}; }

class BattleRelayStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleSockectFactory::SetCreateFunc([] { return std::make_unique<MemorySocket>(); });
    ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "relay", 7000, 9, 1, kRoleId, 2));
    CSRelayPkg join = FProtoUtil::CreateRelayPkg(2);
    join.Body.RelayLoginRoomRes()->RoomInfo = Room();
    join.Body.RelayLoginRoomRes()->AllPlayerInfo.PlayerInfo = {{.RoleID = kRoleId, .PlayId = 0}};
    Deliver(join);
    // The join answer must be handled before the ready request is made.
    client.Update();
    client.SendReadyBattleData(0);
    CSRelayPkg ready = FProtoUtil::CreateRelayPkg(7);
    *ready.Body.ReadyBattleRes() = {.RoomInfo = Room(), .Status = 3};
    Deliver(ready);
    client.Update();
    ASSERT_TRUE(client.IsReady());

    context = BattleCoreMgr::CreateContext(30, 5);
    battle = BattleCoreMgr::CreateBattle(*context);
    input.BindSource(&client, &queue);
    step.BindSource(&client, &queue);
    StartLevelParam param;
    param.LevelType = LevelLogicType::NormalLevelType;
    param.m_levelID = 1011;
    auto made = std::make_unique<test::TestLevelLogic>();
    // The pointer is kept before ownership moves into the battle, and is valid only until the
    // battle is destroyed.
    logic = made.get();
    ASSERT_TRUE(battle->StartLevel(param, input, step, std::move(made)));
  }
  void TearDown() override {
    // The battle goes first, while the input and step objects it was started with still exist.
    BattleCoreMgr::DestroyBattle(battle);
    client.Close();
    BattleSockectFactory::SetCreateFunc(nullptr);
    MemorySocket::inbox.clear();
  }

  // `frames` must not be empty, since its last id becomes the server frame. A `skillFrame` of 0
  // matches nothing, as the tests number frames from 1.
  void Broadcast(std::vector<uint32_t> frames, uint32_t skillFrame = 0) {
    CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(4);
    auto& data = *pkg.Body.RelayBroadcastFrameData();
    data.RoomInfo = Room();
    data.SvrFrameId = frames.back();
    for (uint32_t id : frames) {
      CSRelayOnePlayerFrameCmd player{.PlayerID = 0};
      if (id == skillFrame) {
        BattleFrameCmd skill = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
        skill.Data.Skill()->SkillID = 42;
        player.FrameCmd.push_back(skill);
      }
      data.FrameList.push_back({.FrameID = id, .PlayerFrameData = {player}});
    }
    Deliver(pkg);
  }
  // One engine frame of the host: poll, then step.
  void EngineFrame() {
    // Count and clock advance together, so the stepper sees a new engine frame 1/30 s later.
    scoped.driver.frameCount++;
    scoped.driver.realTime += 1.0f / 30;
    client.Update();
    step.UpdateStep();
  }

  testing::ScopedDriver scoped;
  RelayFrameDataSet queue;
  BattleClient client;
  BattleRelayInput input;
  BattleRelayStep step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  test::TestLevelLogic* logic = nullptr;
};

TEST_F(BattleRelayStepTest, FramesRunOnlyAsTheRelaySendsThemWithTheirCommands) {
  EngineFrame();
  EXPECT_EQ(step.CurrFrameId(), 0u);  // nothing received yet
  Broadcast({1, 3}, 3);
  EngineFrame();
  EXPECT_EQ(step.CurrFrameId(), 1u);
  EngineFrame();
  EXPECT_EQ(step.CurrFrameId(), 1u);  // frame 2 is missing
  Broadcast({2});
  // More engine frames than the two battle frames left, so pacing cannot hide a frame that is able
  // to run.
  for (int i = 0; i < 4; ++i) EngineFrame();
  EXPECT_EQ(step.CurrFrameId(), 3u);
  // The skill came with frame 3 before frame 2 did, yet it runs once, in its own frame.
  EXPECT_EQ(logic->skills, (std::vector<uint32_t>{42}));
}

TEST_F(BattleRelayStepTest, AtMostTwoFramesRunInOneEngineFrame) {
  std::vector<uint32_t> ids;
  for (uint32_t id = 1; id <= 10; ++id) ids.push_back(id);
  Broadcast(ids);
  EngineFrame();
  // Ten frames are ready, but the remaining eight are left for later engine frames.
  EXPECT_EQ(step.CurrFrameId(), 2u);
}

TEST_F(BattleRelayStepTest, LocalInputGoesToTheRelay) {
  input.AddInputCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL), nullptr);
  input.SetInputMoveCmd(logic->player, true, 9000);
  input.LateUpdate();
  const auto& waiting = client.WaitingCmds().FrameCmd;
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[1].Data.Move()->MoveDegree, 9000);
  input.SetInputMoveCmd(logic->player, false, 0);
  input.LateUpdate();
  // The stop takes the place of the waiting move, so the list keeps two entries.
  EXPECT_EQ(waiting[1].Type, static_cast<uint8_t>(FrameCmdType::FRAME_CMD_STOP_MOVE));
  EXPECT_TRUE(logic->skills.empty());  // nothing reaches the battle except through the relay
}

}  // namespace
}  // namespace BattleCore
