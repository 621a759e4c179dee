#pragma once

// The client's copy of a role's battle attributes, as the server sends them, and their conversion into the
// kernel's attribute record for the player's creation parameters.

#include <cstdint>

#include "BattleCore/actors/ActorAttr.h"

namespace net {
struct CSActorAttrData;
}

namespace LumoGame {

class GameActorAttrData {
 public:
  using FP_t = float;
  using INT_t = int32_t;
#define LUMO_GAME_ATTR_FIELD(field, enumerator, id, kind) kind##_t field{};
  LUMO_ACTOR_ATTRS(LUMO_GAME_ATTR_FIELD)
#undef LUMO_GAME_ATTR_FIELD

  // Every field from the server's record of the same names.
  void Set(const net::CSActorAttrData& record);
  // Types 1 to 49 name the fields in order; integer fields and MaxMP take the value truncated toward zero. Any
  // other type changes nothing.
  void SetAttr(int32_t type, float value);
  // The kernel's record: integers copied, the rest as fixed point; XiuLianXiuWeiRatio is not carried over.
  void GameAttrToBattleAttr(BattleCore::ActorAttrData& attr) const;
};

}  // namespace LumoGame
