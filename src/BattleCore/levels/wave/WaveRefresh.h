#pragma once

// The spawner of one started wave: it cycles through the wave pool's monster list, spawns one monster per living
// player (or per pair of players standing close together) at the born-position finders' points, keeps at most the
// pool's number of its monsters alive, refills at a fixed or dynamic rate, shows a boss's landing point before the
// boss arrives, counts its dead and decides when the wave is over.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/levels/born/LevelBronHelp.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Level.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class ActorEntityCreateData;
class BattleLevelLogic;
class PlayerEntity;
struct MonsterCfg;

class WaveRefresh : public FMemPoolObject, public lumo::Tracked {
 public:
  static constexpr int32_t OneFrameMaxCreateNum = 100;

  WaveRefresh();
  ~WaveRefresh() override;

  void InitFromPool() override;
  void Destroy() override;

  void Create(BattleLevelLogic& logic, uint32_t gid);
  // False when the pool row or its monster list is missing: such a wave cannot spawn.
  bool Init(const LevelWaveConfig& curWaveBaseConfig, uint32_t poolId);
  void Start();
  void OnUpdate();
  bool Finish();
  void Stop() { m_startRuning = false; }
  bool TimeOver() const;
  FP GetCurWaveDieMonstePercent() const;
  void TimeOverCheckDestoryMonster();
  void OnActorDie(ActorEntity& actor);

  uint32_t Gid() const { return m_gid; }
  int32_t DieMonsterCount() const { return m_dieMonsterCount; }
  int32_t CreatedMonsterCount() const { return m_hesmonsterNumMax; }
  const std::vector<ActorEntity*>& Monsters() const { return m_monster; }
  bool IsBossPending() const { return m_IsBronBoss; }

 private:
  bool EndConditionHolds() const;
  bool DeadCountReached() const;
  // Whether the wave ends when a named monster falls (end type 3), and whether that is the monster of this id.
  bool EndsByNamedMonster() const;
  bool EndsWithMonster(uint32_t monsterId) const;
  // Whether the wave ends when its boss falls and that boss has not come yet.
  bool AwaitsItsBoss() const;
  bool PendingBossEndsTheWave() const;
  void RunSpawnPass();
  void SpawnMonster();
  void SpawnForPair(const WaveMonsterConfig& entry, PlayerEntity& p, PlayerEntity& q, bool boxFlag,
                    const MonsterCfg* cfg);
  void SpawnMonsterNormal(const WaveMonsterConfig& entry, const TSVector& point, const TSVector& center,
                          ActorEntity& target, const MonsterCfg* cfg);
  void BronMonster(std::unique_ptr<ActorEntityCreateData> data, const TSVector& point, ActorEntity* target);
  void Unsubscribe();
  void OnActorDieAction(ActorEntity* actor);

  uint32_t m_gid = 0;
  uint32_t m_curPoolID = 0;
  FP m_startTime;
  FP m_lifeTime;
  bool m_isLoop = false;
  bool m_startRuning = false;
  bool m_isTriggerTimeOverEvent = false;
  FP m_intelval;
  FP m_refreshMonsterTime;
  const LevelWaveConfig* m_curWaveBaseConfig = nullptr;
  const WavePoolConfig* m_curWaveConfig = nullptr;
  BattleLevelLogic* m_ownLogic = nullptr;
  std::vector<const WaveMonsterConfig*> m_listMonster;
  int32_t m_curMonsterIndex = 0;
  std::vector<ActorEntity*> m_monster;
  FP m_monsterNumMax;
  int32_t m_hesmonsterNumMax = 0;
  FP m_oneFrameCreateNum = FP(20);
  FP m_dynamicMonsterMaxNum = FP(20);
  std::unique_ptr<LevelBronHelp> m_bornHelp;
  std::unique_ptr<LevelBronHelp> m_bornHelpTeam;
  FP m_dynamicLoopNum;
  int32_t m_dieMonsterCount = 0;
  bool m_isKillMonsterById = false;  // the monster that ends the wave (end type 3) fell
  bool m_endMonsterMade = false;     // the monster that ends the wave (end type 3) was created
  FP m_teamPlayerDisX;
  FP m_teamPlayerDisY;
  FP m_waitBossBronTime;
  bool m_IsBronBoss = false;
  bool m_isShowSkillShop = false;
  std::unique_ptr<BossBronData> m_CurBronBossData;
  FP m_dynamicMonsterTime;
  std::vector<uint32_t> m_roleSpawnMonsterCache;
  bool m_subscribed = false;
};

}  // namespace BattleCore
