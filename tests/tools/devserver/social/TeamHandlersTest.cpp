// Co-op teams between two players online on the server: an invitation reaches the invited player, accepting it
// joins the inviter's team that both then see, the captain's level reaches the member, an urge reaches the
// captain, and a member leaving, or closing the connection, ends a team of two for both. An invitation of a player
// who is not online is only answered. The team's god-tree battle seats each player at its own spawn point and
// bed, and is re-run once from the relay room's frames before each member is paid what a win alone pays.

#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "GameProto/battle/FrameCmd.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/EventRecall.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/net/RelayRooms.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/SampleData.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/PaidAwards.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/RelayProbe.h"
#include "tools/devserver/RelayRoomWait.h"
#include "tools/devserver/ReportedCheck.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

using devserver::AccountStore;
using devserver::GameConnection;
using devserver::GameContext;
using devserver::GameService;

constexpr int32_t kWorld = 1;
constexpr int32_t kGodTreeLevel = 9401;
constexpr int32_t kTeamBossLevel = 4043;
constexpr int32_t kFirstStage = 1011;   // the road's first stage, open to every role and free of stamina
constexpr uint32_t kFrameLimit = 9000;  // the level's 300 seconds

// The team's battle as both clients play it: the kernel from the enter push, a bot at both players' controls
// (each builds its own ShenJi on the bed of its seat in the rest wave, and the captain ends the wave once both
// stand), and what the relay room would then hold (the commands of each frame under each player's room id, and frames
// going on past the end) beside the report each member sends.
class CoopPlay {
 public:
  explicit CoopPlay(const net::CSNotifyEnterLevel& enter) : enter_(enter) {
    devserver::EnsureBattleTables();
    for (const auto& player : enter.PlayerData) {
      const uint64_t roleId = player.PlayerData.BaseData.RoleID;
      room_.players.push_back({.RoleID = roleId, .PlayId = static_cast<uint8_t>(room_.players.size())});
      members_.push_back({.roleId = roleId,
                          .shenJi = player.PlayerData.BaseData.ShenJiData,
                          .godTreePlayer = player.PlayerData.GodTreePlayerData});
      start_.PlayerData.push_back(player.PlayerData);
    }
    start_.LevelID = static_cast<uint32_t>(enter.LevelID);
    start_.RandomSeed = enter.RandSeed;
    devserver::ServerBattle battle{.levelId = start_.LevelID, .seed = enter.RandSeed, .levelType = 8};
    battle.godTree = enter.GodTreeData;
    battle.coop = std::make_shared<devserver::CoopBattle>(members_, [] { return std::nullopt; });
    BattleCore::StartLevelParam param = devserver::KernelStartOf(battle, start_);
    param.m_needRecordInputSet = true;
    context_ = BattleCore::BattleCoreMgr::CreateContext(30, enter.RandSeed);
    battle_ = BattleCore::BattleCoreMgr::CreateBattle(*context_);
    started_ = battle_ && battle_->StartLevel(param, input_, step_);
  }
  ~CoopPlay() {
    if (battle_) BattleCore::BattleCoreMgr::DestroyBattle(battle_);
    BattleCore::BattleContext::ThreadDriver(nullptr);
  }

  bool Started() const { return started_; }
  // Where each player stands, in the battle's player order, as (x, z).
  std::vector<std::pair<int32_t, int32_t>> Seats() const {
    std::vector<std::pair<int32_t, int32_t>> seats;
    for (const BattleCore::PlayerEntity* p : context_->actorMgr->GetPlayerEntityList())
      seats.emplace_back(p->Position().x.AsInt(), p->Position().z.AsInt());
    return seats;
  }

  // Plays to the end or the level's time; true for a win.
  bool Play() {
    while (!context_->IsBattleFinish && step_.CurrFrameId() < kFrameLimit) {
      for (BattleCore::PlayerEntity* player : context_->actorMgr->GetPlayerEntityList()) Steer(*player);
      Rest();
      step_.StepNext();
      step_.SchedureFrameJob(true);
      while (step_.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    }
    return battle_->GetBattleEndReason() == BattleCore::BattleEndReason::Reason_KillAllMonster;
  }

  // The relay room's record: the recorded commands, frame by frame, and a second more that the room went on
  // making after the battle had ended.
  devserver::RelayRoomRecord Room() {
    devserver::RelayRoomRecord room = room_;
    const BattleCore::InputCmdDataSet& input = battle_->InputSet();
    room.frames.resize(input.TotalRunFrameCount() + 30);
    for (size_t i = 0; i < room.frames.size(); ++i) room.frames[i].FrameID = static_cast<uint32_t>(i + 1);
    for (const auto& set : input.m_allPlayerSet) {
      const auto* player = dynamic_cast<BattleCore::PlayerEntity*>(context_->actorMgr->GetActorById(set->m_actorId));
      if (player == nullptr) continue;
      const auto playId = static_cast<uint8_t>(
          std::ranges::find(room.players, player->m_roleId, &BattleCore::CSRelayRoomPlayerInfo::RoleID) -
          room.players.begin());
      for (const BattleCore::InputCmdFrameData& frame : set->m_frameData) {
        BattleCore::CSRelayOnePlayerFrameCmd cmds{.PlayerID = playId};
        if (frame.m_moveCmd) cmds.FrameCmd.push_back(*frame.m_moveCmd);
        cmds.FrameCmd.insert(cmds.FrameCmd.end(), frame.m_listOtherCmd.begin(), frame.m_listOtherCmd.end());
        room.frames.at(frame.m_frameId - 1).PlayerFrameData.push_back(cmds);
      }
    }
    return room;
  }

  // A member's finish report of its own battle; `claimMore` adds to the damage the member claims.
  net::CSFinLevelReq Report(uint64_t battleGid, int32_t claimMore = 0) {
    net::CSFinLevelReq req{.IsFin = 1, .BattleGID = battleGid};
    req.ClientData.StartParam = start_;
    PbWriteBuf writer(1 << 20);
    int32_t moves = 0;
    EXPECT_TRUE(battle_->InputSet().ToSerilizeData(writer, moves));
    auto used = writer.used();
    req.ClientData.InputData.Data.assign(used.begin(), used.end());
    req.ClientData.PlayerRunCheckData = devserver::testing::ReportedCheck(battle_->GetCurrSnap(), claimMore);
    return req;
  }

  const std::vector<devserver::CoopMember>& Members() const { return members_; }
  // The role that built what stands on each bed.
  const std::map<int32_t, uint64_t>& Built() const { return built_; }
  // Whether a player may work the machine on a bed, as the bed tells the battle.
  bool MayWork(int32_t bedIndex, uint64_t roleId) const {
    auto* logic = dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle_->Logic());
    if (logic == nullptr || !logic->Beds().contains(bedIndex)) return false;
    const BattleCore::MapItemBedEntity* bed = logic->Beds().at(bedIndex);
    for (BattleCore::PlayerEntity* p : context_->actorMgr->GetPlayerEntityList()) {
      if (p->m_roleId == roleId) return bed->CheckCanOperate(p);
    }
    return false;
  }

