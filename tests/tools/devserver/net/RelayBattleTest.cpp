// Three clients of one room over the development server's relay, on a link that loses and reorders what the relay
// sends, each running its own kernel battle from the relay's frames: all three end with the same battle, one of
// them after its link went silent long enough to ready again and catch up. The relay and the clients share one
// stepped clock and run on the test's thread, so a busy machine changes nothing of what happens when.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/net/Poll.h"
#include "GameLogic/combat/battle/relay/ZBattleSocket.h"
#include "devserver/net/RelayServer.h"
#include "replay/ReplayHost.h"
#include "replay/ReplayRun.h"

namespace devserver {
namespace {

using namespace BattleCore;

constexpr uint32_t kRoomId = 77;
constexpr std::array<uint64_t, 3> kRoles{9001, 9002, 9003};
constexpr uint32_t kFinishFrame = 150;
constexpr uint32_t kSkillId = 7;
// The time an engine frame takes on the stepped clock that the relay and the clients' timeouts go by.
constexpr double kFrameSeconds = 1.0 / 60;

// The kernel's host: the built battle tables, and the stepped clock, which the relay runs on too.
class SteppedClockDriver : public IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& name) override {
    return tables_.LoadBinAsset(name);
  }
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string& path) override {
    return tables_.LoadSkillDispData(path);
  }
  std::shared_ptr<LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return Now(); }
  float GetEngineRealTime() override { return Now(); }
  int32_t GetEngineFrameCount() override { return frameCount; }
  int32_t NameToLayer(const std::string& name) override { return tables_.NameToLayer(name); }
  void ReportException(const std::string&, const std::string&) override {}
  void OnFatalError(const std::string&) override {}

  // One engine frame goes by.
  void Advance() {
    ++frameCount;
    seconds += kFrameSeconds;
  }

  int32_t frameCount = 1;
  double seconds = 100;

 private:
  float Now() const { return static_cast<float>(seconds); }
  lumo::replay::ReplayHost tables_{lumo::replay::DefaultContentDir()};
};

// Every player of the room, a draw from the battle's generator each frame and one for each skill command: any
// difference in which command ran in which frame shows in the draws.
class RoomLevelLogic : public BattleLevelLogic {
 public:
  // Frames past the finish keep coming (the end event waits on a battle timer), as many as each client has taken
  // in when the test stops looking, so only the frames up to the finish are compared.
  void Update() override {
    BattleLevelLogic::Update();
    if (Context().IsBattleFinish) return;
    draws.push_back(Context().random.Next(0, 1000));
    if (OwnBattle().CurrFrameId() == kFinishFrame) {
      OwnBattle().BattleFinsh(BattleEndReason::Reason_KillAllMonster);
      finishFrame = OwnBattle().CurrFrameId();
    }
  }
  void OnCmdSkill(ActorEntity& actor, uint32_t skillId) override {
    if (Context().IsBattleFinish) return;
    draws.push_back(Context().random.Next(0, 1000) + static_cast<int32_t>(skillId + actor.ActorID()));
    skillFrames.push_back(OwnBattle().CurrFrameId());
  }

  std::vector<int32_t> draws;
  std::vector<uint32_t> skillFrames;
  uint32_t finishFrame = 0;

 protected:
  bool OnStart(uint32_t, const StartLevelParam&) override {
    for (uint64_t roleId : kRoles) {
      auto build = std::make_shared<PlayerCreateParam>();
      build->HP = 1000;
      build->roleId = roleId;
      auto* actor = Context().actorMgr->CreateActorEntity(
          ActorEntityCreateData::CreatePlayerCreateData(Context(), build, ActorEntitySide::SideAtk), true);
      Context().input->CreatePlayerCmdMgr(actor->ActorID());
    }
    return true;
  }
};

struct RelayPlayer {
  explicit RelayPlayer(uint64_t role) : roleId(role) {}
  ~RelayPlayer() {
    if (battle) BattleCoreMgr::DestroyBattle(battle);
    client.Close();
  }

