/*
 * Runs the monster waves of a battle level. Each update moves a level clock, turns the next config
 * row into a pooled wave once its time is reached, then steps the waves already taken up. A wave
 * asks its trigger function whether to start, creates a spawner, and marks itself ended when the
 * spawner finishes; the manager frees it on a later update. Rows must be loaded with Init or
 * InitByDiyLevelWave before StartSpawn, since updates do nothing until spawning has started. Waves
 * and spawners come from the battle context's pools and go back there.
 */
#include "BattleCore/levels/wave/LevelMonsterMgr.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/wave/WaveRefresh.h"
#include "GameProto/battle/Born.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// A monster leaves without drops: HP 0 and no loot, then the die event.
void KillWithoutDrops(ActorEntity& monster) {
  // The loot fields are cleared before the event is sent, so whatever handles the death reads zero
  // drops. The event is sent even when there is no monster parameter to clear.
  ActorEntityCreateData* data = monster.CreateData();
  if (data && data->m_monsterParam) {
    monster.Data().SetHP(0);
    data->m_monsterParam->m_dropItemGroupID = 0;
    data->m_monsterParam->m_dropItemRatio = FP::Zero;
    data->m_monsterParam->m_dropItemCount = 0;
  }
  ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Die);
}

// Null counts as gone and is tested first, so the other two checks never dereference it.
bool IsGone(const ActorEntity* actor) { return actor == nullptr || actor->IsDied() || actor->IsDestroyed(); }

}  // namespace

// Trigger functions.

bool WaveFuncByTime::Trigger(FP time) { return m_cfg && time >= m_cfg->TriggerTime; }

bool WaveFuncByMonsterCount::Trigger(FP time) {
  if (!m_cfg) return false;
  const int32_t id = m_cfg->TriggerParams[0];
  LevelWave* wave = id > 0 ? m_ownerCtr->m_ownerMgr.GetWave(static_cast<uint32_t>(id)) : nullptr;
  if (!wave) return false;
  const FP share = wave->GetCurWaveDieMonstePercent();
  // The second parameter is a whole percentage: 50 gives a limit of 0.5. A wave without a spawner
  // reports a share of zero, so without the test for a positive limit a parameter of 0 would be
  // met at once.
  const FP limit = FP(m_cfg->TriggerParams[1]) / FP(100);
  return limit > FP::Zero && share >= limit;
}

// The parameters are a monster config id and a percentage: 30 gives a limit of 0.3, met once the
// HP share is at or below it. If several monsters share the id, only the first in the manager's
// list is tested.
bool WaveFuncByMonsterHP::Trigger(FP time) {
  if (!m_cfg) return false;
  const int32_t id = m_cfg->TriggerParams[0];
  ActorEntity* monster = id > 0 ? m_ownerCtr->m_ownerMgr.GetMonsterByCfgID(static_cast<uint32_t>(id)) : nullptr;
  if (!monster) return false;
  const FP limit = FP(m_cfg->TriggerParams[1]) / FP(100);
  return limit > FP::Zero && monster->Data().HpPercent() <= limit;
}

// Latches the match, because the skill is reported between updates while Trigger is polled by
// them. Both the caster's config id and the skill must match. Only waves already taken up receive
// the event, so an earlier cast does not count.
void WaveFuncByMonsterPlaySkill::TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {
  if (!m_cfg) return;
  if (actor.ActorCfgID() == static_cast<uint32_t>(m_cfg->TriggerParams[0]) &&
      skill == static_cast<uint32_t>(m_cfg->TriggerParams[1]))
    m_isTrigger = true;
}