 private:
  // In a rest wave each player orders its own ShenJi onto the bed of its seat (once); when both stand, the captain
  // ends the wave (each rest wave once).
  void Rest() {
    auto* logic = dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle_->Logic());
    if (logic == nullptr || !logic->InRestWave()) return;
    const auto& players = context_->actorMgr->GetPlayerEntityList();
    size_t standing = 0;
    for (size_t seat = 0; seat < players.size(); ++seat) {
      const auto bedIndex = static_cast<int32_t>(seat + 1);
      auto bed = logic->Beds().find(bedIndex);
      if (auto machine = logic->Machines().find(bedIndex); machine != logic->Machines().end()) {
        ++standing;
        BattleCore::NpcEntity* npc = machine->second.Entity.Get();
        auto* owner = npc != nullptr ? dynamic_cast<BattleCore::PlayerEntity*>(npc->GetOwnerEntity()) : nullptr;
        if (owner != nullptr) built_.try_emplace(bedIndex, owner->m_roleId);
        continue;
      }
      auto member = std::ranges::find(members_, players[seat]->m_roleId, &devserver::CoopMember::roleId);
      if (bed == logic->Beds().end() || member == members_.end() || member->godTreePlayer.ShenJiList.empty() ||
          !ordered_.insert(bedIndex).second)
        continue;
      const BattleCore::TSVector at = bed->second->GetCenterPos();
      input_.SendActorOperateOrderCmd(players[seat], member->godTreePlayer.ShenJiList[0].ShenJiID,
                                      static_cast<uint32_t>(BattleCore::ActorOperateType::CreateShenJi),
                                      BattleCore::FP(bedIndex), at.x, at.z);
    }
    const uint32_t wave = logic->GetCurLevelMonsterMgr()->GetCurWave()->GetWaveId();
    if (standing == players.size() && restsEnded_.insert(wave).second) input_.ReSetWaveStartPlayCmd(players[0], 0);
  }

  // Each player walks to the nearest foe and strikes it.
  void Steer(BattleCore::PlayerEntity& player) {
    using BattleCore::FP;
    const uint32_t frame = step_.CurrFrameId() + 1;
    const BattleCore::ActorEntity* target = nullptr;
    FP best;
    for (const BattleCore::ActorEntity* actor : context_->actorMgr->Actors()) {
      if (!actor || actor->IsDied() || actor->ActorType() != BattleCore::ActorEntityType::eMonster) continue;
      const BattleCore::TSVector d = actor->Position() - player.Position();
      if (!target || d.x * d.x + d.z * d.z < best) target = actor, best = d.x * d.x + d.z * d.z;
    }
    if (player.IsDied() || target == nullptr) return input_.SetInputMoveCmd(&player, false, 0);
    const BattleCore::TSVector d = target->Position() - player.Position();
    const bool close = best < FP(9);
    FP degrees = FP::Atan2(d.z, d.x) * FP::Rad2Deg;
    if (degrees < FP::Zero) degrees += FP(360);
    input_.SetInputMoveCmd(&player, !close, static_cast<uint16_t>((degrees * FP(100)).AsInt() % 36000));
    const auto* weapon = BattleCore::SkillConfigMgr::Instance().GetWeaponSkillConfig(60);
    if (weapon && close && frame % 10 == 0) input_.SendSkillCmd(&player, weapon->AttackSkillID);
    if (weapon && frame % 150 == 75) input_.SendSkillCmd(&player, weapon->ActiveSkillID);
  }

  net::CSNotifyEnterLevel enter_;
  net::CSBattleLevelStartParam start_;
  std::vector<devserver::CoopMember> members_;
  devserver::RelayRoomRecord room_;
  std::unique_ptr<BattleCore::BattleContext> context_;
  BattleCore::Battle* battle_ = nullptr;
  BattleCore::BattleRuntimeInput input_;
  BattleCore::BattleStep step_;
  bool started_ = false;
  std::set<int32_t> ordered_;
  std::map<int32_t, uint64_t> built_;
  std::set<uint32_t> restsEnded_;  // the rest waves the captain ended
};

using PlayerConnection = devserver::testing::RecordingConnection;

class TeamHandlersTest : public ::testing::Test {
 protected:
  TeamHandlersTest() {
    Enter(*captain_, "veteran");
    Enter(*member_, "friend");
  }
  ~TeamHandlersTest() override {
    service_.Forget(captain_.get());
    service_.Forget(member_.get());
    service_.Forget(third_.get());
  }

  void Enter(PlayerConnection& player, const std::string& name) {
    player.uin = accounts_.Authenticate(name, name)->uin;
    auto role = accounts_.RoleOf(player.uin, kWorld);
    if (!role) {
      role = accounts_.CreateRole(player.uin, kWorld, name == "friend" ? "Lin Feng" : name, 0);
      ASSERT_TRUE(role.has_value());
      role->level = 30;  // the veteran's, within the level gap a team allows
    }
    role->shenJi.pieces[1] = {.level = 2, .stage = 1, .refit = 101};  // the ShenJi each takes into the god tree
    accounts_.UpdateRole(player.uin, *role);
    devserver::SetTaughtToday(*role, 0, 0);  // the server's count of the day outlives one test's store
    player.worldId = kWorld;
    player.roleId = role->roleId;
    process_.Enter(*role);
    service_.Attach(player);
  }
  template <class Req>
  void Send(PlayerConnection& from, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{from, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  void InviteAndAccept() { InviteAndAccept(*member_); }
  // The captain invites the player to his god-tree team, and the player accepts.
  void InviteAndAccept(PlayerConnection& player) {
    Send(*captain_,
         net::CSInviteFriendBattleReq{
             .RoleList = {{.RoleID = player.roleId, .WorldID = kWorld}}, .LevelID = kGodTreeLevel, .LevelDiffcult = 2});
    Send(player, net::CSAccpetInviteBattleReq{
                     .RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld, .LevelDiffcult = 2});
  }
  // The captain starts the team's god-tree level; the enter push each member got.
  std::vector<net::CSNotifyEnterLevel> StartGodTree() {
    Send(*captain_, net::CSStartLevelReq{.LevelID = kGodTreeLevel, .LevelDiffclut = 2});
    std::vector<net::CSNotifyEnterLevel> pushes;
    for (PlayerConnection* player : {captain_.get(), member_.get()}) {
      const auto enters = player->Received<net::CSNotifyEnterLevel>();
      EXPECT_EQ(enters.size(), 1u);
      if (!enters.empty()) pushes.push_back(enters.back());
    }
    return pushes;
  }
  // Both players hold `stamina`, and the captain starts the team-boss level of his team with the member.
  void StartTeamBoss(uint32_t stamina) {
    for (const PlayerConnection* player : {captain_.get(), member_.get()}) {
      devserver::StoredRole role = RoleOf(*player);
      role.stamina = stamina;
      accounts_.UpdateRole(player->uin, role);
    }
    Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                                 .LevelID = kTeamBossLevel});
    Send(*member_,
         net::CSAccpetInviteBattleReq{.RoleID = captain_->roleId, .LevelID = kTeamBossLevel, .WorldID = kWorld});
    Send(*captain_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  }
  net::CSFinLevelRes Finish(PlayerConnection& from, const net::CSFinLevelReq& req) {
    net::CSPkg pkg = net::BuildCSMsg(req, 1);
    GameContext context{from, accounts_, pkg};
    return devserver::SettleFinLevel(context);
  }
  devserver::StoredRole RoleOf(const PlayerConnection& player) const { return *accounts_.RoleOf(player.uin, kWorld); }
  static std::vector<uint64_t> Members(const net::CSNotifyTeamPlayerData& team) {
    std::vector<uint64_t> ids;
    for (const auto& entry : team.TeamPlayerData) ids.push_back(entry.RoleBaseData.RoleID);
    return ids;
  }

  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<PlayerConnection> captain_ = std::make_shared<PlayerConnection>(service_);
  std::shared_ptr<PlayerConnection> member_ = std::make_shared<PlayerConnection>(service_);
  std::shared_ptr<PlayerConnection> third_ = std::make_shared<PlayerConnection>(service_);
  devserver::testing::ServerProcessState process_{service_};
};

using devserver::testing::PaidGold;

TEST_F(TeamHandlersTest, APlayerOnlineIsListedAndTheInvitationReachesThemWithTheInvitersName) {
  Send(*captain_, net::CSRefreshOnlineListReq{});
  const auto lists = captain_->Received<net::CSRefreshOnlineListRes>();
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_FALSE(lists[0].OnlineList.empty());
  EXPECT_EQ(lists[0].OnlineList.front().RoleBaseData.RoleID, member_->roleId);
  EXPECT_EQ(lists[0].OnlineList.front().RoleBaseData.RoleName, "Lin Feng");

  Send(*captain_,
       net::CSInviteFriendBattleReq{
           .RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}}, .LevelID = kGodTreeLevel, .LevelDiffcult = 2});
  const auto invites = member_->Received<net::CSNotifyInviteBattle>();
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites[0].InviteRoleBaseData.RoleID, captain_->roleId);
  EXPECT_EQ(invites[0].InviteRoleBaseData.RoleName, "Old Hand");
  EXPECT_EQ(invites[0].LevelID, kGodTreeLevel);
  EXPECT_EQ(invites[0].LevelDiffcult, 2);
  EXPECT_TRUE(captain_->Received<net::CSNotifyInviteBattle>().empty());
}

