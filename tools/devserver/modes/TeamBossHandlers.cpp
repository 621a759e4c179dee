// The team-boss chapters (function 113): the chapters open one after another, each once the one before has a win;
// the world remembers which team passed each level first and every later team, and shows them on the level's board;
// a role claims a level's first-pass award when its team was the first, and its personal award once anybody has
// passed the level. A sample team passed the first chapter's first level before the server started, and a sample
// friend near the player's level invites a player alone whenever the player picks a team-boss level.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/TeamBoss.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/WorldBoss.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/store/SampleData.h"
#include "devserver/web/DirService.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kTeamBossChapter = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS);
constexpr int32_t kClaimFirstPass = 1;
constexpr int32_t kClaimPersonal = 2;
constexpr uint32_t kSampleFirstPassAge = 3 * 86400;  // the sample team passed three days before the server started
constexpr uint32_t kInviteInterval = 60;             // a sample friend invites the same role at most once a minute
constexpr int32_t kErrLocked = static_cast<int32_t>(TextDefine::LabelId21180031);
constexpr int32_t kErrClaimed = static_cast<int32_t>(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr int32_t kErrNotReached = static_cast<int32_t>(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
constexpr int32_t kErrNoAward = Refusal(TextDefine::ID_TIPS_SRV_TEAM_BOSS_NO_AWARD);
constexpr uint32_t kTeamBoardGroup = 4;  // the ranking group of the team boards, answered with first-clear times

// One member of a team that passed a level, as the level's board shows it.
struct PassMember {
  net::CSRoleBaseShowData base;
};

// A team that passed a level, and when.
struct Pass {
  uint32_t time = 0;
  std::vector<PassMember> members;
};

net::CSRoleBaseShowData MemberOf(const StoredRole& role);

// The world's passes of each award level, first pass first.
class World {
 public:
  World() { SeedSamplePass(); }
  // The passes of the sample teams and of the store's roles, as each role keeps its own: read once from each store
  // (a restarted server's is a new one), each level's first team first and the others by their pass time. Called
  // with the world locked.
  void ReadPasses(const AccountStore& accounts);

  std::mutex mutex;
  std::map<uint32_t, std::vector<Pass>> passes;
  std::map<uint64_t, uint32_t> lastInvite;  // role id to the time a sample friend last invited it

  bool Passed(uint32_t level) const {
    auto found = passes.find(level);
    return found != passes.end() && !found->second.empty();
  }
  bool InFirstTeam(uint32_t level, uint64_t roleId) const {
    if (!Passed(level)) return false;
    const auto& first = passes.at(level).front().members;
    return std::any_of(first.begin(), first.end(), [roleId](const PassMember& m) { return m.base.RoleID == roleId; });
  }

 private:
  void SeedSamplePass();
  std::optional<uint64_t> store_;  // the store whose roles' passes are read
};

// The award levels in table order.
std::vector<uint32_t> AwardLevels() {
  std::vector<uint32_t> levels;
  for (const auto& row : ClientTable<ResDef::TeamBossAwardConfig>())
    levels.push_back(static_cast<uint32_t>(row.LevelID));
  return levels;
}

// The chapter of a team-boss level, or null for a level of another mode.
const ResDef::ChapterConfig* TeamBossChapterOf(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  if (level == nullptr) return nullptr;
  const int32_t chapterId = level->ChapterID;
  const auto* chapter = FindRow<ResDef::ChapterConfig>([chapterId](const auto& r) { return r.ChapterID == chapterId; });
  return chapter != nullptr && chapter->ChapterType == kTeamBossChapter ? chapter : nullptr;
}

// The levels of the road's team boards: the team boards whose level is no team-boss level.
std::vector<uint32_t> RoadTeamLevels() {
  std::vector<uint32_t> levels;
  for (const auto& row : ClientTable<ResDef::RankConfig>()) {
    const auto level = static_cast<uint32_t>(row.Param);
    if (row.Group == kTeamBoardGroup && level != 0 && TeamBossChapterOf(level) == nullptr) levels.push_back(level);
  }
  return levels;
}

bool IsRoadTeamLevel(uint32_t level) {
  const std::vector<uint32_t> levels = RoadTeamLevels();
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The first award level and every road team level have a sample team's clear, a day apart.
void World::SeedSamplePass() {
  std::vector<uint32_t> levels = AwardLevels();
  if (!levels.empty()) levels.resize(1);
  for (uint32_t level : RoadTeamLevels()) levels.push_back(level);
  uint32_t age = kSampleFirstPassAge;
  for (uint32_t level : levels) {
    passes[level].push_back({Now() - age, {{SamplePlayerShowData(0)}, {SamplePlayerShowData(1)}}});
    age -= std::min(age, kDaySeconds);
  }
}

void World::ReadPasses(const AccountStore& accounts) {
  if (store_ == accounts.Serial()) return;
  store_ = accounts.Serial();
  passes.clear();
  SeedSamplePass();
  struct Kept {
    bool first = false;
    uint32_t time = 0;
    net::CSRoleBaseShowData member;
  };
  std::map<uint32_t, std::vector<Kept>> kept;
  for (int32_t worldId : {DirService::kWorldId, DirService::kWebWorldId}) {
    for (const auto& [uin, role] : accounts.RolesOfWorld(worldId)) {
      for (const auto& [level, claim] : role.teamBossClaims) {
        if (claim.passTime != 0) kept[level].push_back({claim.firstTeam, claim.passTime, MemberOf(role)});
      }
    }
  }
  for (auto& [level, list] : kept) {
    std::ranges::stable_sort(
        list, [](const Kept& a, const Kept& b) { return a.first != b.first ? a.first : a.time < b.time; });
    for (const Kept& pass : list) passes[level].push_back({pass.time, {{pass.member}}});
  }
}

World& TheWorld() {
  static World world;
  return world;
}

// The world, with the passes that the roles of the store keep.
World& WorldOf(const AccountStore& accounts) {
  World& world = TheWorld();
  std::lock_guard lock(world.mutex);
  world.ReadPasses(accounts);
  return world;
}

// The team-boss chapters in their order, closed ones left out.
std::vector<const ResDef::ChapterConfig*> TeamBossChapters() {
  std::vector<const ResDef::ChapterConfig*> chapters;
  for (const auto& row : ClientTable<ResDef::ChapterConfig>()) {
    if (row.ChapterType == kTeamBossChapter && row.IsLocked != 1) chapters.push_back(&row);
  }
  std::stable_sort(chapters.begin(), chapters.end(),
                   [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
  return chapters;
}

std::vector<uint32_t> LevelsOf(int32_t chapterId) {
  std::vector<uint32_t> levels;
  for (const auto& row : ClientTable<ResDef::LevelBaseConfig>()) {
    if (row.ChapterID == chapterId) levels.push_back(row.LevelID);
  }
  return levels;
}

uint32_t WinsOf(const StoredRole& role, uint32_t level) {
  auto found = role.stageWins.find(level);
  return found == role.stageWins.end() ? 0 : found->second;
}

// A chapter opens once the chapter before it has a win; the first is open from the start.
bool ChapterOpen(const StoredRole& role, int32_t chapterId) {
  const auto chapters = TeamBossChapters();
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (chapters[i]->ChapterID != chapterId) continue;
    if (i == 0) return true;
    const auto before = LevelsOf(chapters[i - 1]->ChapterID);
    return std::any_of(before.begin(), before.end(), [&](uint32_t level) { return WinsOf(role, level) > 0; });
  }
  return false;
}

net::CSNotifyTeamBossData ClaimsPush(const StoredRole& role, const std::vector<uint32_t>& levels, bool all) {
  net::CSNotifyTeamBossData push{.IsAll = static_cast<uint8_t>(all ? 1 : 0)};
  for (uint32_t level : levels) {
    auto found = role.teamBossClaims.find(level);
    const StoredTeamBossClaim claim = found == role.teamBossClaims.end() ? StoredTeamBossClaim{} : found->second;
    push.LevelList.push_back({.LevelID = static_cast<int32_t>(level),
                              .IsGetFirstPassAward = static_cast<uint8_t>(claim.firstPass),
                              .IsGetSelfAward = static_cast<uint8_t>(claim.personal)});
  }
  return push;
}

// Called with the world locked.
net::CSNotifyGlobalTeamBossData WorldPush(const World& world, uint64_t roleId) {
  net::CSNotifyGlobalTeamBossData push;
  for (uint32_t level : AwardLevels()) {
    if (!world.Passed(level)) continue;
    push.LevelList.push_back({.LevelID = static_cast<int32_t>(level),
                              .IsHadPlayerPass = 1,
                              .IsFirstPassPlayer = static_cast<uint8_t>(world.InFirstTeam(level, roleId))});
  }
  return push;
}

net::CSRoleBaseShowData MemberOf(const StoredRole& role) {
  net::CSRoleBaseShowData base;
  base.RoleID = role.roleId;
  base.WorldID = static_cast<uint16_t>(role.worldId);
  base.RoleName = role.name;
  base.Level = role.level;
  base.BodyType = static_cast<uint8_t>(role.bodyType);
  base.HeadSex = static_cast<uint8_t>(role.bodyType);
  return base;
}

bool HasMember(const Pass& pass, uint64_t roleId) {
  return std::any_of(pass.members.begin(), pass.members.end(),
                     [roleId](const PassMember& m) { return m.base.RoleID == roleId; });
}

// A role's first clear of a level joins the level's passes, and the role keeps it; a later one changes nothing. A
// win that the store does not keep leaves the world without it.
void RecordPass(std::vector<Pass>& passes, StoredRole& role, uint32_t level) {
  const uint64_t roleId = role.roleId;
  if (std::any_of(passes.begin(), passes.end(), [roleId](const Pass& pass) { return HasMember(pass, roleId); })) {
    return;
  }
  StoredTeamBossClaim& claim = role.teamBossClaims[level];
  claim.passTime = Now();
  claim.firstTeam = passes.empty();
  passes.push_back({claim.passTime, {{MemberOf(role)}}});
  WhenNotKept([level, roleId] {
    World& world = TheWorld();
    std::lock_guard lock(world.mutex);
    auto held = world.passes.find(level);
    if (held == world.passes.end()) return;
    std::erase_if(held->second, [roleId](const Pass& pass) { return HasMember(pass, roleId); });
    if (held->second.empty()) world.passes.erase(held);
  });
}

int32_t Claim(const World& world, StoredRole& role, const net::CSTeamBossPassLevelAwardReq& req,
              net::CSTeamBossPassLevelAwardRes& res) {
  const auto level = static_cast<uint32_t>(req.LevelID);
  const auto* row = FindRow<ResDef::TeamBossAwardConfig>([&](const auto& r) { return r.LevelID == req.LevelID; });
  if (row == nullptr || (req.AwardType != kClaimFirstPass && req.AwardType != kClaimPersonal)) return kErrNoAward;
  StoredTeamBossClaim& claim = role.teamBossClaims[level];
  const bool first = req.AwardType == kClaimFirstPass;
  if (first ? claim.firstPass : claim.personal) return kErrClaimed;
  if (first ? !world.InFirstTeam(level, role.roleId) : !world.Passed(level)) return kErrNotReached;
  (first ? claim.firstPass : claim.personal) = true;
  res.BootyList = BootyAwards(first ? row->FirstPassAward : row->NormalAward);
  GrantAwards(role, res.BootyList);
  return 0;
}

void ClaimAward(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSTeamBossPassLevelAwardReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSTeamBossPassLevelAwardRes res;
  {
    World& world = WorldOf(context.accounts);
    std::lock_guard lock(world.mutex);
    res.Result.Ret = !role ? kResultNoRole : req == nullptr ? kErrNoAward : Claim(world, *role, *req, res);
  }
  if (res.Result.Ret != 0) {
    context.Reply(net::CSTeamBossPassLevelAwardRes{.Result = res.Result});
    return;
  }
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(res);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(ClaimsPush(*role, {static_cast<uint32_t>(req->LevelID)}, false));
}

}  // namespace

int32_t CheckTeamModeStart(const StoredRole& role, uint32_t levelId) {
  const ResDef::ChapterConfig* chapter = TeamBossChapterOf(levelId);
  return chapter != nullptr && !ChapterOpen(role, chapter->ChapterID) ? kErrLocked : 0;
}

void AppendTeamBossProgress(const StoredRole& role, net::CSLevelData& data) {
  for (const ResDef::ChapterConfig* chapter : TeamBossChapters()) {
    if (!ChapterOpen(role, chapter->ChapterID)) continue;
    net::CSUnLockChapterInfo info{.ChapterID = chapter->ChapterID};
    for (uint32_t level : LevelsOf(chapter->ChapterID)) {
      const uint32_t wins = WinsOf(role, level);
      info.UnlockLevelList.push_back(
          {.LevelID = static_cast<int32_t>(level), .FinLevelCnt = static_cast<int32_t>(wins)});
      if (wins == 0) break;  // the first level not won is open, those after it not yet
    }
    data.UnlockList.push_back(std::move(info));
  }
}

void SettleTeamBossWin(GameContext& context, StoredRole& role, uint32_t levelId) {
  if (IsRoadTeamLevel(levelId)) {
    World& world = WorldOf(context.accounts);
    std::lock_guard lock(world.mutex);
    RecordPass(world.passes[levelId], role, levelId);
    return;
  }
  if (TeamBossChapterOf(levelId) == nullptr) return;
  const std::vector<uint32_t> awards = AwardLevels();
  if (std::find(awards.begin(), awards.end(), levelId) == awards.end()) return;
  World& world = WorldOf(context.accounts);
  std::lock_guard lock(world.mutex);
  auto& passes = world.passes[levelId];
  const bool first = passes.empty();
  RecordPass(passes, role, levelId);
  if (first) {
    context.Push(net::CSNotifyTeamBossLevelFirstPass{.LevelID = static_cast<int32_t>(levelId)});
    context.Push(WorldPush(world, role.roleId));
  }
  context.Push(ClaimsPush(role, {levelId}, false));
}

net::CSRoleBaseShowData SamplePlayerShowData(size_t index) {
  const auto& players = Samples().rankPlayers;
  net::CSRoleBaseShowData base;
  if (index >= players.size()) return base;
  const RankPlayer& player = players[index];
  base.RoleID = kFirstSamplePlayerId + index;
  base.RoleName = SampleFeedName(player);
  base.Level = player.level;
  base.FightVal = player.fight;
  base.BodyType = static_cast<uint8_t>(player.bodyType);
  base.HeadSex = static_cast<uint8_t>(player.bodyType);
  base.WorldID = 1;
  return base;
}

std::optional<net::CSGetPlayerRankRes> TeamBossBoard(const GameContext& context, int32_t board, int32_t topCount) {
  const auto* row =
      FindRow<ResDef::RankConfig>([board](const auto& r) { return static_cast<int32_t>(r.RankID) == board; });
  if (row == nullptr || row->Group != kTeamBoardGroup) return std::nullopt;
  net::CSGetPlayerRankRes res{.RankTypeID = board};
  World& world = WorldOf(context.accounts);
  std::lock_guard lock(world.mutex);
  auto found = world.passes.find(static_cast<uint32_t>(row->Param));
  if (found == world.passes.end()) return res;
  const size_t most = topCount > 0 ? static_cast<size_t>(topCount) : SIZE_MAX;
  for (const Pass& pass : found->second) {
    for (const PassMember& member : pass.members) {
      const auto time = static_cast<int32_t>(pass.time);
      if (member.base.RoleID == context.connection.roleId) {
        res.SelfData.Ranking = static_cast<uint16_t>(res.RankList.size() + 1);
        res.SelfData.SpecParam = {time};
      }
      if (res.RankList.size() < most) res.RankList.push_back({.BaseData = member.base, .SpecParam = {time}});
    }
  }
  return res;
}

void PushTeamBossAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyTeamBossCfg{.TeamBossPlayerNum = 1});
  context.Push(ClaimsPush(role, AwardLevels(), true));
  World& world = WorldOf(context.accounts);
  std::lock_guard lock(world.mutex);
  context.Push(WorldPush(world, role.roleId));
}

std::optional<size_t> SampleFriendNear(uint32_t level) {
  const auto& players = Samples().rankPlayers;
  for (size_t i = 0; i < players.size(); ++i) {
    if (!LevelsTooFarApart(players[i].level, level)) return i;
  }
  return std::nullopt;
}

std::optional<net::CSNotifyInviteBattle> SampleInvitationToTeamBossLevel(GameContext& context, int32_t levelId) {
  if (TeamBossChapterOf(static_cast<uint32_t>(levelId)) == nullptr) return std::nullopt;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const std::optional<size_t> friendIndex = role ? SampleFriendNear(role->level) : std::nullopt;
  if (!friendIndex) return std::nullopt;
  World& world = TheWorld();
  {
    std::lock_guard lock(world.mutex);
    uint32_t& last = world.lastInvite[context.connection.roleId];
    if (last != 0 && Now() < last + kInviteInterval) return std::nullopt;
    last = Now();
  }
  return SampleInvitation(*friendIndex, context.connection.worldId, levelId, 1);
}

net::CSNotifyInviteBattle SampleInvitation(size_t sample, int32_t worldId, int32_t levelId, int32_t levelDiffcult) {
  net::CSRoleBaseShowData inviter = SamplePlayerShowData(sample);
  inviter.WorldID = static_cast<uint16_t>(worldId);
  return {.InviteRoleBaseData = inviter, .LevelID = levelId, .LevelDiffcult = levelDiffcult};
}

void AddTeamBossHandlers(GameService& service) { service.Handle(net::CSTeamBossPassLevelAwardReq::kCmd, ClaimAward); }

}  // namespace devserver
