#pragma once

// The layer masks of actors, bullets and shields, built on every call from the host's cached layer ids.

#include <cstdint>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleTypes.h"

namespace BattleCore {

class ActorEntityLayer {
 public:
  static int32_t Bit(int32_t layer) { return static_cast<int32_t>(uint32_t{1} << (layer & 31)); }

  static int32_t GetAllSceneColliderLayerMask() {
    return Bit(BattleLayer::WalkerLayer()) | Bit(BattleLayer::BounderLayer()) |
           Bit(BattleLayer::ColliderSceneBoxLayer());
  }

  // The mask an actor's move collider is tested against.
  static int32_t GetActorWalkColliderLayerMask(bool ignoreBox, bool ignoreWater) {
    int32_t mask = Bit(BattleLayer::BounderLayer());
    if (!ignoreBox) mask |= Bit(BattleLayer::ColliderSceneBoxLayer());
    if (!ignoreWater) mask |= Bit(BattleLayer::ColliderSceneWater());
    return mask;
  }

  // A bullet's hit mask record: what of the scene it hits.
  template <class HitLayerMask>
  static int32_t GetSceneColliderLayerMask(const HitLayerMask& data) {
    int32_t mask = 0;
    if (data.m_maskGround) mask |= Bit(BattleLayer::WalkerLayer());
    if (data.m_maskWall) mask |= Bit(BattleLayer::BounderLayer());
    if (data.m_maskItem) mask |= Bit(BattleLayer::ColliderSceneBoxLayer());
    return mask;
  }

  // The shield layer of a side: PvP sides share the attackers' layer and tell their shields apart by tag.
  static int32_t GetShiledLayer(ActorEntitySide actorSide, int32_t& colliderTag);

  // What a bullet of a side filter hits: the scene of its mask and the shields of the sides it fights. Shields of
  // the bullet's own PvP side carry the except tag and are passed through.
  template <class SideFilter, class HitLayerMask>
  static int32_t GetBulletSceneColliderLayer(const SideFilter& battleSide, const HitLayerMask& mask,
                                             int32_t& exceptTag) {
    int32_t shield = ShieldBitFor(battleSide.MatchAllSide, battleSide.m_filterEnemy, battleSide.m_side, exceptTag);
    return GetSceneColliderLayerMask(mask) | shield;
  }

  // The shield bit and except tag of a side filter (all sides, enemies only, side).
  static int32_t ShieldBitFor(bool matchAllSide, bool filterEnemy, ActorEntitySide side, int32_t& exceptTag);
  // Side − 2 for the PvP sides 3 to 18, else 0.
  static int32_t PvpTag(ActorEntitySide side);
};

}  // namespace BattleCore
