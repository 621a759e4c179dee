/*
 * Builds a battle from an ordered list of systems, starts a level on it, advances it frame by
 * frame and tears it down. Create fills the list and publishes raw pointers in the shared
 * BattleContext, through which systems can find one another. StartLevel then attaches the input,
 * the stepper and the level logic; from there FixedUpdate runs systems, logic, input recording and
 * the end check, in that order. The layer caches stand apart from the battle and ask the driver
 * for their ids.
 */
#include "BattleCore/kernel/Battle.h"

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleCmd.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/KernelSystems.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/bullet/SkillShootPointNumLimit.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

BattleContext& BattleSystem::Context() const { return m_ownBattle->Context(); }

int32_t BattleStat::CollectEntityIndexEntityCount() const {
  auto* grid = Context().levelMapGrid2dMgr;
  return grid ? grid->CollectEntityIndexEntityCount() : 0;
}
int32_t BattleStat::CollectEntityIndexNodeCount() const {
  auto* grid = Context().levelMapGrid2dMgr;
  return grid ? grid->CollectEntityIndexNodeCount() : 0;
}
int32_t BattleStat::LoopTimerCount() const {
  auto* timers = Context().timerMgr;
  return timers ? timers->GetAllLoopTimerCount() : 0;
}

// ---- layers

void BattleLayerCache::Load() {
  // The driver has to be registered before the first lookup: without one the id becomes 0 and the
  // mask 1, and call_once keeps that result.
  IBattleCoreDriver* driver = BattleContext::Driver();
  m_layerId = driver ? driver->NameToLayer(m_name) : 0;
  // Masking with 31 keeps the shift within the width of the integer. Id 9 gives 1 << 9 = 512; id
  // 32 would wrap round to bit 0.
  m_layerMask = static_cast<int32_t>(1u << (static_cast<uint32_t>(m_layerId) & 31u));
  m_cached = true;
}

int32_t BattleLayerCache::LayerId() {
  std::call_once(m_once, [this] { Load(); });
  return m_layerId;
}

int32_t BattleLayerCache::LayerMask() {
  std::call_once(m_once, [this] { Load(); });
  return m_layerMask;
}

// ---- the battle

Battle::Battle(BattleContext& context) : m_context(context) {}

Battle::~Battle() { Destroy(); }

// The list owns the system; the returned pointer is only a view of it, good until Destroy clears
// the list.
template <class T>
T* Battle::Add() {
  auto system = std::make_unique<T>();
  T* raw = system.get();
  AddSystem(std::move(system));
  return raw;
}

// Does not initialise the system. One added before Create sits ahead of the built-in systems and
// is initialised together with them.
void Battle::AddSystem(std::unique_ptr<BattleSystem> system) { m_listSystem.push_back(std::move(system)); }

// The order of the Add calls is the order in which systems are initialised, updated and destroyed,
// so moving a line changes all three. Every system is constructed before the first Init, so an
// Init can already find later systems through the context, though they are not initialised yet.
bool Battle::Create() {
  m_context.battleStat = Add<BattleStat>();
  m_context.globalAttr = Add<BattleContextGlobalAttr>();
  m_context.timerMgr = Add<FTimerMgr>();
  m_context.battleLevel = m_battleLevel = Add<BattleLevel>();
  m_context.actorMgr = Add<ActorEntityMgr>();
  m_context.agentMgr = Add<MoveAgentMgr>();
  m_context.damageHelper = std::make_unique<SkillDamageHelper>(m_context);
  m_context.shootUtil = std::make_unique<SkillShootUtil>(m_context);
  m_context.bulletMgr = Add<BulletMgr>();
  m_context.levelMapGrid2dMgr = Add<LevelMapGrid2dMgr>();
  m_context.levelMapGridLinkMgr = Add<LevelMapGridLinkMgr>();
  GmMgr = Add<BattleGmMgr>();
  CameraMgr = Add<BattleCameraMgr>();
  m_context.actorSnapshotMgr = Add<ActorSnapshotMgr>();
  if (CallSystemInit()) return true;
  Destroy();
  return false;
}

// Stops at the first failure. Create then destroys the whole list, so a system's Destroy must cope
// with its Init never having run.
bool Battle::CallSystemInit() {
  for (auto& system : m_listSystem)
    if (!system->Init(*this)) return false;
  return true;
}

bool Battle::StartLevel(const StartLevelParam& startParam, BattleInput& input, BattleStep& step) {
  return StartLevel(startParam, input, step, BattleLevelLogic::Create(startParam.LevelType));
}

bool Battle::StartLevel(const StartLevelParam& startParam, BattleInput& input, BattleStep& step,
                        std::unique_ptr<BattleLevelLogic> logic) {
  // Input and stepper are attached before the logic is initialised, so its Init and Start can
  // already use them. Both are kept as plain pointers and stay attached even if the start fails.
  input.Init(m_context);
  m_context.input = &input;
  step.Init(*this);
  m_step = &step;
  return DoStartLevel(startParam, std::move(logic));
}

