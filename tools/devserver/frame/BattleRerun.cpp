#include "devserver/frame/BattleRerun.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "GameLogic/combat/battle/level/BattleCheck.h"
#include "devserver/net/RelayCommandRule.h"
#include "devserver/net/RelayRooms.h"
#include "replay/ReplayHost.h"

namespace devserver {

namespace {

using namespace BattleCore;

constexpr int32_t kDefaultFps = 30;
// A reported battle longer than this is refused rather than run: an hour of frames.
constexpr uint32_t kMaxFrames = 30 * 3600;

// The server's own kernel hosts, one for each content folder used, each serving its folder as the replay tool does.
// Never destroyed: a thread may still read through one as the process ends.
struct ServerHosts {
  std::mutex mutex;
  std::filesystem::path folder = lumo::replay::DefaultContentDir();
  std::map<std::filesystem::path, std::unique_ptr<lumo::replay::ReplayHost>> hosts;
};

ServerHosts& Hosts() {
  static auto* hosts = new ServerHosts;
  return *hosts;
}

lumo::replay::ReplayHost& ServerHost() {
  ServerHosts& all = Hosts();
  std::lock_guard lock(all.mutex);
  std::unique_ptr<lumo::replay::ReplayHost>& host = all.hosts[all.folder];
  if (!host) host = std::make_unique<lumo::replay::ReplayHost>(all.folder);
  return *host;
}

// Every server thread that runs the kernel reads through the server's host. A client in the same process (the
// game's tests) has its own host, whose resource layer belongs to the client's main thread: reading through it
// from here would walk the client's bundles while the client loads. A server on its own also gives its host to
// the process.
void EnsureDriver() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (BattleContext::Driver() == nullptr) BattleCoreMgr::RegDriver(&ServerHost());
  });
  BattleContext::ThreadDriver(&ServerHost());
}

// Every attribute the wire carries, by name: integers as they are, the rest as raw fixed point.
ActorAttrData AttrOf(const net::CSActorBattleAttrData& wire) {
  std::map<std::string, int64_t> values;
  wire.visit([&](std::string_view name, const auto& value) {
    if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>) values[std::string(name)] = value;
  });
  ActorAttrData attr;
  auto take = [&](const char* name, auto& field, bool isInt) {
    auto found = values.find(name);
    if (found == values.end()) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, FP>) {
      field = isInt ? FP(found->second) : FP::FromRaw(found->second);
    } else {
      field = static_cast<std::decay_t<decltype(field)>>(found->second);
    }
  };
#define LUMO_TAKE_ATTR(field, enumerator, id, kind) take(#field, attr.field, std::string_view(#kind) == "INT");
  LUMO_ACTOR_ATTRS(LUMO_TAKE_ATTR)
#undef LUMO_TAKE_ATTR
  return attr;
}

WuGuanZhengBaParam WuGuanParamOf(const net::CSBattleLevelWuGuanData& cs) {
  WuGuanZhengBaParam data{.RivalRoleID = cs.RivalRoleID,
                          .BattleUnitNum = cs.BattleCnt(),
                          .AtkAddRatio = FP::FromFloat(cs.AtkAddRatio),
                          .HPAddRatio = FP::FromFloat(cs.HPAddRatio),
                          .ReduceDamageRatio = FP::FromFloat(cs.ReduceDamageRatio)};
  for (const net::CSWuGuanBattleUnitEntry& e : cs.BattleList)
    data.BattleUnitList.push_back({e.SlotID, e.SlotType, e.ID});
  return data;
}

// The grotto block as the client's battle session turns it into the kernel's start data.
MysticalGrottoCsParam GrottoParamOf(const net::CSBattleLevelMysticalGrottoData& cs) {
  MysticalGrottoCsParam param{.Tier = cs.Tier,
                              .FightRatioID = cs.FightRatioID,
                              .WeaponLevel = cs.WeaponLevel,
                              .BuffCnt = cs.BuffCnt(),
                              .BuffList = cs.BuffList,
                              .SkillCnt = cs.SkillCnt()};
  for (const net::CSBattleSkillEntry& skill : cs.SkillList) param.SkillList.push_back({skill.SkillID, skill.Level});
  return param;
}

GodTreeParam GodTreeParamOf(const net::CSBattleGodTreeData& cs) {
  return {.AtkRatio = FP::FromFloat(cs.AtkRatio),
          .HPRatio = FP::FromFloat(cs.HPRatio),
          .ReduceDamageRatio = FP::FromFloat(cs.ReduceDamageRatio),
          .ShenJiLibraryID = cs.ShenJiLibraryID,
          .PlanID = cs.PlanID};
}