// A refusal, by the player or when the invitation ran out, reaches the inviter once and names the player; nobody can
// refuse an invitation that was not sent. A player who refuses all invitations refuses at once, and one who blocked
// the inviter hears of no invitation.
TEST_F(TeamHandlersTest, ARefusalReachesTheInviterAndAPlayerWhoRefusesAllOrBlockedHimIsNotInvited) {
  const net::CSInviteFriendBattleReq invite{
      .RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}}, .LevelID = kGodTreeLevel, .LevelDiffcult = 2};
  const net::CSRefuseInviteBattleReq refuse{.InviteRoleID = captain_->roleId, .WorldID = kWorld};
  Send(*member_, refuse);
  EXPECT_TRUE(captain_->Received<net::CSNotifyRefuseInviteBattle>().empty()) << "no invitation to refuse";
  Send(*captain_, invite);
  Send(*member_, refuse);
  Send(*member_, refuse);
  const auto refusals = captain_->Received<net::CSNotifyRefuseInviteBattle>();
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0].RefuseRoleID, member_->roleId);
  EXPECT_EQ(refusals[0].RefuseRoleName, "Lin Feng");

  captain_->Clear();
  member_->Clear();
  Send(*member_, net::CSSetNotAcceptInviteReq{.IsSetAccept = 0});
  Send(*captain_, invite);
  EXPECT_TRUE(member_->Received<net::CSNotifyInviteBattle>().empty()) << "she refuses all invitations";
  EXPECT_EQ(captain_->Received<net::CSNotifyRefuseInviteBattle>().size(), 1u);

  captain_->Clear();
  Send(*member_, net::CSSetNotAcceptInviteReq{.IsSetAccept = 1});
  Send(*member_, net::CSAddBlackListReq{.RoleID = captain_->roleId, .WorldID = kWorld});
  Send(*captain_, invite);
  EXPECT_TRUE(member_->Received<net::CSNotifyInviteBattle>().empty()) << "she blocked him";
  EXPECT_TRUE(captain_->Received<net::CSNotifyRefuseInviteBattle>().empty());
  Send(*member_, net::CSDelBlackListReq{.RoleID = captain_->roleId});
  Send(*captain_, invite);
  EXPECT_EQ(member_->Received<net::CSNotifyInviteBattle>().size(), 1u);
}

// The lists a captain invites from show each player's own stamina, which the invitation window compares with the
// stage's price before it offers to invite, and whether the player is in a battle, which it waits out.
TEST_F(TeamHandlersTest, TheInvitationListsShowAPlayersOwnStaminaAndWhetherItIsInABattle) {
  devserver::StoredRole member = RoleOf(*member_);
  member.stamina = 3;
  member.friends.friends = {captain_->roleId};
  accounts_.UpdateRole(member_->uin, member);
  devserver::StoredRole captain = RoleOf(*captain_);
  captain.friends.friends = {member_->roleId};
  accounts_.UpdateRole(captain_->uin, captain);

  Send(*captain_, net::CSRefreshOnlineListReq{});
  Send(*captain_, net::CSFriendInviteDataReq{});
  const auto online = captain_->Received<net::CSRefreshOnlineListRes>();
  const auto friends = captain_->Received<net::CSFriendInviteDataRes>();
  ASSERT_EQ(online.size(), 1u);
  ASSERT_EQ(friends.size(), 1u);
  ASSERT_FALSE(online[0].OnlineList.empty());
  ASSERT_EQ(friends[0].InviteData.size(), 1u);
  EXPECT_EQ(online[0].OnlineList.front().RoleBaseData.Stma, 3);
  EXPECT_EQ(friends[0].InviteData[0].RoleBaseData.Stma, 3);
  EXPECT_EQ(online[0].OnlineList.front().IsBattle, 0);
  EXPECT_EQ(friends[0].InviteData[0].IsBattle, 0);

  Send(*member_, net::CSStartLevelReq{.LevelID = kFirstStage});
  ASSERT_EQ(member_->Received<net::CSStartLevelRes>().at(0).Result.Ret, 0);
  captain_->Clear();
  Send(*captain_, net::CSRefreshOnlineListReq{});
  Send(*captain_, net::CSFriendInviteDataReq{});
  EXPECT_EQ(captain_->Received<net::CSRefreshOnlineListRes>().at(0).OnlineList.front().IsBattle, 1);
  EXPECT_EQ(captain_->Received<net::CSFriendInviteDataRes>().at(0).InviteData.at(0).IsBattle, 1);
}

// An accept is taken only for an invitation that the server sent to the player and that is still open: never one
// nobody sent, one of a role that is nowhere, one answered already (a kicked member's again), one whose inviter has
// blocked the player since or has left, nor one that has run out on the server's clock (the invitee's time to
// answer and ten seconds more since it was sent). Each refusal has its text and touches no team; a taken one forms
// the team of the invitation's level, whatever level the accept names.
TEST_F(TeamHandlersTest, AnAcceptIsTakenOnlyForAnOpenInvitationTheServerSentToThePlayer) {
  const int32_t closed = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_INVITE_CLOSED);
  const auto invite = [this] {
    Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                                 .LevelID = kGodTreeLevel,
                                                 .LevelDiffcult = 2});
  };
  const auto accept = [this](uint64_t inviter, int32_t world = kWorld) {
    captain_->Clear();
    member_->Clear();
    Send(*member_,
         net::CSAccpetInviteBattleReq{.RoleID = inviter, .LevelID = kFirstStage, .WorldID = world, .LevelDiffcult = 1});
    const auto answers = member_->Received<net::CSAccpetInviteBattleRes>();
    return answers.size() == 1 ? answers[0].Result.Ret : -1;
  };
  const auto noTeam = [this] {
    return captain_->Received<net::CSNotifyTeamPlayerData>().empty() &&
           member_->Received<net::CSNotifyTeamPlayerData>().empty();
  };
  const uint32_t answerTime = devserver::TeamInvitationSeconds();
  ASSERT_EQ(answerTime, 30u + 10u) << "the table's 30 seconds to answer, and ten for the answer's way";

  EXPECT_EQ(accept(captain_->roleId), closed) << "nobody invited her";
  EXPECT_TRUE(noTeam());
  EXPECT_EQ(accept(987654321, 77), closed) << "a role that is nowhere";
  EXPECT_TRUE(noTeam());

  invite();
  Send(*captain_, net::CSAddBlackListReq{.RoleID = member_->roleId, .WorldID = kWorld});
  EXPECT_EQ(accept(captain_->roleId), closed) << "he blocked her after he invited her";
  EXPECT_TRUE(noTeam());
  Send(*captain_, net::CSDelBlackListReq{.RoleID = member_->roleId});

  invite();
  Send(*member_, net::CSRefuseInviteBattleReq{.InviteRoleID = captain_->roleId, .WorldID = kWorld});
  EXPECT_EQ(accept(captain_->roleId), closed) << "refused already";
  EXPECT_TRUE(noTeam());

  // The machine's clock stands still between the invitation and the accept but for the seconds the test moves it.
  for (const int64_t late : {int64_t{answerTime} - 1, int64_t{answerTime}}) {
    invite();
    devserver::testing::HeldServerClock::Step(late);
    const int32_t ret = accept(captain_->roleId);
    if (late == answerTime) {
      EXPECT_EQ(ret, closed) << "run out";
      EXPECT_TRUE(noTeam());
      continue;
    }
    ASSERT_EQ(ret, 0) << "still open " << late << " seconds after it was sent";
    const auto teams = member_->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Members(teams[0]), (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
    EXPECT_EQ(teams[0].LevelID, kGodTreeLevel) << "the invitation's level, not the accept's";
    EXPECT_EQ(teams[0].LevelDiffcult, 2);
  }

  Send(*captain_, net::CSKickBattleTeamPlayerReq{.RoleID = member_->roleId});
  EXPECT_EQ(accept(captain_->roleId), closed) << "kicked, she needs a new invitation";
  EXPECT_TRUE(noTeam());

  invite();
  service_.Closed(*captain_);
  EXPECT_EQ(accept(captain_->roleId), closed) << "he left the game";
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty());
}

// An accept that the server refuses, here for a level gap that opened after the invitation, leaves the invitation
// open: the inviter hears of no refusal, and once the gap is closed again the same invitation is accepted.
TEST_F(TeamHandlersTest, ARefusedAcceptLeavesTheInvitationAsItWas) {
  Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                               .LevelID = kGodTreeLevel});
  devserver::StoredRole captain = RoleOf(*captain_);
  const uint32_t level = captain.level;
  captain.level = level + static_cast<uint32_t>(devserver::MostTeamLevelGap()) + 1;
  accounts_.UpdateRole(captain_->uin, captain);
  captain_->Clear();
  const net::CSAccpetInviteBattleReq accept{.RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld};
  Send(*member_, accept);
  EXPECT_EQ(member_->Received<net::CSAccpetInviteBattleRes>().at(0).Result.Ret,
            static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_TEAM_LV_LIMIT));
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty());
  EXPECT_TRUE(captain_->Received<net::CSNotifyRefuseInviteBattle>().empty()) << "she did not refuse him";
  EXPECT_TRUE(devserver::HoldsInvitation(*member_, captain_->roleId));

  captain.level = level;
  accounts_.UpdateRole(captain_->uin, captain);
  member_->Clear();
  Send(*member_, accept);
  EXPECT_EQ(member_->Received<net::CSAccpetInviteBattleRes>().at(0).Result.Ret, 0);
  ASSERT_EQ(member_->Received<net::CSNotifyTeamPlayerData>().size(), 1u);
  EXPECT_FALSE(devserver::HoldsInvitation(*member_, captain_->roleId)) << "the join used it up";
}

