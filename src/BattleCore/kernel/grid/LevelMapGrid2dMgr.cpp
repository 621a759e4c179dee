/*
 * Maps positions to half-unit cells, registers boxes in them and answers neighbour, overlap and
 * cast queries from the cells. Boxes come from a pool, pass into m_data while registered and
 * return to the pool on removal. The actor queries gather whole cells and add to the result they
 * are given without clearing it. A circle cast goes through PrepareCast, which sets m_calcHelper
 * for the cell scan, and then picks the nearest contact. OnInit must have run before a full cast,
 * as it creates the shared list m_templistObjResult.
 */
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"

#include <array>

#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/kernel/grid/GridActorResult.h"
#include "FixedMath/TSQuaternion.h"

namespace BattleCore {

namespace {

GridCell Shift(GridCell cell, int32_t by) { return {cell.x + by, cell.y + by}; }
// Zero counts as negative. In the contact code this has no effect, since the offset multiplied by
// the sign of a zero component is itself 0.
FP SignOf(FP v) { return v > FP::Zero ? FP::One : FP::NegativeOne; }

}  // namespace

LevelMapGrid2dMgr::LevelMapGrid2dMgr() : m_gridSize(FP::Half, FP::Half) {}
LevelMapGrid2dMgr::~LevelMapGrid2dMgr() = default;

bool LevelMapGrid2dMgr::OnInit() {
  m_collectDataIndexer = std::make_unique<LevelMapCollectEntityIndexer>(Context());
  m_templistObjResult = std::make_unique<GridListCollectObjResult>();
  m_templistObjResult->ListObj.reserve(100);
  return true;
}

void LevelMapGrid2dMgr::OnDestroy() {
  m_data.Clear();
  if (m_collectDataIndexer) m_collectDataIndexer->Destroy();
  m_collectDataIndexer.reset();
  m_templistObjResult.reset();
}

void LevelMapGrid2dMgr::ReserveActorArea(TSVector2 min, TSVector2 max) {
  const TSVector2 edge(FP(4), FP(4));  // half the box of a large actor standing on the border
  m_data.ReserveActorCells(CellOf(min - edge), CellOf(max + edge));
}

int32_t LevelMapGrid2dMgr::CollectEntityIndexEntityCount() const {
  return m_collectDataIndexer ? m_collectDataIndexer->m_totalEntityCount : 0;
}

int32_t LevelMapGrid2dMgr::CollectEntityIndexNodeCount() const {
  return m_collectDataIndexer ? m_collectDataIndexer->m_totalNodeCount : 0;
}

void LevelMapGrid2dMgr::GetGridPos(FP gridSizeVal, FP posVal, int32_t& grid) {
  if (gridSizeVal == FP::Zero) {
    grid = 0;
    return;
  }
  // Rounds to the nearest cell in whole hundredths. For a cell of 0.5, 0.75 gives (0.75 + 0.25) *
  // 100 / 50 = 2 and -0.75 gives -2: the absolute value here and the sign put back at the end make
  // the negative side mirror the positive one.
  int64_t a = ((FP::Abs(posVal) + gridSizeVal * FP::Half) * FP(100)).AsLong();
  int64_t b = (gridSizeVal * FP(100)).AsLong();
  int64_t cell = b == 0 ? 0 : a / b;
  grid = static_cast<int32_t>(posVal < FP::Zero ? -cell : cell);
}

void LevelMapGrid2dMgr::GetGridPos(TSVector2 gridSize, TSVector2 pos, int32_t& gridX, int32_t& gridY) {
  GetGridPos(gridSize.x, pos.x, gridX);
  GetGridPos(gridSize.y, pos.y, gridY);
}

GridCell LevelMapGrid2dMgr::CellOf(TSVector2 pos) const {
  GridCell cell;
  GetGridPos(pos, cell.x, cell.y);
  return cell;
}

TSVector2 LevelMapGrid2dMgr::GridPosToPos(TSVector2 gridSize, int32_t gridX, int32_t gridY) {
  // This is the centre of the cell, not a corner, because GetGridPos rounds: cell 3 of size 0.5
  // reaches from 1.25 up to 1.75 and gives 1.5.
  return {FP(gridX) * gridSize.x, FP(gridY) * gridSize.y};
}

uint64_t LevelMapGrid2dMgr::AddBoxCollider(TSVector2 center, TSVector2 size, int32_t layer, int32_t tag,
                                           ActorEntity* actorEntity) {
  uint64_t id = m_uid++;
  std::unique_ptr<LevelMapGrid2dObj> obj;
  if (m_freeObjs.empty()) {
    obj = std::make_unique<LevelMapGrid2dObj>();
  } else {
    obj = std::move(m_freeObjs.back());
    m_freeObjs.pop_back();
    obj->InitFromPool();
  }
  obj->Uid = id;
  obj->Center = center;
  obj->HalfSize = size * FP::Half;
  obj->BindEntity = actorEntity;
  obj->Layer = layer;
  obj->Tag = tag;
  // The corners are rounded to cells, ends included: a box from 0.5 to 1.5 covers cells 1 to 3.
  // The range must be set before AddPhyObj, which files by it.
  GetGridPos(center + obj->HalfSize, obj->MaxGridPosX, obj->MaxGridPosY);
  GetGridPos(center - obj->HalfSize, obj->MinGridPosX, obj->MinGridPosY);
  m_data.AddPhyObj(std::move(obj));
  return id;
}

uint64_t LevelMapGrid2dMgr::AddActorCircleCollider(TSVector2 foot, TSVector2 size, int32_t layer,
                                                   ActorEntity* actorEntity, int32_t tag) {
  // foot is the middle of the lower edge: foot (2, 0) with size (1, 2) gives centre (2, 1). The
  // shape filed is a box.
  TSVector2 center = foot + TSVector2(FP::Zero, size.y / FP(2));
  return AddBoxCollider(center, size, layer, tag, actorEntity);
}

void LevelMapGrid2dMgr::ChgActorColliderPos(uint64_t objUid, TSVector2 foot) {
  LevelMapGrid2dObj* obj = m_data.TryGetObjById(objUid);
  if (!obj) return;
  TSVector2 center = foot + TSVector2(FP::Zero, obj->HalfSize.y);
  GridCell max = CellOf(center + obj->HalfSize);
  GridCell min = CellOf(center - obj->HalfSize);
  if (max.x == obj->MaxGridPosX && max.y == obj->MaxGridPosY && min.x == obj->MinGridPosX &&
      min.y == obj->MinGridPosY) {
    obj->Center = center;
    return;
  }
  // RmvFromGrid walks the range stored in obj, so it has to run before the new one is written, or
  // the box would stay behind in old cells. Refiling moves it to the end of the lists it joins.
  m_data.RmvFromGrid(*obj);
  obj->MaxGridPosX = max.x, obj->MaxGridPosY = max.y;
  obj->MinGridPosX = min.x, obj->MinGridPosY = min.y;
  obj->Center = center;
  m_data.AddToGrid(*obj);
}

void LevelMapGrid2dMgr::RmvCollider(uint64_t objUid) {
  // The object lives on in the pool: a pointer to it kept from a query may later show another box.
  if (auto obj = m_data.RmvPhyObj(objUid)) m_freeObjs.push_back(std::move(obj));
}

void LevelMapGrid2dMgr::GetGridObjs(int32_t gridX, int32_t gridY, GridListCollectObjResult& resultList) const {
  m_data.GetGridObjs(Make64Key(gridX, gridY), resultList);
}

void LevelMapGrid2dMgr::GetActorGridObjs(int32_t gridX, int32_t gridY, GridListCollectActorResult& resultList) const {
  m_data.GetActorGridObjs(gridX, gridY, resultList);
}

bool LevelMapGrid2dMgr::IsBlock(int32_t gridX, int32_t gridY, int32_t layerMask) const {
  return m_data.IsBlock(Make64Key(gridX, gridY), layerMask);
}

int32_t LevelMapGrid2dMgr::GetGridExpCollectCnt(TSVector2 pos, int32_t funcType) const {
  return m_collectDataIndexer ? m_collectDataIndexer->GetGridExpCollectCnt(pos, funcType) : 0;
}

void LevelMapGrid2dMgr::CollectColumn(int32_t x, int64_t lowY, int64_t highY,
                                      GridListCollectActorResult& result) const {
  m_data.ActorCells().ForEachInColumn(x, lowY, highY, [&result](const ActorCellGrid::Cell& cell) {
    for (ActorEntity* actor : cell) result.AddResult(actor);
  });
}

void LevelMapGrid2dMgr::CollectActorsIn(GridCell low, GridCell high, GridListCollectActorResult& result) const {
  // The 64-bit counter can step past the largest int32 without overflow. Columns go in ascending
  // x, which fixes the order of the result.
  for (int64_t x = low.x; x <= high.x; ++x) CollectColumn(static_cast<int32_t>(x), low.y, high.y, result);
}

void LevelMapGrid2dMgr::GetNeighbourActor(TSVector2 pos, TSVector2 size, GridListCollectActorResult& result) const {
  TSVector2 half = size / FP(2);
  CollectActorsIn(Shift(CellOf(pos - half), -1), Shift(CellOf(pos + half), 1), result);
}

std::pair<GridCell, GridCell> LevelMapGrid2dMgr::GetNeighbourActorRing(TSVector2 pos, TSVector2 size,
                                                                       const std::pair<GridCell, GridCell>* inner,
                                                                       GridListCollectActorResult& result) const {
  const TSVector2 half = size / FP(2);
  // inner must be a box whose actors are already in result, as its cells are skipped; null takes
  // the whole box. The box returned is not clipped, so it can serve as inner for the next step.
  const GridCell low = Shift(CellOf(pos - half), -1), high = Shift(CellOf(pos + half), 1);
  // Cells outside the box of every cell that ever held an actor hold none: they are not looked up.
  int32_t minX, minY, maxX, maxY;
  if (!m_data.ActorBounds(minX, minY, maxX, maxY)) return {low, high};
  const int32_t lowY = std::max(low.y, minY), highY = std::min(high.y, maxY);
  for (int32_t x = std::max(low.x, minX); x <= std::min(high.x, maxX); ++x) {
    if (!inner || x < inner->first.x || x > inner->second.x) {
      CollectColumn(x, lowY, highY, result);
      continue;
    }
    // The inner box's rows of this column were visited by the last step: the rows below and above it remain.
    CollectColumn(x, lowY, std::min<int64_t>(highY, int64_t{inner->first.y} - 1), result);
    // With rows 0 to 10 and inner rows 3 to 7 the two calls take 0 to 2 and 8 to 10. The 64-bit
    // sums keep a row at an int32 limit from overflowing.
    CollectColumn(x, std::max<int64_t>(lowY, int64_t{inner->second.y} + 1), highY, result);
  }
  return {low, high};
}

void LevelMapGrid2dMgr::GetNeighbourActor(TSVector2 pos, TSVector2 size, TSVector2 dir,
                                          GridListCollectActorResult& result) const {
  TSVector2 h = size * FP::Half;
  int32_t minX, minY, maxX, maxY;
  // On an axis where dir is not zero, only the half of the box towards dir is searched, plus half
  // a cell: at x 1 with size 2 and dir to the right, 0.75 to 2.25 gives cells 2 to 5.
  GetNearbyGridStep(dir, minX, minY, maxX, maxY);
  TSVector2 halfCell = m_gridSize * FP::Half;
  GridCell low = CellOf(pos + TSVector2(h.x * FP(minX), h.y * FP(minY)) - halfCell);
  GridCell high = CellOf(pos + TSVector2(h.x * FP(maxX), h.y * FP(maxY)) + halfCell);
  CollectActorsIn(low, high, result);
}

void LevelMapGrid2dMgr::GetNearbyGridStep(TSVector2 dir, int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) {
  if (dir.x > FP::Zero) {
    minX = 0, maxX = 1;
  } else if (dir.x == FP::Zero) {
    minX = -1, maxX = 1;
  } else {
    minX = -1, maxX = 0;
  }
  // A zero y counts as positive, unlike x.
  if (dir.y >= FP::Zero) {
    minY = 0, maxY = 1;
  } else {
    minY = -1, maxY = 0;
  }
}

void LevelMapGrid2dMgr::LineCastSimple(TSVector2 startPos, TSVector2 endPos, GridListCollectActorResult& result) const {
  GridCell start = CellOf(startPos);
  GridCell end = CellOf(endPos);
  int32_t stepX = end.x > start.x ? 1 : -1;
  int32_t stepY = end.y > start.y ? 1 : -1;
  // Visits the whole rectangle between the end cells, not just the cells on the line. The exit
  // tests follow the visit, so the end row and column are included and a single row or column
  // works too.
  for (int32_t x = start.x;; x += stepX) {
    for (int32_t y = start.y;; y += stepY) {
      GetActorGridObjs(x, y, result);
      if (y == end.y) break;
    }
    if (x == end.x) break;
  }
}

void LevelMapGrid2dMgr::SphereCastSimple(TSVector2 startPos, FP radius, TSVector2 dir, FP dist,
                                         GridListCollectActorResult& result) const {
  TSVector2 t = dir * dist;
  TSVector2 s = startPos;
  TSVector2 low(FP::Min(s.x - radius, s.x - radius + t.x), FP::Min(s.y - radius, s.y - radius + t.y));
  // The high row is the smaller one: an upward cast scans no row above the start circle.
  TSVector2 high(FP::Max(s.x + radius, s.x + radius + t.x), FP::Min(s.y + radius, s.y + radius + t.y));
  CollectActorsIn(CellOf(low), CellOf(high), result);
}

void LevelMapGrid2dMgr::SphereOverlapSimple(TSVector2 centerPos, FP radius, GridListCollectActorResult& result) const {
  TSVector2 r(radius, radius);
  CollectActorsIn(CellOf(centerPos - r), CellOf(centerPos + r), result);
}

void LevelMapGrid2dMgr::RangeOverlapSimple(TSVector2 centerPos, FP radius, TSVector2 forward, FP degree,
                                           GridListCollectActorResult& result) const {
  SphereOverlapSimple(centerPos, radius, result);
}

void LevelMapGrid2dMgr::BoxOverlapSimple(TSVector2 center, FP width, FP length, TSVector2 forward,
                                         GridListCollectActorResult& result) const {
  // k reaches at least half the diagonal, so the square holds the box however it is turned: 2 by 4
  // gives 2.8286, where half the diagonal is about 2.236.
  FP k = FP::Max(width, length) * FP::FromFloat(1.4143f) / FP(2);
  TSVector2 reach(k, k);
  CollectActorsIn(CellOf(center - reach), CellOf(center + reach), result);
}

bool LevelMapGrid2dMgr::CircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask,
                                   GridHitInfo& hitInfo) {
  return FullCircleCast(pos, radius, dir, dis, layerMask, hitInfo);
}