// The function keeps a pointer to the row, so the row must outlive it. Config and owner are set
// before Init, which may rely on them.
std::unique_ptr<WaveFuncBase> WaveFuncCtr::CreateWaveFunc(const LevelWaveConfig& cfg) {
  std::unique_ptr<WaveFuncBase> func;
  switch (static_cast<WaveEventFuncType>(cfg.TriggerType)) {
    case WaveEventFuncType::WAVE_TIME_TRIGGER:
    // A kill-all row needs only the time check here; the waiting for other waves was done by
    // IsHeldBack before the row was taken up.
    case WaveEventFuncType::WAVE_TYPE_KILL_ALL_MONSTER_THISID:
      func = std::make_unique<WaveFuncByTime>();
      break;
    case WaveEventFuncType::WAVE_MONSTER_COUNT_PERCENT:
      func = std::make_unique<WaveFuncByMonsterCount>();
      break;
    case WaveEventFuncType::WAVE_MONSTER_HP_PERCENT:
      func = std::make_unique<WaveFuncByMonsterHP>();
      break;
    case WaveEventFuncType::WAVE_MONSTER_PLAY_SKILL:
      func = std::make_unique<WaveFuncByMonsterPlaySkill>();
      break;
    // A type without a case gets the base function, so its wave stays in the list without ever
    // starting a spawner.
    default:
      func = std::make_unique<WaveFuncBase>();
      break;
  }
  func->m_cfg = &cfg;
  func->m_ownerCtr = this;
  func->Init();
  return func;
}

// LevelWave.

LevelWave::LevelWave() = default;
LevelWave::~LevelWave() = default;

// The spawner is not reset here, because Destroy has already released it. TakeUpRow fills in the
// owner, the row and the trigger afterwards.
void LevelWave::InitFromPool() {
  m_isTrigger = false;
  m_start = false;
  m_end = false;
  m_monsterMgr = nullptr;
  m_ownLogic = nullptr;
  m_curWaveConfig = nullptr;
  m_waveFunc.reset();
}

void LevelWave::Destroy() {
  m_start = false;
  m_end = true;
  // The spawner's pool is reached through the level logic. Without one, the reset below simply
  // deletes the spawner.
  if (m_wave && m_ownLogic) m_ownLogic->Context().Pools().Pool<WaveRefresh>().Free(std::move(m_wave));
  m_wave.reset();
}

// End types 2, 3 and 4 always block the next row; type 1 blocks only when its end parameter is 6,
// kill all and time over. The row must be set, which IsCurWaveBlocking checks first.
bool LevelWave::IsWait() const {
  const uint8_t endType = m_curWaveConfig->EndType;
  return endType == 2 || endType == 3 || endType == 4 ||
         (endType == 1 &&
          m_curWaveConfig->EndParam == static_cast<int32_t>(WaveEventFuncType::WAVE_TYPE_KILLALL_AND_TIMEOVER_THISID));
}

FP LevelWave::GetCurWaveDieMonstePercent() const { return m_wave ? m_wave->GetCurWaveDieMonstePercent() : FP::Zero; }

void LevelWave::TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {
  if (m_waveFunc) m_waveFunc->TriggerSkillEvent(actor, skill);
}

// A wave that triggers here also gets its spawner's first step in the same call. Finish is tested
// before stepping, so a spawner that completes during its step is closed on the next update.
void LevelWave::OnUpdate(FP time) {
  if (!m_start || !m_waveFunc || !m_curWaveConfig) return;
  if (!m_isTrigger && m_waveFunc->Trigger(time)) {
    m_isTrigger = true;
    StartSpawner(time);
  }
  if (!m_wave) return;
  if (!m_wave->Finish()) {
    m_wave->OnUpdate();
    return;
  }
  FinishSpawner();
}

void LevelWave::StartSpawner(FP time) {
  constexpr uint32_t kResetPlayersWave = 4;
  // Only this wave type moves pets or players before spawning; every other type creates its
  // spawner at once.
  if (m_curWaveConfig->WaveType != kResetPlayersWave) {
    CreateCurWave(time);
    return;
  }
  ActorEntityMgr& actors = *m_ownLogic->Context().actorMgr;
  if (!m_ownLogic->IsMultiPlayer()) {
    actors.ResetPetPos();
    CreateCurWave(time);
    return;
  }
  // One spawner per player that is put back; only the last one is kept and stepped.
  struct Reset : lumo::Tracked {
    LevelWave* wave = nullptr;
    ActorEntityMgr* actors = nullptr;
    FP time;
    void Run() {
      actors->ResetPetPos();
      wave->CreateCurWave(time);
    }
  } reset;
  reset.wave = this;
  reset.actors = &actors;
  reset.time = time;
  actors.ResetPlayerPos(lumo::Callback<void()>(&reset, &Reset::Run));
}

