/*
 * Drives one level through its statuses. PrepareStartLevel resolves the config rows and builds the
 * start parameters, StartLevel creates the kernel battle from them through the registered
 * ILevelBattleHost, and OnLevelEnd records the time and keeps the finish report for OnUpdate to
 * resend. The status and m_statusTime work as a pair, since the resend timeout is measured from
 * that time. PrepareStartLevel must succeed before StartLevel, which needs both the start
 * parameters and a host. LeaveLevel returns the manager to StatusInit.
 */
#include "GameLogic/combat/battle/level/LevelMgr.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "GameLogic/combat/battle/core/BattleCorePreCache.h"
#include "GameLogic/combat/battle/core/BattleParam.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/level/ScrollSceneSys.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/homeroad/guide/GuideSys.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

namespace {

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

}  // namespace

// Gives the status text for log lines; a value outside the listed cases falls through to
// "Unknown".
const char* LevelStatusName(LevelStatus status) {
  switch (status) {
    case LevelStatus::StatusInit:
      return "StatusInit";
    case LevelStatus::StatusLoading:
      return "StatusLoading";
    case LevelStatus::StatusLoadingErr:
      return "StatusLoadingErr";
    case LevelStatus::StatusLoaded:
      return "StatusLoaded";
    case LevelStatus::StatusWaitFinLevel:
      return "StatusWaitFinLevel";
    case LevelStatus::StatusFinLevel:
      return "StatusFinLevel";
    case LevelStatus::StatusWaitExitHome:
      return "StatusWaitExitHome";
  }
  return "Unknown";
}

// Constructor and destructor are defined here because the header only forward-declares
// BattleLearnSkillCtrl and ScrollSceneSys, and a unique_ptr needs the complete type to destroy its
// object.
LevelMgr::LevelMgr() : m_learnSkillCtrl(std::make_unique<BattleLearnSkillCtrl>()) {}
LevelMgr::~LevelMgr() = default;

void LevelMgr::Init() { m_learnSkillCtrl->Init(); }

void LevelMgr::SetStatus(LevelStatus status) {
  if (status == m_status) return;
  m_status = status;
  // IsStatusTimeout counts from this moment. Code that needs a fresh count without a change of
  // status has to write m_statusTime itself, as OnUpdate does.
  m_statusTime = GameTime::unscaledTime;
}

// The finishing stages still count as loaded, because the level's battle is there until it is
// left. StatusLoadingErr and StatusWaitExitHome do not count.
bool LevelMgr::IsLoadedStatus() const {
  return m_status == LevelStatus::StatusLoaded || m_status == LevelStatus::StatusWaitFinLevel ||
         m_status == LevelStatus::StatusFinLevel;
}

uint32_t LevelMgr::GetCurMapId() const { return m_mapCfg ? m_mapCfg->MapID : 0; }

// A missing host counts as finished, so the relive steps do nothing when no battle is registered.
bool LevelMgr::IsBattleFinished() const {
  if (m_status == LevelStatus::StatusFinLevel) return true;
  ILevelBattleHost* host = GetLevelBattleHost();
  return host == nullptr || host->IsCurrBattleFinish();
}

// Returns false in every case so that a failed lookup can log, set the error status and leave its
// caller in one statement.
bool LevelMgr::FailLoading(const std::string& message) {
  ZLogger::EditorFatal("{0}", message);
  SetStatus(LevelStatus::StatusLoadingErr);
  return false;
}

// Each lookup depends on the one before: level row, then map group, then map row. The first
// missing row ends the preparation before m_startParam is replaced, so the parameters of an
// earlier level can still be there after a failure.
bool LevelMgr::PrepareStartLevel(uint32_t levelID, const BattleParam& battleParam, bool isAutoFinish,
                                 const LevelModeParams& modeParams) {
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  m_levelBase = cfg.GetLevelCfg(levelID);
  if (!m_levelBase) return FailLoading(lumo::Format("找不到关卡配置表:{0}", levelID));
  const auto* group = cfg.GetMapGroupList(m_levelBase->MapGroupID);
  if (!group || group->empty()) return FailLoading(lumo::Format("找不到地图集合配置表:{0}", m_levelBase->MapGroupID));
  // The level starts on the first map of its group; PreloadLevelDataWebGL goes through the whole
  // group.
  m_mapCfg = cfg.GetMapCfg(group->front()->MapId);
  if (!m_mapCfg) return FailLoading(lumo::Format("找不到关卡地图配置表:{0}", group->front()->MapId));
  LevelHelper::MapHeight = m_mapCfg->Height;
  m_startParam = CreateLevelParam(levelID, battleParam, isAutoFinish, modeParams);
  return true;
}

