#pragma once

// The battle's spatial index of the ground plane: square cells of 0.5 holding the boxes of actors and of the
// level's walls and obstacles. It answers which actors lie near an area (candidates only: the exact shape tests
// are the actor queries'), whether a cell is blocked, and where a moving circle first meets a box. Every formula
// is part of the lockstep simulation and keeps its asymmetries.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/grid/CircleCastHelper.h"
#include "BattleCore/kernel/grid/GridResults.h"
#include "BattleCore/kernel/grid/LevelMapCollectEntityIndexer.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dData.h"

namespace BattleCore {

class LevelMapGrid2dMgr : public BattleSystem {
 public:
  LevelMapGrid2dMgr();
  ~LevelMapGrid2dMgr() override;

  bool OnInit() override;
  void OnDestroy() override;

  TSVector2 gridSize() const { return m_gridSize; }
  LevelMapCollectEntityIndexer& CollectDataIndexer() { return *m_collectDataIndexer; }
  int32_t CollectEntityIndexEntityCount() const;
  int32_t CollectEntityIndexNodeCount() const;

  // x in the upper half, the 32 bits of y below it.
  static uint64_t Make64Key(int32_t key1, int32_t key2) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(key1)) << 32) | static_cast<uint32_t>(key2);
  }
  void GetGridPos(TSVector2 pos, int32_t& gridX, int32_t& gridY) const { GetGridPos(m_gridSize, pos, gridX, gridY); }
  static void GetGridPos(TSVector2 gridSize, TSVector2 pos, int32_t& gridX, int32_t& gridY);
  static void GetGridPos(FP gridSizeVal, FP posVal, int32_t& grid);
  GridCell CellOf(TSVector2 pos) const;
  // The cell's centre.
  static TSVector2 GridPosToPos(TSVector2 gridSize, int32_t gridX, int32_t gridY);

  uint64_t AddBoxCollider(TSVector2 center, TSVector2 size, int32_t layer, int32_t tag, ActorEntity* actorEntity);
  // A box standing on the foot point.
  uint64_t AddActorCircleCollider(TSVector2 foot, TSVector2 size, int32_t layer, ActorEntity* actorEntity, int32_t tag);
  // Lays the actor cells out over the area at once, with room for the boxes of actors on its edge, so the grid
  // does not widen while the crowd spreads over it. Actors beyond it still widen the grid.
  void ReserveActorArea(TSVector2 min, TSVector2 max);
  void ChgActorColliderPos(uint64_t objUid, TSVector2 foot);
  void RmvCollider(uint64_t objUid);
  const LevelMapGrid2dData& Data() const { return m_data; }

  void GetGridObjs(int32_t gridX, int32_t gridY, GridListCollectObjResult& resultList) const;
  void GetActorGridObjs(int32_t gridX, int32_t gridY, GridListCollectActorResult& resultList) const;
  bool IsBlock(int32_t gridX, int32_t gridY, int32_t layerMask) const;
  int32_t GetGridExpCollectCnt(TSVector2 pos, int32_t funcType) const;

  // Candidate actors of an area, appended to a result the caller has cleared.
  void GetNeighbourActor(TSVector2 pos, TSVector2 size, GridListCollectActorResult& result) const;
  // One step of a growing search round one centre: as GetNeighbourActor, but the cells of the last step's box are
  // not visited again (they add nothing new), so actors come in the same order. Returns the box it covered.
  std::pair<GridCell, GridCell> GetNeighbourActorRing(TSVector2 pos, TSVector2 size,
                                                      const std::pair<GridCell, GridCell>* inner,
                                                      GridListCollectActorResult& result) const;
  void GetNeighbourActor(TSVector2 pos, TSVector2 size, TSVector2 dir, GridListCollectActorResult& result) const;
  void LineCastSimple(TSVector2 startPos, TSVector2 endPos, GridListCollectActorResult& result) const;
  void SphereCastSimple(TSVector2 startPos, FP radius, TSVector2 dir, FP dist,
                        GridListCollectActorResult& result) const;
  void SphereOverlapSimple(TSVector2 centerPos, FP radius, GridListCollectActorResult& result) const;
  void RangeOverlapSimple(TSVector2 centerPos, FP radius, TSVector2 forward, FP degree,
                          GridListCollectActorResult& result) const;
  void BoxOverlapSimple(TSVector2 center, FP width, FP length, TSVector2 forward,
                        GridListCollectActorResult& result) const;
  static void GetNearbyGridStep(TSVector2 dir, int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY);

  // Where a circle moving along dir for dis first touches a box of the layer mask.
  bool CircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask, GridHitInfo& hitInfo);
  // simple: against blocked cells instead of boxes.
  bool CircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask, GridHitInfo& hitInfo,
                  bool simple);

 private:
  struct CastRange {
    GridCell startMin, startMax, endMin, endMax, low, high;
  };

  void CollectColumn(int32_t x, int64_t lowY, int64_t highY, GridListCollectActorResult& result) const;
  void CollectActorsIn(GridCell low, GridCell high, GridListCollectActorResult& result) const;
  CastRange PrepareCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis);
  bool FullCircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask, GridHitInfo& hitInfo);
  bool SimpleCircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask, GridHitInfo& hitInfo);

  uint64_t m_uid = 1;
  TSVector2 m_gridSize;
  LevelMapGrid2dData m_data;
  std::unique_ptr<LevelMapCollectEntityIndexer> m_collectDataIndexer;
  std::unique_ptr<GridListCollectObjResult> m_templistObjResult;
  GridHitInfo m_tmpHitInfo;  // never written: copied into a caller's hit record to reset it
  CircleCastHelper m_calcHelper;
  std::vector<std::unique_ptr<LevelMapGrid2dObj>> m_freeObjs;
};

}  // namespace BattleCore