TEST_F(TeamHandlersTest, AcceptingJoinsTheInvitersTeamWhichFollowsTheCaptainsLevelAndEndsWhenTheMemberLeaves) {
  InviteAndAccept();
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Members(teams[0]), (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
    EXPECT_EQ(teams[0].TeamPlayerData[0].IsCaptain, 1);
    EXPECT_EQ(teams[0].TeamPlayerData[1].TeamIndex, 1);
    EXPECT_EQ(teams[0].LevelID, kGodTreeLevel);
    EXPECT_EQ(teams[0].LevelDiffcult, 2);
  }
  captain_->Clear();
  member_->Clear();

  Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = kGodTreeLevel, .LevelDiffcult = 3});
  ASSERT_EQ(member_->Received<net::CSNotifyTeamPlayerData>().size(), 1u);
  EXPECT_EQ(member_->Received<net::CSNotifyTeamPlayerData>()[0].LevelDiffcult, 3);
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the captain has the answer";

  Send(*member_, net::CSUrgeBattleStartReq{});
  EXPECT_EQ(captain_->Received<net::CSNotifyUrgeBattleStart>().size(), 1u);

  Send(*member_, net::CSLeaveBattleTeamReq{});
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_FALSE(teams.empty());
    EXPECT_TRUE(teams.back().TeamPlayerData.empty()) << "a team of one ends";
  }
}

// A team on a stage of the road needs every player to have reached it on its own road: a new role's elite chapters
// are still closed, so neither an invitation to an elite stage, its acceptance, nor a captain's move of a team to
// one goes through, and the refusal names the player who is behind. Once the member's road reaches it, it joins.
TEST_F(TeamHandlersTest, AnEliteTeamWaitsForEveryPlayerToReachItsStage) {
  constexpr int32_t kEliteStage = 9011;
  devserver::StoredRole captain = RoleOf(*captain_);
  devserver::OpenAllStages(captain);
  accounts_.UpdateRole(captain_->uin, captain);
  ASSERT_TRUE(devserver::StageReached(RoleOf(*captain_), kEliteStage));
  ASSERT_FALSE(devserver::StageReached(RoleOf(*member_), kEliteStage));
  const net::CSInviteFriendBattleReq invite{
      .RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}}, .LevelID = kEliteStage, .LevelDiffcult = 1};
  Send(*captain_, invite);
  const net::ProtoResult refused = captain_->Received<net::CSInviteFriendBattleRes>().at(0).Result;
  EXPECT_EQ(refused.Ret, 20270080);
  EXPECT_EQ(refused.Params, std::vector<std::string>{"Lin Feng"});
  EXPECT_TRUE(member_->Received<net::CSNotifyInviteBattle>().empty());
  const net::CSAccpetInviteBattleReq accept{
      .RoleID = captain_->roleId, .LevelID = kEliteStage, .WorldID = kWorld, .LevelDiffcult = 1};
  Send(*member_, accept);
  EXPECT_EQ(member_->Received<net::CSAccpetInviteBattleRes>().at(0).Result.Ret,
            static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_INVITE_CLOSED))
      << "the refused invitation was never sent";
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty());

  InviteAndAccept();  // a god-tree team, which asks for no stage of the road
  captain_->Clear();
  member_->Clear();
  Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = kEliteStage, .LevelDiffcult = 1});
  EXPECT_EQ(captain_->Received<net::CSTeamChangeSelectLevelRes>().at(0).Result.Ret, 20270080);
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the team stays where it was";
  Send(*member_, net::CSLeaveBattleTeamReq{});

  devserver::StoredRole ahead = RoleOf(*member_);
  devserver::OpenAllStages(ahead);
  accounts_.UpdateRole(member_->uin, ahead);
  captain_->Clear();
  member_->Clear();
  Send(*captain_, invite);
  EXPECT_EQ(captain_->Received<net::CSInviteFriendBattleRes>().at(0).Result.Ret, 0);
  Send(*member_, accept);
  EXPECT_EQ(member_->Received<net::CSAccpetInviteBattleRes>().at(0).Result.Ret, 0);
  ASSERT_EQ(member_->Received<net::CSNotifyTeamPlayerData>().size(), 1u);
  EXPECT_EQ(member_->Received<net::CSNotifyTeamPlayerData>()[0].LevelID, kEliteStage);
}

// A teammate's seat shows the member's fighting value and level as they are now: when the member's role moves (a
// realm level here, an upgrade or an award in play), its next request shows the team anew to both, so the seat
// reads the figure the member's own home reads (which that request brings it too); a request that moved nothing shows
// the team to no one.
TEST_F(TeamHandlersTest, AMembersSeatFollowsItsFightValueAndLevelAfterTheTeamFormed) {
  InviteAndAccept();
  captain_->Clear();
  member_->Clear();
  Send(*captain_, net::CSHeatBeatReq{});
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty()) << "nothing moved";

  devserver::StoredRole moved = RoleOf(*captain_);
  ++moved.realm.level;
  ++moved.level;
  accounts_.UpdateRole(captain_->uin, moved);
  Send(*captain_, net::CSHeatBeatReq{});
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    const auto& seat = teams[0].TeamPlayerData.at(0).RoleBaseData;
    EXPECT_EQ(seat.RoleID, captain_->roleId);
    EXPECT_EQ(seat.FightVal, devserver::RoleFight(moved));
    EXPECT_EQ(seat.Level, moved.level);
    EXPECT_EQ(teams[0].TeamPlayerData.at(0).IsCaptain, 1) << "the seat keeps its place";
  }
}

// A sample friend invites a player alone who picks a team-boss level; a member whose team's window picks the
// team's level, and its captain, get no invitation beside the team they have.
// A sample friend obeys the team's level gap as a player does: the one who invites is the first within the gap,
// none invites a player whom every sample is too far from, and the server refuses to join one who is too far.
TEST_F(TeamHandlersTest, ASampleFriendInvitesOnlyAPlayerAloneToTheTeamBossLevelItPicks) {
  Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                               .LevelID = kTeamBossLevel});
  Send(*member_,
       net::CSAccpetInviteBattleReq{.RoleID = captain_->roleId, .LevelID = kTeamBossLevel, .WorldID = kWorld});
  member_->Clear();
  for (PlayerConnection* player : {member_.get(), captain_.get()}) {
    Send(*player, net::CSTeamChangeSelectLevelReq{.LevelID = kTeamBossLevel, .LevelDiffcult = 1});
    EXPECT_TRUE(player->Received<net::CSNotifyInviteBattle>().empty()) << player->roleId << " is in a team";
  }

  Send(*member_, net::CSLeaveBattleTeamReq{});
  Send(*member_, net::CSTeamChangeSelectLevelReq{.LevelID = kTeamBossLevel, .LevelDiffcult = 1});
  const auto invites = member_->Received<net::CSNotifyInviteBattle>();
  ASSERT_EQ(invites.size(), 1u) << "alone again";
  EXPECT_EQ(invites[0].LevelID, kTeamBossLevel);
  EXPECT_NE(invites[0].InviteRoleBaseData.RoleID, captain_->roleId) << "the sample friend's";
  // The first sample (level 42) is 12 levels above the member's 30; the second (38) is within the gap of 10.
  const auto& samples = devserver::Samples().rankPlayers;
  ASSERT_GE(samples.size(), 2u);
  ASSERT_EQ(samples[0].level, 42u);
  EXPECT_EQ(invites[0].InviteRoleBaseData.RoleName, devserver::SampleFeedName(samples[1]))
      << "named as the sample it is, never as a player of the world";
  EXPECT_EQ(invites[0].InviteRoleBaseData.Level, samples[1].level);

  Send(*member_, net::CSAccpetInviteBattleReq{
                     .RoleID = devserver::kFirstSamplePlayerId, .LevelID = kTeamBossLevel, .WorldID = kWorld});
  const auto refused = member_->Received<net::CSAccpetInviteBattleRes>();
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused.back().Result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_INVITE_CLOSED))
      << "the sample 12 levels above, too far to join, invited nobody";

  // One within the gap leads the team it forms, named and levelled as the sample it is.
  member_->Clear();
  Send(*member_, net::CSAccpetInviteBattleReq{
                     .RoleID = devserver::kFirstSamplePlayerId + 1, .LevelID = kTeamBossLevel, .WorldID = kWorld});
  const auto teams = member_->Received<net::CSNotifyTeamPlayerData>();
  ASSERT_FALSE(teams.empty());
  ASSERT_FALSE(teams.back().TeamPlayerData.empty());
  const auto& leader = teams.back().TeamPlayerData.front().RoleBaseData;
  EXPECT_EQ(leader.RoleName, devserver::SampleFeedName(samples[1]));
  EXPECT_EQ(leader.Level, samples[1].level);
  Send(*member_, net::CSLeaveBattleTeamReq{});

  // A player below every sample's gap hears from none of them; at level 30 again, the first invitation comes.
  devserver::StoredRole captain = RoleOf(*captain_);
  for (const uint32_t level : {1u, 30u}) {
    captain.level = level;
    accounts_.UpdateRole(captain_->uin, captain);
    captain_->Clear();
    Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = kTeamBossLevel, .LevelDiffcult = 1});
    EXPECT_EQ(captain_->Received<net::CSNotifyInviteBattle>().size(), level == 1 ? 0u : 1u) << "at level " << level;
  }
}

