/*
 * Pairs a static chain creation rule, usable without an instance, with a handle that repeats it
 * over time. OnInit resets the counter, OnStart fires and may start the timer, and each
 * FireForFullSeq call counts up until the timer is destroyed. Stopping and destroying the handle
 * both end the timer as well.
 */
#pragma once

// Starts chain-lightning bullets: one when it starts, then one every interval for the sequence count.

#include <cstdint>

#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/bullet/BulletParams.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class SkillLightChainHandle : public SkillShootBaseHandle<SkillElemLightChain> {
 public:
  using SkillShootBaseHandle::SkillShootBaseHandle;

  std::string CheckElementConfig(std::string& errorField) const override;
  // One chain, or with parallel random targets one chain per enemy near the centre.
  static void CreateBullet(BattleContext& context, uint32_t skillId,
                           const std::shared_ptr<const SkillElemLightChain>& elem, SkillDamageAttrs damageAttr,
                           ActorEntity* caster, ActorEntity* target, const TSVector& hitPos,
                           const ActorEntity* ignoreActor);
  // Makes no chain when the element requires the locked target and that target is dead.
  void CreateBulletInst(SkillPlayData& play, SkillDamageAttrs damageAttr);
  void FireForFullSeq();
  void DestroySeqTimer();

 protected:
  void OnInit() override { m_seqFireIndex = 0; }
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override { DestroySeqTimer(); }
  void OnDestroy() override { DestroySeqTimer(); }

 private:
  static TSVector ChainCentre(const SkillLightChainPosition& pos, ActorEntity* caster, ActorEntity* target,
                              const TSVector& hitPos);
  // firstSelectActor is the enemy picked for this chain in the parallel case, and null for a
  // single chain.
  static void CreateChain(const CreateBulletBaseParam& base, const std::shared_ptr<const SkillElemLightChain>& elem,
                          ActorEntity* target, const TSVector& hitPos, ActorEntity* firstSelectActor);

  // Counts timer volleys only; the one fired on start is left out.
  int32_t m_seqFireIndex = 0;
  FTimerSlot m_fireSeqTimer;
};

}  // namespace BattleCore