bool Battle::DoStartLevel(const StartLevelParam& startParam, std::unique_ptr<BattleLevelLogic> logic) {
  m_needRecordInputSet = startParam.m_needRecordInputSet;
  m_context.IsSkillEditor = startParam.LevelType == LevelLogicType::SkillEditorType;
  if (!logic) return false;
  // The logic is published only once Init and Start have both succeeded. Until then IsStartBattle
  // does not count it, and a failed logic is destroyed here without touching m_logic.
  if (!logic->Init(*this) || !logic->Start(startParam.m_levelID, startParam)) {
    logic->Destroy();
    return false;
  }
  m_logic = std::move(logic);
  m_context.logic = m_logic.get();
  m_logic->GameStart();
  return true;
}

void Battle::FixedUpdate(uint32_t frameId) {
  m_currFrameId = frameId;
  // The size is read again on each pass and access is by index, so a system appended during the
  // update does not invalidate the loop.
  for (size_t i = 0; i < m_listSystem.size(); ++i) m_listSystem[i]->CallFixedUpdate();
  if (m_logic) m_logic->Update();
  // Recording comes before the end check, so the frame that ends the battle is still recorded. If
  // the finish flag is raised in frame 100, input 100 is collected and 101 is not.
  if (m_needRecordInputSet && !m_hasProcessBattleFin && m_context.input)
    m_context.input->CollectFrameInputSet(m_inputSet, frameId);
  if (!m_hasProcessBattleFin && m_context.IsBattleFinish) ProcessBattleEnd();
}

void Battle::ProcessBattleEnd() {
  // Set first, so a GetCurrSnap call from within GameEnd returns the snapshot taken here instead
  // of refreshing it.
  m_hasProcessBattleFin = true;
  RefreshSnap();
  if (m_logic) m_logic->GameEnd();
}

void Battle::JobUpdate(uint32_t frameId) {
  for (size_t i = 0; i < m_listSystem.size(); ++i) m_listSystem[i]->CallJobUpdate();
}

// Only marks the end; FixedUpdate acts on it after systems and logic have run. A second call
// replaces the reason.
void Battle::BattleFinsh(BattleEndReason reason) {
  m_context.IsBattleFinish = true;
  m_battleFinshReason = reason;
}

float Battle::TimeFloat() const { return m_context.time.AsFloat(); }

bool Battle::Raycast(const TSVector2& origin, FP height, const TSVector2& direction, FP maxDistance, int32_t layerMask,
                     TSVector& hitPoint, TSVector& hitNormal) {
  PhyHitInfo hit;
  if (m_context.world && m_context.world->Raycast(origin, height, direction, maxDistance, layerMask, hit, 0)) {
    hitPoint = hit.point;
    hitNormal = hit.normal;
    return true;
  }
  // A miss still writes both outputs, so callers never read leftovers from an earlier cast.
  hitPoint = TSVector::zero;
  hitNormal = TSVector::forward;
  return false;
}

// Reached from DestroyBattle, from a failed Create and from the destructor, hence the guard. The
// stepper is waited for first, then the logic goes while the systems still exist, then the systems
// are destroyed, and only afterwards are they freed and the world destroyed.
void Battle::Destroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  if (m_step) m_step->SyncWaitForDestroy();
  if (m_logic) {
    m_logic->Destroy();
    m_logic.reset();
    m_context.logic = nullptr;
  }
  for (auto& system : m_listSystem) system->Destroy();
  // The actors and bullets are gone; follow-up managers still waiting for bullets go down with the timers alive.
  SkillRepeatMgr::Clear(m_context);
  m_listSystem.clear();
  if (m_context.world) m_context.world->Destroy();
}

BattleRuntimeCheckSnap& Battle::GetCurrSnap() {
  if (!m_hasProcessBattleFin) RefreshSnap();
  return m_snap;
}

void Battle::RefreshSnap() { m_snap.Refresh(*this); }

// ---- the facade

void BattleCoreMgr::RegDriver(IBattleCoreDriver* driver) { BattleContext::Driver(driver); }

// The frame rate and random seed are fixed here, before any battle is built on the context.
std::unique_ptr<BattleContext> BattleCoreMgr::CreateContext(int32_t fps, int32_t randSeed) {
  auto context = std::make_unique<BattleContext>();
  context->Init(fps, randSeed);
  return context;
}

// The context takes ownership only after Create succeeds, so during system initialisation the
// battle is reached through the reference passed to Init, not through context.battle.
Battle* BattleCoreMgr::CreateBattle(BattleContext& context) {
  auto battle = std::make_unique<Battle>(context);
  if (!battle->Create()) return nullptr;
  context.battle = std::move(battle);
  return context.battle.get();
}

// Tears the battle down but does not free it: the context still owns the object. The pools are
// cleared last, so anything handed back during teardown is cleared as well.
void BattleCoreMgr::DestroyBattle(Battle* battle) {
  if (!battle) return;
  BattleContext& context = battle->Context();
  battle->Destroy();
  context.Pools().ClearAllPool();
  SkillShootPointNumRecordPool::Clear(context);
}

void BattleCoreMgr::ClearLevelCache() { BattleLevelConfigMgr::Instance().ClearCache(); }

int32_t BattleCoreMgr::GetBattleVersion() { return ParamConfigMgr::Instance().GetIntParam(FuncIdDef::BattleVersion); }

}  // namespace BattleCore