TEST_F(TeamHandlersTest, AFullTeamRefusesAnotherMemberAndAnInvitationOfNobodyOnlineReachesNoOne) {
  InviteAndAccept();
  auto third = std::make_shared<PlayerConnection>(service_);
  auto fourth = std::make_shared<PlayerConnection>(service_);
  Enter(*third, "third");
  Enter(*fourth, "fourth");
  InviteAndAccept(*third);
  InviteAndAccept(*fourth);
  ASSERT_EQ(fourth->Received<net::CSAccpetInviteBattleRes>().size(), 1u);
  EXPECT_NE(fourth->Received<net::CSAccpetInviteBattleRes>()[0].Result.Ret, 0) << "three is the most";
  EXPECT_EQ(Members(member_->Received<net::CSNotifyTeamPlayerData>().back()).size(), 3u);
  service_.Forget(third.get());
  service_.Forget(fourth.get());

  captain_->Clear();
  member_->Clear();
  Send(*captain_,
       net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = 777001, .WorldID = kWorld}}, .LevelID = kGodTreeLevel});
  ASSERT_EQ(captain_->Received<net::CSInviteFriendBattleRes>().size(), 1u);
  EXPECT_EQ(captain_->Received<net::CSInviteFriendBattleRes>()[0].Result.Ret, 0);
  EXPECT_TRUE(member_->Received<net::CSNotifyInviteBattle>().empty());
}

TEST_F(TeamHandlersTest, AClosedConnectionLeavesTheTeamAndAClosedCaptainEndsIt) {
  InviteAndAccept();
  auto third = std::make_shared<PlayerConnection>(service_);
  Enter(*third, "third");
  InviteAndAccept(*third);
  captain_->Clear();
  member_->Clear();

  service_.Closed(*third);
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Members(teams[0]), (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
  }
  captain_->Clear();
  member_->Clear();
  Send(*third, net::CSLeaveBattleTeamReq{});
  ASSERT_EQ(third->Received<net::CSLeaveBattleTeamRes>().size(), 1u);
  EXPECT_NE(third->Received<net::CSLeaveBattleTeamRes>()[0].Result.Ret, 0) << "no longer in the team";

  service_.Closed(*captain_);
  const auto teams = member_->Received<net::CSNotifyTeamPlayerData>();
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_TRUE(teams[0].TeamPlayerData.empty()) << "the captain gone ends the team";
  Send(*member_, net::CSLeaveBattleTeamReq{});
  EXPECT_NE(member_->Received<net::CSLeaveBattleTeamRes>().at(0).Result.Ret, 0);
}

// Only the captain removes a member; removing the last one ends the team, so that the captain's next invitation,
// from another level, forms a team on that level rather than on the one the captain chose alone meanwhile.
TEST_F(TeamHandlersTest, ACaptainWhoRemovesHisLastMemberIsAloneAndHisNextInvitationSetsTheTeamsLevel) {
  InviteAndAccept();
  captain_->Clear();
  member_->Clear();
  Send(*member_, net::CSKickBattleTeamPlayerReq{.RoleID = captain_->roleId});
  ASSERT_EQ(member_->Received<net::CSKickBattleTeamPlayerRes>().size(), 1u);
  EXPECT_EQ(member_->Received<net::CSKickBattleTeamPlayerRes>()[0].Result.Ret,
            devserver::Refusal(ResDef::TextDefine::ID_TIPS_TEAM_ONLY_TEAMER_CAN_KICK))
      << "a member removes nobody";
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the team as it was";

  Send(*captain_, net::CSKickBattleTeamPlayerReq{.RoleID = member_->roleId});
  EXPECT_EQ(captain_->Received<net::CSKickBattleTeamPlayerRes>().at(0).Result.Ret, 0);
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_TRUE(teams[0].TeamPlayerData.empty()) << "a team of one left ends";
  }
  Send(*captain_, net::CSLeaveBattleTeamReq{});
  EXPECT_NE(captain_->Received<net::CSLeaveBattleTeamRes>().at(0).Result.Ret, 0) << "no longer in a team";
  Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = 1011, .LevelDiffcult = 1});  // a choice of his own

  captain_->Clear();
  member_->Clear();
  Send(*captain_,
       net::CSInviteFriendBattleReq{
           .RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}}, .LevelID = kGodTreeLevel, .LevelDiffcult = 3});
  Send(*member_, net::CSAccpetInviteBattleReq{
                     .RoleID = captain_->roleId, .LevelID = kGodTreeLevel, .WorldID = kWorld, .LevelDiffcult = 3});
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Members(teams[0]), (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
    EXPECT_EQ(teams[0].LevelID, kGodTreeLevel) << "the level the invitation came from";
    EXPECT_EQ(teams[0].LevelDiffcult, 3);
  }
}

// A logout leaves the team at once, though the client keeps its connection a moment longer.
TEST_F(TeamHandlersTest, AMemberWhoLogsOutLeavesTheTeamAtOnce) {
  InviteAndAccept();
  captain_->Clear();
  Send(*member_, net::CSActLogoutReq{});
  const auto teams = captain_->Received<net::CSNotifyTeamPlayerData>();
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_TRUE(teams[0].TeamPlayerData.empty()) << "a team of one left ends";
  Send(*captain_, net::CSLeaveBattleTeamReq{});
  EXPECT_NE(captain_->Received<net::CSLeaveBattleTeamRes>().at(0).Result.Ret, 0) << "no longer in a team";
}

TEST_F(TeamHandlersTest, TheGodTreeSeatsEachPlayerInSeatOrderOnASpawnPointOfItsOwn) {
  InviteAndAccept();
  const std::vector<net::CSNotifyEnterLevel> enters = StartGodTree();
  ASSERT_EQ(enters.size(), 2u);
  EXPECT_NE(enters[0].BattleGID, enters[1].BattleGID) << "each member reports a battle of its own";
  EXPECT_EQ(enters[0].RandSeed, enters[1].RandSeed);
  for (const net::CSNotifyEnterLevel& enter : enters) {
    ASSERT_EQ(enter.PlayerData.size(), 2u);
    EXPECT_EQ(enter.PlayerData[0].PlayerData.BaseData.RoleID, captain_->roleId);
    EXPECT_EQ(enter.PlayerData[1].PlayerData.GodTreePlayerData.TeamIndex, 1);
  }
  CoopPlay play(enters[0]);
  ASSERT_TRUE(play.Started());
  EXPECT_EQ(play.Seats(), (std::vector<std::pair<int32_t, int32_t>>{{-2, -2}, {2, -2}}))
      << "the captain before the left bed, the second player before the right one";

  // A member whose client comes back enters the same battle again, under its own id.
  member_->Clear();
  Send(*member_, net::CSForceEnterLevelReq{});
  const auto again = member_->Received<net::CSNotifyEnterLevel>();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].BattleGID, enters[1].BattleGID);
  EXPECT_EQ(again[0].RandSeed, enters[1].RandSeed);
  EXPECT_EQ(again[0].PlayerData.size(), 2u);
}

// A player who gives a co-op battle up has left it: the teammate still in it is told (4275), which takes the hero
// out of the battle on his screen. A game that closed has not left: its player may come back into the battle.
TEST_F(TeamHandlersTest, APlayerWhoGivesUpACoopBattleIsTakenOutOfItOnTheTeammatesScreen) {
  InviteAndAccept();
  ASSERT_EQ(StartGodTree().size(), 2u);
  member_->Clear();
  Send(*captain_, net::CSRefuseReconnectLevelReq{.LevelID = kGodTreeLevel});
  ASSERT_EQ(captain_->Received<net::CSRefuseReconnectLevelRes>().at(0).Result.Ret, 0);
  const auto left = member_->Received<net::CSNotifyTeammateFinLevel>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].QuitRoleID, captain_->roleId);
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeammateFinLevel>().empty()) << "not told of himself";

  captain_->Clear();
  service_.Closed(*member_);
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeammateFinLevel>().empty());
}