bool LevelMapGrid2dMgr::CircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask,
                                   GridHitInfo& hitInfo, bool simple) {
  return simple ? SimpleCircleCast(pos, radius, dir, dis, layerMask, hitInfo)
                : FullCircleCast(pos, radius, dir, dis, layerMask, hitInfo);
}

LevelMapGrid2dMgr::CastRange LevelMapGrid2dMgr::PrepareCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis) {
  TSVector2 r(radius, radius);
  TSVector2 t = dir * dis;
  CastRange range;
  range.startMax = CellOf(pos + r);
  range.startMin = CellOf(pos - r);
  range.endMax = CellOf(pos + r + t);
  range.endMin = CellOf(pos - r + t);
  range.low = {std::min(range.startMin.x, range.endMin.x), std::min(range.startMin.y, range.endMin.y)};
  range.high = {std::max(range.startMax.x, range.endMax.x), std::max(range.startMax.y, range.endMax.y)};
  // Must come before the caller's IsFilter calls, which would otherwise use the edges of the
  // previous cast.
  m_calcHelper.Reset(dir, range.startMin, range.startMax, range.endMin, range.endMax);
  return range;
}

namespace {

// The swept rectangle of a cast, corners in order round it.
BoxVers SweptRect(TSVector2 pos, TSVector2 endCenter, FP radius, TSVector2 dir, FP dis) {
  TSVector2 mid = (pos + endCenter) * FP::Half;
  TSVector center(mid.x, FP::Zero, mid.y);
  // The rotation turns the local z axis onto dir, so z offsets run along the cast and x offsets
  // across it. The round ends are not covered: with pos (0, 0), dir (1, 0), dis 4 and radius 0.5
  // the corners span x 0 to 4.
  TSQuaternion rot = TSQuaternion::LookRotation(TSVector(dir.x, FP::Zero, dir.y));
  FP halfLen = dis / FP(2);
  const TSVector offsets[] = {TSVector(-radius, FP::Zero, -halfLen), TSVector(radius, FP::Zero, -halfLen),
                              TSVector(radius, FP::Zero, halfLen), TSVector(-radius, FP::Zero, halfLen)};
  BoxVers corners;
  for (size_t i = 0; i < 4; ++i) corners[i] = (center + rot * offsets[i]).ToPlane();
  return corners;
}

// Where the cast meets one box: a side face when the contact lies on it, else the box corner nearest the start.
void ContactWithBox(TSVector2 pos, FP r, TSVector2 dir, TSVector2 c, TSVector2 h, GridHitInfo& out) {
  FP sx = SignOf(dir.x), sy = SignOf(dir.y);
  bool accepted = false;
  FP j;
  if (dir.x != FP::Zero) {
    // l is the gap between the circle and the facing side, m the sideways travel while it closes.
    // With pos (0, 0), r 0.5, dir (1, 0), c (3, 0) and h (1, 1), l is 3 - 0.5 - 1 = 1.5, the
    // contact is (2, 0) and j is 2.25, the squared travel of the centre.
    FP l = FP::Abs(c.x - pos.x) - r - h.x;
    FP m = l * FP::Abs(dir.y / dir.x);
    TSVector2 contact(pos.x + sx * (r + l), pos.y + sy * m);
    if (c.x - h.x <= contact.x && contact.x <= c.x + h.x) {
      out.point = contact;
      out.normal = dir.x > FP::Zero ? TSVector2(FP::NegativeOne, FP::Zero) : TSVector2(FP::One, FP::Zero);
      j = l * l + m * m;
      accepted = true;
    }
  }
  if (dir.y != FP::Zero) {
    FP m = FP::Abs(c.y - pos.y) - r - h.y;
    FP n = m * FP::Abs(dir.x / dir.y);
    TSVector2 contact(pos.x + sx * n, pos.y + sy * (r + m));
    FP jy = m * m + n * n;
    // The nearer of the two contacts wins and a tie keeps the side found on x; j is read only once
    // the x pass has set it.
    if ((!accepted || jy < j) && c.y - h.y <= contact.y && contact.y <= c.y + h.y) {
      out.point = contact;
      out.normal = dir.y > FP::Zero ? TSVector2(FP::Zero, FP::NegativeOne) : TSVector2(FP::Zero, FP::One);
      j = jy;
      accepted = true;
    }
  }
  if (!accepted) {
    // The corner's y is 0, not the box's lower edge, when the start is not above the centre.
    TSVector2 corner(pos.x > c.x ? c.x + h.x : c.x - h.x, pos.y > c.y ? c.y + h.y : FP::Zero);
    out.point = corner;
    out.normal = (pos - corner).Normalized();
    j = (pos - corner).SqrMagnitude();
  }
  out.distanceSqr = j;
}

}  // namespace

