/*
 * Spawns a wave's monsters frame by frame and judges when the wave has ended. Create must come
 * first, since Init fills the position finders it makes; Start then arms the timers and OnUpdate
 * does the work. A due spawn pass goes from the list entry to a point near a player or a pair,
 * then to create data and BronMonster, while a boss takes a detour through m_CurBronBossData until
 * its landing time. Deaths come back through the actor manager's callback, shrink m_monster and
 * feed the counters that Finish reads.
 */
#include "BattleCore/levels/wave/WaveRefresh.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"

namespace BattleCore {

namespace {

// Values of LevelWaveConfig::EndType. EndParam changes its meaning with them: under type 1 it
// selects a rule (5, 6 or anything else), under type 3 it is the id of the monster whose death
// ends the wave.
constexpr uint8_t kEndTypeByParam = 1;
constexpr uint8_t kEndTypeKillAll = 2;
constexpr uint8_t kEndTypeKillById = 3;
constexpr uint8_t kEndTypeTimeOverEvent = 4;
constexpr int32_t kEndParamKillAll = 5;
constexpr int32_t kEndParamKillAllAndTimeOver = 6;

// The null test has to stay first, as the other two dereference the pointer.
bool IsGoneActor(const ActorEntity* actor) { return actor == nullptr || actor->IsDied() || actor->IsDestroyed(); }

}  // namespace

WaveRefresh::WaveRefresh() = default;

// After Destroy the subscription flag is already down, so this does not touch m_ownLogic. If
// Destroy has not run, the logic must still be alive here.
WaveRefresh::~WaveRefresh() { Unsubscribe(); }

void WaveRefresh::InitFromPool() {
  m_gid = 0;
  m_curPoolID = 0;
  m_startTime = FP::Zero;
  m_lifeTime = FP::Zero;
  m_intelval = FP::Zero;
  m_refreshMonsterTime = FP::Zero;
  m_isLoop = false;
  m_startRuning = false;
  m_listMonster.clear();
  m_monster.clear();
  m_curMonsterIndex = 0;
  m_monsterNumMax = FP::Zero;
  m_dieMonsterCount = 0;
  m_hesmonsterNumMax = 0;
  m_isKillMonsterById = false;
  m_endMonsterMade = false;
  m_isShowSkillShop = false;
  m_roleSpawnMonsterCache.clear();
  m_isTriggerTimeOverEvent = false;
}

void WaveRefresh::Destroy() {
  m_startRuning = false;
  // The list holds plain pointers to actors created through the actor manager; clearing it forgets
  // them without destroying them.
  m_monster.clear();
  if (m_bornHelp) m_bornHelp->Destroy();
  m_bornHelp.reset();
  m_CurBronBossData.reset();
  m_curMonsterIndex = 0;
  Unsubscribe();
  m_dieMonsterCount = 0;
}

void WaveRefresh::Create(BattleLevelLogic& logic, uint32_t gid) {
  m_ownLogic = &logic;
  m_gid = gid;
  m_bornHelp = std::make_unique<LevelBronHelp>(logic);
  m_bornHelpTeam = std::make_unique<LevelBronHelp>(logic);
  // Without an actor manager nothing is hooked up, and m_subscribed stays as it was, so that
  // Unsubscribe removes just what was added.
  if (ActorEntityMgr* actors = logic.Context().actorMgr) {
    actors->OnActorDieAction.Add(lumo::Callback<void(ActorEntity*)>(this, &WaveRefresh::OnActorDieAction));
    m_subscribed = true;
  }
}

void WaveRefresh::Unsubscribe() {
  // Both Destroy and the destructor come through here; the flag makes the second call a no-op.
  if (!m_subscribed) return;
  m_subscribed = false;
  // A pooled spawner stays alive, so it withdraws its subscription itself.
  if (m_ownLogic && m_ownLogic->Context().actorMgr)
    m_ownLogic->Context().actorMgr->OnActorDieAction.Remove(
        lumo::Callback<void(ActorEntity*)>(this, &WaveRefresh::OnActorDieAction));
}

bool WaveRefresh::Init(const LevelWaveConfig& curWaveBaseConfig, uint32_t poolId) {
  // The address is kept, not a copy, so the config must outlive the wave. The dead and created
  // counters are not reset here; a reused object gets that from InitFromPool.
  m_curWaveBaseConfig = &curWaveBaseConfig;
  m_curPoolID = poolId;
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  m_curWaveConfig = cfg.GetWavePoolConfig(poolId);
  const auto* monsters = m_curWaveConfig ? cfg.GetWaveMonsterList(m_curWaveConfig->MonsterPoolID) : nullptr;
  // These flags are cleared before the early return below, so a wave that cannot spawn does not
  // carry over a pending boss or a kill from its previous use.
  m_IsBronBoss = false;
  m_isShowSkillShop = false;
  m_isKillMonsterById = false;
  m_endMonsterMade = false;
  m_isTriggerTimeOverEvent = false;
  if (!m_curWaveConfig || !monsters) {
    // Nothing to spawn: the wave runs empty and ends by its own rule.
    m_curWaveConfig = nullptr;
    return false;
  }
  const WavePoolConfig& pool = *m_curWaveConfig;
  // Both per-pass limits are capped at OneFrameMaxCreateNum: a SingleNum of 250 becomes 100, one
  // of 8 stays 8.
  m_oneFrameCreateNum = std::min(FP(OneFrameMaxCreateNum), FP(pool.SingleNum));
  m_dynamicMonsterMaxNum = std::min(FP(OneFrameMaxCreateNum), FP(pool.DynamicMonsterMaxNum));
  m_dynamicLoopNum = pool.DynamicLoopNum;
  m_dynamicMonsterTime = pool.DynamicMonsterTime;
  m_listMonster = *monsters;
  m_lifeTime = pool.Time;
  m_intelval = pool.Interval;
  m_isLoop = pool.Isloop == 1;
  m_monsterNumMax = FP(pool.MonsterNum);
  m_teamPlayerDisX = pool.TeamDisX;
  m_teamPlayerDisY = pool.TeamDisY;
  // The two finders differ in their position id alone: the first serves single players, the second
  // pairs standing close together.
  m_bornHelp->Init(pool.BornPosID, m_monsterNumMax, pool.MonsterBornPos, poolId);
  m_bornHelpTeam->Init(pool.TeamBornPosID, m_monsterNumMax, pool.MonsterBornPos, poolId);
  return true;
}

void WaveRefresh::Start() {
  m_curMonsterIndex = 0;
  m_startRuning = true;
  m_startTime = m_ownLogic->Context().time;
  // The timer starts full, so the first OnUpdate reaches the interval and spawns at once instead
  // of waiting one interval.
  m_refreshMonsterTime = m_intelval;
}

bool WaveRefresh::TimeOver() const { return m_curWaveConfig && m_ownLogic->Context().time - m_startTime >= m_lifeTime; }

FP WaveRefresh::GetCurWaveDieMonstePercent() const {
  // A fraction, not a figure out of 100: 15 dead with a maximum of 60 gives 0.25. The zero test
  // avoids a division by zero, and a looping pool can pass 1 because its dead are replaced.
  return m_monsterNumMax == FP::Zero ? FP::Zero : FP(m_dieMonsterCount) / m_monsterNumMax;
}

// Compares deaths with the pool's maximum and does not ask whether the field is empty: with a
// maximum of 30, the 30th death satisfies it even if replacements are still standing.
bool WaveRefresh::DeadCountReached() const { return FP(m_dieMonsterCount) >= m_monsterNumMax; }

bool WaveRefresh::Finish() {
  // A wave whose pool or monster list is missing cannot spawn: it ends at once.
  if (!m_curWaveConfig) return true;
  const uint8_t endType = m_curWaveBaseConfig ? m_curWaveBaseConfig->EndType : 0;
  // Runs before the end condition, because end type 4 asks whether the event started here has
  // completed. If OnDoTimeOverEvent returns false the flag stays down and the next Finish call
  // tries again; once true, it is not called again for this wave.
  if (!m_isTriggerTimeOverEvent && TimeOver())
    m_isTriggerTimeOverEvent = endType == kEndTypeTimeOverEvent ? m_ownLogic->OnDoTimeOverEvent() : true;
  return EndConditionHolds();
}

bool WaveRefresh::EndConditionHolds() const {
  if (!m_curWaveBaseConfig) return false;
  const int32_t endParam = m_curWaveBaseConfig->EndParam;
  switch (m_curWaveBaseConfig->EndType) {
    case kEndTypeByParam:
      // With type 1, EndParam 5 waits for the deaths, 6 for the deaths and the time together, and
      // other values for the time alone.
      if (endParam == kEndParamKillAll) return DeadCountReached();
      if (endParam == kEndParamKillAllAndTimeOver) return DeadCountReached() && TimeOver();
      return TimeOver();
    case kEndTypeKillAll:
      return DeadCountReached();
    case kEndTypeKillById:
      return endParam > 0 && m_isKillMonsterById;
    case kEndTypeTimeOverEvent:
      return TimeOver() && m_ownLogic->CheckIsCompeletedTimeOverEvent();
    default:
      return false;
  }
}

void WaveRefresh::OnUpdate() {
  if (!m_startRuning) return;
  BattleContext& context = m_ownLogic->Context();
  // While a boss is pending, the update ends in this block, so no regular pass runs and the
  // refresh timer stands still.
  if (m_IsBronBoss) {
    if (context.time >= m_waitBossBronTime) {
      if (m_CurBronBossData) {
        // Taken out of the member before the call, since BronMonster may reset that member while
        // it still works with the position passed by reference. With the member empty, BronMonster
        // also lowers m_IsBronBoss after the landing.
        std::unique_ptr<BossBronData> boss = std::move(m_CurBronBossData);
        BronMonster(std::move(boss->m_data), boss->m_pos, boss->m_targer.Get());
        m_ownLogic->SendVisualEvent(LEVEL_BOSS_SHOW_POS, {}, true);
      } else {
        // The flag can be up with no boss stored, as when the boss's model config was not found.
        // Dropping it lets regular spawning resume on the next update.
        m_IsBronBoss = false;
      }
    }
    return;
  }
  // Counts the monsters now alive, not those created so far, so a looping pool refills as they
  // fall.
  if (FP(static_cast<int32_t>(m_monster.size())) >= m_monsterNumMax) {
    // A wave that ends when its boss falls waits, as a looping pool does, until its boss has come: spawning stopped
    // for good by guards alone would leave it without an end.
    if (!m_isLoop && !AwaitsItsBoss()) m_startRuning = false;
    return;
  }
  m_refreshMonsterTime += context.deltaTime;
  if (m_refreshMonsterTime >= m_intelval) RunSpawnPass();
}

void WaveRefresh::RunSpawnPass() {
  const FP remain = m_monsterNumMax - FP(static_cast<int32_t>(m_monster.size()));
  FP steps;
  // The dynamic rate starts once the total ever created has reached the maximum; until then passes
  // use the fixed number. The interval is overwritten too and stays so for the rest of the wave.
  if (m_dynamicLoopNum > FP::Zero && FP(m_hesmonsterNumMax) >= m_monsterNumMax) {
    m_intelval = m_curWaveConfig->DynamicMonsterTime;
    // The more monsters are missing, the larger the refill: with 30 missing, a DynamicMonsterTime
    // of 3 and a loop number of 2, 30 / 3 * 2 gives 20, then cut to the dynamic limit.
    steps = std::min(remain / m_curWaveConfig->DynamicMonsterTime * m_dynamicLoopNum, m_dynamicMonsterMaxNum);
  } else {
    steps = m_oneFrameCreateNum;
  }
  steps = std::min(steps, remain);
  // Steps count SpawnMonster calls, and one call may serve several players. A fractional value
  // rounds up: 2.5 runs for i = 0, 1 and 2.
  for (int32_t i = 0; FP(i) < steps; ++i) SpawnMonster();
  m_refreshMonsterTime = FP::Zero;
}

void WaveRefresh::SpawnMonster() {
  if (m_listMonster.empty()) return;
  // The list is cycled: with three entries the calls take 0, 1, 2, 0 and so on. Each call uses up
  // one entry, even if no point is found for it.
  if (m_curMonsterIndex >= static_cast<int32_t>(m_listMonster.size())) m_curMonsterIndex = 0;
  const WaveMonsterConfig& entry = *m_listMonster[m_curMonsterIndex++];
  m_roleSpawnMonsterCache.clear();
  const MonsterCfg* cfg = MonsterCfgMgr::Instance().GetMonsterCfg(entry.MonsterID);
  const bool boxFlag = !cfg || !(cfg->IsBoss == 1 || cfg->Type == static_cast<uint8_t>(MonsterType::MonsterFenceType));
  const auto& players = m_ownLogic->Context().actorMgr->GetPlayerEntityList();
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerEntity* p = players[i];
    if (IsGoneActor(p)) continue;
    TSVector point, center;
    // With SheerMonsterNum at 1 the entry yields a single monster, for the first living player
    // with a usable point, instead of one per player.
    if (m_curWaveConfig->SheerMonsterNum == 1 && m_bornHelp->GetBronVector(*p, point, center, boxFlag)) {
      SpawnMonsterNormal(entry, point, center, *p, cfg);
      return;
    }
    // Starting at i + 1 visits a pair once. Closeness is a rectangle on x and z, not a radius, and
    // height is ignored.
    for (size_t j = i + 1; j < players.size(); ++j) {
      PlayerEntity* q = players[j];
      if (IsGoneActor(q)) continue;
      const TSVector& pp = p->Position();
      const TSVector& qp = q->Position();
      if (FP::Abs(qp.x - pp.x) <= m_teamPlayerDisX && FP::Abs(qp.z - pp.z) <= m_teamPlayerDisY)
        SpawnForPair(entry, *p, *q, boxFlag, cfg);
    }
    // A player handled as half of a pair, here or in an earlier round of i, gets no monster of
    // their own for this entry.
    const bool served = std::find(m_roleSpawnMonsterCache.begin(), m_roleSpawnMonsterCache.end(), p->ActorID()) !=
                        m_roleSpawnMonsterCache.end();
    if (!served && m_bornHelp->GetBronVector(*p, point, center, boxFlag))
      SpawnMonsterNormal(entry, point, center, *p, cfg);
  }
}