  bool StartBattle() {
    context = BattleCoreMgr::CreateContext(30, 4242);
    battle = BattleCoreMgr::CreateBattle(*context);
    input.BindSource(&client, &queue);
    step.BindSource(&client, &queue);
    StartLevelParam param;
    param.LevelType = LevelLogicType::NormalLevelType;
    param.m_levelID = 1011;
    auto made = std::make_unique<RoomLevelLogic>();
    logic = made.get();
    if (!battle->StartLevel(param, input, step, std::move(made))) return false;
    return client.SendReadyBattleData(0);
  }
  // One engine frame: pump, step, pump again, as the client's host does.
  void EngineFrame() {
    client.Update();
    if (battle && !battle->HasProcessBattleFin()) step.UpdateStep();
    client.LateUpdate();
  }

  uint64_t roleId;
  RelayFrameDataSet queue;
  BattleClient client;
  BattleRelayInput input;
  BattleRelayStep step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  RoomLevelLogic* logic = nullptr;
  bool connected = false;
  bool sawCatchUp = false;
  bool sawReReady = false;
};

class RelayBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = BattleContext::Driver();
    BattleContext::Driver(&driver_);
    LumoGame::ZBattleSocket::Install();
    keys_ = relay_.OpenRoom({.roomId = kRoomId, .roleIds = {kRoles.begin(), kRoles.end()}});
  }
  void TearDown() override {
    BattleSockectFactory::SetCreateFunc(nullptr);
    BattleContext::Driver(previous_);
  }

  template <class Condition>
  bool RunUntil(std::vector<std::unique_ptr<RelayPlayer>>& players, Condition condition, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      driver_.Advance();
      relay_.Poll();
      engine::net::Poll();
      for (auto& player : players) {
        player->EngineFrame();
        player->sawCatchUp |= player->client.IsTraceReady();
        player->sawReReady |= player->client.IsOfflineAndAutoConnecting();
      }
      if (condition()) return true;
    }
    return condition();
  }

  SteppedClockDriver driver_;
  IBattleCoreDriver* previous_ = nullptr;
  RelayServer relay_{0, [this] { return driver_.seconds; }};
  std::vector<uint32_t> keys_;  // each player's, which it presents as its room sequence
};

TEST_F(RelayBattleTest, ThreeClientsOnALossyLinkEndWithTheSameBattle) {
  std::vector<std::unique_ptr<RelayPlayer>> players;
  for (size_t i = 0; i < kRoles.size(); ++i) {
    const uint64_t role = kRoles[i];
    auto player = std::make_unique<RelayPlayer>(role);
    RelayPlayer* raw = player.get();
    player->client.RegEventHandle(
        [raw](ClientSocketEventType type, int32_t) { raw->connected = type == ClientSocketEventType::EventConnected; });
    ASSERT_TRUE(
        player->client.Connect(1.0f / 60, &player->queue, "127.0.0.1", relay_.Port(), kRoomId, keys_[i], role, 2));
    players.push_back(std::move(player));
  }
  ASSERT_TRUE(RunUntil(players, [&] { return std::ranges::all_of(players, &RelayPlayer::connected); }));

  // From now on the link drops one datagram in five and holds one in seven back behind the next; the third
  // player's link goes silent once the battle is under way, for longer than the client's offline timeout.
  constexpr int kStallFrames = static_cast<int>(2.5 / kFrameSeconds) + 1;
  uint64_t sent = 0;
  int stallFramesLeft = -1;  // -1 until the stall starts
  // The hook reads the locals above; the relay calls it only from Poll, on this thread.
  struct HookRemover {
    RelayServer& relay;
    ~HookRemover() { relay.SetLinkHook({}); }
  } removeHook{relay_};
  relay_.SetLinkHook([&](const RelayDatagram& datagram) {
    if (datagram.roleId == kRoles[2] && stallFramesLeft > 0) return RelayLinkAction::Drop;
    const uint64_t n = ++sent;
    if (n % 5 == 0) return RelayLinkAction::Drop;
    if (n % 7 == 0) return RelayLinkAction::HoldBack;
    return RelayLinkAction::Send;
  });
  for (auto& player : players) ASSERT_TRUE(player->StartBattle());

  // The first player casts a skill every so often; the relay puts it into the frames of all three.
  int engineFrames = 0;
  auto allFinished = [&] {
    return std::ranges::all_of(players, [](auto& p) { return p->battle->HasProcessBattleFin(); });
  };
  ASSERT_TRUE(RunUntil(
      players,
      [&] {
        if (++engineFrames % 15 == 0) {
          BattleFrameCmd skill = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
          skill.Data.Skill()->SkillID = kSkillId;
          players[0]->client.SendFrameCmdData(skill);
        }
        if (stallFramesLeft < 0 && players[2]->battle->CurrFrameId() >= 30) {
          stallFramesLeft = kStallFrames;
        } else if (stallFramesLeft > 0) {
          --stallFramesLeft;
        }
        return allFinished();
      },
      3000));
  // The relay goes on making frames after the battles have ended.
  const uint32_t endFrame = relay_.ServerFrame(kRoomId);
  EXPECT_TRUE(RunUntil(players, [&] { return relay_.ServerFrame(kRoomId) > endFrame + 5; }));

  EXPECT_TRUE(players[2]->sawReReady) << "the silent link never made the third client ready again";
  EXPECT_TRUE(players[2]->sawCatchUp) << "the third client never caught up";
  const RoomLevelLogic& first = *players[0]->logic;
  EXPECT_FALSE(first.skillFrames.empty());
  EXPECT_EQ(first.finishFrame, kFinishFrame);
  for (size_t i = 1; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->logic->finishFrame, first.finishFrame) << "player " << i;
    EXPECT_EQ(players[i]->logic->skillFrames, first.skillFrames) << "player " << i;
    EXPECT_EQ(players[i]->logic->draws, first.draws) << "player " << i;
  }
}

