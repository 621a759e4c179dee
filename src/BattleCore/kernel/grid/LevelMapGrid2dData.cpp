/*
 * Owns the boxes of the grid by id and files raw pointers to them in each cell they cover, grouped
 * by layer. A box with a bound entity also puts that entity into a per-cell actor list and widens
 * the actor bounds. Filing and unfiling both walk the cell range stored in the box, so range,
 * layer and entity must not change while the box is filed. Box queries read single cells by key,
 * and the result object removes duplicates across cells.
 */
#include "BattleCore/kernel/grid/LevelMapGrid2dData.h"

#include <algorithm>

#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

void LevelMapGrid2dData::AddPhyObj(std::unique_ptr<LevelMapGrid2dObj> obj) {
  if (m_phyObjDic.contains(obj->Uid)) {
    // The refused box is destroyed on return, as obj still owns it.
    BLogger::Warning("[LevelMapGrid2dData] uid is repeat. bug!");
    return;
  }
  LevelMapGrid2dObj& stored = *obj;
  m_phyObjDic.emplace(obj->Uid, std::move(obj));
  AddToGrid(stored);
}

std::unique_ptr<LevelMapGrid2dObj> LevelMapGrid2dData::RmvPhyObj(uint64_t objUid) {
  auto it = m_phyObjDic.find(objUid);
  if (it == m_phyObjDic.end()) return nullptr;
  // Must precede the move, which leaves it->second empty.
  RmvFromGrid(*it->second);
  auto obj = std::move(it->second);
  m_phyObjDic.erase(it);
  return obj;
}

void LevelMapGrid2dData::AddToGrid(LevelMapGrid2dObj& obj) {
  for (int32_t x = obj.MinGridPosX; x <= obj.MaxGridPosX; ++x) {
    for (int32_t y = obj.MinGridPosY; y <= obj.MaxGridPosY; ++y) AddToCell(LevelMapGrid2dMgr::Make64Key(x, y), obj);
  }
}

void LevelMapGrid2dData::AddToCell(uint64_t key, LevelMapGrid2dObj& obj) {
  auto& layers = m_gridKey2ObjKey[key];
  auto layer = std::ranges::find(layers, obj.Layer, &LMGSameLayerObjList::Layer);
  if (layer == layers.end()) {
    layer = layers.emplace(layers.end());
    layer->Init(obj.Layer);
  }
  if (std::ranges::find(layer->ObjList, &obj) != layer->ObjList.end()) {
    BLogger::Warning("[LevelMapGrid2dData] obj is repeat in grid. bug!");
  } else {
    layer->ObjList.push_back(&obj);
  }
  if (!obj.BindEntity) return;
  // Unpacks the key: x in the high half, y in the low. The casts bring the sign back, so a half of
  // 0xFFFFFFFF is read as -1.
  const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32)), y = static_cast<int32_t>(key & 0xFFFFFFFFu);
  if (!m_hasActorBounds) {
    m_hasActorBounds = true;
    m_actorMinX = m_actorMaxX = x;
    m_actorMinY = m_actorMaxY = y;
  }
  // The bounds only grow; RmvFromCell leaves them, so they may be wider than the cells now in use.
  m_actorMinX = std::min(m_actorMinX, x), m_actorMaxX = std::max(m_actorMaxX, x);
  m_actorMinY = std::min(m_actorMinY, y), m_actorMaxY = std::max(m_actorMaxY, y);
  auto& actors = m_gridKeyActorObjKey[key];
  if (std::ranges::find(actors, obj.BindEntity) == actors.end()) actors.push_back(obj.BindEntity);
}

void LevelMapGrid2dData::RmvFromGrid(const LevelMapGrid2dObj& obj) {
  for (int32_t x = obj.MinGridPosX; x <= obj.MaxGridPosX; ++x) {
    for (int32_t y = obj.MinGridPosY; y <= obj.MaxGridPosY; ++y) RmvFromCell(LevelMapGrid2dMgr::Make64Key(x, y), obj);
  }
}

void LevelMapGrid2dData::RmvFromCell(uint64_t key, const LevelMapGrid2dObj& obj) {
  if (auto cell = m_gridKey2ObjKey.find(key); cell != m_gridKey2ObjKey.end()) {
    auto& layers = cell->second;
    auto layer = std::ranges::find(layers, obj.Layer, &LMGSameLayerObjList::Layer);
    if (layer != layers.end()) {
      std::erase(layer->ObjList, &obj);
      // Empty layers and cells are dropped, so a layer that comes back is placed behind the others
      // of its cell, which changes the order in which queries return boxes.
      if (layer->ObjList.empty()) layers.erase(layer);
    }
    if (layers.empty()) m_gridKey2ObjKey.erase(cell);
  }
  if (!obj.BindEntity) return;
  if (auto cell = m_gridKeyActorObjKey.find(key); cell != m_gridKeyActorObjKey.end()) {
    std::erase(cell->second, obj.BindEntity);
    if (cell->second.empty()) m_gridKeyActorObjKey.erase(cell);
  }
}

LevelMapGrid2dObj* LevelMapGrid2dData::TryGetObjById(uint64_t uid) const {
  auto it = m_phyObjDic.find(uid);
  return it == m_phyObjDic.end() ? nullptr : it->second.get();
}

const std::vector<LMGSameLayerObjList>* LevelMapGrid2dData::CellLayers(uint64_t gridKey) const {
  auto it = m_gridKey2ObjKey.find(gridKey);
  return it == m_gridKey2ObjKey.end() ? nullptr : &it->second;
}

void LevelMapGrid2dData::GetGridObjs(uint64_t gridKey, GridListCollectObjResult& resultList) const {
  if (const auto* layers = CellLayers(gridKey)) {
    for (const auto& layer : *layers) resultList.AddResult(layer);
  }
}

bool LevelMapGrid2dData::IsBlock(uint64_t gridKey, int32_t layerMask) const {
  const auto* layers = CellLayers(gridKey);
  if (!layers) return false;
  return std::ranges::any_of(*layers, [layerMask](const LMGSameLayerObjList& layer) {
    // A mask of 0 stands for any layer here, while GridListCollectObjResult::AddResult matches
    // nothing with it.
    return !layer.ObjList.empty() && (layerMask == 0 || layer.IsMatchLayer(layerMask));
  });
}

bool LevelMapGrid2dData::ActorBounds(int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) const {
  if (!m_hasActorBounds) return false;
  minX = m_actorMinX, minY = m_actorMinY, maxX = m_actorMaxX, maxY = m_actorMaxY;
  return true;
}

void LevelMapGrid2dData::Clear() {
  m_gridKey2ObjKey.clear();
  m_gridKeyActorObjKey.clear();
  m_hasActorBounds = false;
  // Frees the boxes themselves; pointers from TryGetObjById or earlier results die with them.
  m_phyObjDic.clear();
}

void GridListCollectObjResult::AddResult(const LMGSameLayerObjList& layerList) {
  if (!layerList.IsMatchLayer(LayerMask)) return;
  // A box spanning several cells arrives once per cell; its id lets only the first in.
  for (LevelMapGrid2dObj* obj : layerList.ObjList) {
    if (HashObjId.insert(obj->Uid).second) ListObj.push_back(obj);
  }
}

}  // namespace BattleCore
