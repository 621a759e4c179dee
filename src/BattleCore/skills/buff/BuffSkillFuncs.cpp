// Buff functions that change the owner's skills: skill-attribute bonuses, skill replacement and additional skills.
// Owners without a skill caster are left alone.

#include <unordered_map>
#include <unordered_set>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/buff/BuffFunc.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"

namespace BattleCore {

namespace {

bool Lives(const ActorEntity* actor) { return !IsNoneActor(actor) && !actor->IsDied(); }

// A registry that is not null also proves the caster is not null, so callers test only the
// registry before using both.
SkillBuffFuncMgr* RegistryOf(SkillCaster* caster) {
  return caster != nullptr ? caster->GetSkillBuffFuncMgr() : nullptr;
}

// Type 0 is an active skill; any other value counts as attached.
SkillType TypeOf(const SkillBaseConfg& row) {
  return row.SkillType != 0 ? SkillType::ATTACH_SKILL : SkillType::ACTIVE_SKILL;
}

// Adds to skill attributes of the skills of group P0; a replacement skill takes the bonuses of the skill it
// replaces.
class BuffFuncSkillAttrAdd : public BuffBaseFunc {
 public:
  // An unknown group leaves both containers empty, and CalNewAddSkillAttr then changes nothing.
  void OnCreate() override {
    // The group loads on first use; the tables stay the same for the process.
    auto& tables = const_cast<BuffConfigMgr&>(m_owner->BuffMgr->Tables());
    const auto* rows = tables.GetBuffFuncSkillAttrCfg(P(0));
    if (rows == nullptr) return;
    for (const BuffFuncSkillAttrConfig* row : *rows) {
      m_skills.insert(row->SkillID);
      // If two rows name the same skill and data type, the later one replaces the earlier; they do
      // not add up.
      for (const ResAttrImpactData& attr : row->AttrData) m_attrs[Key(row->SkillID, attr.DataType)] = attr;
    }
  }
  void CalNewAddSkillAttr(uint32_t skillId, int32_t attrDataType, FP& value) override {
    // If skill 20 currently stands in for skill 10, a question about 20 is answered with the rows
    // of 10.
    skillId = OriginalSkill(skillId);
    if (!m_skills.contains(skillId)) return;
    auto it = m_attrs.find(Key(skillId, attrDataType));
    if (it == m_attrs.end()) return;
    const ResAttrImpactData& attr = it->second;
    // A Value of 0.2 turns 100 into 100.2 under type 1 and into 120 under types 2 and 3. Other
    // types leave the value alone.
    if (attr.AddType == 1) {
      value = value + attr.Value;
    } else if (attr.AddType == 2 || attr.AddType == 3) {
      value = value * (FP::One + attr.Value);
    }
  }

 private:
  // The skill id fills the upper half and the data type the lower: skill 5 with type 3 gives
  // 0x500000003. The cast to uint32_t keeps a negative type from spilling into the skill half.
  static uint64_t Key(uint32_t skillId, int32_t dataType) {
    return (static_cast<uint64_t>(skillId) << 32) | static_cast<uint32_t>(dataType);
  }
  // Falls back to the id it was given when there is no registry, no config row, or the skill did
  // not come from a replacement.
  uint32_t OriginalSkill(uint32_t skillId) const {
    SkillCaster* caster = m_owner->GetSkillCaster();
    const SkillBuffFuncMgr* replace = caster != nullptr ? caster->GetSkillBuffFuncMgr() : nullptr;
    const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
    if (replace == nullptr || row == nullptr || !replace->CheckCurSkillFromSkillReplace(TypeOf(*row), skillId))
      return skillId;
    return replace->GetOldSkillIdBySkillType(TypeOf(*row), skillId);
  }