void WaveRefresh::SpawnForPair(const WaveMonsterConfig& entry, PlayerEntity& p, PlayerEntity& q, bool boxFlag,
                               const MonsterCfg* cfg) {
  const TSVector& pp = p.Position();
  const TSVector& qp = q.Position();
  // Half the distance along the line from p to q, which is the midpoint: players at x = 0 and x =
  // 10 give x = 5.
  const TSVector mid = pp + (qp - pp).Normalized() * (TSVector::Distance(pp, qp) * FP::EN1 * FP(5));
  TSVector point, center;
  if (m_bornHelpTeam->GetBronVector(p, mid, point, center, boxFlag)) {
    const FP d1 = TSVector::Distance(pp, point);
    const FP d2 = TSVector::Distance(qp, point);
    PlayerEntity* target = &q;
    if (d1 < d2)
      target = &p;
    else if (d1 == d2 && m_ownLogic->Context().random.Next(-FP::One, FP::One) < FP::Zero)
      target = &p;
    SpawnMonsterNormal(entry, point, center, *target, cfg);
  }
  // Both are marked even when no point was found, so a failed pair search does not fall back to
  // single spawns.
  m_roleSpawnMonsterCache.push_back(p.ActorID());
  m_roleSpawnMonsterCache.push_back(q.ActorID());
}

