/*
 * Turns a side into the layer and tag its shields carry, and a side filter into the shield bit and
 * except tag a query uses; both directions take the tag from the same function, so they stay
 * matched.
 */
#include "BattleCore/kernel/grid/ActorEntityLayer.h"

namespace BattleCore {

namespace {

bool IsPvpSide(ActorEntitySide side) {
  auto value = static_cast<int32_t>(side);
  return value >= 3 && value <= 18;
}

}  // namespace

int32_t ActorEntityLayer::PvpTag(ActorEntitySide side) { return IsPvpSide(side) ? static_cast<int32_t>(side) - 2 : 0; }

int32_t ActorEntityLayer::GetShiledLayer(ActorEntitySide actorSide, int32_t& colliderTag) {
  colliderTag = 0;
  if (actorSide == ActorEntitySide::SideAtk) return BattleLayer::ColliderAtkBox();
  if (actorSide == ActorEntitySide::SideDef) return BattleLayer::ColliderDefBox();
  if (IsPvpSide(actorSide)) {
    colliderTag = PvpTag(actorSide);
    return BattleLayer::ColliderAtkBox();
  }
  return 0;
}

int32_t ActorEntityLayer::ShieldBitFor(bool matchAllSide, bool filterEnemy, ActorEntitySide side, int32_t& exceptTag) {
  exceptTag = 0;
  int32_t atk = Bit(BattleLayer::ColliderAtkBox());
  int32_t def = Bit(BattleLayer::ColliderDefBox());
  if (matchAllSide) {
    if (filterEnemy) exceptTag = PvpTag(side);
    return atk;
  }
  if (!filterEnemy) {
    if (side == ActorEntitySide::SideDef) return def;
    if (side == ActorEntitySide::SideAtk) return atk;
    // A PvP side without the enemy filter ends here and gets no shield bit.
    return 0;
  }
  if (side == ActorEntitySide::SideAtk) return def;
  if (side == ActorEntitySide::SideDef) return atk;
  // PvP side 5 leaves with except tag 3 and the attackers' bit; a side outside 3 to 18 gets the
  // same bit with tag 0.
  exceptTag = PvpTag(side);
  return atk;
}

}  // namespace BattleCore