// One member names another in a teammate-finished command, which would end that hero: the relay drops it while
// the named player plays on, and takes it once that player has left the battle, as the member's client sends it
// when the server tells it of the leave. Every client's battle shows the same heroes standing.
TEST_F(RelayBattleTest, AMemberEndsAnotherMembersHeroOnlyOnceThatOneHasLeft) {
  std::vector<std::unique_ptr<RelayPlayer>> players;
  for (size_t i = 0; i < kRoles.size(); ++i) {
    auto player = std::make_unique<RelayPlayer>(kRoles[i]);
    RelayPlayer* raw = player.get();
    player->client.RegEventHandle(
        [raw](ClientSocketEventType type, int32_t) { raw->connected = type == ClientSocketEventType::EventConnected; });
    ASSERT_TRUE(
        player->client.Connect(1.0f / 60, &player->queue, "127.0.0.1", relay_.Port(), kRoomId, keys_[i], kRoles[i], 2));
    players.push_back(std::move(player));
  }
  ASSERT_TRUE(RunUntil(players, [&] { return std::ranges::all_of(players, &RelayPlayer::connected); }));
  for (auto& player : players) ASSERT_TRUE(player->StartBattle());
  auto finished = [](uint64_t roleId) {
    BattleFrameCmd cmd = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL);
    cmd.Data.TeammateFinLevel()->RoleID = roleId;
    return cmd;
  };
  auto battleAt = [&](uint32_t frame) {
    return [&players, frame] {
      return std::ranges::all_of(players, [&](auto& p) { return p->battle->CurrFrameId() >= frame; });
    };
  };
  ASSERT_TRUE(RunUntil(players, battleAt(20)));
  ::testing::internal::CaptureStderr();
  players[0]->client.SendFrameCmdData(finished(kRoles[1]));  // the second player plays on
  ASSERT_TRUE(RunUntil(players, battleAt(60)));
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("relay room 77 dropped a forged command of type 13 from role 9001, naming role 9002"),
            std::string::npos)
      << logged;
  relay_.FinishRoom(kRoomId, kRoles[2]);  // the third gave the battle up; the others are told so
  players[0]->client.SendFrameCmdData(finished(kRoles[2]));
  ASSERT_TRUE(RunUntil(
      players, [&] { return std::ranges::all_of(players, [](auto& p) { return p->battle->HasProcessBattleFin(); }); }));

  for (size_t i = 0; i < players.size(); ++i) {
    ActorEntityMgr& actors = *players[i]->context->actorMgr;
    EXPECT_GT(actors.FindPlayerEntityByRoleId(kRoles[1])->Data().HP(), 0) << "player " << i;
    EXPECT_GT(actors.FindPlayerEntityByRoleId(kRoles[0])->Data().HP(), 0) << "player " << i;
    EXPECT_EQ(actors.FindPlayerEntityByRoleId(kRoles[2])->Data().HP(), 0) << "player " << i << ": the one who left";
    EXPECT_EQ(players[i]->logic->draws, players[0]->logic->draws) << "player " << i;
  }
}