void WaveRefresh::SpawnMonsterNormal(const WaveMonsterConfig& entry, const TSVector& point, const TSVector& center,
                                     ActorEntity& target, const MonsterCfg* cfg) {
  if (!cfg) return;
  BattleContext& context = m_ownLogic->Context();
  const WavePoolConfig& pool = *m_curWaveConfig;
  std::shared_ptr<MonsterCreateParam> param(context.Pools().Pool<MonsterCreateParam>().Alloc());
  param->m_monsterID = entry.MonsterID;
  param->m_wavePoolID = m_curPoolID;
  param->m_wavePoolGID = m_gid;
  // The three drop values come from one source together: the pool's if it names a drop group,
  // otherwise the entry's.
  const bool poolDrops = pool.DropItemPoolID != 0;
  param->m_dropItemGroupID = poolDrops ? pool.DropItemPoolID : entry.DropItemPoolID;
  param->m_dropItemCount = poolDrops ? pool.DropItemCount : entry.DropItemCount;
  param->m_dropItemRatio = poolDrops ? pool.DropItemRatio : entry.DropItemRatio;
  param->m_lifeTIme = pool.MonsterLifeTime;
  param->m_outDisByPlayer = pool.OutPlayerByDis;
  param->m_moveBornPosID = pool.MoveBornPosID;
  param->m_hpAddRate = pool.HpRatio;
  param->m_atkAddRate = pool.AtkRatio;
  param->m_damageReduceRate = pool.DefRatio;
  param->m_bronCentrPos = center;
  param->m_ownerActorID = target.ActorID();
  auto data = ActorEntityCreateData::CreateMonsterCreateData(context, param, entry.MonsterID, ActorEntitySide::SideDef);
  if (cfg->IsBoss != 1) {
    BronMonster(std::move(data), point, &target);
    return;
  }
  m_IsBronBoss = true;
  const ModelConfig* model = ModelConfigMgr::Instance().GetModelConfig(cfg->ModelID);
  if (!model) return;
  auto* show = EntityVisualEventParam::CreateEventParam<LevelShowBossPosData>(context, LEVEL_BOSS_SHOW_POS);
  show->ModelId = cfg->ModelID;
  show->Pos = point;
  m_ownLogic->SendVisualEvent(LEVEL_BOSS_SHOW_POS, PooledVisualParam{show}, false);
  // The landing time is fixed here: at time 12 with a ShowEffTime of 1.5, OnUpdate brings the boss
  // in from 13.5 on.
  m_waitBossBronTime = context.time + model->ShowEffTime;
  m_CurBronBossData = std::make_unique<BossBronData>(std::move(data), point, &target);
}