void LevelWave::CreateCurWave(FP time) {
  BattleContext& context = m_ownLogic->Context();
  // When a reset puts back several players, this runs once for each. With three players, the first
  // two spawners go to the manager and the third stays with the wave.
  if (m_wave) m_monsterMgr->KeepOrphanSpawner(std::move(m_wave));
  m_wave = context.Pools().Pool<WaveRefresh>().Alloc();
  m_wave->Create(*m_ownLogic, m_monsterMgr->NextSpawnerGid());
  // A failed Init is only logged. The wave still starts and is still announced, so the wave count
  // shown to players moves on.
  if (!m_wave->Init(*m_curWaveConfig, m_curWaveConfig->WavePoolID))
    BLogger::Warning("level {0} wave {1}: wave pool {2} or its monster list is missing, the wave spawns nothing",
                     m_curWaveConfig->LevelID, m_curWaveConfig->WaveID, m_curWaveConfig->WavePoolID);
  m_wave->Start();
  m_monsterMgr->TriggerWaveEvent(time, m_curWaveConfig->WaveType);
  if (BattleCameraMgr* camera = m_ownLogic->OwnBattle().CameraMgr) camera->ChangeLevelView(m_curWaveConfig->ViewChgID);
}

// The spawner is stopped and its leftover monsters are checked before it returns to the pool. The
// win is reported last, when the wave is already marked as ended.
void LevelWave::FinishSpawner() {
  m_wave->Stop();
  m_wave->TimeOverCheckDestoryMonster();
  m_ownLogic->Context().Pools().Pool<WaveRefresh>().Free(std::move(m_wave));
  m_wave.reset();
  m_start = false;
  m_end = true;
  if (m_curWaveConfig->EndWin == 1) m_ownLogic->OwnBattle().BattleFinsh(BattleEndReason::Reason_KillAllMonster);
}

// LevelMonsterMgr.

LevelMonsterMgr::LevelMonsterMgr(BattleLevelLogic& logic)
    : m_waveFuncCtr(std::make_unique<WaveFuncCtr>(logic, *this)), m_ownLogic(logic) {}

// Cleanup returns objects to pools found through the level logic, so the logic and its context
// must outlive the manager.
LevelMonsterMgr::~LevelMonsterMgr() { DestroyAll(); }

// Only the row pointers are copied; the rows stay with the config manager. On failure the list is
// left empty, which turns a later StartSpawn into a no-op.
bool LevelMonsterMgr::Init(uint32_t levelID) {
  m_levelID = levelID;
  m_levelWaveConfigs.clear();
  const auto* rows = LevelCfgMgr::Instance().GetLevelWaves(levelID);
  if (!rows) {
    BLogger::Info("get level {0} monster wave fail", levelID);
    return false;
  }
  m_levelWaveConfigs = *rows;
  m_curStartIndex = 0;
  m_isFnish = false;
  m_waveTirgerCount = 0;
  m_runWaveCnt = 0;
  return true;
}

// The caller's vector may go away after the call, but the rows it points to must live as long as
// the manager uses them. An empty list returns true, yet StartSpawn will then do nothing.
bool LevelMonsterMgr::InitByDiyLevelWave(uint32_t levelID, const std::vector<const LevelWaveConfig*>* rows) {
  m_levelID = levelID;
  m_levelWaveConfigs.clear();
  if (!rows) {
    BLogger::Info("get level {0} monster diy wave fail", levelID);
    return false;
  }
  m_levelWaveConfigs = *rows;
  m_curStartIndex = 0;
  m_isFnish = false;
  m_waveTirgerCount = 0;
  m_runWaveCnt = 0;
  return true;
}

