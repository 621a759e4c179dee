#pragma once

// The result of every actor query of the grid and of the grid links.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"

namespace BattleCore {

enum class ActorFlyFilterType : int32_t { eFilterNone = 0, eOnlyFly = 1, eOnlyWalk = 2 };

// The result of every actor query of the grid: each live actor once, at the first cell it was met in, filtered by
// side, flight and targetability.
struct GridListCollectActorResult {
  GridListCollectActorResult() { ListActor.reserve(100); }

  void Clear(const ActorEntitySideFilter& filter, ActorFlyFilterType flyFilterTYpe = ActorFlyFilterType::eFilterNone) {
    ListActor.clear();
    HashActorId.clear();
    Filter = filter;
    FlyFilterType = flyFilterTYpe;
    ForSkillTarget = false;
  }
  void AddResult(ActorEntity* actor);

  std::vector<ActorEntity*> ListActor;
  std::unordered_set<uint32_t> HashActorId;
  ActorEntitySideFilter Filter;
  ActorFlyFilterType FlyFilterType = ActorFlyFilterType::eFilterNone;
  bool ForSkillTarget = false;
};

}  // namespace BattleCore
