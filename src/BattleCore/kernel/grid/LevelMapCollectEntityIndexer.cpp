/*
 * Files collectables under the key of the cell they lie in, each occupied cell having a node with
 * its items and a count per function type. Adding writes the key and a flag into the entity, and
 * removal goes by that stored key instead of the position, so an entity may have moved in between.
 * Nodes that run empty go to a free list and are taken from there for the next new cell.
 */
#include "BattleCore/kernel/grid/LevelMapCollectEntityIndexer.h"

#include <algorithm>

#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "Support/TypeName.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// The same half-unit cell that LevelMapGrid2dMgr sets in its constructor, so cell numbers agree
// between the two.
const TSVector2 kGridSize(FP::Half, FP::Half);

}  // namespace

uint64_t LevelMapCollectEntityIndexer::KeyOf(TSVector2 pos) const {
  int32_t x, y;
  GetGridPos(pos, x, y);
  return LevelMapGrid2dMgr::Make64Key(x, y);
}

void LevelMapCollectEntityIndexer::GetGridPos(TSVector2 pos, int32_t& gridX, int32_t& gridY) const {
  LevelMapGrid2dMgr::GetGridPos(kGridSize, pos, gridX, gridY);
}

void LevelMapCollectEntityIndexer::AddToIndexer(CollectItemEntity& entity) {
  if (entity.IsInGridIndex) {
    BLogger::EditorFatal("Collect entity repeat add to index: {0}", lumo::TypeName(typeid(entity)));
    return;
  }
  uint64_t key = KeyOf(entity.transform->m_position2d);
  auto& node = m_gridIndex[key];
  if (!node) {
    if (m_freeNodes.empty()) {
      node = std::make_unique<GridIndexNode>();
    } else {
      node = std::move(m_freeNodes.back());
      m_freeNodes.pop_back();
    }
    ++m_totalNodeCount;
  }
  ++m_totalEntityCount;
  ++node->m_itemCount[entity.FuncType];
  node->m_listEntity.push_back(&entity);
  entity.IsInGridIndex = true;
  entity.OwnIndexKey = key;
}

void LevelMapCollectEntityIndexer::RmvFromIndexer(CollectItemEntity& entity) {
  if (!entity.IsInGridIndex) return;
  auto it = m_gridIndex.find(entity.OwnIndexKey);
  if (it == m_gridIndex.end()) {
    BLogger::EditorFatal("Remove entity failed, find grid index error: {0}", lumo::TypeName(typeid(entity)));
    return;
  }
  GridIndexNode& node = *it->second;
  // FuncType has to be the same as when the entity was added, or the counts of two types go wrong.
  --node.m_itemCount[entity.FuncType];  // the count stays, possibly at 0
  std::erase(node.m_listEntity, &entity);
  entity.IsInGridIndex = false;
  entity.OwnIndexKey = 0;
  --m_totalEntityCount;
  if (!node.CanFree()) return;
  // The node is emptied before it is pooled, because AddToIndexer reuses it as it is; this also
  // drops the counts left at 0.
  node.Destroy();
  m_freeNodes.push_back(std::move(it->second));
  m_gridIndex.erase(it);
  --m_totalNodeCount;
}

LevelMapCollectEntityIndexer::GridIndexNode* LevelMapCollectEntityIndexer::GetGridExpCollectNode(TSVector2 pos) const {
  auto it = m_gridIndex.find(KeyOf(pos));
  return it == m_gridIndex.end() ? nullptr : it->second.get();
}

// The pointer leads into the cell's node: adding or removing items changes the list under the
// caller, and an emptied node may later serve another cell.
const std::vector<CollectItemEntity*>* LevelMapCollectEntityIndexer::GetGridExpCollectList(TSVector2 pos) const {
  const GridIndexNode* node = GetGridExpCollectNode(pos);
  return node ? &node->m_listEntity : nullptr;
}

int32_t LevelMapCollectEntityIndexer::GetGridExpCollectCnt(TSVector2 pos, int32_t funcType) const {
  const GridIndexNode* node = GetGridExpCollectNode(pos);
  if (!node) return 0;
  auto it = node->m_itemCount.find(funcType);
  return it == node->m_itemCount.end() ? 0 : it->second;
}

void LevelMapCollectEntityIndexer::GetAABBBoxCollectItem(TSVector2 center, FP width, FP height,
                                                         FMultiList<CollectItemEntity*>& listResult) const {
  // Whole cells are taken: a box from 0.5 to 1.5 on an axis covers cells 1 to 3, so items slightly
  // outside it are included.
  TSVector2 half = TSVector2(width, height) * FP::Half;
  int32_t minX, minY, maxX, maxY;
  GetGridPos(center - half, minX, minY);
  GetGridPos(center + half, maxX, maxY);
  for (int32_t x = minX; x <= maxX; ++x) {
    for (int32_t y = minY; y <= maxY; ++y) {
      auto it = m_gridIndex.find(LevelMapGrid2dMgr::Make64Key(x, y));
      if (it != m_gridIndex.end()) listResult.AddList(&it->second->m_listEntity);
    }
  }
}

void LevelMapCollectEntityIndexer::Destroy() {
  m_gridIndex.clear();
  m_freeNodes.clear();
  m_context = nullptr;
  m_totalEntityCount = 0;
  m_totalNodeCount = 0;
}

}  // namespace BattleCore