// The start wave counts from 1, so 3 selects index 2. The clock begins at zero all the same, so
// that row still waits for its full trigger time.
void LevelMonsterMgr::StartSpawn(int32_t startWave) {
  if (m_levelWaveConfigs.empty()) return;
  m_runTime = FP::Zero;
  // A start wave below 1 starts at the first row.
  m_curStartIndex = std::max(startWave, 1) - 1;
  m_startSpawn = true;
}

bool LevelMonsterMgr::IsCurWaveBlocking() const {
  return m_curWave && m_curWave->m_curWaveConfig && m_curWave->IsWait();
}

// A kill-all row waits while any wave that has not ended carries end parameter 5, not just the
// current one. Ended waves still in the list do not count.
bool LevelMonsterMgr::IsHeldBack(const LevelWaveConfig& row) const {
  constexpr int32_t kKillAll = static_cast<int32_t>(WaveEventFuncType::WAVE_TYPE_KILL_ALL_MONSTER_THISID);
  if (row.TriggerType != kKillAll) return false;
  for (const auto& wave : m_levelWaves)
    if (!wave->End() && wave->isMustkill(kKillAll)) return true;
  return false;
}

void LevelMonsterMgr::OnUpdate() {
  if (!m_startSpawn) return;
  if (m_curStartIndex >= 0 && m_curStartIndex < static_cast<int32_t>(m_levelWaveConfigs.size()) &&
      !IsCurWaveBlocking()) {
    const LevelWaveConfig& row = *m_levelWaveConfigs[m_curStartIndex];
    if (!IsHeldBack(row)) {
      // The clock stands still while the next row is blocked or held back. If a blocking wave is
      // taken up at 10 and the next row is due at 15, that row comes 5 after the block lifts,
      // however long the fight took. At most one row is taken up per update.
      m_runTime += m_ownLogic.Context().deltaTime;
      if (m_runTime >= row.TriggerTime) TakeUpRow(row);
    }
  }
  StepWaves();
}

void LevelMonsterMgr::TakeUpRow(const LevelWaveConfig& row) {
  // The sweep comes before the new wave is added, otherwise it would remove that wave too.
  if (row.IsDeleteAllMonster == 1) {
    FreeFrontWaves();
    FreeFrontMonsters();
  }
  auto wave = m_ownLogic.Context().Pools().Pool<LevelWave>().Alloc();
  wave->m_monsterMgr = this;
  wave->m_ownLogic = &m_ownLogic;
  wave->m_waveFunc = m_waveFuncCtr->CreateWaveFunc(row);
  wave->m_curWaveConfig = &row;
  wave->m_start = true;
  wave->m_end = false;
  LevelWave* added = wave.get();
  m_levelWaves.push_back(std::move(wave));
  // Only an id already present is filed again, so the map never gains an entry (count triggers never fire).
  if (m_levelWaveDic.Contains(row.WaveID)) m_levelWaveDic.Set(row.WaveID, added);
  m_curWave = added;
  m_waveID = row.WaveID;
  m_stageID = row.StageID;
  ++m_curStartIndex;
}

void LevelMonsterMgr::StepWaves() {
  for (size_t i = 0; i < m_levelWaves.size();) {
    LevelWave* wave = m_levelWaves[i].get();
    if (wave->End()) {
      // The level counts as finished when the wave with the last row's id ends. Waves removed by
      // FreeFrontWaves do not pass through here.
      if (wave->GetWaveId() == GetLastWaveID()) m_isFnish = true;
      // The current wave is dropped before freeing, so the pointer cannot lead to a pooled object.
      // The index stays put because the erase moves the next wave into this slot.
      if (wave == m_curWave) m_curWave = nullptr;
      FreeWave(i);
      continue;
    }
    wave->OnUpdate(m_runTime);
    ++i;
  }
}

void LevelMonsterMgr::FreeWave(size_t index) {
  RerfreshLevelPlayWaveCount();
  std::unique_ptr<LevelWave> wave = std::move(m_levelWaves[index]);
  m_levelWaves.erase(m_levelWaves.begin() + static_cast<std::ptrdiff_t>(index));
  // The id is read from the wave's row, so the map entry goes before the wave is handed back.
  m_levelWaveDic.Erase(wave->GetWaveId());
  m_ownLogic.Context().Pools().Pool<LevelWave>().Free(std::move(wave));
}