// A team lasts until its co-op battle ends: once every member is done with it (here each gives it up), each is told
// that it is in no team, and the next level either starts goes to that player alone.
TEST_F(TeamHandlersTest, TheTeamEndsForEveryMemberWhenTheLastOfThemIsDoneWithItsBattle) {
  InviteAndAccept();
  ASSERT_EQ(StartGodTree().size(), 2u);
  captain_->Clear();
  member_->Clear();
  Send(*captain_, net::CSRefuseReconnectLevelReq{.LevelID = kGodTreeLevel});
  EXPECT_TRUE(member_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the team stands while she fights on";
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeamPlayerData>().empty());
  Send(*member_, net::CSRefuseReconnectLevelReq{.LevelID = kGodTreeLevel});
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u) << player->roleId;
    EXPECT_EQ(teams[0].PlayerCount(), 0) << "no team after its battle";
  }
  captain_->Clear();
  member_->Clear();
  Send(*captain_, net::CSStartLevelReq{.LevelID = kGodTreeLevel, .LevelDiffclut = 2});
  const auto alone = captain_->Received<net::CSNotifyEnterLevel>();
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].PlayerData.size(), 1u);
  EXPECT_TRUE(member_->Received<net::CSNotifyEnterLevel>().empty());
  Send(*member_, net::CSLeaveBattleTeamReq{});
  EXPECT_NE(member_->Received<net::CSLeaveBattleTeamRes>().at(0).Result.Ret, 0) << "no team left to leave";
  EXPECT_FALSE(RoleOf(*member_).teamBattle) << "a battle given up keeps what it took";
}

// A team and its battle live in the server process that formed them. A new process over the same store (a restart)
// tells each member at its login that it is in no team, so that its client drops the seats; gives back, once, the
// stamina that the battle lost with the old process took; and tells its client, still in the battle behind the
// notice of the lost connection, that the battle is free, which takes it home.
TEST_F(TeamHandlersTest, ATeamAndItsBattleLostWithTheProcessEndAtEachMembersLoginWithTheStaminaGivenBackOnce) {
  constexpr uint32_t kStamina = 50;
  const uint32_t cost = devserver::StageStaminaCost(kTeamBossLevel);
  ASSERT_GT(cost, 0u);
  StartTeamBoss(kStamina);
  ASSERT_EQ(member_->Received<net::CSNotifyEnterLevel>().size(), 1u);
  EXPECT_EQ(RoleOf(*member_).stamina, kStamina - cost);
  // The same process keeps the battle: a login here gives nothing back and tells of the team as it stands.
  captain_->Clear();
  Send(*captain_, net::CSRoleLoginReq{.RoleID = captain_->roleId});
  EXPECT_EQ(RoleOf(*captain_).stamina, kStamina - cost);
  EXPECT_TRUE(captain_->Received<net::CSNotifyLevelRoomStatus>().empty());
  ASSERT_FALSE(captain_->Received<net::CSNotifyTeamPlayerData>().empty());
  EXPECT_EQ(captain_->Received<net::CSNotifyTeamPlayerData>().back().PlayerCount(), 2);

  GameService restarted{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  for (const PlayerConnection* before : {captain_.get(), member_.get()}) {
    auto player = std::make_shared<PlayerConnection>(restarted);
    player->uin = before->uin;
    player->worldId = kWorld;
    restarted.Attach(*player);
    const auto login = [&] {
      net::CSPkg pkg = net::BuildCSMsg(net::CSRoleLoginReq{.RoleID = before->roleId}, 1);
      GameContext context{*player, accounts_, pkg};
      restarted.HandlerOf(net::CSRoleLoginReq::kCmd)(context);
    };
    login();
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_FALSE(teams.empty()) << before->roleId;
    EXPECT_EQ(teams.back().PlayerCount(), 0) << "told that its team has ended";
    EXPECT_EQ(RoleOf(*before).stamina, kStamina) << "the stamina the lost battle took is given back";
    EXPECT_FALSE(RoleOf(*before).teamBattle);
    ASSERT_FALSE(player->Received<net::CSNotifyRoleDataDirty>().empty());
    EXPECT_EQ(player->Received<net::CSNotifyRoleDataDirty>().back().RoleData.BaseData->Stma, kStamina);
    const auto free = player->Received<net::CSNotifyLevelRoomStatus>();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].LevelID, kTeamBossLevel);
    EXPECT_EQ(free[0].BattleStatus, static_cast<int32_t>(net::BattleStatus::BATTLE_STATUS_FREE));

    player->Clear();
    login();
    EXPECT_EQ(RoleOf(*before).stamina, kStamina) << "given back once";
    EXPECT_TRUE(player->Received<net::CSNotifyLevelRoomStatus>().empty());
    restarted.Forget(player.get());
  }
  // The new process answers a team request as for a player in no team, with a text the client has.
  auto member = std::make_shared<PlayerConnection>(restarted);
  member->uin = member_->uin;
  member->worldId = kWorld;
  member->roleId = member_->roleId;
  restarted.Attach(*member);
  net::CSPkg leave = net::BuildCSMsg(net::CSLeaveBattleTeamReq{}, 1);
  GameContext context{*member, accounts_, leave};
  restarted.HandlerOf(net::CSLeaveBattleTeamReq::kCmd)(context);
  EXPECT_EQ(member->Received<net::CSLeaveBattleTeamRes>().at(0).Result.Ret,
            devserver::Refusal(ResDef::TextDefine::ID_TIPS_SRV_NO_TEAM));
  ASSERT_EQ(member->Received<net::CSNotifyTeamPlayerData>().size(), 1u) << "a client that shows a team drops it";
  EXPECT_EQ(member->Received<net::CSNotifyTeamPlayerData>()[0].PlayerCount(), 0);
  restarted.Forget(member.get());
}

// In a team, a level other than the team's own (a mode's battle, the world boss, the road) is its player's alone,
// with the mode's own block: the teammate enters nothing.
TEST_F(TeamHandlersTest, ALevelThatTeamsDoNotPlayStartsForItsPlayerAloneWithItsModesBlock) {
  constexpr int32_t kWorldBossLevel = 3001;
  constexpr int32_t kCellarGuardian = 8721;
  constexpr int32_t kGuardianCard = 1;
  devserver::StoredRole member = RoleOf(*member_);
  member.elementModes.cellar = {
      .floor = 1, .items = 2, .exploring = true, .cards = {{.kind = kGuardianCard, .turned = true}}};
  accounts_.UpdateRole(member_->uin, member);
  InviteAndAccept();
  for (int32_t level : {kCellarGuardian, kWorldBossLevel}) {
    captain_->Clear();
    member_->Clear();
    Send(*member_, net::CSStartLevelReq{.LevelID = level, .LevelDiffclut = 1});
    ASSERT_EQ(member_->Received<net::CSStartLevelRes>().at(0).Result.Ret, 0) << level;
    const auto enters = member_->Received<net::CSNotifyEnterLevel>();
    ASSERT_EQ(enters.size(), 1u) << level;
    EXPECT_EQ(enters[0].PlayerData.size(), 1u) << level;
    EXPECT_FALSE(enters[0].RelayRoomInfo.has_value()) << level;
    EXPECT_EQ(enters[0].HasWorldBoss, level == kWorldBossLevel ? 1 : 0) << "the world boss's own block";
    EXPECT_TRUE(captain_->Received<net::CSNotifyEnterLevel>().empty()) << level << " reached the captain";
    Send(*member_, net::CSRefuseReconnectLevelReq{.LevelID = level});
  }
  for (const auto& team : member_->Received<net::CSNotifyTeamPlayerData>())
    EXPECT_EQ(team.PlayerCount(), 2) << "a battle alone leaves the team as it was";
  captain_->Clear();
  member_->Clear();
  EXPECT_EQ(StartGodTree().size(), 2u) << "the team's own level still starts for both";
}

