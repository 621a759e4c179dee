#pragma once

// The one door through which actor queries, movement and the actor manager ask for candidate actors or
// collectables of an area. It passes requests to the grid; in the skill editor, where the grid records no actor,
// an actor request gets every actor of the requested sides and a neighbour or item request gets nothing.

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/kernel/grid/GridActorResult.h"

namespace BattleCore {

class CollectItemEntity;
class LevelMapGrid2dMgr;

class LevelMapGridLinkMgr : public BattleSystem {
 public:
  void GetNeighbourActor(TSVector2 pos, TSVector2 size, GridListCollectActorResult* listResult);
  void GetNeighbourActor(TSVector2 pos, TSVector2 size, TSVector2 dir, GridListCollectActorResult* listResult);
  // endPos = startPos + dir × dist, dir as given.
  void LineCastActorSimple(TSVector2 startPos, TSVector2 dir, FP dist, GridListCollectActorResult* listResult);
  void LineCastActorSimple(TSVector2 startPos, TSVector2 endPos, GridListCollectActorResult* listResult);
  void SphereCastActorSimple(TSVector2 startPos, FP radius, TSVector2 dir, FP dist,
                             GridListCollectActorResult* listResult);
  void SphereOverlapActorSimple(TSVector2 centerPos, FP radius, GridListCollectActorResult* listResult);
  // The sector is tested later, by the exact query.
  void RangeOverlapActorSimple(TSVector2 centerPos, FP radius, TSVector2 forward, FP degree,
                               GridListCollectActorResult* listResult);
  void BoxOverlapActorSimple(TSVector2 center, FP width, FP length, TSVector2 forward,
                             GridListCollectActorResult* listResult);
  void GetAllActor(GridListCollectActorResult* listResult);
  void GetAllActor(const ActorEntitySideFilter& battleSide, std::vector<ActorEntity*>* listResult);
  void GetAABBBoxCollectItem(TSVector2 center, FP width, FP height, FMultiList<CollectItemEntity*>* listResult);

 private:
  bool IsSkillEditor() const;
  LevelMapGrid2dMgr* Grid() const;
};

}  // namespace BattleCore