// Datagrams to a room of two players, and what the room answers.
class RelayRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override { keys_ = rooms_.Open({.roomId = kRoomId, .roleIds = {kRoles[0], kRoles[1]}}, 0); }

  std::vector<RelayDatagram> Deliver(const CSRelayPkg& pkg, const BattleEndPoint& from) {
    std::vector<uint8_t> bytes(512);
    PbWriteBuf writer(bytes.data(), 512);
    EXPECT_EQ(pkg.pack(writer), 0);
    std::vector<RelayDatagram> out;
    rooms_.OnDatagram(bytes.data(), static_cast<size_t>(writer.getUsedSize()), from, 0, out);
    return out;
  }
  static CSRelayPkg Answer(const RelayDatagram& datagram) {
    CSRelayPkg answer;
    PbReadBuf reader(datagram.bytes.data(), static_cast<int32_t>(datagram.bytes.size()));
    EXPECT_EQ(answer.unpack(reader), 0);
    return answer;
  }
  // The join's result code.
  uint32_t Login(uint32_t key, uint64_t role, const BattleEndPoint& from) {
    CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(RelayCmd::RelayLoginRoomReq));
    *pkg.Body.RelayLoginRoomReq() = {.RoomInfo = {.RoomID = kRoomId, .RoomSeq = key}, .RoleID = role};
    const std::vector<RelayDatagram> out = Deliver(pkg, from);
    EXPECT_EQ(out.size(), 1u);
    const CSRelayPkg answer = Answer(out.at(0));
    const uint32_t ret = answer.Body.RelayLoginRoomRes()->Ret;
    if (ret == 0) {
      EXPECT_EQ(answer.Body.RelayLoginRoomRes()->RoomInfo.RoomSeq, key);
    }
    return ret;
  }
  // Whether the ready request was answered.
  bool Ready(uint8_t playId, uint32_t key, const BattleEndPoint& from) {
    CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(RelayCmd::ReadyBattleReq));
    *pkg.Body.ReadyBattleReq() = {.RoomInfo = {.RoomID = kRoomId, .RoomSeq = key}, .RoomPlayerID = playId};
    return !Deliver(pkg, from).empty();
  }
  void Sync(uint8_t playId, uint32_t key, const BattleEndPoint& from) {
    CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(RelayCmd::RelaySyncFrameDataReq));
    auto& req = *pkg.Body.RelaySyncFrameDataReq();
    req.RoomInfo = {.RoomID = kRoomId, .RoomSeq = key};
    req.RoomPlayerID = playId;
    req.FrameData.FrameCmd.push_back(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL));
    EXPECT_TRUE(Deliver(pkg, from).empty());
  }
  // Both players join and ready from their first addresses, so that the room runs.
  void StartBoth() {
    ASSERT_EQ(Login(keys_[0], kRoles[0], kFirst), 0u);
    ASSERT_EQ(Login(keys_[1], kRoles[1], kSecond), 0u);
    ASSERT_TRUE(Ready(0, keys_[0], kFirst));
    ASSERT_TRUE(Ready(1, keys_[1], kSecond));
  }
  // The commands of the first player in the room's last frame.
  size_t FirstPlayersLastCommands() {
    const std::optional<RelayRoomRecord> record = rooms_.Record(kRoomId);
    return record && !record->frames.empty() ? record->frames.back().PlayerFrameData.at(0).FrameCmd.size() : 0;
  }

  const BattleEndPoint kFirst{"127.0.0.1", 4000};
  const BattleEndPoint kSecond{"127.0.0.1", 4100};
  const BattleEndPoint kMoved{"127.0.0.1", 4001};
  static constexpr int64_t kSecond0 = 1'000'000;  // the server's second the room is left at
  RelayRooms rooms_;
  std::vector<uint32_t> keys_;
};