// A team-boss level costs each player of the team its stamina, as a fight alone does; a captain without it is
// refused and no one enters or pays.
TEST_F(TeamHandlersTest, ATeamBossStartChargesEveryPlayerItsStaminaAndACaptainWithoutItIsRefused) {
  const uint32_t cost = devserver::StageStaminaCost(kTeamBossLevel);
  ASSERT_GT(cost, 0u);
  const auto setStamina = [this](const PlayerConnection& player, uint32_t stamina) {
    devserver::StoredRole role = RoleOf(player);
    role.stamina = stamina;
    accounts_.UpdateRole(player.uin, role);
  };
  setStamina(*captain_, cost - 1);
  setStamina(*member_, 50);
  const std::map<uint64_t, devserver::StoredSeasonPass> passBefore = {{captain_->roleId, RoleOf(*captain_).seasonPass},
                                                                      {member_->roleId, RoleOf(*member_).seasonPass}};
  Send(*captain_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = member_->roleId, .WorldID = kWorld}},
                                               .LevelID = kTeamBossLevel});
  Send(*member_,
       net::CSAccpetInviteBattleReq{.RoleID = captain_->roleId, .LevelID = kTeamBossLevel, .WorldID = kWorld});
  Send(*captain_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  const auto refused = captain_->Received<net::CSStartLevelRes>();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Result.Ret, devserver::kErrNoStamina);
  EXPECT_TRUE(member_->Received<net::CSNotifyEnterLevel>().empty());
  EXPECT_EQ(RoleOf(*member_).stamina, 50u);

  setStamina(*captain_, cost + 4);
  captain_->Clear();
  Send(*captain_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  ASSERT_EQ(member_->Received<net::CSNotifyEnterLevel>().size(), 1u);
  EXPECT_EQ(RoleOf(*captain_).stamina, 4u);
  EXPECT_EQ(RoleOf(*member_).stamina, 50u - cost);
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto pushes = player->Received<net::CSNotifyRoleDataDirty>();
    ASSERT_FALSE(pushes.empty());
    ASSERT_TRUE(pushes.back().RoleData.BaseData.has_value());
    EXPECT_EQ(pushes.back().RoleData.BaseData->Stma, RoleOf(*player).stamina) << "each is told what is left";
    // The stamina spent in a team counts into the season pass as alone, and each client is told.
    const devserver::StoredSeasonPass pass = RoleOf(*player).seasonPass;
    const devserver::StoredSeasonPass& before = passBefore.at(player->roleId);
    EXPECT_EQ(pass.level, before.level);
    EXPECT_EQ(pass.points, before.points + cost) << "the refused start earned none";
    const auto passPushes = player->Received<net::CSNotifyXiaKeXingData>();
    ASSERT_FALSE(passPushes.empty());
    EXPECT_EQ(passPushes.back().XiaKeStma, pass.points);
  }
}

// A team's battle is one relay room: a second start while it runs is refused before anyone pays, and once every
// member has left the game the room waits for them a while and then ends.
TEST_F(TeamHandlersTest, ASecondStartWhileTheBattleRunsIsRefusedUnpaidAndTheRoomEndsAfterEveryoneLeft) {
  StartTeamBoss(200);
  const auto enters = member_->Received<net::CSNotifyEnterLevel>();
  ASSERT_EQ(enters.size(), 1u);
  ASSERT_TRUE(enters[0].RelayRoomInfo.has_value());
  const uint32_t roomId = enters[0].RelayRoomInfo->RoomID;
  const uint32_t captainStamina = RoleOf(*captain_).stamina;
  const uint32_t memberStamina = RoleOf(*member_).stamina;

  captain_->Clear();
  member_->Clear();
  Send(*captain_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  ASSERT_EQ(captain_->Received<net::CSStartLevelRes>().size(), 1u);
  EXPECT_EQ(captain_->Received<net::CSStartLevelRes>()[0].Result.Ret,
            devserver::Refusal(ResDef::TextDefine::ID_TEAM_ALREADY_IN_BATTLE));
  EXPECT_TRUE(member_->Received<net::CSNotifyEnterLevel>().empty());
  EXPECT_EQ(RoleOf(*captain_).stamina, captainStamina);
  EXPECT_EQ(RoleOf(*member_).stamina, memberStamina);
  EXPECT_EQ(service_.Relay().OpenRoomCount(), 1u) << "no second room";

  service_.Closed(*captain_);
  service_.Closed(*member_);
  ASSERT_TRUE(devserver::testing::PastTheWait(service_.Relay()));
  EXPECT_FALSE(service_.Relay().IsRoomOpen(roomId));
  EXPECT_EQ(service_.Relay().OpenRoomCount(), 0u);
}

// Both members' games die just after a sync, the datagrams still on their way as the connections close: the late
// sync and ready that reach the room then speak for nobody in the game. The room answers neither, sends to no seat
// and closes at the end of its wait.
TEST_F(TeamHandlersTest, ALateDatagramOfAMemberOutOfTheGameBringsNoCoopRoomBack) {
  StartTeamBoss(200);
  std::vector<std::unique_ptr<devserver::testing::RelayProbe>> clients;
  std::vector<net::CSRoomInfo> seats;
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto enters = player->Received<net::CSNotifyEnterLevel>();
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_TRUE(enters[0].RelayRoomInfo.has_value());
    seats.push_back(*enters[0].RelayRoomInfo);
    auto& client = *clients.emplace_back(std::make_unique<devserver::testing::RelayProbe>(service_.Relay().Port()));
    client.Join(seats.back().RoomID, seats.back().RoomSeq, player->roleId);
  }
  for (uint8_t seat = 0; seat < 2; ++seat) clients[seat]->Ready(seats[seat].RoomID, seats[seat].RoomSeq, seat);
  for (auto& client : clients) client->SentSinceLastLook();

  service_.Closed(*captain_);
  service_.Closed(*member_);
  for (auto& client : clients) client->SentSinceLastLook();  // what was sent before the room began to wait
  clients[0]->Sync(seats[0].RoomID, seats[0].RoomSeq, 0);
  clients[1]->Ready(seats[1].RoomID, seats[1].RoomSeq, 1);
  for (size_t seat = 0; seat < clients.size(); ++seat) {
    EXPECT_TRUE(clients[seat]->SentSinceLastLook().empty()) << "seat " << seat;
  }
  ASSERT_TRUE(devserver::testing::PastTheWait(service_.Relay()));
  EXPECT_FALSE(service_.Relay().IsRoomOpen(seats[0].RoomID));
}

// Only the captain chooses the team's level, starts its battle and invites into it: a member's requests, which his
// own client never sends since it hides those buttons, are refused and change nothing, and the captain's still work.
TEST_F(TeamHandlersTest, AMemberNeitherChoosesTheTeamsLevelNorStartsItsBattleNorInvitesIntoIt) {
  const uint32_t cost = devserver::StageStaminaCost(kTeamBossLevel);
  for (const PlayerConnection* player : {captain_.get(), member_.get()}) {
    devserver::StoredRole role = RoleOf(*player);
    role.stamina = 2 * cost;
    accounts_.UpdateRole(player->uin, role);
  }
  InviteAndAccept();
  Enter(*third_, "third");
  captain_->Clear();
  member_->Clear();

  Send(*member_, net::CSTeamChangeSelectLevelReq{.LevelID = kTeamBossLevel, .LevelDiffcult = 1});
  EXPECT_EQ(member_->Received<net::CSTeamChangeSelectLevelRes>().at(0).Result.Ret, devserver::kErrOnlyCaptainChooses);
  // The member's window that opens on the team's own level asks for it, as his client does: answered, nothing moved.
  Send(*member_, net::CSTeamChangeSelectLevelReq{.LevelID = kGodTreeLevel, .LevelDiffcult = 1});
  EXPECT_EQ(member_->Received<net::CSTeamChangeSelectLevelRes>().at(1).Result.Ret, 0);
  Send(*member_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  EXPECT_EQ(member_->Received<net::CSStartLevelRes>().at(0).Result.Ret, devserver::kErrOnlyCaptainStarts);
  Send(*member_, net::CSInviteFriendBattleReq{.RoleList = {{.RoleID = third_->roleId, .WorldID = kWorld}},
                                              .LevelID = kTeamBossLevel});
  EXPECT_EQ(member_->Received<net::CSInviteFriendBattleRes>().at(0).Result.Ret,
            devserver::Refusal(ResDef::TextDefine::LabelId21180106));
  EXPECT_TRUE(third_->Received<net::CSNotifyInviteBattle>().empty()) << "nobody is invited";
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    EXPECT_TRUE(player->Received<net::CSNotifyTeamPlayerData>().empty()) << "the team's level as it was";
    EXPECT_TRUE(player->Received<net::CSNotifyEnterLevel>().empty()) << "no battle started";
    EXPECT_EQ(RoleOf(*player).stamina, 2 * cost) << "nobody charged";
  }

  Send(*captain_, net::CSTeamChangeSelectLevelReq{.LevelID = kTeamBossLevel, .LevelDiffcult = 1});
  EXPECT_EQ(captain_->Received<net::CSTeamChangeSelectLevelRes>().at(0).Result.Ret, 0);
  const auto moved = member_->Received<net::CSNotifyTeamPlayerData>();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].LevelID, kTeamBossLevel) << "the captain's choice reaches the member";
  Send(*captain_, net::CSStartLevelReq{.LevelID = kTeamBossLevel});
  EXPECT_EQ(member_->Received<net::CSNotifyEnterLevel>().size(), 1u);
  EXPECT_EQ(RoleOf(*member_).stamina, cost);
}