// Copies the parameters of all modes whatever the level type is, and leaves the choice to the
// reader of LevelType. Without a host the result gets no players.
std::shared_ptr<BattleCore::StartLevelParam> LevelMgr::CreateLevelParam(uint32_t levelID,
                                                                        const BattleParam& battleParam,
                                                                        bool isAutoFinish,
                                                                        const LevelModeParams& modeParams) const {
  auto param = std::make_shared<BattleCore::StartLevelParam>();
  param->LevelType = static_cast<BattleCore::LevelLogicType>(battleParam.levelType);
  param->m_levelID = levelID;
  param->m_isAutoFinish = isAutoFinish;
  param->m_WuJingParam = modeParams.wujingParam;
  param->m_worldBossParam = modeParams.worldBossParam;
  param->m_wuGuanZhengBaParam = modeParams.wuGuanZhengBaParam;
  param->m_mysticalGrottoCsParam = modeParams.mysticalGrottoCsParam;
  param->m_godTreeParam = modeParams.godTreeParam;
  // The player order of the run data is the player order of the kernel battle.
  if (ILevelBattleHost* host = GetLevelBattleHost()) {
    const BattleRunDataList& runs = host->RunDatas();
    for (int32_t i = 0; i < runs.GetPlayerCnt(); ++i)
      param->AddPlayerCreateParam(runs.GetRunDataByIdx(i).m_createParam);
  }
  return param;
}

void LevelMgr::BeforeStartLevelLogic(uint32_t /*mapGroupID*/) { BattleCore::BattleCoreMgr::ClearLevelCache(); }

bool LevelMgr::InitBattleCore(const BattleParam& battleParam) {
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!host || !m_startParam) return false;
  TeamSys& team = TeamSys::Instance();
  // The flag lets only the first battle start fix the team's player count; later starts keep that
  // count for as long as the flag stays set.
  if (!team.InitBattle) {
    team.InitBattle = true;
    team.SetPlayerCountCache(m_startParam->GetPlayerCnt());
  }
  if (!host->InitBattle(*m_startParam, battleParam)) return false;
  // The GM lines go out only after InitBattle succeeded, as they need a running battle to act on.
  for (const std::string& line : host->BattleGmList()) host->SendBattleGm(line);
  return true;
}

// A kernel battle that cannot be created ends the start: the level is marked as not loaded and the caller
// leaves the battle, rather than showing a level that never runs.
bool LevelMgr::StartLevel(uint32_t levelID, const BattleParam& battleParam) {
  ILevelBattleHost* host = GetLevelBattleHost();
  const int32_t players = m_startParam ? m_startParam->GetPlayerCnt() : 0;
  BLogger::Warning("[BattleProcessLog]StartLevel. levelId:{0}. IsRelay:{1} PlayerCount:{2}", levelID,
                   host != nullptr && host->IsMultiPlayer(), players);
  // Also fails when there is no host or PrepareStartLevel never produced start parameters, so
  // nothing below runs without a kernel battle.
  if (!InitBattleCore(battleParam)) {
    BLogger::Warning("[Battle]InitBattle failed, level:{0}", levelID);
    SetStatus(LevelStatus::StatusLoadingErr);
    return false;
  }
  // Width is unsigned, so a map narrower than 11 wraps round and sets no limit at all.
  if (CameraMgr* camera = host && m_mapCfg ? host->GetCameraMgr() : nullptr)
    camera->SetWidthLimit(static_cast<float>(m_mapCfg->Width - 11) * 0.5f);
  CreateScrollSceneGo();
  // A world boss level raises its own start event in place of OnStartLevel, so a listener that
  // needs both kinds must handle both events.
  if (battleParam.levelType == static_cast<int32_t>(BattleCore::LevelLogicType::WorldBossLevelType)) {
    if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->OnStartWorldBossLevel();
  } else if (auto* logic = GameEvent::Get<IBattleLogic>()) {
    logic->OnStartLevel(static_cast<int32_t>(levelID));
  }
  SetStatus(LevelStatus::StatusLoaded);
  // OnLevelEnd records a time only while this is empty, so a value left from an earlier battle
  // would be kept as the end of this one.
  m_endTime.reset();
  m_learnSkillCtrl->OnStartLevel();
  // SetStatus leaves the time alone if the status was already StatusLoaded; writing it here
  // restarts the count in that case too.
  m_statusTime = GameTime::unscaledTime;
  return true;
}