// The god-tree seat, skills and ShenJi of the server's own start block, as the client's session reads them.
void GodTreePlayerOf(const net::CSBattleGodTreePlayerData& cs, PlayerCreateParam& build) {
  GodTreePlayerData& data = build.GodTreeData;
  data = {.TeamIndex = cs.TeamIndex};
  for (const net::CSBattleSkillEntry& e : cs.SkillList) {
    data.SkillList.push_back({e.SkillID, e.Level});
    ++data.SkillCnt;
  }
  for (const net::CSBattleGodTreeShenJiEntry& e : cs.ShenJiList) {
    ShenJiEntry entry;
    entry.ShenJiID = e.ShenJiID;
    data.ShenJiList.push_back(entry);
    ++data.ShenJiCnt;
  }
}

WorldBossParam WorldBossParamOf(const net::CSBattleLevelWorldBossData& cs) {
  WorldBossParam data{.HpMaxRecordCnt = cs.HpMaxRecordCnt,
                      .HP = cs.HP,
                      .MaxHpMaxRecordCnt = cs.MaxHpMaxRecordCnt,
                      .MaxHP = cs.MaxHP,
                      .Damage = cs.Damage,
                      .DamageReduce = cs.DamageReduce,
                      .WorldBossBuyReRandSkillCnt = cs.WorldBossBuyReRandSkillCnt,
                      .WorldBossStartSkillCnt = cs.WorldBossStartSkillCnt,
                      .WorldBossSkillCnt = cs.SkillCount(),
                      .BattleTime = cs.BattleTime};
  for (const net::CSBattleLevelWorldSkillEntry& e : cs.SkillList)
    data.WorldBossSkillList.push_back({e.SkillID, e.Level});
  return data;
}

// The server's own blocks of a reported player: a co-op member's, or the role's in its own battle; none for a
// player the server did not start.
std::optional<CoopMember> ServerBlocksOf(const ServerBattle& battle, uint64_t roleId) {
  if (battle.coop) {
    const CoopMember* member = battle.coop->MemberOf(roleId);
    return member ? std::optional<CoopMember>(*member) : std::nullopt;
  }
  if (roleId != battle.roleId) return std::nullopt;
  return CoopMember{.roleId = roleId, .shenJi = battle.shenJi, .godTreePlayer = battle.godTreePlayer};
}

// Steps the battle on until it ends, has run `limit` frames or its step runs no further; `afterFrame` runs after
// every frame.
void PlayOn(const BattleContext& context, BattleStep& step, uint32_t limit,
            const std::function<void()>& afterFrame = {}) {
  while (!context.IsBattleFinish && step.CurrFrameId() < limit) {
    const uint32_t before = step.CurrFrameId();
    step.UpdateStep();
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
    if (step.CurrFrameId() == before) break;
    if (afterFrame) afterFrame();
  }
}

// How a re-run ended, kept apart from the kernel battle, which may be gone by the time a report is compared.
struct RerunEnd {
  BattleEndReason reason{};
  bool finished = false;
  uint32_t frames = 0;
  BattleRuntimeCheckSnap snap;
  std::map<uint64_t, uint32_t> machinesBuilt;
};

RerunEnd EndOf(Battle& run, const BattleContext& context, const BattleStep& step) {
  RerunEnd end{run.GetBattleEndReason(), context.IsBattleFinish, step.CurrFrameId(), run.GetCurrSnap()};
  if (const auto* godTree = dynamic_cast<const BattleGodTreeLevelLogic*>(run.Logic()))
    end.machinesBuilt = godTree->MachinesBuilt();
  return end;
}

// How the re-run came out, with the comparison of its snapshot and the report.
RerunResult OutcomeOf(const RerunEnd& end, const LumoGame::BattleCheck::CheckOutcome& outcome) {
  RerunResult result{.code = outcome.code, .message = outcome.message};
  result.win = end.reason == BattleEndReason::Reason_KillAllMonster && end.finished;
  result.ended = end.finished;
  result.playedOut = result.ended && (end.reason == BattleEndReason::Reason_KillAllMonster ||
                                      end.reason == BattleEndReason::Reason_TimeOver);
  result.frames = end.frames;
  result.machinesBuilt = end.machinesBuilt;
  return result;
}

