#pragma once

// The battle's bullets, in creation order.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/Entity.h"

namespace BattleCore {

// The base of the bullet kinds.
// TODO(skills): flight, hit tests and the kinds (fly, ray, shoot point, light chain).
class Bullet : public Entity {
 public:
  Bullet() = default;
  std::string name() const override { return "Bullet" + std::to_string(m_skillId); }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityFlyBullet); }

  uint32_t m_skillId = 0;
};

// TODO(skills): moving and removing bullets each frame, with the global bullet slow-down.
class BulletMgr : public BattleSystem {
 public:
  void OnDestroy() override { m_listBullet.clear(); }

  std::vector<std::unique_ptr<Bullet>> m_listBullet;
};

}  // namespace BattleCore