void LevelMgr::OnLevelEnd(int32_t reason) {
  ILevelBattleHost* host = GetLevelBattleHost();
  // Only the first end is timed, and before the report is built, because the report gives this
  // time. A repeated call cannot move it.
  if (host != nullptr && !m_endTime) m_endTime = host->GetBattleTime();
  // Listeners hear of the end even when one of the checks below stops the report.
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->OnLevelClear();
  if (!host || !host->HasMainPlayerEntity()) return;
  if (!GuideSys::HavePassGuide()) return;
  // Depends on the declaration order of LevelStatus: a status ranked after StatusWaitFinLevel
  // sends no further report. Reordering the enum would change this check.
  if (m_status > LevelStatus::StatusWaitFinLevel) return;
  SetStatus(LevelStatus::StatusWaitFinLevel);
  // An offer still waiting to show (its window opens a moment after the level-up) would open over the result.
  m_learnSkillCtrl->OnLeaveLevel();
  std::optional<net::CSPkg> sent = LevelNetMsgMgr::Instance().FinLevelReq(reason);
  // Drops the earlier report first, so that OnUpdate cannot resend it if the new one could not be
  // written.
  m_waitReqPkg.reset();
  if (sent) {
    m_waitReqPkg = std::make_unique<net::CSPkg>(std::move(*sent));
    return;
  }
  // Without a report nothing would ever answer, and the player would stay on a finished battle: say so and leave it.
  host->OnFinLevelFailed(LevelNetMsgMgr::UnwrittenReport());
}

// Enters the waiting state with a request built elsewhere. The packet is copied, so the caller
// keeps its own. With null, or if the copy fails, nothing is stored and OnUpdate has nothing to
// resend.
void LevelMgr::SetWaitFinLevelReq(const net::CSPkg* csPkg) {
  SetStatus(LevelStatus::StatusWaitFinLevel);
  m_waitReqPkg.reset();
  if (!csPkg) return;
  if (std::optional<net::CSPkg> copy = ProtoUtil::Copy(*csPkg))
    m_waitReqPkg = std::make_unique<net::CSPkg>(std::move(*copy));
}

bool LevelMgr::IsStatusTimeout() const {
  const float timeout = Param(ResDef::FuncIdDef::BattleRetryNetPkgTimeout);
  // The limit itself is not yet a timeout: with a status time of 100 and a timeout of 5, 105 gives
  // false and 105.1 gives true.
  if (GameTime::unscaledTime <= m_statusTime + timeout) return false;
  BLogger::Warning("battle status {0} timeout {1}", LevelStatusName(m_status), timeout);
  return true;
}

// The stored copy goes out again, echo number and all, for as long as no answer came; the answer arrives
// through the command handler of the finish answer.
void LevelMgr::OnUpdate() {
  // The clock keeps running while the client is not entered, so a report that fell due meanwhile
  // goes out on the first update after entering again.
  if (!GameClient::Instance().IsEntered() || m_status != LevelStatus::StatusWaitFinLevel || !m_waitReqPkg) return;
  if (!IsStatusTimeout()) return;
  GameClient::Instance().SendCSMsg(*m_waitReqPkg);
  // Restarts the wait by hand, since the status stays the same and SetStatus would ignore it.
  // Without this the request would go out on every update once the first timeout had passed.
  m_statusTime = GameTime::unscaledTime;
}

void LevelMgr::LeaveLevel() {
  // A relive check still pending would otherwise fire after the level is gone. The scroll scene
  // object below is only emptied, and CreateScrollSceneGo uses it again for the next level.
  GameTimerMgr::Instance().DestroyTimer(m_checkReliveTimer);
  if (m_scrollSceneSys) m_scrollSceneSys->OnDestroy();
  m_learnSkillCtrl->OnLeaveLevel();
  BattleBossHpHelp::Clear();
  EffectSys::Instance().ClearDurEffect();
  ZResources::ClearAllDelayDestroy();
  SetStatus(LevelStatus::StatusInit);
  m_waitReqPkg.reset();
  m_endTime.reset();
  // The rows belong to the level just left; tables read again later would leave them pointing at freed rows.
  m_mapCfg = nullptr;
  m_levelBase = nullptr;
}

