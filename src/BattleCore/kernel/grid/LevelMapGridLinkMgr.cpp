/*
 * Each request is checked for a null result, then for the skill editor, then for a grid, and only
 * then goes on to the grid. Nothing is stored here: the mode, the grid and the actor manager are
 * read from the battle context at every call. The shape requests share one pattern, with
 * GetAllActor as the editor's answer, while neighbour and item requests stop early. The actors
 * returned are candidates, so callers still have to run their exact shape tests.
 */
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"

namespace BattleCore {

bool LevelMapGridLinkMgr::IsSkillEditor() const { return Context().IsSkillEditor; }
LevelMapGrid2dMgr* LevelMapGridLinkMgr::Grid() const { return Context().levelMapGrid2dMgr; }

// When the result is null, in the editor or without a grid, this returns without touching the
// result. Whatever an earlier query left there stays, so the caller clears it first.
void LevelMapGridLinkMgr::GetNeighbourActor(TSVector2 pos, TSVector2 size, GridListCollectActorResult* listResult) {
  if (!listResult || IsSkillEditor() || !Grid()) return;
  Grid()->GetNeighbourActor(pos, size, *listResult);
}

void LevelMapGridLinkMgr::GetNeighbourActor(TSVector2 pos, TSVector2 size, TSVector2 dir,
                                            GridListCollectActorResult* listResult) {
  if (!listResult || IsSkillEditor() || !Grid()) return;
  Grid()->GetNeighbourActor(pos, size, dir, *listResult);
}

void LevelMapGridLinkMgr::LineCastActorSimple(TSVector2 startPos, TSVector2 dir, FP dist,
                                              GridListCollectActorResult* listResult) {
  // dir is not normalised: (2, 0) with dist 3 ends 6 away from the start.
  LineCastActorSimple(startPos, startPos + dir * dist, listResult);
}

void LevelMapGridLinkMgr::LineCastActorSimple(TSVector2 startPos, TSVector2 endPos,
                                              GridListCollectActorResult* listResult) {
  if (!listResult) return;
  // The editor is tested before the grid, so its answer does not depend on a grid being present.
  if (IsSkillEditor()) return GetAllActor(listResult);
  if (Grid()) Grid()->LineCastSimple(startPos, endPos, *listResult);
}

void LevelMapGridLinkMgr::SphereCastActorSimple(TSVector2 startPos, FP radius, TSVector2 dir, FP dist,
                                                GridListCollectActorResult* listResult) {
  if (!listResult) return;
  if (IsSkillEditor()) return GetAllActor(listResult);
  if (Grid()) Grid()->SphereCastSimple(startPos, radius, dir, dist, *listResult);
}

void LevelMapGridLinkMgr::SphereOverlapActorSimple(TSVector2 centerPos, FP radius,
                                                   GridListCollectActorResult* listResult) {
  if (!listResult) return;
  if (IsSkillEditor()) return GetAllActor(listResult);
  if (Grid()) Grid()->SphereOverlapSimple(centerPos, radius, *listResult);
}

void LevelMapGridLinkMgr::RangeOverlapActorSimple(TSVector2 centerPos, FP radius, TSVector2 forward, FP degree,
                                                  GridListCollectActorResult* listResult) {
  if (!listResult) return;
  if (IsSkillEditor()) return GetAllActor(listResult);
  // forward and degree are not read: a narrow sector gets the same candidates as the full circle.
  if (Grid()) Grid()->SphereOverlapSimple(centerPos, radius, *listResult);
}

void LevelMapGridLinkMgr::BoxOverlapActorSimple(TSVector2 center, FP width, FP length, TSVector2 forward,
                                                GridListCollectActorResult* listResult) {
  if (!listResult) return;
  if (IsSkillEditor()) return GetAllActor(listResult);
  if (Grid()) Grid()->BoxOverlapSimple(center, width, length, forward, *listResult);
}

void LevelMapGridLinkMgr::GetAllActor(GridListCollectActorResult* listResult) {
  // Only the side filter is handed on, and the actors go straight into ListActor.
  if (listResult) GetAllActor(listResult->Filter, &listResult->ListActor);
}

void LevelMapGridLinkMgr::GetAllActor(const ActorEntitySideFilter& battleSide, std::vector<ActorEntity*>* listResult) {
  if (!listResult || !Context().actorMgr) return;
  Context().actorMgr->GetAllActorsBySide(battleSide, *listResult);
}

void LevelMapGridLinkMgr::GetAABBBoxCollectItem(TSVector2 center, FP width, FP height,
                                                FMultiList<CollectItemEntity*>* listResult) {
  if (!listResult || IsSkillEditor() || !Grid()) return;
  // Items come from the indexer the grid owns, not from its actor cells.
  Grid()->CollectDataIndexer().GetAABBBoxCollectItem(center, width, height, *listResult);
}

}  // namespace BattleCore
