/*
 * Sets up the battle session and answers questions about the running battle for the level manager,
 * the relay, the input system and the windows. Most calls are forwarded: the kernel driver
 * BattleCoreSys holds the simulation, the run data list counts relives and re-rolls, and the level
 * event visual keeps wave times and mode results. What is decided here is the pause count, the
 * time scale and the mode tests, which read the current level and chapter rows and therefore cope
 * with null rows. OnInit has to run before the roots exist and before the level host and the input
 * system can reach this session.
 */
#include "GameLogic/combat/battle/core/BattleSys.h"

#include <chrono>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleEvents.h"
#include "GameLogic/combat/battle/core/BattleSysShared.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/combat/battle/relay/ZBattleSocket.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/mijing/MiJingNetMgr.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"

namespace LumoGame {

using namespace BattleCore;
using namespace BattleSysShared;

// The relay manager receives a reference to a session that is still being built. Members are
// initialised in declaration order, so the run data and the level manager exist by then, but the
// root references, the camera manager, the level event visual and the two caches do not; its
// constructor must not reach for them.
BattleSys::BattleSys()
    : m_listRunData(std::make_unique<BattleRunDataList>()),
      m_levelMgr(std::make_unique<LevelMgr>()),
      m_relayMgr(std::make_unique<RelayBattleMgr>(*this)),
      m_logicVisual(std::make_unique<LevelLogicVisual>()),
      m_pvpNotifyEnterCache(std::make_unique<net::CSPvpNotifyEnterBattle>()),
      m_levelNotifyEnterCache(std::make_unique<net::CSNotifyEnterLevel>()) {}

// Each registration is cleared only while it still points at this object, so destroying an old
// session cannot unregister another one that has taken its place. HasInstance keeps the teardown
// from touching an input system that does not exist.
BattleSys::~BattleSys() {
  if (GetLevelBattleHost() == this) SetLevelBattleHost(nullptr);
  if (InPutSys::HasInstance() && InPutSys::Instance().Battle() == this) InPutSys::Instance().SetBattle(nullptr);
}

bool BattleSys::OnInit() {
  m_pvpNotifyEnterCache->PlayerData.clear();
  m_levelNotifyEnterCache->PlayerData.clear();
  if (!GameRuntime::IsSkillEditor()) InitCameraMgr();
  CreateRoots();
  // Needs the battle root, so it comes after CreateRoots; actor sorting is measured from that
  // root's position.
  if (engine::Transform* root = TransBattleRoot()) ActorSortingMgr::Instance().ChangeBasePos(root->Position());
  m_levelMgr->Init();
  ZBattleSocket::Install();
  // The session is handed out last, when its roots exist and the level manager is initialised, so
  // that callers coming in through these registrations find both ready.
  SetLevelBattleHost(this);
  BattleCoreSys::Instance().SetSession(this);
  InPutSys::Instance().SetBattle(this);
  return true;
}

// Both tests are needed: the flag says a battle runs, the status says its level has finished
// loading.
bool BattleSys::IsLevelLoaded() const { return m_isInBattle && m_levelMgr->Status() == LevelStatus::StatusLoaded; }

engine::Camera* BattleSys::BattleCamera() const {
  CameraMgr* mgr = GetCameraMgr();
  return mgr ? mgr->Camera() : nullptr;
}

void BattleSys::OnClickScreen(const engine::Vec3& worldPos) {
  GodTreeDataMgr::Instance().OnClickScreenHandel(worldPos);
}

void BattleSys::SetRuntimeInput(bool move, std::optional<engine::Vec2> dir) {
  BattleCoreSys::Instance().SetRuntimeInput(move, dir);
}

// Builds BattleRoot with the actor, obstacle and collectible roots as its children, so moving or
// scaling BattleRoot affects everything parented below them. The members are set at the end; until
// then the Trans accessors return null.
void BattleSys::CreateRoots() {
  engine::Node& battleRoot = engine::CreateNode("BattleRoot");
  engine::Node& actorRoot = engine::CreateNode("ActorRoot", &battleRoot.GetTransform());
  engine::Node& sceneRoot = engine::CreateNode("ObstacleRoot", &battleRoot.GetTransform());
  sceneRoot.GetTransform().SetLocalScale({1, 1, 1});
  engine::Node& collectRoot = engine::CreateNode("CollectRoot", &battleRoot.GetTransform());
  m_goBattleRoot = &battleRoot;
  m_goActorRoot = &actorRoot;
  m_sceneRoot = &sceneRoot;
  m_collectItemRoot = &collectRoot;
}

namespace {
engine::Transform* TransOf(const lumo::Ref<engine::Node>& node) { return node ? &node.Get()->GetTransform() : nullptr; }
}  // namespace

engine::Transform* BattleSys::TransActorRoot() const { return TransOf(m_goActorRoot); }
engine::Transform* BattleSys::TransSceneRoot() const { return TransOf(m_sceneRoot); }
engine::Transform* BattleSys::TransCollectItemRoot() const { return TransOf(m_collectItemRoot); }

engine::Transform* BattleSys::TransBattleRoot() { return m_goBattleRoot ? &m_goBattleRoot->GetTransform() : nullptr; }

void BattleSys::OnUpdate() {
  m_levelMgr->OnUpdate();
  m_logicVisual->UpdateMiJing();
}

void BattleSys::OnLateUpdate() { m_relayMgr->OnLateUpdate(); }

void BattleSys::OnAfterCoreUpdate() { m_relayMgr->Update(); }

uint64_t BattleSys::RelayRoleId() const { return OwnRoleId(); }

// ---- camera

void BattleSys::InitCameraMgr() {
  engine::Node* root = engine::World::Current().Find("CameraRoot");
  // A missing root trips the assertion only outside the editor platform; the fallback below covers
  // the editor case.
  ZLogger::Assert(root != nullptr || !ZavPlatform::IsEditorPlatform(), "CameraRoot is missing");
  // The battle brings its own camera rig when the scene has none.
  if (!root) root = &CameraMgr::EnsureCameraRoot();
  m_cameraMgr = std::make_unique<CameraMgr>();
  m_cameraMgr->Init(*root);
}

// Creates the manager on first use, so callers get a reference without a null check. In the skill
// editor this still builds one, although GetCameraMgr keeps returning null there.
CameraMgr& BattleSys::CameraManager() {
  if (!m_cameraMgr) InitCameraMgr();
  if (!m_cameraMgr) m_cameraMgr = std::make_unique<CameraMgr>();
  return *m_cameraMgr;
}

CameraMgr* BattleSys::GetCameraMgr() const { return GameRuntime::IsSkillEditor() ? nullptr : m_cameraMgr.get(); }
// ---- time and frame rate

void BattleSys::SetIsPause(bool pause) {
  // Requests are counted so that several windows can hold the pause at once: two requests and one
  // release leave 1, still paused. Each request needs exactly one release, because the count is
  // not clamped at zero.
  m_pauseCount += pause ? 1 : -1;
  m_isPause = m_pauseCount > 0;
  if (!m_isInBattle) return;
  // A multi player battle cannot be paused locally. Only the flag is dropped; the count stays, so
  // the later releases still balance.
  if (!IsSingle()) m_isPause = false;
  ReCalcTimeScale();
}

void BattleSys::SetTwiceSpeed(bool on) {
  m_twiceSpeed = on;
  ReCalcTimeScale();
}

void BattleSys::ReCalcTimeScale() {
  // Only a battle pauses the game clock; the pause requests still open when it ends are counted on.
  const bool paused = m_isPause && m_isInBattle;
  // Pause wins over double speed: paused with m_twiceSpeed on gives 0, and the 2 returns once the
  // pause ends, since m_twiceSpeed is not touched. Listeners are told after the new scale is set.
  engine::Time::SetTimeScale(paused ? 0.0f : m_twiceSpeed ? 2.0f : 1.0f);
  BattleEvents::OnBattleTimeScaleChg();
}

void BattleSys::TryShowPauseUI() {
  if (IsSingle() && !m_isPause) BattleUI([](IBattleUI& ui) { ui.ShowPauseUI(); });
}

bool BattleSys::CurLevelIsSupportMuliltSpeed() const {
  return m_curLevelCfg && m_curLevelCfg->IsMultiSpeed != 0 && IsSingle();
}

int32_t BattleSys::GetBattleFrameRate() const {
  // The level row overrides the global parameter only with a positive rate; 0 in the row means the
  // parameter applies.
  if (m_curLevelCfg && m_curLevelCfg->FrameRate > 0) return m_curLevelCfg->FrameRate;
  return ParamConfigMgr::Instance().GetIntParam(kParamBattleFrameRate);
}

int32_t BattleSys::GetH5OrMiniFrameRate() { return ParamConfigMgr::Instance().GetIntParam(kParamH5OrMiniFrameRate); }

int32_t BattleSys::GetOutBattleFrameRate() { return ParamConfigMgr::Instance().GetIntParam(kParamOutBattleFrameRate); }

float BattleSys::GetBattleTime() const { return BattleCoreSys::Instance().GetBattleTime(); }

float BattleSys::GetShownBattleTime() const { return m_levelMgr->EndTime().value_or(GetBattleTime()); }

// ---- accessors

ActorEntity* BattleSys::GetMainPlayerEntity() const { return BattleCoreSys::Instance().GetCurrCtrlEntity(); }

int32_t BattleSys::GetPackageMapResIndex() const {
  const std::string value = ZZavLib::GetSdkCfg("PkgMapResIdx");
  if (value.empty()) return 0;
  try {
    size_t used = 0;
    const int32_t index = std::stoi(value, &used);
    // The whole text must be a number: "12" gives 12, while "12a" stops after two of three
    // characters and gives 0. Text that is not numeric or does not fit an int throws and also ends
    // in 0.
    return used == value.size() ? index : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

int32_t BattleSys::GetGuideRandSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Keeps the millisecond part of the wall clock, so the seed lies between 0 and 999 and the
  // narrowing cast cannot overflow.
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

float BattleSys::GetBattleMonsterRunTime() const { return m_logicVisual->GetRefreshMonsterTime(); }
float BattleSys::GetMaxRefreshMonsterTime() const { return m_logicVisual->GetMaxRefreshMonsterTime(); }
float BattleSys::GetCurBattleLimitTime() const { return m_logicVisual->GetCurBattleLimitTime(); }

bool BattleSys::IsPvp() const {
  const BattleCore::BattleLogicData* logic = m_logicVisual->GetBattleLogicData();
  return logic != nullptr && logic->HavePvpLevelData;
}

bool BattleSys::IsMiJing() const {
  const ResDef::ChapterConfig* realm = MiJingDataMgr::GetMiJingChapterConfig();
  // Without a chapter row on either side the answer is false, so two missing rows never count as a
  // match.
  return m_curChapterCfg != nullptr && realm != nullptr && m_curChapterCfg->ChapterID == realm->ChapterID;
}

int32_t BattleSys::GetCurProcess() const {
  // Outside a battle the kernel is not asked at all, so a battle it may still hold cannot supply a
  // wave.
  const BattleCore::Battle* battle = m_isInBattle ? BattleCoreSys::Instance().GetCurrBattle() : nullptr;
  return battle != nullptr && battle->Logic() != nullptr ? battle->Logic()->GetCurWave() : 0;
}

void BattleSys::ReportModeFinish() {
  // Does nothing in other modes, so the caller need not test the mode first.
  if (IsMiJing()) MiJingNetMgr::Instance().MiJingBattleFinReq(m_logicVisual->MiJingResult());
}

bool BattleSys::IsHellLevel() const {
  return m_curChapterCfg != nullptr &&
         m_curChapterCfg->Difficult == static_cast<int32_t>(ResDef::LevelDifficultType::DifficultHell);
}

bool BattleSys::ChapterTypeIs(int32_t type) const {
  return m_curChapterCfg && static_cast<int32_t>(m_curChapterCfg->ChapterType) == type;
}

void BattleSys::AddBattleGM(const std::string& line) {
  // Commands are dropped in SDK builds, which leaves the list empty there.
  if (!ZavPlatform::IsSDKVersion()) m_battleGMList.push_back(line);
}

// ---- the level manager's host

bool BattleSys::IsWaitingExitHome() const { return m_levelMgr->Status() == LevelStatus::StatusWaitExitHome; }

bool BattleSys::CanRelive() const { return m_listRunData->CanRelive(m_curLevelCfg); }

int32_t BattleSys::GetLeftReliveCnt() const { return m_listRunData->GetLeftReliveCnt(m_curLevelCfg); }
int32_t BattleSys::GetReliveCnt() const { return m_listRunData->GetReliveCnt(); }
int32_t BattleSys::GetUseRerandSkillCount() const { return m_listRunData->GetUseRerandSkillCount(); }
int32_t BattleSys::GetMaxRerandSkillCount() const { return m_curLevelCfg ? m_curLevelCfg->MaxRerandSkillCount : 0; }

void BattleSys::TryRelive(uint32_t reliveType) {
  // Counted before the relive is carried out. Calling DoRelive directly revives the player without
  // using up a relive.
  m_listRunData->AddRelive();
  DoRelive(reliveType);
}

void BattleSys::DoRelive(uint32_t reliveType) {
  BattleCoreSys::Instance().RelivePlayer(reliveType);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundPlayerRevive);
  BattleUI([](IBattleUI& ui) { ui.CloseReliveUI(); });
}

void BattleSys::SyncPlayerAttr(uint64_t roleId, const BattleRunData& run) {
  if (const BattleCore::ActorAttrData* attr = run.GetInitAttr()) m_logicVisual->SyncPlayerAttr(roleId, *attr);
}

void BattleSys::SyncPlayerData(uint64_t roleId, int32_t hp, int32_t reliveNum, int32_t noDeathCount, int32_t shield) {
  m_logicVisual->SyncPlayerData(roleId, hp, reliveNum, noDeathCount, shield);
}

void BattleSys::SyncPlayerSkill(uint64_t roleId, uint32_t skillId) { m_logicVisual->SyncPlayerSkill(roleId, skillId); }

bool BattleSys::FillCSLevelStartParam(net::CSBattleLevelStartParam& startParam, net::CSBattlePackData& input,
                                      net::CSBattlePlayerRunCheckData& check) {
  // The kernel call also fills a move count, which this interface has no use for, so it is
  // discarded.
  int32_t moves = 0;
  return BattleCoreSys::Instance().FillCSLevelStartParam(startParam, input, check, moves);
}

// The server takes a fight's damage off the boss when the fight's end is reported, and its push after that carries
// the boss as this fight left it: a fight that has ended or reported its end takes no more of the server's HP, or it
// would lose its own damage a second time.
void BattleSys::UpdateWorldBossHP(uint32_t bossID, int32_t currHP, int32_t hpCount) {
  // The comparison relies on the order of LevelStatus: StatusWaitFinLevel and every value after it
  // must mean that the end has been reported. A new status has to be placed with that in mind.
  if (IsCurrBattleFinish() || m_levelMgr->Status() >= LevelStatus::StatusWaitFinLevel) return;
  BattleCoreSys::Instance().UpdateWorldBossHP(bossID, currHP, hpCount);
}
bool BattleSys::IsCurrBattleFinish() const { return BattleCoreSys::Instance().IsCurrBattleFinish(); }
void BattleSys::SendBattleGm(const std::string& line) { BattleCoreSys::Instance().SendBattleGm(line); }
void BattleSys::TeammateFinLevel(uint64_t quitRoleId) { BattleCoreSys::Instance().TeammateFinLevel(quitRoleId); }
uint32_t BattleSys::GetRemainTime() const { return BattleCoreSys::Instance().GetRemainTime(); }

// Reads and resets in one step, so the same paused seconds are not handed out twice: after a call
// returning 5, the next returns 0 unless new pause time was added.
uint32_t BattleSys::TakePauseTime() {
  BattleCoreSys& core = BattleCoreSys::Instance();
  const uint32_t seconds = core.PauseTime();
  core.SetPauseTime(0);
  return seconds;
}

std::vector<std::pair<uint32_t, uint32_t>> BattleSys::GetPlayerSkillParams() const {
  std::vector<std::pair<uint32_t, uint32_t>> skills;
  // The kernel may return no list, in which case the result is empty. Pairs hold the skill id
  // first and the level second.
  if (const auto* list = BattleCoreSys::Instance().GetPlayerSkillParams())
    for (const SkillData& skill : *list) skills.emplace_back(skill.SkillId, static_cast<uint32_t>(skill.Level));
  return skills;
}

void BattleSys::SaveRecordFile(const net::CSLevelFinStageClientData& data) {
  BattleCoreSys::Instance().SaveRecordFile(data);
}

}  // namespace LumoGame
