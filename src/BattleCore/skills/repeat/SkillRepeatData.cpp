/*
 * Fills the target list that a shoot event carries. Both Set forms and Reset drop the earlier
 * targets and stamp the shoot id; the Set forms then append one record per actor through
 * AddTarget. Only Reset also clears the bullet's hit position and the fly-object flag, so an
 * object refilled through Set keeps those two.
 */
#include "BattleCore/skills/repeat/SkillRepeatData.h"

#include "BattleCore/skills/SkillImpact.h"

namespace BattleCore {

// A null damage counts as a hit that neither missed nor killed, with a ratio of one. A null target
// still makes a record.
void SkillTriggleShootData::Set(ActorEntity* target, int32_t shootId, const TSVector& inDir, const DamageInfo* damage) {
  m_shootId = shootId;
  m_listTarget.clear();
  AddTarget(target, damage != nullptr && damage->isMiss, damage != nullptr && damage->isDead, inDir,
            damage != nullptr ? damage->m_damageRatio : FP::One, FP::One);
}

void SkillTriggleShootData::Set(std::span<ActorEntity* const> targets, int32_t shootId, const TSVector& creatorPos,
                                const DamageInfo* damage) {
  m_shootId = shootId;
  m_listTarget.clear();
  for (ActorEntity* target : targets) {
    // Not normalised: creator (1,0,0) and target (4,0,0) give (3,0,0). A null entry keeps its
    // place with a zero direction.
    const TSVector inDir = target != nullptr ? target->Position() - creatorPos : TSVector::zero;
    AddTarget(target, damage != nullptr && damage->isMiss, damage != nullptr && damage->isDead, inDir,
              damage != nullptr ? damage->m_damageRatio : FP::One, FP::One);
  }
}

void SkillTriggleShootData::Reset(int32_t shootId) {
  m_shootId = shootId;
  m_listTarget.clear();
  m_bulletHitPos = TSVector::zero;
  m_isFromFlyObjHit = false;
}

void SkillTriggleShootData::AddTarget(ActorEntity* target, bool isMiss, bool isDead, const TSVector& inDir,
                                      FP damageRatio, FP fiveEleDamageRatio) {
  m_listTarget.push_back(SkillShootTargetData{.m_inDir = inDir,
                                              .m_target = target,
                                              .m_isMiss = isMiss,
                                              .m_isDead = isDead,
                                              .m_damageRatio = damageRatio,
                                              .m_fiveEleDamageRatio = fiveEleDamageRatio});
}

}  // namespace BattleCore