void WaveRefresh::BronMonster(std::unique_ptr<ActorEntityCreateData> data, const TSVector& point, ActorEntity* target) {
  data->SetBornPos(point, TSVector::forward);
  ActorEntity* monster = m_ownLogic->Context().actorMgr->CreateActorEntity(std::move(data), false);
  // A failed creation changes no counter, so the missing monster is still owed to a later pass.
  if (monster) {
    ++m_hesmonsterNumMax;
    m_monster.push_back(monster);
    if (EndsWithMonster(monster->ActorCfgID())) m_endMonsterMade = true;
    if (target && ActorEntityHelper::CanBeSelectAsTarget(target)) monster->SetTarget(target);
  }
  // A monster created while a boss waits to land cancels that boss, unless the wave ends when that boss falls: such a
  // wave would wait for it for ever.
  if (m_IsBronBoss && !PendingBossEndsTheWave()) {
    m_CurBronBossData.reset();
    m_IsBronBoss = false;
  }
}

bool WaveRefresh::EndsByNamedMonster() const {
  return m_curWaveBaseConfig && m_curWaveBaseConfig->EndType == kEndTypeKillById && m_curWaveBaseConfig->EndParam > 0;
}

bool WaveRefresh::EndsWithMonster(uint32_t monsterId) const {
  // EndsByNamedMonster has already required a positive EndParam, so the cast cannot turn a
  // negative value into a large id.
  return EndsByNamedMonster() && monsterId == static_cast<uint32_t>(m_curWaveBaseConfig->EndParam);
}