// A relay battle's frames, run as fast as they are asked for: a frame runs once the room has made it.
class RelayFramesStep : public BattleStep {
 public:
  void BindSource(RelayFrameDataSet* queue) { m_queue = queue; }
  void UpdateStep() override {
    if (!m_queue || !m_queue->CanRunNextFrame(m_currFrame + 1)) return;
    if (IsNeedWaitJobTask(static_cast<int32_t>(m_currFrame))) return;
    StepNext();
    SchedureFrameJob(true);
  }

 private:
  RelayFrameDataSet* m_queue = nullptr;
};

bool IsStartPick(const BattleFrameCmd& cmd) {
  return cmd.Type == static_cast<uint8_t>(FrameCmdType::FRAME_CMD_LEARN_START_SKILL);
}

// Drops from a frame the start picks that carry other skills than the server gave the player's role, or come from
// a player it gave none.
void DropForeignStartPicks(CSRelaySyncOneFrameData& frame, const RelayRoomRecord& room,
                           const std::map<uint64_t, std::vector<uint32_t>>& given) {
  for (CSRelayOnePlayerFrameCmd& player : frame.PlayerFrameData) {
    const auto info = std::ranges::find(room.players, player.PlayerID, &CSRelayRoomPlayerInfo::PlayId);
    const auto skills = info == room.players.end() ? given.end() : given.find(info->RoleID);
    std::erase_if(player.FrameCmd, [&](const BattleFrameCmd& cmd) {
      const FrameCmdLearnStartSkill* pick = IsStartPick(cmd) ? cmd.Data.LearnStartSkill() : nullptr;
      return IsStartPick(cmd) && (skills == given.end() || pick == nullptr || pick->SkillList != skills->second);
    });
  }
}

// A battle of one player is given its start pick by the server (`startSkills`), never by its recorded input.
void DropStartPicks(InputCmdDataSet& record) {
  for (const auto& player : record.m_allPlayerSet) {
    for (InputCmdFrameData& frame : player->m_frameData) std::erase_if(frame.m_listOtherCmd, IsStartPick);
  }
}

// Reads the report's recorded input: its frame count, or the failing result that says why it cannot be re-run.
std::variant<InputCmdDataSet, RerunResult> ReadRecord(const net::CSBattlePackData& input) {
  using Code = net::CSBattleCheckResult;
  InputCmdDataSet record;
  PbReadBuf reader(input.Data.data(), static_cast<int32_t>(input.Data.size()));
  if (!record.FromSerilizeData(reader))
    return RerunResult{Code::CS_BATTLE_CHECK_INPUT_INVALID, "the input does not decode"};
  if (record.TotalRunFrameCount() > kMaxFrames)
    return RerunResult{Code::CS_BATTLE_CHECK_INPUT_INVALID, "the battle is too long"};
  return record;
}

}  // namespace

// The kernel battle of a co-op battle, fed the relay room's frames; it lives until the battle ends.
struct CoopBattle::Run {
  ~Run() {
    if (battle) BattleCoreMgr::DestroyBattle(battle);
  }

  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  RelayFrameDataSet queue;
  BattleRelayInput input;
  RelayFramesStep step;
  size_t framesTaken = 0;
};

struct CoopBattle::End {
  RerunEnd end;
};

CoopBattle::CoopBattle(std::vector<CoopMember> members, RoomRecord room, RoomLeave leave)
    : members_(std::move(members)), room_(std::move(room)), leave_(std::move(leave)) {}

CoopBattle::~CoopBattle() = default;

const CoopMember* CoopBattle::MemberOf(uint64_t roleId) const {
  auto found = std::ranges::find(members_, roleId, &CoopMember::roleId);
  return found == members_.end() ? nullptr : &*found;
}

void CoopBattle::MemberDone(uint64_t roleId) const {
  if (leave_) leave_(roleId);
}

bool CoopBattle::SamePlayers(const net::CSBattleLevelStartParam& start) const {
  return std::ranges::equal(
      start.PlayerData, members_, {}, [](const auto& p) { return p.BaseData.RoleID; }, &CoopMember::roleId);
}

void CoopBattle::TakeStartSkills(uint64_t roleId, std::vector<uint32_t> skills) {
  std::lock_guard lock(startSkillsMutex_);
  startSkills_[roleId] = std::move(skills);
}