TEST_F(RelayRoomsTest, EachPlayerHasAKeyOfItsOwnThatOnlyItsJoinCarries) {
  ASSERT_EQ(keys_.size(), 2u);
  EXPECT_NE(keys_[0], keys_[1]);
  EXPECT_NE(keys_[0], 0u);
  EXPECT_EQ(Login(keys_[0] + 1, kRoles[0], kFirst), RelayRooms::kErrNoRoom);
  EXPECT_EQ(Login(keys_[1], kRoles[0], kFirst), RelayRooms::kErrNoRoom) << "another player's key";
  EXPECT_EQ(Login(keys_[0], kRoles[2], kFirst), RelayRooms::kErrNoRoom) << "not a player of the room";
  EXPECT_EQ(Login(keys_[0], kRoles[0], kFirst), 0u);
}

// A client whose address changed rejoins with its own key and gets the frames where it now is; nobody else's
// request moves it, and commands still come only from where the player is.
TEST_F(RelayRoomsTest, APlayersOwnKeyMovesItToANewAddressAndNothingElseDoes) {
  StartBoth();
  EXPECT_FALSE(Ready(0, keys_[1], kMoved)) << "the second player's key speaks for the second player only";
  EXPECT_FALSE(Ready(0, keys_[0] ^ 1, kMoved));
  std::vector<RelayDatagram> out;
  rooms_.Tick(0, out);
  ASSERT_FALSE(out.empty());
  for (const RelayDatagram& datagram : out)
    EXPECT_EQ(datagram.to, datagram.roleId == kRoles[0] ? kFirst : kSecond) << "nobody moved yet";

  EXPECT_TRUE(Ready(0, keys_[0], kMoved));
  Sync(0, keys_[0], kFirst);  // from where the player was: not the player's any more
  out.clear();
  rooms_.Tick(0.1, out);
  EXPECT_EQ(FirstPlayersLastCommands(), 0u);
  bool reachedMoved = false;
  for (const RelayDatagram& datagram : out) {
    if (datagram.roleId == kRoles[0]) reachedMoved |= datagram.to == kMoved;
    EXPECT_NE(datagram.to, kFirst);
  }
  EXPECT_TRUE(reachedMoved);
  Sync(0, keys_[0], kMoved);
  rooms_.Tick(0.14, out);  // one frame more
  EXPECT_EQ(FirstPlayersLastCommands(), 1u);
}

// A room is closed, and what it held freed, once every player has reported its end; a player that went from the
// game, came back into it and plays on in the room is still in it.
TEST_F(RelayRoomsTest, ARoomClosesWhenEveryPlayerHasFinished) {
  StartBoth();
  std::vector<RelayDatagram> out;
  rooms_.Tick(1, out);
  rooms_.Disconnect(kRoomId, kRoles[1], kSecond0, out);
  rooms_.BackInGame(kRoles[1]);
  Sync(1, keys_[1], kSecond);  // its client plays on
  rooms_.Finish(kRoomId, kRoles[0], kSecond0, out);
  rooms_.Finish(kRoomId, kRoles[0], kSecond0, out);  // a second report changes nothing
  rooms_.CloseAbandoned(kSecond0 + RelayRooms::kAbandonedSeconds, out);
  EXPECT_TRUE(rooms_.IsOpen(kRoomId)) << "the second player plays on";

  out.clear();
  rooms_.Finish(kRoomId, kRoles[1], kSecond0, out);
  EXPECT_FALSE(rooms_.IsOpen(kRoomId));
  EXPECT_EQ(rooms_.OpenCount(), 0u);
  EXPECT_FALSE(rooms_.Record(kRoomId).has_value());
  ASSERT_EQ(out.size(), 2u) << "each player is told the room is finished";
  for (size_t i = 0; i < out.size(); ++i) {
    const CSRelayPkg notice = Answer(out[i]);
    ASSERT_NE(notice.Body.RelayNotifyNeedReReady(), nullptr);
    EXPECT_EQ(notice.Body.RelayNotifyNeedReReady()->Status, static_cast<int32_t>(RelayRoomStatus::Finished));
    EXPECT_EQ(notice.Body.RelayNotifyNeedReReady()->RoomInfo.RoomSeq, out[i].roleId == kRoles[0] ? keys_[0] : keys_[1]);
  }
  out.clear();
  rooms_.Tick(2, out);
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(Ready(0, keys_[0], kFirst));
}

