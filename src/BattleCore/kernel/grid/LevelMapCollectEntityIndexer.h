#pragma once

// The collectables lying on the map, filed by the grid cell of their position with a count per function type, so
// that collecting actors find the items of an area and the level counts the items of one kind in a cell.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/FCollections.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class BattleContext;
class CollectItemEntity;

class LevelMapCollectEntityIndexer {
 public:
  struct GridIndexNode {
    bool CanFree() const { return m_listEntity.empty(); }
    void Destroy() {
      m_listEntity.clear();
      m_itemCount.clear();
    }

    std::vector<CollectItemEntity*> m_listEntity;
    std::unordered_map<int32_t, int32_t> m_itemCount;  // items per function type
  };

  explicit LevelMapCollectEntityIndexer(BattleContext& context) : m_context(&context) {}

  BattleContext* Context() const { return m_context; }
  void AddToIndexer(CollectItemEntity& entity);
  void RmvFromIndexer(CollectItemEntity& entity);
  void GetGridPos(TSVector2 pos, int32_t& gridX, int32_t& gridY) const;
  GridIndexNode* GetGridExpCollectNode(TSVector2 pos) const;
  const std::vector<CollectItemEntity*>* GetGridExpCollectList(TSVector2 pos) const;
  int32_t GetGridExpCollectCnt(TSVector2 pos, int32_t funcType) const;
  // Adds the item lists themselves (not copies) of the cells the box covers; the list is not cleared.
  void GetAABBBoxCollectItem(TSVector2 center, FP width, FP height, FMultiList<CollectItemEntity*>& listResult) const;
  void Destroy();

  int32_t m_totalEntityCount = 0;
  int32_t m_totalNodeCount = 0;

 private:
  uint64_t KeyOf(TSVector2 pos) const;

  BattleContext* m_context;
  std::unordered_map<uint64_t, std::unique_ptr<GridIndexNode>> m_gridIndex;
  std::vector<std::unique_ptr<GridIndexNode>> m_freeNodes;
};

}  // namespace BattleCore
