#pragma once

// The actor kind of every enemy, boss, fence and destructible object the level spawns and of the monsters a
// summoning skill calls. It is built from its monster row and the spawning wave's scaling, and switches AI, skills
// and buffs when its HP enters a band of its transformation rows.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

struct LevelBaseConfig;
struct MysticalGrottoCsParam;
struct WorldBossParam;

class AICmpt;

// What the spawning wave sets for one monster.
struct MonsterCreateParam : public FMemPoolObject {
  void InitFromPool() override { *this = MonsterCreateParam(); }

  uint32_t m_ownerActorID = 0;
  uint32_t m_monsterID = 0;
  uint32_t m_wavePoolID = 0;
  uint32_t m_wavePoolGID = 0;
  uint32_t m_dropItemGroupID = 0;
  uint32_t m_dropItemCount = 0;
  FP m_dropItemRatio;
  FP m_lifeTIme;
  FP m_outDisByPlayer;
  uint32_t m_moveBornPosID = 0;
  FP m_atkAddRate;
  FP m_hpAddRate;
  FP m_damageReduceRate;
  TSVector m_bronCentrPos;
  uint32_t m_destructibleId = 0;
};

class MonsterEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMonster); }
  uint32_t ActorCfgID() const override { return m_cfg ? m_cfg->MonsterID : 0; }
  ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
  uint32_t GetSkillByIdx(int32_t idx) const override;
  uint32_t GetAITaskID() const override;
  void AfterCreated() override;
  void SetInitHP() override;
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnEnterMap() override;
  bool OnInitActorAttr() override;
  void OnDestroy() override;
  bool IsBoss() const override { return m_cfg->IsBoss == 1; }
  bool IsWorldBoss() const override { return m_cfg->IsWorldBoss == 1; }
  void OnCheckHpPercentChange() override;
  bool CanIgnoreBox() const override { return m_cfg->IgnoreBox == 1; }
  bool CanIgnoreWater() const override { return m_cfg->IgnoreWater == 1; }
  void SetAICmptState(bool start) override;

  const MonsterCfg& Cfg() const { return *m_cfg; }
  bool IsRealMonster() const;
  uint32_t GetAttachSkill() const { return m_cfg->AttachSkill; }
  uint32_t MonsterID() const { return ActorCfgID(); }
  const MonsterTransformConfig* CurTransCfg() const { return m_curTransCfg; }
  AICmpt* CurAICmpt() const { return m_curAICmpt; }
  // The centre of the spawn, from the wave's parameters; the origin without them.
  TSVector BornCentrePos() const;

  int32_t m_BossLastUpdateHP = 0;
  int32_t m_BossLastUpdateHPCnt = 0;
  uint32_t EditorAiID = 0;

 private:
  MonsterCreateParam* CreateParam() const;
  void ScaleBaseAttrs();
  void RegisterImpactSets();
  // The level row's rates, outside the skill editor; none without a row.
  const LevelBaseConfig* LevelRow() const;
  // The level's and the modes' attribute sets.
  void RegisterLevelSets();
  void RegisterGrottoSet(const MysticalGrottoCsParam& param);
  void SetWorldBossAttr(const WorldBossParam& param);
  void ApplyConfigFlags();
  void AddGridRecord();
  void SetMoveAgentParam();
  void StartSelfDeathTimer();
  void OnSelfDied();
  void EnterTransform(const MonsterTransformConfig& row);

  const MonsterCfg* m_cfg = nullptr;
  FTimerSlot m_selfDiedTimer;
  const std::vector<const MonsterTransformConfig*>* m_transformConfigs = nullptr;
  const MonsterTransformConfig* m_curTransCfg = nullptr;
  AICmpt* m_curAICmpt = nullptr;
};

}  // namespace BattleCore
