#pragma once

// The actor of a player's role. Its kind turns the role's build into a fighting actor in a fixed order (the
// weapon's skills, the build's numbers, the components, then what the build has learnt), keeps the role's kill
// count and damage totals, and relays its actions to its shadow copies.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "Support/OrderedMap.h"

namespace BattleCore {

struct UseActiveSkillEventParam;

class PetMgrCmpt;
class ShadowPlayerEntity;
class SummonPetEntity;
class TeamGainCmpt;
struct EndlessSkillData;

class PlayerEntity : public ActorEntity {
 public:
  using ActorEntity::ActorEntity;

  // At most this many forms are in the actor data's transformation slots.
  static constexpr size_t kBianShenSlots = 4;

  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityHero); }
  ActorEntityType ActorType() const override { return ActorEntityType::eGamePlayer; }
  uint32_t GetSkillByIdx(int32_t idx) const override { return m_curSkillID; }
  uint32_t GetAITaskID() const override;
  void AfterCreated() override;
  bool OnCreate(ActorEntityCreateData& createData) override;
  bool OnEnterMap() override;
  bool OnInitActorAttr() override;
  void OnDie() override;
  void OnRelive() override;
  void OnDestroy() override;
  void EntityPosChg() override { CheckTeamGain(); }
  void SumSkillDamage(const SkillImpactSource* source, int32_t damage) override;

  uint32_t WeaponSkillId() const { return m_curAttackSkillId; }
  uint32_t GetTitleID() const;
  uint64_t killMonsterNumber() const { return m_killMonsterNumber; }
  void killMonsterNumber(uint64_t value);
  int32_t WeaponType() const { return m_weaponType; }
  void WeaponType(int32_t value) { m_weaponType = value; }

  void ChangeMainSkill(uint32_t mainSkillId, uint32_t attackSkillId, const std::string& mainBulletPath,
                       const std::string& mainHitPath);
  bool LearnSkill(uint32_t skillId);
  void LearnSkill(uint32_t skillId, int32_t level);
  void LearnSkills(const std::vector<EndlessSkillData>& list);
  void LearnWeaponSkillAtLevel(int32_t level);
  void ProcessWeaponAttackSkill();
  void LearnFiveElemSkill(uint32_t librarySkillId, bool needRecord, bool forceCalcByClient);
  void LearnBianShenSkill(uint32_t skillId, bool needRecord, bool forceCalcByClient);
  void RemoveSkill(uint32_t skillId);
  // Fills the four transformation slots; forms past the fourth are left out.
  void SetBianShenData(const std::vector<std::shared_ptr<BianShenEntry>>& list);
  void HandelFaBaoSkillBuffFunc();
  void SetMoveAgentParam();
  void HandelFaBaoSkillBuffFuncBySkillId();
  void FaBaoLearnEffectBuffFuncInfo(uint32_t faBaoId, uint32_t faBaoStar);
  void FaBaoLearnEffectSkill(uint32_t faBaoId, uint32_t faBaoStar);
  void ProcessLearnSkill();
  void ProcessEquipBuff();
  void ProcessHorseSkill();
  void ProcessFiveElemSkill();
  void ProcessBianShenSkill();
  void AddRecoveryHPBuff();
  int32_t GetShadowPlayerCnt() const { return static_cast<int32_t>(m_shadowPlayerList.size()); }
  ShadowPlayerEntity* GetShadowPlayerByIdx(int32_t idx) const { return m_shadowPlayerList[idx]; }
  void RefreshPetSkill();
  void SumPetSkillDamage(ActorEntity& pet, const SkillImpactSource* source, int32_t damage);
  const lumo::OrderedMap<uint32_t, SkillDamageCache>* GetPetDamages() const;
  const std::vector<SkillDamageCache>& GetOtherSkillsDamages() const { return m_otherSkillDamages; }
  SkillDamageCache& GetSkillDataByDamageSource(uint32_t skillId, int32_t buffId);
  void CheckTeamGain();
  const PlayerCreateParam* Build() const;

  uint64_t m_roleId = 0;
  uint32_t m_curSkillID = 0;
  uint32_t m_originSkillId = 0;
  uint32_t m_curAttackSkillId = 0;
  uint32_t m_originAttackSkillId = 0;
  std::string m_curBulletPath, m_originBulletPath;
  std::string m_curHitPath, m_originHitPath;
  uint64_t m_killMonsterNumber = 0;
  std::vector<ShadowPlayerEntity*> m_shadowPlayerList;
  std::vector<SummonPetEntity*> m_summonPetList;
  PetMgrCmpt* m_petMgr = nullptr;
  TeamGainCmpt* m_teamGainCmpt = nullptr;

 private:
  void ForEachFaBaoEffect(uint32_t faBaoId, uint32_t faBaoStar, bool skills);
  int32_t m_weaponType = 0;
  std::vector<SkillDamageCache> m_otherSkillDamages;
};

// Relays the player's moves, casts and states to its shadow copies.
class PlayerActionRelayCmpt : public ActorEntityCmpt {
 public:
  void Awake() override;
  void FixedUpdate(FP deltaTime) override;

 private:
  void OnStateChanged(ActorStateID oldState, ActorStateID newState);
  void OnUseActiveSkill(uint32_t skillId, const UseActiveSkillEventParam& param);
};

}  // namespace BattleCore
