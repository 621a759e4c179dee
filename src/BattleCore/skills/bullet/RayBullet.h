#pragma once

// A beam from a source point to a head that advances until it meets a wall; it deals damage through a damage
// area stretched over the segment and usually lives until the handle that fired it stops.

#include <cstdint>
#include <memory>

#include "BattleCore/skills/bullet/Bullet.h"
#include "BattleCore/skills/bullet/ShootPointFunc.h"

namespace BattleCore {

class RayBullet : public Bullet {
 public:
  static constexpr int32_t kTypeId = 6;

  std::string name() const override { return "RayBullet"; }
  int32_t GetTypeId() const override { return kTypeId; }
  void SelfDestroy(std::unique_ptr<Bullet> self) override;
  bool Create(const CreateBulletBaseParam& baseParam, const CreateRayBulletParam& rayParam);
  bool Update(FP now, FP deltaTime) override;
  void OnDestroy() override;

  void SetPosition(const TSVector& pos);
  void SetSourcePosition(const TSVector& pos);
  bool ReachDest() const { return m_reachDest; }
  bool HasDamageArea() const { return m_hasShootPointFunc; }
  const SkillShootTestParam& TestParam() const { return *m_testParam; }
  const SkillBulletData& Data() const { return *m_bulletData; }

 private:
  void RefreshShootPointParam();
  bool ProcessHitScene(const PhyHitInfo& hit, const TSVector& currFlyDir);
  void MoveSource(TSVector& head);

  std::shared_ptr<const SkillElemBullet> m_elemData;
  std::shared_ptr<const SkillBulletData> m_bulletData;
  // The bullet's own copy of the element's area, which the damage area stretches over the beam.
  std::shared_ptr<SkillShootTestParam> m_testParam = std::make_shared<SkillShootTestParam>();
  bool m_reachDest = false;
  TSVector m_lastCheckPos;
  TSVector m_currFlyVel;
  bool m_isFlying = false;
  FP m_startFlyTime;
  bool m_hasShootPointFunc = false;
  ShootPointDamageFunc m_shootPointFunc;
  SkillShootPointNumLimit* m_shootPointLimit = nullptr;
  bool m_curSkillNotEffectByAttr = false;
};

}  // namespace BattleCore