void CoopBattle::TakeFrames() {
  std::optional<RelayRoomRecord> record = room_ ? room_() : std::nullopt;
  if (!record) return;
  std::map<uint64_t, std::vector<uint32_t>> given;
  {
    std::lock_guard lock(startSkillsMutex_);
    given = startSkills_;
  }
  run_->queue.UpdateListPlayer(static_cast<int32_t>(record->players.size()), record->players);
  for (size_t i = run_->framesTaken; i < record->frames.size(); ++i) {
    DropForgedCommands(record->frames[i], *record);
    DropForeignStartPicks(record->frames[i], *record, given);
    run_->queue.ProcessFrameData(record->frames[i]);
  }
  run_->framesTaken = std::max(run_->framesTaken, record->frames.size());
}

std::optional<RerunResult> CoopBattle::StartRun(const ServerBattle& battle, const net::CSBattleLevelStartParam& start) {
  using Code = net::CSBattleCheckResult;
  auto made = std::make_unique<Run>();
  made->context = BattleCoreMgr::CreateContext(kDefaultFps, battle.seed);
  made->battle = BattleCoreMgr::CreateBattle(*made->context);
  if (!made->battle) return RerunResult{Code::CS_BATTLE_CHECK_CREATE_BATTLE_FAILED, "the battle cannot be created"};
  made->input.BindSource(nullptr, &made->queue);
  made->step.BindSource(&made->queue);
  StartLevelParam param = KernelStartOf(battle, start);
  if (!made->battle->StartLevel(param, made->input, made->step))
    return RerunResult{Code::CS_BATTLE_CHECK_CREATE_BATTLE_FAILED, "the level does not start"};
  run_ = std::move(made);
  return std::nullopt;
}

RerunResult CoopBattle::Rerun(const ServerBattle& battle, const net::CSBattleLevelStartParam& start,
                              uint32_t recordedFrames, const net::CSBattlePlayerRunCheckData& check) {
  std::lock_guard lock(mutex_);
  if (!SamePlayers(start))
    return {net::CSBattleCheckResult::CS_BATTLE_CHECK_INPUT_INVALID, "the report's players are not the battle's"};
  if (!end_ && !run_) {
    if (std::optional<RerunResult> failed = StartRun(battle, start)) return *failed;
  }
  if (!end_) {
    TakeFrames();
    PlayOn(*run_->context, run_->step, recordedFrames);
    const RerunEnd now = EndOf(*run_->battle, *run_->context, run_->step);
    if (!now.finished)
      return OutcomeOf(now, LumoGame::BattleCheck::CheckSnap(now.frames, now.snap, recordedFrames, check));
    // An ended battle is kept as its end alone; the kernel battle goes.
    end_ = std::make_unique<End>(End{now});
    run_.reset();
  }
  const RerunEnd& end = end_->end;
  return OutcomeOf(end, LumoGame::BattleCheck::CheckSnap(end.frames, end.snap, recordedFrames, check));
}

void EnsureBattleTables() { EnsureDriver(); }

void UseBattleContent(std::filesystem::path folder) {
  ServerHosts& all = Hosts();
  std::lock_guard lock(all.mutex);
  all.folder = std::move(folder);
}

std::filesystem::path BattleContent() {
  ServerHosts& all = Hosts();
  std::lock_guard lock(all.mutex);
  return all.folder;
}

std::shared_ptr<PlayerCreateParam> KernelPlayerOf(const net::CSBattleLevelPlayData& data) {
  auto build = std::make_shared<PlayerCreateParam>();
  const auto& base = data.BaseData;
  build->roleId = base.RoleID;
  build->roleName = base.RoleName;
  build->playerLv = base.PlayerLevel;
  build->bodyType = static_cast<int32_t>(base.BodyType);
  build->weaponID = base.WeaponID;
  build->clothID = base.ClothID;
  build->ModelID = base.ModelID;
  build->equipSuitStar = base.EquipSuitStarLv;
  build->playerFightValue = base.PlayerFightValue;
  build->WorldID = base.WorldID;
  build->TitleID = base.TitleID;
  for (int32_t buff : base.EquipBuffList) build->EquipBuffList.push_back(buff);
  build->m_baseAttrData = AttrOf(data.AttrData);
  build->HP = data.ActorRunData.Hp;
  build->MP = FP::FromRaw(data.ActorRunData.Mp);
  build->AutoReliveNum = data.ActorRunData.AutoReliveNum;
  build->Shield = data.ActorRunData.Shield;
  build->NoDeathCount = data.ActorRunData.NoDeathCount;
  for (uint32_t skill : data.SkillList) build->AddSkill(skill);
  for (const net::CSBattlePetEntry& e : base.PetData) {
    auto pet = std::make_shared<PetCreateParam>();
    pet->m_petID = e.PetID;
    pet->m_level = e.Level;
    pet->m_quality = e.Quality;
    pet->m_huanHuaId = e.HuanHuaID;
    pet->m_attrData = AttrOf(e.AttrData);
    build->AddPetParam(pet);
  }
  build->ScreenData.m_screenWidth = base.ScreenData.Width;
  build->ScreenData.m_screenHeight = base.ScreenData.Height;
  return build;
}