// A win that teaches a teammate whose fight value is at least 2.5 times lower pays the battle's gold twice more, on
// the first five such battles of a day; the weaker player, and a pair of like fight values, are paid plainly.
TEST_F(TeamHandlersTest, TeachingAMuchWeakerTeammatePaysExtraGoldFiveTimesADay) {
  Enter(*third_, "third");
  net::CSNotifyEnterLevel enter;
  for (const PlayerConnection* player : {captain_.get(), member_.get(), third_.get()}) {
    enter.PlayerData.push_back({});
    enter.PlayerData.back().PlayerData.BaseData.RoleID = player->roleId;
  }
  net::CSNotifyEnterLevel equals = enter;
  equals.PlayerData.erase(equals.PlayerData.begin());
  net::CSPkg none;
  GameContext context{*captain_, accounts_, none};
  const uint32_t today = devserver::DayOf(devserver::Now());
  struct Case {
    const char* what;
    PlayerConnection* player;
    const net::CSNotifyEnterLevel* battle;
    uint32_t taught, day;
    int32_t extra;
    uint32_t taughtAfter;
  };
  const Case cases[] = {
      {"a first teaching", captain_.get(), &enter, 0, today, 200, 1},
      {"the fifth of the day", captain_.get(), &enter, 4, today, 200, 5},
      {"a sixth", captain_.get(), &enter, 5, today, 0, 5},
      {"five yesterday", captain_.get(), &enter, 5, today - 1, 200, 1},
      {"the weaker player", member_.get(), &enter, 0, today, 0, 0},
      {"two alike", member_.get(), &equals, 0, today, 0, 0},
  };
  for (const Case& c : cases) {
    const devserver::StoredRole role = RoleOf(*c.player);
    devserver::SetTaughtToday(role, c.taught, c.day);
    EXPECT_EQ(devserver::TeachingGold(context, role, *c.battle, 100), c.extra) << c.what;
    EXPECT_EQ(devserver::TaughtToday(role), c.taughtAfter) << c.what;
  }
}

TEST_F(TeamHandlersTest, ACoopGodTreeWinIsReRunOnceFromTheRoomsFramesAndPaidToEachMember) {
  InviteAndAccept();
  const std::vector<net::CSNotifyEnterLevel> enters = StartGodTree();
  ASSERT_EQ(enters.size(), 2u);
  CoopPlay play(enters[0]);
  ASSERT_TRUE(play.Started());
  ASSERT_TRUE(play.Play()) << "the bots win the grove";
  // Each built its own ShenJi on its seat's bed, and only the builder may work it.
  EXPECT_EQ(play.Built(), (std::map<int32_t, uint64_t>{{1, captain_->roleId}, {2, member_->roleId}}));
  EXPECT_TRUE(play.MayWork(2, member_->roleId));
  EXPECT_FALSE(play.MayWork(2, captain_->roleId));
  // The room the server reads: its frames until the captain's report has been checked, none after.
  bool roomGone = false;
  std::vector<uint64_t> doneWithTheRoom;
  auto coop = std::make_shared<devserver::CoopBattle>(
      play.Members(),
      [&roomGone, room = play.Room()]() -> std::optional<devserver::RelayRoomRecord> {
        if (roomGone) return std::nullopt;
        return room;
      },
      [&doneWithTheRoom](uint64_t roleId) { doneWithTheRoom.push_back(roleId); });
  for (const PlayerConnection* player : {captain_.get(), member_.get()}) {
    ASSERT_TRUE(
        devserver::MarkRunningBattle(accounts_, player->roleId, [&](devserver::ServerBattle& b) { b.coop = coop; }));
  }
  const devserver::StoredRole captainBefore = RoleOf(*captain_);
  const devserver::StoredRole memberBefore = RoleOf(*member_);
  EXPECT_TRUE(captainBefore.teamBattle && memberBefore.teamBattle) << "each keeps what its battle took";

  const net::CSFinLevelRes captainPaid = Finish(*captain_, play.Report(enters[0].BattleGID));
  roomGone = true;  // a second re-run from the start would find no frames
  const net::CSFinLevelRes memberPaid = Finish(*member_, play.Report(enters[1].BattleGID));
  for (const net::CSFinLevelRes* paid : {&captainPaid, &memberPaid}) {
    EXPECT_EQ(paid->Result.Ret, 0);
    EXPECT_EQ(paid->IsWin, 1);
  }
  for (const auto& [player, before] :
       {std::pair{captain_.get(), captainBefore}, std::pair{member_.get(), memberBefore}}) {
    const devserver::StoredRole after = RoleOf(*player);
    EXPECT_EQ(after.godTree.achieveVal, before.godTree.achieveVal + 10) << player->roleId;
    EXPECT_EQ(after.godTree.achieves.at(9401).progress, 1) << "one god-tree win";
    EXPECT_GE(after.gold, before.gold + 3000) << "difficulty 2's booty";
    EXPECT_FALSE(after.teamBattle) << "paid, the battle gives nothing back at a later login";
  }
  // Each answer lists the whole team for the result's kill list, the reporting member first.
  for (const auto& [paid, self, mate] : {std::tuple{&captainPaid, captain_.get(), member_.get()},
                                         std::tuple{&memberPaid, member_.get(), captain_.get()}}) {
    ASSERT_EQ(paid->PlayerStatDataList.size(), 2u);
    EXPECT_EQ(paid->PlayerStatDataList[0].RoleID, self->roleId);
    EXPECT_EQ(paid->PlayerStatDataList[1].RoleID, mate->roleId);
    EXPECT_EQ(paid->PlayerStatDataList[1].RoleName, RoleOf(*mate).name);
  }
  // The veteran taught the much weaker Lin Feng: his win counts as taught and paid him more; hers is plain.
  EXPECT_EQ(devserver::LevelDataOf(RoleOf(*captain_)).LeadStudentBootyCount, 1);
  EXPECT_EQ(devserver::LevelDataOf(RoleOf(*member_)).LeadStudentBootyCount, 0);
  for (const auto& [paid, player, before] : {std::tuple{&captainPaid, captain_.get(), captainBefore},
                                             std::tuple{&memberPaid, member_.get(), memberBefore}}) {
    EXPECT_EQ(RoleOf(*player).gold - before.gold, PaidGold(*paid)) << "the answer shows the gold paid";
  }
  const net::CSFinLevelRes resent = Finish(*captain_, play.Report(enters[0].BattleGID));
  EXPECT_EQ(RoleOf(*captain_).godTree.achieveVal, captainBefore.godTree.achieveVal + 10) << "paid once";
  EXPECT_EQ(resent.IsWin, 1);
  // Each member is done with the relay room once its report is settled, the refused claim not counting.
  EXPECT_EQ(doneWithTheRoom, (std::vector<uint64_t>{captain_->roleId, member_->roleId}));
}

// A member's claim that the re-run does not bear out ends that member's battle unpaid, as giving it up would: a
// resend gets the same answer, no battle is left to come back to, and once the captain is done too the team ends.
TEST_F(TeamHandlersTest, ARefusedReportEndsItsMembersBattleUnpaidAndTheTeamWithIt) {
  InviteAndAccept();
  const std::vector<net::CSNotifyEnterLevel> enters = StartGodTree();
  ASSERT_EQ(enters.size(), 2u);
  CoopPlay play(enters[0]);
  ASSERT_TRUE(play.Started());
  const devserver::StoredRole memberBefore = RoleOf(*member_);
  captain_->Clear();
  member_->Clear();

  const net::CSFinLevelReq forged = play.Report(enters[1].BattleGID, 500);
  const net::CSFinLevelRes refused = Finish(*member_, forged);
  EXPECT_NE(refused.Result.Ret, 0) << "a claim the re-run does not bear out";
  EXPECT_EQ(Finish(*member_, forged).Result.Ret, refused.Result.Ret) << "a resend is refused alike";
  EXPECT_EQ(RoleOf(*member_).gold, memberBefore.gold);
  EXPECT_EQ(RoleOf(*member_).godTree.achieveVal, memberBefore.godTree.achieveVal);
  Send(*member_, net::CSQueryUnFinishLevelData{});
  EXPECT_TRUE(member_->Received<net::CSNotifyUnFinishLevelData>().empty()) << "no battle to come back to";
  EXPECT_TRUE(captain_->Received<net::CSNotifyTeamPlayerData>().empty()) << "the team stands while he fights on";

  Send(*captain_, net::CSRefuseReconnectLevelReq{.LevelID = kGodTreeLevel});
  for (PlayerConnection* player : {captain_.get(), member_.get()}) {
    const auto teams = player->Received<net::CSNotifyTeamPlayerData>();
    ASSERT_EQ(teams.size(), 1u) << player->roleId;
    EXPECT_EQ(teams[0].PlayerCount(), 0) << "no team after its battle";
  }
}

}  // namespace