// A room that no player is left in, each gone from the game or done with it, waits for one of them to come back:
// a client that speaks to it again once its role is back in the game, or the role's return to the room, ends the
// wait, which begins anew when that player goes again. Once the wait has passed with nobody back, the room closes.
TEST_F(RelayRoomsTest, ARoomLeftByEveryPlayerWaitsForThemAndThenCloses) {
  StartBoth();
  std::vector<RelayDatagram> out;
  rooms_.Finish(kRoomId, kRoles[0], kSecond0, out);
  rooms_.Disconnect(kRoomId, kRoles[1], kSecond0, out);
  rooms_.CloseAbandoned(kSecond0 + RelayRooms::kAbandonedSeconds - 1, out);
  EXPECT_TRUE(rooms_.IsOpen(kRoomId));
  out.clear();
  const uint32_t frames = rooms_.ServerFrame(kRoomId);
  rooms_.Tick(30, out);
  EXPECT_TRUE(out.empty()) << "nothing is sent while the room waits";
  EXPECT_EQ(rooms_.ServerFrame(kRoomId), frames) << "nor made";

  // A finished player's datagram brings nobody back.
  EXPECT_TRUE(Ready(0, keys_[0], kFirst));
  const std::pair<const char*, std::function<void()>> comebacks[] = {
      {"its client readies again in the game",
       [&] {
         rooms_.BackInGame(kRoles[1]);
         EXPECT_TRUE(Ready(1, keys_[1], kSecond));
       }},
      {"its role is back in the room", [&] { rooms_.Return(kRoomId, kRoles[1]); }},
  };
  int64_t left = kSecond0;
  double now = 30;  // the relay's time, which went by while the room waited
  for (const auto& [how, comeBack] : comebacks) {
    SCOPED_TRACE(how);
    comeBack();
    rooms_.CloseAbandoned(left + RelayRooms::kAbandonedSeconds, out);
    EXPECT_TRUE(rooms_.IsOpen(kRoomId)) << "back before the wait ran out";
    const uint32_t before = rooms_.ServerFrame(kRoomId);
    rooms_.Tick(now + 0.1, out);
    EXPECT_GT(rooms_.ServerFrame(kRoomId), before) << "the battle goes on";
    EXPECT_LE(rooms_.ServerFrame(kRoomId), before + 4) << "from where it stopped, not with the frames of the wait";
    left += RelayRooms::kAbandonedSeconds + 5;
    rooms_.Disconnect(kRoomId, kRoles[1], left, out);
    now += 10;
    rooms_.Tick(now, out);
  }
  rooms_.CloseAbandoned(left + RelayRooms::kAbandonedSeconds - 1, out);
  EXPECT_TRUE(rooms_.IsOpen(kRoomId)) << "the wait begins when the player went";
  out.clear();
  rooms_.CloseAbandoned(left + RelayRooms::kAbandonedSeconds, out);
  EXPECT_FALSE(rooms_.IsOpen(kRoomId));
  EXPECT_FALSE(out.empty()) << "a client that still listens is told the room is finished";
  out.clear();
  rooms_.Tick(5, out);
  EXPECT_TRUE(out.empty()) << "nothing more is sent";
}