  std::unordered_set<uint32_t> m_skills;
  std::unordered_map<uint64_t, ResAttrImpactData> m_attrs;
};

// Replaces a skill while the buff lasts. P0 1: the attached skill of library level (P1, P2) becomes skill P3,
// relearnt at once when it is held; P0 0: active skill P1 becomes P2.
class BuffFuncSkillReplace : public BuffBaseFunc {
 public:
  // The held skill is taken back before the replacement is registered and learnt again after it,
  // so the removal runs under the old mapping and the relearning under the new one.
  void OnCreate() override {
    m_kind = P(0);
    if (m_kind == 1) {
      const RandomSkillLibraryConfig* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(P(1), Level());
      // 0 stands for no such library row; the replacement is still registered, but nothing is
      // taken back.
      m_replacedSkill = row != nullptr ? static_cast<uint32_t>(row->SkillID) : 0;
    }
    SkillCaster* caster = m_owner->GetSkillCaster();
    SkillBuffFuncMgr* registry = RegistryOf(caster);
    // A kind other than 0 and 1 registers nothing, and OnDestroy skips it in the same way.
    if (registry == nullptr || (m_kind != 0 && m_kind != 1)) return;
    bool relearn = false;
    if (m_kind == 1 && Lives(m_owner) && m_replacedSkill != 0 && caster->CheckAttachSkillExist(m_replacedSkill))
      relearn = TakeBack();
    if (m_kind == 1) {
      registry->AddAttachSkillInfo(P(1), P(2), P(3));
    } else {
      registry->AddActiveSkillInfo(P(1), P(2));
    }
    if (relearn) Relearn();
  }
  // Mirrors OnCreate: the skill is taken back while the replacement is still registered, the entry
  // is dropped, and the library skill is learnt again without it.
  void OnDestroy() override {
    SkillCaster* caster = m_owner->GetSkillCaster();
    SkillBuffFuncMgr* registry = RegistryOf(caster);
    if (registry == nullptr) return;
    if (m_kind == 0) {
      registry->RvmActiveSkillInfo(P(1));
      return;
    }
    if (m_kind != 1) return;
    bool removed = false;
    // Here it is the replacement P3 that must be held, where OnCreate looked for the replaced
    // skill.
    if (m_replacedSkill != 0 && caster->CheckAttachSkillExist(P(3))) removed = TakeBack();
    registry->RvmAttachSkillInfo(P(1), P(2));
    // A dead owner loses the skill but does not relearn it.
    if (removed && Lives(m_owner)) Relearn();
  }

 private:
  int32_t Level() const { return static_cast<int32_t>(P(2)); }
  // False when the owner has no random-skill component; the callers then skip the relearning too.
  bool TakeBack() const {
    RandomSkillCmpt* random = m_owner->GetRandomSkillCmpt();
    if (random == nullptr) return false;
    random->HandelRemoveSkillEvent(P(1), P(2), true);
    return true;
  }
  void Relearn() const {
    if (RandomSkillCmpt* random = m_owner->GetRandomSkillCmpt()) random->ProcessLibrarySkillEx(P(1), Level(), false);
  }

  uint32_t m_kind = 0;
  uint32_t m_replacedSkill = 0;
};

// Skill P1 is added to skill P0 while the buff lasts; an attached P1 stops with the buff.
class BuffFuncSkillAdditional : public BuffBaseFunc {
 public:
  void OnCreate() override {
    if (SkillBuffFuncMgr* registry = RegistryOf(m_owner->GetSkillCaster())) registry->AddSkillAdditional(P(0), P(1));
  }
  void OnDestroy() override {
    SkillCaster* caster = m_owner->GetSkillCaster();
    SkillBuffFuncMgr* registry = RegistryOf(caster);
    if (registry == nullptr) return;
    // The link goes first, whatever kind of skill P1 is. An active or unknown P1 needs nothing
    // more; an attached one also has its bullets, its running effect and its repeats ended.
    registry->RvmSkillAdditional(P(0), P(1));
    const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(P(1));
    if (row == nullptr || row->SkillType == 0) return;
    if (BulletMgr* bullets = Context().bulletMgr) bullets->ForceDestroySkillBullet(m_owner->ActorID(), P(1));
    caster->StopAttachSkill(P(1));
    if (SkillRepeatMgr* repeat = caster->RepeatTriggerMgr()) repeat->DestroyRepeatSkill(P(1));
  }
};

}  // namespace

// Null tells the caller that the type is not a skill function; the default branch covers all types
// but these three.
std::unique_ptr<BuffBaseFunc> CreateSkillBuffFunc(BuffFuncType funcType) {
  switch (funcType) {
    case BuffFuncType::BuffFuncSkillAttrAdd:
      return std::make_unique<BuffFuncSkillAttrAdd>();
    case BuffFuncType::BuffFuncSkillReplace:
      return std::make_unique<BuffFuncSkillReplace>();
    case BuffFuncType::BuffFuncSkillAdditional:
      return std::make_unique<BuffFuncSkillAdditional>();
    default:
      return nullptr;
  }
}

}  // namespace BattleCore
