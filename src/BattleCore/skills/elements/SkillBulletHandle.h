#pragma once

// Drives a bullet element of a skill timeline: fires the first volley when it starts, then further volleys or the
// remaining directions one by one on a loop timer. The volley layout is shared with the follow-up bullet handle.
// Ray bullets stay bound to the element and end when it stops.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "Support/Ref.h"

namespace BattleCore {

class SkillBulletHandle : public SkillShootBaseHandle<SkillElemBullet> {
 public:
  using SkillShootBaseHandle::SkillShootBaseHandle;

  // Fires one volley; returns the number of directions still to fire in sequence.
  int32_t CreateBulletInst(SkillPlayData& play, SkillDamageAttrs damageAttr, int32_t index);
  // Where the volley starts: the attach point and facing of its source actor; false without one.
  static bool GetFirePosition(const SkillPlayData& play, const SkillBulletData& data, TSVector& position,
                              TSVector& direction);
  void FireForFullSeq();
  void FireForDirSeq();
  void OnCreateBullet(SkillBulletType type, Bullet* bullet);
  void DestroySeqTimer();
  void DestoryBindBullet();

  // The volley layout: creates the bullets of direction index (or of every direction) and returns the number of
  // directions still to fire in sequence.
  static int32_t CreateBullet(const CreateBulletBaseParam& base, CreatFlyBulletParam& fly,
                              const CreateBulletCallBack& callback, int32_t index);
  // The degrees of a fixed direction, relative to the volley's base direction; empty for DirMax and unknown values.
  static const std::vector<FP>& GetFixedDirDegreeList(SkillFixedBulletDir dir);
  static void CreateBulletByType(const CreateBulletBaseParam& base, const CreatFlyBulletParam& fly,
                                 const CreateBulletCallBack& callback);

  int32_t SeqFireIndex() const { return m_seqFireIndex; }
  FP DistanceRatio() const { return m_distanceRatio; }
  size_t BindBulletCount() const { return m_listBindBullet.size(); }

 protected:
  void OnInit() override;
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override;
  void OnDestroy() override;

 private:
  int32_t m_seqFireIndex = 0;
  FTimerSlot m_fireSeqTimer;
  FP m_distanceRatio = FP::One;
  std::vector<lumo::Ref<Bullet>> m_listBindBullet;
};

}  // namespace BattleCore
