#pragma once

// How the companions' attribute lists show an entry: the value less the attribute's fight-value base, rounded as
// the lists round, listed only with a definition that shows it; and the player's own shown attribute, by whose
// value relative entries become amounts.

#include <cstdint>

namespace BattleCore {
class ActorAttrImpactData;
}
namespace ResDef {
struct AttrDataConfig;
}

namespace LumoGame {

class AttrListRules {
 public:
  static const ResDef::AttrDataConfig* Def(int32_t type);
  // Less the fight-value base when `adjust` asks for it, then × 100 rounded to four places (halves away from
  // zero) and / 100.
  static float ShownValue(float value, const ResDef::AttrDataConfig* def, bool adjust);
  static bool Listed(const ResDef::AttrDataConfig* def, float value);
  // The player's first shown attribute of the type; null without a player or the attribute.
  static const BattleCore::ActorAttrImpactData* PlayerAttr(int32_t type);
};

}  // namespace LumoGame