// Whatever reaches a room from a player out of the game, a late sync or ready of a client whose process died as its
// game connection closed, or a join, is dropped: the room answers nothing, makes no frame and closes at the end of
// its wait, however its players went.
TEST_F(RelayRoomsTest, ALateDatagramOfAPlayerOutOfTheGameBringsNoRoomBack) {
  const std::pair<const char*, std::function<void(std::vector<RelayDatagram>&)>> departures[] = {
      {"each one's game connection closed",
       [&](std::vector<RelayDatagram>& out) {
         for (uint64_t role : {kRoles[0], kRoles[1]}) rooms_.Disconnect(kRoomId, role, kSecond0, out);
       }},
      {"each role left the game",
       [&](std::vector<RelayDatagram>& out) {
         for (uint64_t role : {kRoles[0], kRoles[1]}) rooms_.LeaveGame(role, kSecond0, out);
       }},
  };
  for (const auto& [how, depart] : departures) {
    SCOPED_TRACE(how);
    keys_ = rooms_.Open({.roomId = kRoomId, .roleIds = {kRoles[0], kRoles[1]}}, 0);
    StartBoth();
    std::vector<RelayDatagram> out;
    rooms_.Tick(1, out);
    depart(out);
    const uint32_t frames = rooms_.ServerFrame(kRoomId);

    Sync(0, keys_[0], kFirst);
    EXPECT_FALSE(Ready(1, keys_[1], kSecond)) << "a late ready gets no answer";
    CSRelayPkg join = FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(RelayCmd::RelayLoginRoomReq));
    *join.Body.RelayLoginRoomReq() = {.RoomInfo = {.RoomID = kRoomId, .RoomSeq = keys_[0]}, .RoleID = kRoles[0]};
    EXPECT_TRUE(Deliver(join, kMoved).empty()) << "nor a join";
    out.clear();
    rooms_.Tick(2, out);
    EXPECT_TRUE(out.empty()) << "the room sends nothing";
    EXPECT_EQ(rooms_.ServerFrame(kRoomId), frames) << "and makes no frame";
    rooms_.CloseAbandoned(kSecond0 + RelayRooms::kAbandonedSeconds - 1, out);
    EXPECT_TRUE(rooms_.IsOpen(kRoomId));
    rooms_.CloseAbandoned(kSecond0 + RelayRooms::kAbandonedSeconds, out);
    EXPECT_FALSE(rooms_.IsOpen(kRoomId)) << "it closes at the end of its wait";
  }
}

// A role that leaves the game is gone from every room it plays in. Back in the game, its client is let back in: the
// wait goes on until the client speaks to the room, whose ready then ends it, and the battle goes on where it is.
TEST_F(RelayRoomsTest, ARoleBackInTheGameIsLetBackIntoItsRooms) {
  constexpr uint32_t kAlone = kRoomId + 1;  // a battle of the first player's own
  rooms_.Open({.roomId = kAlone, .roleIds = {kRoles[0]}}, 0);
  StartBoth();
  std::vector<RelayDatagram> out;
  rooms_.Tick(1, out);
  rooms_.LeaveGame(kRoles[0], kSecond0, out);
  rooms_.LeaveGame(kRoles[1], kSecond0, out);
  rooms_.BackInGame(kRoles[0]);
  out.clear();
  const uint32_t frames = rooms_.ServerFrame(kRoomId);
  rooms_.Tick(2, out);
  EXPECT_EQ(rooms_.ServerFrame(kRoomId), frames) << "the room waits for the client";
  EXPECT_TRUE(out.empty());

  EXPECT_TRUE(Ready(0, keys_[0], kMoved)) << "its client, from where it now is";
  rooms_.Tick(2.1, out);
  EXPECT_GT(rooms_.ServerFrame(kRoomId), frames);
  EXPECT_LE(rooms_.ServerFrame(kRoomId), frames + 4) << "from where it stopped";
  EXPECT_TRUE(std::ranges::any_of(out, [&](const RelayDatagram& d) { return d.to == kMoved; }));
  rooms_.CloseAbandoned(kSecond0 + RelayRooms::kAbandonedSeconds, out);
  EXPECT_TRUE(rooms_.IsOpen(kRoomId)) << "its player is back";
  EXPECT_FALSE(rooms_.IsOpen(kAlone)) << "the room its client never came back to, left with the game too";
}

}  // namespace
}  // namespace devserver