bool LevelMapGrid2dMgr::FullCircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask,
                                       GridHitInfo& hitInfo) {
  CastRange range = PrepareCast(pos, radius, dir, dis);
  // The cell range uses dir * dis as given, the end centre a unit dir; the two agree when dir has
  // length 1.
  TSVector2 endCenter = pos + dir.Normalized() * dis;
  BoxVers rect = SweptRect(pos, endCenter, radius, dir, dis);
  m_templistObjResult->Clear(layerMask);
  for (int32_t x = range.low.x; x <= range.high.x; ++x) {
    for (int32_t y = range.low.y; y <= range.high.y; ++y) {
      if (!m_calcHelper.IsFilter(x, y)) GetGridObjs(x, y, *m_templistObjResult);
    }
  }
  // hitInfo is overwritten even on a miss. The maximum lets the first contact replace it, and
  // after a miss it stays in distanceSqr.
  hitInfo = m_tmpHitInfo;
  hitInfo.distanceSqr = FP::MaxValue;
  bool touched = false;
  for (const LevelMapGrid2dObj* obj : m_templistObjResult->ListObj) {
    TSVector2 c = obj->Center, h = obj->HalfSize, size = obj->HalfSize * FP::Two;
    // The cells give only candidates. The sweep is tested as a circle at each end and the
    // rectangle between; a box touching none of them is skipped.
    if (!ActorPhysics::CheckBoxOverlapCircle(c, size, pos, radius) &&
        !ActorPhysics::CheckBoxOverlapCircle(c, size, endCenter, radius) &&
        !ActorPhysics::CheckBoxOverlapAABBBox(rect, c, size)) {
      continue;
    }
    touched = true;
    GridHitInfo contact;
    ContactWithBox(pos, radius, dir, c, h, contact);
    // On equal distance the box collected first stays, so the scan order decides.
    if (contact.distanceSqr < hitInfo.distanceSqr) hitInfo = contact;
  }
  return touched;
}

