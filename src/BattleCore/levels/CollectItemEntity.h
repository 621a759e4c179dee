#pragma once

// A collectible lying on the map. The collect-entity index files it by the cell of its position.
// TODO(levels): its row, states, pick-up rules and collection (the level's collectibles).

#include <cstdint>
#include <string>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"

namespace BattleCore {

class CollectItemEntity : public Entity {
 public:
  using Entity::Entity;

  std::string name() const override { return "CollectItemEntity"; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMapCollectItem); }

  int32_t FuncType = 0;
  bool IsInGridIndex = false;  // set while filed in the index
  uint64_t OwnIndexKey = 0;    // the cell key it is filed under
};

}  // namespace BattleCore
