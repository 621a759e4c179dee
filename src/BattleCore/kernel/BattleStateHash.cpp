/*
 * Folds a battle's state into one 64-bit number from integers and raw fixed-point bits, with no
 * floats involved. Each step depends on the hash so far, so changing the order or number of the
 * mixed values changes every result.
 */
#include "BattleCore/kernel/BattleStateHash.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

uint64_t StateHashMix(uint64_t hash, int64_t value) {
  // Always eight bytes, whatever the value's size: 258 mixes 2, then 1, then six zeros, and -1
  // mixes 0xFF eight times.
  for (int i = 0; i < 8; ++i) {
    hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xFF;
    hash *= 1099511628211ull;
  }
  return hash;
}

uint64_t BattleStateHash(BattleContext& context, StateHashShape shape) {
  uint64_t hash = kStateHashSeed;
  for (const ActorEntity* actor : context.actorMgr->Actors()) {
    hash = StateHashMix(hash, actor->ActorID());
    hash = StateHashMix(hash, actor->Position().x.RawValue());
    if (shape.withHeight) hash = StateHashMix(hash, actor->Position().y.RawValue());
    hash = StateHashMix(hash, actor->Position().z.RawValue());
    hash = StateHashMix(hash, actor->Forward().x.RawValue());
    hash = StateHashMix(hash, actor->Forward().z.RawValue());
    hash = StateHashMix(hash, actor->Data().HP());
    hash = StateHashMix(hash, static_cast<int32_t>(actor->CurrState()));
  }
  TSRandom copy = context.random;
  for (int32_t i = 0; i < shape.generatorWords; ++i) hash = StateHashMix(hash, copy.NextUInt());
  return hash;
}

}  // namespace BattleCore
