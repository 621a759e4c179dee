/*
 * Lays a grid of equally sized map pieces around each bound player as they move. Init reads the
 * level row and must come first; after that each Update lets every player drop the pieces that are
 * out of range and then take in the near ones. A piece is drawn at random once per cell and kept
 * until Destroy, so a player who comes back finds the same ground. Obstacles and border walls are
 * shared between players by a view count on the piece: they are built when it enters a view and
 * removed when the last viewer leaves.
 */
#include "BattleCore/levels/map/LevelMapCtrl.h"

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

LevelMapCtrl::LevelMapCtrl(BattleContext& context) : Entity(context) { CreateVisual(); }

LevelMapCtrl::~LevelMapCtrl() = default;

// False has two meanings: without a level row nothing is set, while without map rows the boxes,
// the piece size and the grid are already in place.
bool LevelMapCtrl::Init(uint32_t levelId) {
  const LevelBaseConfig* row = LevelCfgMgr::Instance().GetLevelBaseCfg(levelId);
  if (!row) return false;
  m_levelBaseCfg = row;
  const std::vector<FP> border(row->MapBorderParam.begin(), row->MapBorderParam.end());
  const std::vector<FP> view(row->ViewBorderParam.begin(), row->ViewBorderParam.end());
  m_mapBoxData.InitBoundaryBox(&border, TSVector::zero);
  m_viewBoxData.InitBoundaryBox(&view, TSVector::zero);
  m_oneMapSize = TSVector2(row->BaseMapWidth, row->BaseMapHeight);
  // Needs both boxes filled, since it chooses between them.
  ReserveGrid();
  m_curMapLib.clear();
  const auto* group = LevelCfgMgr::Instance().GetMapGroupCfgs(row->MapGroupID);
  if (!group || group->empty()) {
    // Without pieces the ground stays empty; the level goes on.
    BLogger::Warning("level {0}: map group {1} has no map rows", levelId, row->MapGroupID);
    return false;
  }
  m_curMapLib = *group;
  return true;
}

// The crowd of a bounded map stays inside its border, or else its view: the grid is laid out over that box at the
// start, so it never widens in the battle.
void LevelMapCtrl::ReserveGrid() {
  LevelMapGrid2dMgr* grid = Context().levelMapGrid2dMgr;
  // One open side is enough to rule a box out, because no finite area could be reserved for it.
  const auto bounded = [](const BoundaryBoxData& box) {
    return box.IsLimitLeft() && box.IsLimitRight() && box.IsLimitUp() && box.IsLimitDown();
  };
  const BoundaryBoxData* box = bounded(m_mapBoxData)    ? &m_mapBoxData
                               : bounded(m_viewBoxData) ? &m_viewBoxData
                                                        : nullptr;
  if (!grid || !box) return;
  // The sides are offsets from the box centre, so the centre is added to get world corners.
  const TSVector2 base = box->m_centerPos.ToPlane();
  grid->ReserveActorArea(base + TSVector2(box->m_leftX, box->m_downY), base + TSVector2(box->m_rightX, box->m_upY));
}

// Players are held as plain pointers and used without a check in UpdateMapInfo, so null is refused
// here and a bound player has to live until Destroy clears the list.
void LevelMapCtrl::BindPlayer(PlayerEntity* player) {
  if (player) m_bindActor.push_back(player);
}

void LevelMapCtrl::Update() {
  FlushVisualEvent();
  UpdateMapInfo();
}

void LevelMapCtrl::Destroy() {
  DestoryVisual();
  m_bindActor.clear();
  // The pieces are owned here, and the per-player view lists hold plain pointers to them, so both
  // are cleared together.
  m_mapDatas.clear();
  m_inViewMapDatas.clear();
  m_inViewIds.clear();
  m_viewBox.clear();
  m_tmpList.clear();
}

// Rounds a position to the nearest cell, with cells centred on multiples of the piece size.
// Working on the absolute value keeps both sides of the origin alike: at width 20, x = 9 gives (9
// + 10) / 20, cut to 0, x = 10 gives 1 and x = -10 gives -1. A zero size gives cell 0,0 instead of
// a division by zero.
TSVector2 LevelMapCtrl::GetMapIdxPos(TSVector2 pos) const {
  const FP w = m_oneMapSize.x, h = m_oneMapSize.y;
  if (w == FP::Zero || h == FP::Zero) return TSVector2::zero;
  int64_t ix = ((FP::Abs(pos.x) + w / FP(2)) / w).AsInt();
  int64_t iy = ((FP::Abs(pos.y) + h / FP(2)) / h).AsInt();
  if (pos.x < FP::Zero) ix = -ix;
  if (pos.y < FP::Zero) iy = -iy;
  return TSVector2(FP(ix), FP(iy));
}