bool LevelMapGrid2dMgr::SimpleCircleCast(TSVector2 pos, FP radius, TSVector2 dir, FP dis, int32_t layerMask,
                                         GridHitInfo& hitInfo) {
  CastRange range = PrepareCast(pos, radius, dir, dis);
  FP best = FP::MaxValue;
  bool found = false;
  TSVector2 kept;
  for (int32_t x = range.low.x; x <= range.high.x; ++x) {
    for (int32_t y = range.low.y; y <= range.high.y; ++y) {
      bool inStart = range.startMin.x <= x && x <= range.startMax.x && range.startMin.y <= y && y <= range.startMax.y;
      // Cells in the box of the start circle are skipped, so a blocker filed only there gives no
      // hit. A layerMask of 0 takes any layer here, unlike in the full cast, which then collects
      // nothing.
      if (inStart || m_calcHelper.IsFilter(x, y) || !IsBlock(x, y, layerMask)) continue;
      TSVector2 cellCenter = GridPosToPos(m_gridSize, x, y);
      FP d = (cellCenter - pos).SqrMagnitude();
      // Only the blocked cell with the nearest centre is kept; the contact is worked out for it
      // alone.
      if (d < best) best = d, kept = cellCenter, found = true;
    }
  }
  hitInfo = m_tmpHitInfo;
  if (!found) return false;
  FP sx = SignOf(dir.x), sy = SignOf(dir.y);
  bool xRan = false;
  if (dir.x != FP::Zero) {
    // The cell is treated as a box around kept: with radius 0.5, pos (0, 0), dir (1, 0) and kept
    // (2, 0), l is 2 - 0.5 - 0.25 = 1.25, the point is (1.75, 0) and distanceSqr 1.5625.
    FP l = FP::Abs(kept.x - pos.x) - radius - m_gridSize.x * FP::Half;
    FP m = l * FP::Abs(dir.y / dir.x);
    hitInfo.point = TSVector2(pos.x + sx * (radius + l), pos.y + sy * m);
    hitInfo.normal = dir.x > FP::Zero ? TSVector2(FP::NegativeOne, FP::Zero) : TSVector2(FP::One, FP::Zero);
    hitInfo.distanceSqr = l * l + m * m;
    xRan = true;
  }
  if (dir.y != FP::Zero) {
    FP l = FP::Abs(kept.y - pos.y) - radius - m_gridSize.y * FP::Half;
    FP m = l * FP::Abs(dir.x / dir.y);
    FP d = l * l + m * m;
    // With dir.x at 0 the x pass is skipped and distanceSqr still holds the value from
    // m_tmpHitInfo; xRan keeps it out of the comparison.
    if (!xRan || d < hitInfo.distanceSqr) {
      hitInfo.point = TSVector2(pos.x + sx * m, pos.y + sy * (radius + l));
      hitInfo.normal = dir.y > FP::Zero ? TSVector2(FP::Zero, FP::NegativeOne) : TSVector2(FP::Zero, FP::One);
      hitInfo.distanceSqr = d;
    }
  }
  return true;
}

}  // namespace BattleCore