StartLevelParam KernelStartOf(const ServerBattle& battle, const net::CSBattleLevelStartParam& start) {
  StartLevelParam param;
  param.LevelType = static_cast<LevelLogicType>(battle.levelType);
  param.m_levelID = battle.levelId;
  param.m_isAutoFinish = start.IsAutoFin != 0;
  for (const auto& player : start.PlayerData) {
    std::shared_ptr<PlayerCreateParam> build = KernelPlayerOf(player);
    if (const std::optional<CoopMember> own = ServerBlocksOf(battle, player.BaseData.RoleID)) {
      for (const net::CSLevelShenJiEntry& e : own->shenJi.ShenJiList)
        build->AddShenJiEntity({e.ShenJiID, e.Level, e.StarLevel, e.RefitID, e.RefitStarLevel});
      if (battle.godTree) GodTreePlayerOf(own->godTreePlayer, *build);
    }
    param.AddPlayerCreateParam(std::move(build));
  }
  // The mode data are the server's own, as it sent them; the report cannot move them.
  if (battle.wuJing) {
    param.m_WuJingParam = std::make_shared<WuJingParam>(
        WuJingParam{.BeginWave = battle.wuJing->BeginWave, .ReRandomSkillCount = battle.wuJing->WJReRandSkillNum});
  }
  if (battle.worldBoss) {
    param.m_worldBossParam = std::make_shared<WorldBossParam>(WorldBossParamOf(*battle.worldBoss));
  }
  if (battle.wuGuan) param.m_wuGuanZhengBaParam = std::make_shared<WuGuanZhengBaParam>(WuGuanParamOf(*battle.wuGuan));
  if (battle.mysticalGrotto) {
    param.m_mysticalGrottoCsParam = std::make_shared<MysticalGrottoCsParam>(GrottoParamOf(*battle.mysticalGrotto));
  }
  if (battle.godTree) param.m_godTreeParam = std::make_shared<GodTreeParam>(GodTreeParamOf(*battle.godTree));
  return param;
}

RerunResult RerunBattle(const ServerBattle& battle, const net::CSBattleLevelStartParam& start,
                        const net::CSBattlePackData& input, const net::CSBattlePlayerRunCheckData& check) {
  using Code = net::CSBattleCheckResult;
  EnsureDriver();
  auto read = ReadRecord(input);
  if (auto* refused = std::get_if<RerunResult>(&read)) return *refused;
  InputCmdDataSet& record = std::get<InputCmdDataSet>(read);
  DropStartPicks(record);
  if (start.PlayerData.empty()) return {Code::CS_BATTLE_CHECK_INPUT_INVALID, "the report has no player"};
  if (battle.coop) return battle.coop->Rerun(battle, start, record.TotalRunFrameCount(), check);

  std::unique_ptr<BattleContext> context = BattleCoreMgr::CreateContext(kDefaultFps, battle.seed);
  Battle* run = BattleCoreMgr::CreateBattle(*context);
  if (!run) return {Code::CS_BATTLE_CHECK_CREATE_BATTLE_FAILED, "the battle cannot be created"};
  BattleSimulateInput simulate;
  BattleVisitStep step;
  simulate.BindRelayData(&record);
  step.BindSource(&record);
  StartLevelParam param = KernelStartOf(battle, start);
  RerunResult result;
  if (!run->StartLevel(param, simulate, step)) {
    result = {Code::CS_BATTLE_CHECK_CREATE_BATTLE_FAILED, "the level does not start"};
  } else {
    // The skills picked at a battle's start were learned while the pick held the battle after its first frame.
    bool startSkillsTaken = battle.startSkills.empty();
    PlayOn(*context, step, record.TotalRunFrameCount(), [&] {
      if (startSkillsTaken) return;
      for (uint32_t skill : battle.startSkills) run->Logic()->SyncPlayerSkillImpl(battle.roleId, skill);
      startSkillsTaken = true;
    });
    result = OutcomeOf(EndOf(*run, *context, step), LumoGame::BattleCheck::CheckResult(*run, record, check));
  }
  BattleCoreMgr::DestroyBattle(run);
  return result;
}

}  // namespace devserver
