#pragma once

// The records that the collision grid fills: the boxes and actors collected by its queries, and the hit of a
// circle cast.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ActorEntity;

// One registered box of the grid.
struct LevelMapGrid2dObj {
  void InitFromPool() { *this = LevelMapGrid2dObj(); }

  uint64_t Uid = 0;
  int32_t MinGridPosX = 0;
  int32_t MinGridPosY = 0;
  int32_t MaxGridPosX = 0;
  int32_t MaxGridPosY = 0;
  TSVector2 HalfSize;
  TSVector2 Center;
  int32_t Layer = 0;
  int32_t Tag = 0;  // stored for the box's owner; the grid never reads it
  ActorEntity* BindEntity = nullptr;
};

// The boxes of one layer in one cell, in order of insertion.
struct LMGSameLayerObjList {
  void Init(int32_t layer) {
    Layer = layer;
    LayerMask = static_cast<int32_t>(uint32_t{1} << (layer & 31));
  }
  bool IsMatchLayer(int32_t targetLayerMask) const { return (targetLayerMask & LayerMask) != 0; }

  int32_t Layer = 0;
  int32_t LayerMask = 0;
  std::vector<LevelMapGrid2dObj*> ObjList;
};

// Boxes of matching layers, each once, in order of first appearance.
struct GridListCollectObjResult {
  void Clear(int32_t layerMask) {
    ListObj.clear();
    HashObjId.clear();
    LayerMask = layerMask;
  }
  void AddResult(const LMGSameLayerObjList& layerList);

  std::vector<LevelMapGrid2dObj*> ListObj;
  std::unordered_set<uint64_t> HashObjId;
  int32_t LayerMask = 0;
};

struct GridListCollectActorResult;

struct GridHitInfo {
  TSVector2 point;
  TSVector2 normal;
  FP distanceSqr;
};

}  // namespace BattleCore
