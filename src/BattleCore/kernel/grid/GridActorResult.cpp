/*
 * Adds actors to a query result one at a time, filtering each, and feeds it the actors of one grid
 * cell.
 */
#include "BattleCore/kernel/grid/GridActorResult.h"

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dData.h"

namespace BattleCore {

void GridListCollectActorResult::AddResult(ActorEntity* actor) {
  if (!actor || actor->IsDestroyed() || actor->IsDied() || !Filter.IsMatch(actor->Side())) return;
  if (FlyFilterType != ActorFlyFilterType::eFilterNone) {
    bool fly = actor->ConfigData().m_isFly;
    if (FlyFilterType == (fly ? ActorFlyFilterType::eOnlyWalk : ActorFlyFilterType::eOnlyFly)) return;
  }
  if (ForSkillTarget && !ActorEntityHelper::CanBeSelectAsTarget(actor)) return;
  // The id is recorded only after the filters have passed; a box over several cells offers its
  // actor repeatedly, and only the first insert lists it.
  if (HashActorId.insert(actor->ActorID()).second) ListActor.push_back(actor);
}

void LevelMapGrid2dData::GetActorGridObjs(int32_t gridX, int32_t gridY, GridListCollectActorResult& resultList) const {
  const ActorCellGrid::Cell* cell = m_actorCells.Find(gridX, gridY);
  if (!cell) return;
  for (ActorEntity* actor : *cell) resultList.AddResult(actor);
}

}  // namespace BattleCore