bool WaveRefresh::PendingBossEndsTheWave() const {
  return m_CurBronBossData && m_CurBronBossData->m_data && EndsWithMonster(m_CurBronBossData->m_data->m_monsterID);
}

bool WaveRefresh::AwaitsItsBoss() const { return EndsByNamedMonster() && !m_endMonsterMade; }

void WaveRefresh::OnActorDieAction(ActorEntity* actor) {
  if (actor) OnActorDie(*actor);
}

void WaveRefresh::OnActorDie(ActorEntity& actor) {
  // Matched by address, so deaths of players or of other waves' monsters leave the counter alone.
  // Erasing also frees a place under the maximum.
  auto it = std::find(m_monster.begin(), m_monster.end(), &actor);
  if (it != m_monster.end()) {
    m_monster.erase(it);
    ++m_dieMonsterCount;
  }
  // Once the named monster fell the wave is over: a guard or a pet felled after it in the same frame, before the
  // wave asks, would otherwise take the end back, and the stage would run on to its time limit with the boss dead.
  if (EndsWithMonster(actor.ActorCfgID())) m_isKillMonsterById = true;
}

void WaveRefresh::TimeOverCheckDestoryMonster() {
  if (!m_curWaveConfig || m_curWaveConfig->OutEyeOutTimeDestroy != 1) return;
  const auto& players = m_ownLogic->Context().actorMgr->GetPlayerEntityList();
  // Walks from the back because erasing shifts the later elements down; the indexes still to be
  // visited stay valid.
  for (size_t i = m_monster.size(); i-- > 0;) {
    ActorEntity* monster = m_monster[i];
    if (IsGoneActor(monster)) continue;
    // OutEyeOutDis is compared with a squared distance, so a value of 100 spares monsters within
    // 10 units of a player.
    const bool near = std::any_of(players.begin(), players.end(), [&](const PlayerEntity* player) {
      return player &&
             TSVector::DistanceSquare(player->Position(), monster->Position()) <= m_curWaveConfig->OutEyeOutDis;
    });
    if (near) continue;
    // Removed before its death is announced: OnActorDie then no longer finds it in the list and
    // does not add it to the dead that end a wave.
    m_monster.erase(m_monster.begin() + static_cast<std::ptrdiff_t>(i));
    monster->Data().SetHP(0);
    // The drop fields are emptied before the death event goes out, so a handler that reads them
    // finds nothing to drop.
    if (ActorEntityCreateData* data = monster->CreateData(); data && data->m_monsterParam) {
      data->m_monsterParam->m_dropItemGroupID = 0;
      data->m_monsterParam->m_dropItemRatio = FP::Zero;
      data->m_monsterParam->m_dropItemCount = 0;
    }
    ActorEntityEventHelper::SendStateEvent(*monster, ActorStateEvent::Actor_Die);
  }
}

}  // namespace BattleCore
