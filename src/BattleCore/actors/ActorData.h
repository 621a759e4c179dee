#pragma once

// An actor's running numbers (HP and its bars, MP, shield, no-death charges, experience, relives, forms, summon
// cool-down) and its attribute sets, with the small companions of every actor: its runtime sizes and flags, the
// presentation's animation state, MP from kills, and the table of model attach points.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/DummyPoint.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/SkillDamage.h"

namespace BattleCore {

class ActorEntity;
struct BianShenEntry;

// A cool-down: when it began (battle time) and how long it lasts, in seconds.
struct SkillCDInfo {
  FP m_startTime;
  FP m_cdTime;
};

class ActorData : public ActorEntityCmpt {
 public:
  void Awake() override;
  void OnDestroy() override;

  FP HpPercent() const { return m_hpPercent; }
  int32_t HP() const { return m_hp; }
  // Neither capped nor floored: the callers keep HP within 0..MaxHP.
  void SetHP(int32_t value);
  int32_t HpCount() const { return m_hpCount; }
  void SetHpCount(int32_t value) { m_hpCount = value; }
  FP MP() const { return m_mp; }
  void SetMP(FP value);
  int32_t Shield() const { return m_shiled; }
  void SetShield(int32_t value);
  int32_t NoDeathCount() const { return m_noDeathCount; }
  void SetNoDeathCount(int32_t value);
  int32_t Exp() const { return m_exp; }
  void SetExp(int32_t value) { m_exp = value; }
  int32_t ExpLevel() const { return m_expLevel; }
  void SetExpLevel(int32_t value) { m_expLevel = value; }
  int32_t TotalUseZhaoShiNum() const { return m_totalUseZhaoShiNum; }
  void SetTotalUseZhaoShiNum(int32_t value);

  const ActorAttrData& AttrData() const { return *m_attrData; }
  ActorAttrData& BaseData() { return *m_baseData; }

  BianShenEntry* GetBianShenEntry(int32_t bianShenType) const;
  void AddLearnBianShenSkillId(uint32_t skillId);
  void AddLearnFiveElemSkillId(uint32_t skillId);
  const std::vector<uint32_t>& LearnBianShenSkillIdList() const { return m_learnBianShenSkillIdList; }
  const std::vector<uint32_t>& ActiveFiveElemSkillIdList() const { return m_activeFiveElemSkillIdList; }
  void SetSummonTime(int32_t useTime, FP fightTime);

  // Base sets belong to the actor data once registered; runtime sets stay their registrar's.
  void RegAttrImpact(std::unique_ptr<ActorAttrImpactMgr> set);
  void RegRuntimgAttrImpact(ActorAttrImpactMgr& set);
  void UnRegRuntimeAttrImpact(ActorAttrImpactMgr& set);
  void MarkBaseImpactDirty();
  void MarkRuntimeImpactDirty();
  void RefreshAttr();
  void RefreshRuntimeAttr(ActorAttrData& attrs);
  const std::vector<std::unique_ptr<ActorAttrImpactMgr>>& BaseImpacts() const { return m_listImpact; }

  int32_t AutoReliveCnt = 0;
  int32_t TotalReliveCnt = 0;
  std::array<std::shared_ptr<BianShenEntry>, 4> BianShenEntrys;
  int32_t CurSummonIndex = 0;
  SkillCDInfo SummonCDInfo;
  int32_t CurSummonUseTime = 0;

 private:
  void ApplyMaxHpChange(int32_t oldMaxHp);

  std::vector<std::unique_ptr<ActorAttrImpactMgr>> m_listImpact;
  std::vector<ActorAttrImpactMgr*> m_listRuntimeImpact;
  std::unique_ptr<ActorAttrData> m_attrData;
  std::unique_ptr<ActorAttrData> m_baseData;
  std::unique_ptr<ActorAttrData> m_runtimeBase;
  bool m_baseChanged = true;
  bool m_runtimeChanged = true;
  FP m_hpPercent;
  int32_t m_hp = 0;
  int32_t m_hpCount = 0;
  FP m_mp;
  int32_t m_shiled = 0;
  int32_t m_noDeathCount = 0;
  int32_t m_exp = 0;
  int32_t m_expLevel = 0;
  std::vector<uint32_t> m_learnBianShenSkillIdList;
  int32_t m_totalUseZhaoShiNum = 0;
  std::vector<uint32_t> m_activeFiveElemSkillIdList;
};

// An actor's runtime sizes and behaviour flags, filled by its kind and its model row.
class ActorConfigData {
 public:
  void WalkRadius(FP value);
  void CapusRadius(FP value);
  void CapusHeight(FP value);
  // The transform's scale is the visible one: the runtime sizes keep following the configured sizes (the scale
  // itself is never stored).
  void ActorScale(FP value);
  FP CollideOffset();

  FP m_baseMoveSpeed = FP::One;
  FP m_walkRadius = FP(3) * FP::EN1;
  FP RuntimeWalkRadius;
  FP m_moveRotSpeed = FP(360);
  FP m_aimRotSpeed = FP(360);
  FP m_actorScale = FP::One;
  FP RuntimeCapusRadius;
  FP m_capusRadius;
  FP RuntimeCapusHegiht;
  FP m_capusHeight;
  bool m_offsetDirty = true;
  FP m_collideOffset;
  FP m_diedDestroyTime;
  bool m_noMove = false;
  bool m_noPushMoved = false;
  bool m_defaultNoCollider = false;
  bool m_hasColliderDamage = false;
  std::optional<SkillAttrDamageData> m_colliderDamageAttr;  // the contact's damage term
  bool m_isFly = false;
  FP m_appearAnimaTime;
  bool m_isOverlapByAABB = false;
};

// Animation state handed to the presentation; nothing in the simulation reads it.
class ActorVisualRuntime {
 public:
  explicit ActorVisualRuntime(ActorEntity& actor) : m_actor(actor) {}

  int32_t SkillAnimIndex() const { return m_skillAnimIndex; }
  void SetSkillAnimIndex(int32_t value);
  float SkillAnimScale() const { return m_skillAnimScale; }
  void SetSkillAnimScale(float value);
  float WalkAnimScale() const { return m_walkAnimScale; }
  void SetWalkAnimScale(float value);

 private:
  ActorEntity& m_actor;
  float m_skillAnimScale = 1.0f;
  float m_walkAnimScale = 1.0f;
  int32_t m_skillAnimIndex = 0;
};

// MP gained by killing monsters.
class ActorAddMpCmpt : public ActorEntityCmpt {
 public:
  void Awake() override;

 private:
  void OnKillEntity(ActorEntity* killed);
};

class AvatarDefine {
 public:
  // None for a value outside the points.
  static std::optional<std::string_view> GetDummyPointName(DummyPoint point);
  // DM_NONE for an unknown name.
  static DummyPoint GetDummyPointByName(std::string_view name);
};

}  // namespace BattleCore