// Every wave removed counts as played, finished or not: three waves in the list add 3 to the
// count. With no current wave left, nothing blocks the next row.
void LevelMonsterMgr::FreeFrontWaves() {
  // Taken out first: counting a wave may end the battle, which must not see a half-freed list.
  auto waves = std::move(m_levelWaves);
  m_levelWaves.clear();
  for (auto& wave : waves) {
    wave->m_start = false;
    wave->m_end = true;
    m_ownLogic.Context().Pools().Pool<LevelWave>().Free(std::move(wave));
    RerfreshLevelPlayWaveCount();
  }
  m_curWave = nullptr;
  m_levelWaveDic.Clear();
  RecordedBornConfig = nullptr;
  RecordedCenterPos = TSVector::zero;
}

// Destructibles, marked by a nonzero destructible id, are spared, and so are entries already dead
// or destroyed.
void LevelMonsterMgr::FreeFrontMonsters() {
  for (size_t i = 0; i < m_monsters.size();) {
    ActorEntity* monster = m_monsters[i];
    const ActorEntityCreateData* data = IsGone(monster) ? nullptr : monster->CreateData();
    if (IsGone(monster) || (data && data->m_monsterParam && data->m_monsterParam->m_destructibleId != 0)) {
      ++i;
      continue;
    }
    // Removed before the kill, so if the die event leads to OnActorDie, that finds nothing to
    // erase and the index still points at the next monster.
    m_monsters.erase(m_monsters.begin() + static_cast<std::ptrdiff_t>(i));
    KillWithoutDrops(*monster);
  }
}

void LevelMonsterMgr::FreeMonstersByMonsterType(uint32_t monsterType) {
  for (size_t i = 0; i < m_monsters.size();) {
    auto* monster = dynamic_cast<MonsterEntity*>(m_monsters[i]);
    // A failed cast yields null, which IsGone treats as gone. Only the low byte of the requested
    // type is compared, so 258 matches type 2.
    if (IsGone(monster) || monster->Cfg().Type != static_cast<uint8_t>(monsterType & 0xFF)) {
      ++i;
      continue;
    }
    m_monsters.erase(m_monsters.begin() + static_cast<std::ptrdiff_t>(i));
    KillWithoutDrops(*monster);
  }
}

// The index counts from 0, unlike StartSpawn. Setting the clock to the row's own trigger time
// makes it due at the next update, and forgetting the current wave keeps that from blocking it.
// Waves already running are still stepped.
void LevelMonsterMgr::ToWaveMonsterByIndex(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_levelWaveConfigs.size())) return;
  m_curStartIndex = index;
  m_curWave = nullptr;
  m_runTime = m_levelWaveConfigs[index]->TriggerTime;
}

void LevelMonsterMgr::OnActorCreate(ActorEntity& actor) {
  if (actor.ActorType() == ActorEntityType::eMonster) m_monsters.push_back(&actor);
}

// The list does not own its actors, so a dead one must leave it before its memory goes. An actor
// that is not listed changes nothing.
void LevelMonsterMgr::OnActorDie(ActorEntity& actor) { std::erase(m_monsters, &actor); }

void LevelMonsterMgr::RediscoverTargetActor(ActorEntity& deadPlayer) {
  ActorEntityMgr& actors = *m_ownLogic.Context().actorMgr;
  for (ActorEntity* monster : m_monsters) {
    if (IsGone(monster)) continue;
    // A monster keeps its old target when no other player is found.
    if (PlayerEntity* next = actors.GetClosePlayer(*monster, deadPlayer)) monster->SetTarget(next);
  }
}

void LevelMonsterMgr::TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {
  for (size_t i = 0; i < m_levelWaves.size(); ++i) m_levelWaves[i]->TriggerSkillEvent(actor, skill);
}

