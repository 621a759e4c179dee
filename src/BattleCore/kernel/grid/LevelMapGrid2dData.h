#pragma once

// The cell maps and the box table of the collision grid.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/grid/ActorCellGrid.h"
#include "BattleCore/kernel/grid/CircleCastHelper.h"
#include "BattleCore/kernel/grid/GridResults.h"

namespace BattleCore {

class LevelMapGrid2dData {
 public:
  // Stores the box under its id and files it in its cells; a repeated id is reported and left unindexed.
  void AddPhyObj(std::unique_ptr<LevelMapGrid2dObj> obj);
  // Unfiles and forgets the box; the box itself is handed back for its pool. Nothing for an unknown id.
  std::unique_ptr<LevelMapGrid2dObj> RmvPhyObj(uint64_t objUid);
  void AddToGrid(LevelMapGrid2dObj& obj);
  void RmvFromGrid(const LevelMapGrid2dObj& obj);
  LevelMapGrid2dObj* TryGetObjById(uint64_t uid) const;

  void GetGridObjs(uint64_t gridKey, GridListCollectObjResult& resultList) const;
  void GetActorGridObjs(int32_t gridX, int32_t gridY, GridListCollectActorResult& resultList) const;
  bool IsBlock(uint64_t gridKey, int32_t layerMask) const;
  void Clear();

  size_t CellCount() const { return m_gridKey2ObjKey.size(); }
  const ActorCellGrid& ActorCells() const { return m_actorCells; }
  void ReserveActorCells(GridCell low, GridCell high) { m_actorCells.Reserve(low.x, low.y, high.x, high.y); }
  size_t ActorCellCount() const { return m_actorCells.CellCount(); }
  // A box holding every cell that has held an actor since the last Clear; false when none has.
  bool ActorBounds(int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) const;
  const std::vector<LMGSameLayerObjList>* CellLayers(uint64_t gridKey) const;

 private:
  void AddToCell(int32_t x, int32_t y, LevelMapGrid2dObj& obj);
  void RmvFromCell(int32_t x, int32_t y, const LevelMapGrid2dObj& obj);

  // Per cell, one list per layer present, in the order the layers first appeared there.
  std::unordered_map<uint64_t, std::vector<LMGSameLayerObjList>> m_gridKey2ObjKey;
  // Per cell, the actors whose box covers it, in order of insertion.
  ActorCellGrid m_actorCells;
  bool m_hasActorBounds = false;
  int32_t m_actorMinX = 0, m_actorMinY = 0, m_actorMaxX = 0, m_actorMaxY = 0;
  std::unordered_map<uint64_t, std::unique_ptr<LevelMapGrid2dObj>> m_phyObjDic;
};

}  // namespace BattleCore