void LevelMgr::ShowReliveUI() {
  if (IsBattleFinished()) return;
  // At most one check is pending; a further call replaces it and starts the delay again.
  GameTimerMgr::Instance().DestroyTimer(m_checkReliveTimer);
  m_checkReliveTimer = GameTimerMgr::Instance().CreateOnceTimer(
      "Check player relive", Param(ResDef::FuncIdDef::ReliveUIDelayShow), {this, &LevelMgr::CheckRelive});
}

void LevelMgr::CheckRelive() {
  // Asked again because the battle may have ended during the delay.
  if (IsBattleFinished()) return;
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!host) return;
  // A player who cannot relive ends the battle here as a death, and the relive screen is not
  // shown.
  if (!host->CanRelive()) {
    host->StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_Dead));
    return;
  }
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowReliveUI(false);
}

void LevelMgr::AddPreloadAsset(const std::string& path) { BattleCorePreCache::AddPreloadAsset(path); }

void LevelMgr::AddMapPreloads(const ResDef::MapConfig& map, int32_t variant) {
  // Background and loop scene depend on the package variant and are skipped when their path is
  // empty. The collider path comes from the map ID: map 12 gives "Config/LevelCollider/Level_12".
  if (const std::string& background = LevelCfgMgr::PackageVariantPath(map.BackgroundPaths, variant);
      !background.empty())
    AddPreloadAsset(background);
  AddPreloadAsset(lumo::Format("Config/LevelCollider/Level_{0}", map.MapID));
  AddPreloadAsset(map.LevelCfgPath);
  if (const std::string& loop = LevelCfgMgr::PackageVariantPath(map.MapLoopScenePath, variant); !loop.empty())
    AddPreloadAsset(loop);
}

engine::Task LevelMgr::PreloadLevelDataWebGL(uint32_t mapGroupID) {
  ZWebGLHelper::BeginPreload();
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  ILevelBattleHost* host = GetLevelBattleHost();
  const int32_t variant = host ? host->GetPackageMapResIndex() : 0;
  if (const auto* group = cfg.GetMapGroupList(mapGroupID)) {
    for (const ResDef::MapGroupConfig* entry : *group) {
      // A group entry without a map row is passed over here, while PrepareStartLevel treats a
      // missing row for the first entry as a loading error.
      if (const ResDef::MapConfig* map = cfg.GetMapCfg(entry->MapId)) AddMapPreloads(*map, variant);
    }
  }
  WebGLPreloadOperPtr operation = ZWebGLHelper::EndPreload(10, nullptr);
  // No operation means there is nothing to wait for; otherwise the task looks at its fin flag once
  // a frame until it is set.
  if (!operation) co_return;
  while (!operation->fin) co_await engine::NextFrame();
}

void LevelMgr::CreateScrollSceneGo() {
  if (!m_levelBase) return;
  if (!m_scrollSceneSys) m_scrollSceneSys = std::make_unique<ScrollSceneSys>();
  m_scrollSceneSys->Create(m_levelBase->MapGroupID);
}

void LevelMgr::ScrollSceneGoUpdate() {
  if (m_scrollSceneSys) m_scrollSceneSys->FixedUpdate();
}

// An empty result means the item has no row; otherwise it is the first of the row's resource
// paths.
std::optional<std::string> LevelItemPreloadHelper::GetItemResPath(uint32_t itemId) {
  const ResDef::MapItemCfg* row = MonsterCfgMgr::Instance().GetMapItemCfg(itemId);
  if (!row) return std::nullopt;
  return row->ResPath[0];
}

namespace {
// Not owned, and null until SetLevelBattleHost is called. Whoever registers a host must replace it
// or set null before destroying it, as LevelMgr fetches it anew in each method that needs it.
ILevelBattleHost* g_levelBattleHost = nullptr;
}

// Hands the end of the battle to the host's own LevelMgr, which in turn reaches the host through
// GetLevelBattleHost, so the host must be registered by then for the end to be timed and reported.
void ILevelBattleHost::OnLevelEnd(int32_t reason) { GetLevelMgr().OnLevelEnd(reason); }

ILevelBattleHost* GetLevelBattleHost() { return g_levelBattleHost; }
void SetLevelBattleHost(ILevelBattleHost* host) { g_levelBattleHost = host; }

}  // namespace LumoGame