OneMapData* LevelMapCtrl::GetMapDataByKey(uint64_t key) const {
  auto it = m_mapDatas.find(key);
  return it == m_mapDatas.end() ? nullptr : it->second.get();
}

// Both corners must be available from the camera even though one is returned, so the minimum and
// maximum do not come from different sources. Otherwise the create distance around the actor
// stands in.
TSVector2 LevelMapCtrl::GetMapLimitPos(TSVector2 actorPos, uint32_t actorId, bool max) const {
  BattleCameraMgr* cameras = Context().battle ? Context().battle->CameraMgr : nullptr;
  TSVector2 minPos, maxPos;
  if (m_levelBaseCfg && cameras && cameras->GetCurScreenViewMinPos(actorId, minPos) &&
      cameras->GetCurScreenViewMaxPos(actorId, maxPos))
    return max ? maxPos : minPos;
  return max ? actorPos + CREATE_MAP_DIS : actorPos - CREATE_MAP_DIS;
}

TSVector2 LevelMapCtrl::GetRangeConfig() const {
  // Both sizes must be set; a row with only one of them falls back to the create distance.
  if (m_levelBaseCfg && m_levelBaseCfg->ReflectWidth != 0 && m_levelBaseCfg->ReflectHeight != 0)
    return TSVector2(FP(m_levelBaseCfg->ReflectWidth), FP(m_levelBaseCfg->ReflectHeight));
  return CREATE_MAP_DIS;
}

// The changed flag is cleared once a frame, not per player, so every player after the first change raises the
// event again.
void LevelMapCtrl::UpdateMapInfo() {
  bool changed = false;
  for (size_t i = 0; i < m_bindActor.size(); ++i) {
    PlayerEntity* player = m_bindActor[i];
    const uint32_t actorId = player->ActorID();
    const TSVector2 p = player->Position().ToPlane();
    // Read once before both passes, because RemovePass may empty the list. An empty view skips the
    // box checks, so a player without pieces tries again each frame.
    const bool firstFrame = GetInViewIdList(actorId).empty();
    RemovePass(actorId, p, firstFrame, changed);
    CreatePass(actorId, p, firstFrame, changed);
    if (changed) SendVisualEvent(LEVEL_MAP_CTRL_VIEW_CHANGE, {}, true, false);
  }
}

// Drops the pieces that left the delete range. That range has to reach at least as far as the
// create range, or cells between the two would be added by one pass and dropped by a later one.
void LevelMapCtrl::RemovePass(uint32_t actorId, TSVector2 p, bool emptyView, bool& changed) {
  const TSVector2 lo = GetMapIdxPos(p - DELECT_MAP_DIS), hi = GetMapIdxPos(p + DELECT_MAP_DIS);
  if (!emptyView && !GetViewBox(actorId).CheckDViewBoxChg(lo, hi)) return;
  std::vector<uint64_t>& keys = GetInViewIdList(actorId);
  // Works on a copy: the cells still in range are struck out and the rest are dropped. With
  // columns 0 to 3 in view and a range of 1 to 4, column 0 remains to be dropped. The copy also
  // allows erasing from the player's own list inside the loop below.
  m_tmpList = keys;
  for (int64_t j = 0; FP(j) <= hi.x - lo.x; ++j)
    for (int64_t k = 0; FP(k) <= hi.y - lo.y; ++k)
      std::erase(m_tmpList,
                 OneMapData::Make64Key(static_cast<int32_t>(lo.x.AsInt() + j), static_cast<int32_t>(lo.y.AsInt() + k)));
  std::vector<OneMapData*>& list = GetViewMapDatas(actorId);
  for (uint64_t key : m_tmpList) {
    RmvFromView(list, key);
    std::erase(keys, key);
    changed = true;
  }
}