// Also called by the destructor, so it must stand being run twice; the second pass finds empty
// lists. Monsters are only forgotten here, not killed. The rows are gone afterwards, so spawning
// again needs a new Init.
void LevelMonsterMgr::DestroyAll() {
  m_isFnish = false;
  m_startSpawn = false;
  for (auto& wave : m_levelWaves) m_ownLogic.Context().Pools().Pool<LevelWave>().Free(std::move(wave));
  m_levelWaves.clear();
  m_levelWaveDic.Clear();
  m_curWave = nullptr;
  m_monsters.clear();
  m_levelWaveConfigs.clear();
  for (auto& spawner : m_orphanSpawners) m_ownLogic.Context().Pools().Pool<WaveRefresh>().Free(std::move(spawner));
  m_orphanSpawners.clear();
}

void LevelMonsterMgr::KeepOrphanSpawner(std::unique_ptr<WaveRefresh> spawner) {
  m_orphanSpawners.push_back(std::move(spawner));
}

// Reads the last row rather than searching for the largest time, so it relies on the rows being in
// time order.
FP LevelMonsterMgr::GetMaxRunTime() const {
  return m_levelWaveConfigs.empty() ? FP::Zero : m_levelWaveConfigs.back()->TriggerTime;
}

uint32_t LevelMonsterMgr::GetLastWaveID() const {
  return m_levelWaveConfigs.empty() ? 0 : m_levelWaveConfigs.back()->WaveID;
}

// Counts from the end, starting at 1: with ten rows, 1 returns index 9 and 3 returns index 7.
// Anything outside the list gives null.
const LevelWaveConfig* LevelMonsterMgr::GetLastWaveConfig(int32_t lastIndex) const {
  if (lastIndex < 1 || lastIndex > static_cast<int32_t>(m_levelWaveConfigs.size())) return nullptr;
  return m_levelWaveConfigs[m_levelWaveConfigs.size() - static_cast<size_t>(lastIndex)];
}

LevelWave* LevelMonsterMgr::GetWave(uint32_t id) {
  auto* found = m_levelWaveDic.Find(id);
  return found ? *found : nullptr;
}

// Returns the first match in creation order, without checking whether it is still alive.
ActorEntity* LevelMonsterMgr::GetMonsterByCfgID(uint32_t id) const {
  for (ActorEntity* monster : m_monsters)
    if (monster && monster->ActorCfgID() == id) return monster;
  return nullptr;
}

// The border is cleared only for the pool that set it, compared by id; another pool's record, or a
// null argument, leaves it alone.
void LevelMonsterMgr::ClearLevelWavesBorder(const BornPoolConfig* bornConfig) {
  if (RecordedBornConfig && bornConfig && RecordedBornConfig->PoolID == bornConfig->PoolID) {
    RecordedCenterPos = TSVector::zero;
    RecordedBornConfig = nullptr;
  }
}

// The count rises when a wave leaves the list, not when it starts, and before the cap is tested,
// so the wave just removed is included.
void LevelMonsterMgr::RerfreshLevelPlayWaveCount() {
  ++m_runWaveCnt;
  m_ownLogic.SendVisualEvent(LEVEL_WAVE_COUNT_REFRESH, m_runWaveCnt, true);
  if (m_ownLogic.IsMaxPlayWave(m_runWaveCnt))
    m_ownLogic.OwnBattle().BattleFinsh(BattleEndReason::Reason_KillAllMonster);
}

void LevelMonsterMgr::TriggerWaveEvent(FP time, uint32_t waveType) {
  // Raised once per CreateCurWave call, so the first announcement carries 1. It counts spawners
  // created, while the total sent with it is the number of rows.
  ++m_waveTirgerCount;
  BattleContext& context = m_ownLogic.Context();
  auto* param = EntityVisualEventParam::CreateEventParam<LevelMonsterWaveParam>(context, LEVEL_SHOW_MONSTER_WAVE);
  param->curLevel = m_levelID;
  param->refreshTime = time;
  param->waveType = waveType;
  param->curWave = m_waveTirgerCount;
  param->waveCount = static_cast<int32_t>(m_levelWaveConfigs.size());
  m_ownLogic.SendVisualEvent(LEVEL_SHOW_MONSTER_WAVE, PooledVisualParam{param}, true);
}

}  // namespace BattleCore
