/*
 * Moves role attributes between the server record, single updates by id and the kernel record. All
 * three methods expand the same LUMO_ACTOR_ATTRS list, so an attribute added there reaches each of
 * them, and the server and kernel records must then have a field of that name to compile.
 */
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"

#include <cmath>

#include "GameProto/net/Account.h"

namespace LumoGame {

namespace {

constexpr int32_t kMaxMP = static_cast<int32_t>(BattleCore::ActorAttrDataType::MaxMp);
constexpr int32_t kXiuLianXiuWeiRatio = static_cast<int32_t>(BattleCore::ActorAttrDataType::XiuLianXiuWeiRatio);

// Integer fields and MaxMP drop the fraction toward zero: 12.9 becomes 12 and -12.9 becomes -12.
template <class T>
void Assign(T& field, float value, int32_t id) {
  if constexpr (std::is_integral_v<T>) {
    field = static_cast<T>(std::trunc(value));
  } else {
    field = id == kMaxMP ? std::trunc(value) : value;
  }
}

// The kernel field's type picks the overload: this one for fixed point, the next for integers. For
// the skipped id, out keeps whatever it held before.
template <class T>
void ToKernel(const T& value, int32_t id, BattleCore::FP& out) {
  if (id != kXiuLianXiuWeiRatio) out = BattleCore::FP::FromFloat(value);
}

void ToKernel(int32_t value, int32_t, int32_t& out) { out = value; }

}  // namespace

// Plain assignment that bypasses Assign, so a fractional MaxMP is not truncated on this path.
void GameActorAttrData::Set(const net::CSActorAttrData& record) {
#define LUMO_GAME_ATTR_COPY(field, enumerator, id, kind) field = record.field;
  LUMO_ACTOR_ATTRS(LUMO_GAME_ATTR_COPY)
#undef LUMO_GAME_ATTR_COPY
}

void GameActorAttrData::SetAttr(int32_t type, float value) {
  switch (type) {
#define LUMO_GAME_ATTR_SET(field, enumerator, id, kind) \
  case id:                                              \
    Assign(field, value, id);                           \
    break;
    LUMO_ACTOR_ATTRS(LUMO_GAME_ATTR_SET)
#undef LUMO_GAME_ATTR_SET
    default:
      break;
  }
}

void GameActorAttrData::GameAttrToBattleAttr(BattleCore::ActorAttrData& attr) const {
#define LUMO_GAME_ATTR_OUT(field, enumerator, id, kind) ToKernel(field, id, attr.field);
  LUMO_ACTOR_ATTRS(LUMO_GAME_ATTR_OUT)
#undef LUMO_GAME_ATTR_OUT
}

}  // namespace LumoGame