void LevelMapCtrl::CreatePass(uint32_t actorId, TSVector2 p, bool emptyView, bool& changed) {
  const TSVector2 lo = GetMapIdxPos(p - CREATE_MAP_DIS), hi = GetMapIdxPos(p + CREATE_MAP_DIS);
  if (!emptyView && !GetViewBox(actorId).CheckCViewBoxChg(lo, hi)) return;
  std::vector<uint64_t>& keys = GetInViewIdList(actorId);
  std::vector<OneMapData*>& list = GetViewMapDatas(actorId);
  // Both ends are included: indices from -1 to 1 on each axis visit 3 x 3 = 9 cells. New cells
  // take their random draws in this order, so changing it changes which piece lands where.
  for (int64_t j = 0; FP(j) <= hi.x - lo.x; ++j) {
    for (int64_t k = 0; FP(k) <= hi.y - lo.y; ++k) {
      const int32_t x = static_cast<int32_t>(lo.x.AsInt() + j), y = static_cast<int32_t>(lo.y.AsInt() + k);
      const uint64_t key = OneMapData::Make64Key(x, y);
      if (!GetMapDataByKey(key)) CreateMapData(x, y);
      OneMapData* piece = GetMapDataByKey(key);
      // No piece means the draw failed; the key is not recorded, so a later pass can try the cell
      // again. The key search keeps a player from counting the same piece twice, which would hold
      // its obstacles and walls after everyone had left.
      if (!piece || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      AddToView(list, *piece);
      keys.push_back(key);
      // Paired with the decrease in RmvFromView, so the count equals the number of views that hold
      // the piece.
      piece->AddIndexNum();
      changed = true;
    }
  }
}

void LevelMapCtrl::CreateMapData(int32_t x, int32_t y) {
  std::unique_ptr<OneMapData> piece = GetNewRandomMap();
  if (!piece) return;
  piece->GridIdxPosX = x;
  piece->GridIdxPosY = y;
  // The position is the centre of the cell and matches GetMapIdxPos: at width 20, index -2 lies at
  // -40, which rounds back to -2.
  piece->Pos = TSVector2(FP(x) * m_oneMapSize.x, FP(y) * m_oneMapSize.y);
  AddMapData(std::move(piece), x, y);
}

// Weighted by each row's width, with put-back, on the battle's generator.
void LevelMapCtrl::GetNewRandomMapCfg(uint32_t count, std::vector<const MapGroupConfig*>& result) {
  LevelBootyHelper::RandomItem(
      Context(), m_curMapLib, count, [](const MapGroupConfig* row) { return row->RandomWidth; },
      [](const MapGroupConfig*) { return true; }, result);
}

// Returns null when nothing was drawn or the drawn row names an unknown map; CreateMapData then
// leaves the cell empty.
std::unique_ptr<OneMapData> LevelMapCtrl::GetNewRandomMap() {
  m_tmpResultList.clear();
  GetNewRandomMapCfg(1, m_tmpResultList);
  if (m_tmpResultList.empty()) return nullptr;
  const MapConfig* map = LevelCfgMgr::Instance().GetMapCfg(m_tmpResultList.front()->MapId);
  if (!map) return nullptr;
  auto piece = std::make_unique<OneMapData>();
  piece->MapId = map->MapID;
  piece->LevelData = BattleLevelConfigMgr::Instance().LoadLevelData(map->LevelCfgPath);
  return piece;
}

// Takes ownership. A cell that is already filled keeps its old piece and the new one is destroyed
// on return, so pointers in the view lists stay valid.
void LevelMapCtrl::AddMapData(std::unique_ptr<OneMapData> piece, int32_t x, int32_t y) {
  const uint64_t key = OneMapData::Make64Key(x, y);
  if (OneMapData* old = GetMapDataByKey(key)) {
    BLogger::Fatal("AddMapData. repeat key. newPos[X:{0},Y:{1}] oldPos:[X:{2},Y:{3}]", x, y, old->GridIdxPosX,
                   old->GridIdxPosY);
    return;
  }
  piece->Key = key;
  m_mapDatas.emplace(key, std::move(piece));
}

void LevelMapCtrl::AddToView(std::vector<OneMapData*>& list, OneMapData& piece) {
  list.push_back(&piece);
  // Stands in for missing level data, so the cell is still registered, with no obstacles.
  static const std::vector<ObstacleData> kNone;
  CreateObstacles(piece.Key, piece.LevelData ? piece.LevelData->m_Obstacles : kNone, piece.Pos);
  AddMapBoundary(piece.Key, piece.Pos);
}

void LevelMapCtrl::CreateObstacles(uint64_t key, const std::vector<ObstacleData>& obstacles, TSVector2 basePos) {
  if (!m_mapItemBuilder || m_mapKey2ItemKey.contains(key)) return;
  // The entry is made even for an empty list and marks the cell as built, so a second viewer does
  // not add the obstacles again.
  std::vector<uint32_t>& items = m_mapKey2ItemKey[key];
  for (const ObstacleData& obstacle : obstacles) items.push_back(m_mapItemBuilder->AddObstacles(obstacle, basePos));
}

// The piece leaves this player's list at once, but its obstacles and walls go only with the last
// viewer: with two viewers the first to leave lowers the count to 1 and they stay. The piece
// itself remains stored for a later return.
void LevelMapCtrl::RmvFromView(std::vector<OneMapData*>& list, uint64_t key) {
  OneMapData* piece = GetMapDataByKey(key);
  if (!piece) return;
  std::erase(list, piece);
  piece->RmvIndexNum();
  if (piece->CheckHaveIndexNum()) return;
  RmvObstacles(key);
  RmvMapBoundary(key);
}

void LevelMapCtrl::RmvObstacles(uint64_t key) {
  auto it = m_mapKey2ItemKey.find(key);
  if (!m_mapItemBuilder || it == m_mapKey2ItemKey.end()) return;
  // Moved out first, because erasing the entry destroys the list it holds.
  const std::vector<uint32_t> items = std::move(it->second);
  m_mapKey2ItemKey.erase(it);
  for (uint32_t item : items) m_mapItemBuilder->RmvObstacles(item);
}

// Puts up a wall for each limited side that runs through the matching half of this piece. The
// sides are compared directly with world positions, which fits the zero centre that Init passes.
void LevelMapCtrl::AddMapBoundary(uint64_t key, TSVector2 c) {
  const BoundaryBoxData& b = m_mapBoxData;
  if (!b.EnableLimit() || m_mapBoundaryDic.contains(key)) return;
  // Empty entries mark the cell as handled even when no border is near it.
  m_mapBoundaryDic[key];
  m_mapBoundaryObjDic[key];
  const FP w = m_oneMapSize.x, h = m_oneMapSize.y;
  const FP off = m_visualOffsetVal, half = FP::Half;
  // Example with width 20 and centre x = -20: a left border at -25 lies between -30 and -20, so
  // the wall belongs to this piece. Its centre is moved out by the visual offset plus half its
  // thickness of 1, which puts the inner face exactly one offset outside the border.
  if (b.IsLimitLeft() && b.m_leftX >= c.x - w / FP(2) && b.m_leftX < c.x && b.CheckYSafe(c.y))
    AddWall(key, TSVector2(b.m_leftX - off - half, c.y), TSVector2(FP::One, h));
  if (b.IsLimitRight() && b.m_rightX > c.x && b.m_rightX <= c.x + w / FP(2) && b.CheckYSafe(c.y))
    AddWall(key, TSVector2(b.m_rightX + off + half, c.y), TSVector2(FP::One, h));
  if (b.IsLimitUp() && b.m_upY > c.y && b.m_upY <= c.y + h / FP(2) && b.CheckXSafe(c.x))
    AddWall(key, TSVector2(c.x, b.m_upY + off + half), TSVector2(w, FP::One));
  if (b.IsLimitDown() && b.m_downY >= c.y - h / FP(2) && b.m_downY < c.y && b.CheckXSafe(c.x))
    AddWall(key, TSVector2(c.x, b.m_downY - off - half), TSVector2(w, FP::One));
}

// The wall is added to the grid and to the physics world, each only if present. The handles are
// kept apart because the grid removes by id and the world by body.
void LevelMapCtrl::AddWall(uint64_t key, TSVector2 center, TSVector2 size) {
  const int32_t layer = BattleLayer::BounderLayer();
  if (LevelMapGrid2dMgr* grid = Context().levelMapGrid2dMgr)
    m_mapBoundaryDic[key].push_back(grid->AddBoxCollider(center, size, layer, 0, nullptr));
  if (PhyWorld* world = Context().world.get())
    m_mapBoundaryObjDic[key].push_back(world->AddBoxCollider(MapBoundaryStr, center, TSVector2(FP::One, FP::Zero), size,
                                                             layer, BodyType2D::Dynamic, 0));
}

// The entries are erased even if the grid or the world is gone; a leftover grid entry would make
// AddMapBoundary skip the cell when it comes back into view.
void LevelMapCtrl::RmvMapBoundary(uint64_t key) {
  if (auto it = m_mapBoundaryDic.find(key); it != m_mapBoundaryDic.end()) {
    if (LevelMapGrid2dMgr* grid = Context().levelMapGrid2dMgr)
      for (uint64_t uid : it->second) grid->RmvCollider(uid);
    m_mapBoundaryDic.erase(it);
  }
  if (auto it = m_mapBoundaryObjDic.find(key); it != m_mapBoundaryObjDic.end()) {
    if (PhyWorld* world = Context().world.get())
      for (auto& body : it->second) world->RemoveBodyObject(body.get());
    m_mapBoundaryObjDic.erase(it);
  }
}

}  // namespace BattleCore
