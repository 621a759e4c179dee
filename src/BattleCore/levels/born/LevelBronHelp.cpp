/*
 * Turns a born-pool row into spawn positions and hands them out one by one, tested against the map
 * border and the players' camera views. Init must come first, as it picks the row and borders; the
 * first GetBronVector call then fills a position list by area type, and later calls cycle through
 * that list. Each position handed out passes through DetermineTheSafetyZone, which keeps, moves or
 * refuses it. Spreads and moves draw from the battle's random source, so the order of draws is
 * part of the result. Two small helpers for player start positions and pending boss births sit at
 * the end.
 */
#include "BattleCore/levels/born/LevelBronHelp.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

constexpr uint8_t kFollowPlayer = 1;
constexpr uint8_t kFence = 1;
// Missing border pairs add up in CurBoundTYpe: 1 for no up/down border, 2 for no left/right
// border, and 1 + 2 = 3 for no border at all.
constexpr uint32_t kNoUpDown = 1;
constexpr uint32_t kNoLeftRight = 2;
constexpr uint32_t kNoBorder = 3;
// Even spreads of valid rows make a few hundred positions; a row whose gap makes the loops run longer is cut.
constexpr int64_t kMaxEvenSteps = 100000;

// Config rows give plane coordinates as X and Y; the second becomes world z, and the height is
// zero.
TSVector Ground(FP x, FP z) { return TSVector(x, FP::Zero, z); }

}  // namespace

void LevelBronHelp::Init(uint32_t bronPosId, FP monsterNum, uint32_t bronRecordPosId, uint32_t poolID) {
  m_monsterNum = monsterNum;
  // A level row that is already set is kept; Destroy sets it to null so that a later Init takes
  // the current one.
  if (!levelBaseConfig) levelBaseConfig = m_ownLogic->GetCurLevelBaseCfg();
  m_bornCfg = LevelCfgMgr::Instance().GetBronPoolConfig(bronPosId);
  if (!m_bornCfg) {
    // A missing pool row becomes a plain point area held in this object, so the later steps can
    // read m_bornCfg without a null test.
    m_defaultBornCfg = BornPoolConfig{};
    m_defaultBornCfg.AreaType = static_cast<uint8_t>(BornAreaTyte::BORN_POS_POINT);
    m_defaultBornCfg.DistributeByte = static_cast<uint32_t>(BornDistributeByte::BORN_DISTRIBUTE_BY_RANDOM);
    m_bornCfg = &m_defaultBornCfg;
  }
  m_bronRecordPosId = bronRecordPosId;
  m_poolId = poolID;
  m_isFollowGetPlayerPos = m_bornCfg->IsFollowGetPlayerPos == kFollowPlayer;
  m_indexByPlayer.clear();
  m_listBronPos.clear();
  m_CurType = m_bornCfg->AreaType;
  m_distributeByte = static_cast<int32_t>(m_bornCfg->DistributeByte);
  // Without a level row all four borders are zero, which the checks below read as having no
  // border.
  const FP* border = levelBaseConfig ? levelBaseConfig->MapBorderParam.data() : nullptr;
  m_leftX = border ? border[0] : FP::Zero;
  m_rightX = border ? border[1] : FP::Zero;
  m_upY = border ? border[2] : FP::Zero;
  m_downY = border ? border[3] : FP::Zero;
  if (m_upY == FP::Zero && m_downY == FP::Zero) CurBoundTYpe += kNoUpDown;
  if (m_leftX == FP::Zero && m_rightX == FP::Zero) CurBoundTYpe += kNoLeftRight;
}

// Players with a build use their role id as the key and so step through the list independently;
// other actors share key 0.
bool LevelBronHelp::GetBronVector(ActorEntity& actor, TSVector& pos, TSVector& centerPos, bool checkIsBox) {
  const ActorEntityCreateData* data = actor.CreateData();
  const uint64_t roleId = data && data->m_playerParam ? data->m_playerParam->roleId : 0;
  return GetBronVector(actor, actor.Position(), roleId, pos, centerPos, checkIsBox);
}

// With a centre given by the caller the key is 0 for everyone, so all such calls advance one
// shared index.
bool LevelBronHelp::GetBronVector(ActorEntity& actor, const TSVector& actorCenter, TSVector& pos, TSVector& centerPos,
                                  bool checkIsBox) {
  return GetBronVector(actor, actorCenter, 0, pos, centerPos, checkIsBox);
}

bool LevelBronHelp::GetBronVector(ActorEntity& actor, const TSVector& base, uint64_t key, TSVector& pos,
                                  TSVector& centerPos, bool checkIsBox) {
  m_CheckIsBox = checkIsBox;
  // The list is built around the base of the first call and then reused, so a pool that does not
  // follow the player stays there even when later calls pass another base. An empty result is not
  // remembered and is computed again next time.
  if (m_listBronPos.empty()) CalculateAllPos(base);
  if (!m_listBronPos.empty()) {
    int32_t& next = m_indexByPlayer[key];
    // The index wraps at the end: three positions are handed out as 0, 1, 2, 0. With an empty list
    // pos keeps what the caller passed in.
    int32_t i = next;
    if (i >= static_cast<int32_t>(m_listBronPos.size())) i = 0;
    pos = m_listBronPos[i];
    next = i + 1;
  }
  // For a following pool the list holds offsets, since AreaCenter leaves the base out, and the
  // current base is added on each call. The reported centre is then this very position, before any
  // move by the safety check.
  if (m_isFollowGetPlayerPos) {
    pos.x += base.x;
    pos.z += base.z;
    m_CurCenterPos = pos;
  }
  centerPos = m_CurCenterPos;
  return DetermineTheSafetyZone(actor, pos);
}

// Takes p by value because the record step may replace it, and that step must run before the area
// is laid out. The fence step comes last, as it reads the centre set by the area methods. An
// unknown area type adds no position.
void LevelBronHelp::CalculateAllPos(TSVector p) {
  CheckRecordPosBronPoint(p);
  switch (static_cast<BornAreaTyte>(m_CurType)) {
    case BornAreaTyte::BORN_POS_POINT:
      CalculatePoint(p);
      break;
    case BornAreaTyte::BORN_POS_BOX:
      CalculateBox(p);
      break;
    case BornAreaTyte::BORN_POS_CIRCLE:
      CalculateCircle(p);
      break;
    case BornAreaTyte::BORN_POS_RING:
      CalculateRing(p);
      break;
    case BornAreaTyte::BORN_POS_FIXED_POINT:
      CalculateFixedPoint();
      break;
  }
  SetFenceNeededBornInfo();
}

// Mode 1 hands the base to the wave manager, mode 2 takes the manager's point instead, and mode 3
// projects the base onto a map axis. A following pool's layout is unaffected, because AreaCenter
// ignores p there.
void LevelBronHelp::CheckRecordPosBronPoint(TSVector& p) {
  LevelMonsterMgr* waves = m_ownLogic->GetCurLevelMonsterMgr();
  if (m_bronRecordPosId == 0 || m_poolId == 0 || !waves) return;
  if (m_bronRecordPosId == 1) waves->RecordPosBronPoint(p);
  if (m_bronRecordPosId == 2) p = waves->GetRecordPosBronPoint();
  if (m_bronRecordPosId == 3) p = GetMapFixBronPoint(p);
}

// Keeps the coordinate along the open direction and zeroes the bounded one: without up/down
// borders (5, 0, 7) becomes (0, 0, 7). With both pairs or neither the point is unchanged.
TSVector LevelBronHelp::GetMapFixBronPoint(const TSVector& p) const {
  if (CurBoundTYpe == kNoLeftRight) return Ground(p.x, FP::Zero);
  if (CurBoundTYpe == kNoUpDown) return Ground(FP::Zero, p.z);
  return p;
}

// Also stores the centre, which the fence and the centre returned to callers depend on.
TSVector LevelBronHelp::AreaCenter(const TSVector& p) {
  const TSVector o = m_isFollowGetPlayerPos ? TSVector::zero : p;
  m_CurCenterPos = Ground(o.x + m_bornCfg->CenterPos.X, o.z + m_bornCfg->CenterPos.Y);
  return m_CurCenterPos;
}

void LevelBronHelp::CalculatePoint(const TSVector& p) { m_listBronPos.push_back(AreaCenter(p)); }

void LevelBronHelp::CalculateFixedPoint() {
  m_CurCenterPos = Ground(m_bornCfg->CenterPos.X, m_bornCfg->CenterPos.Y);
  m_listBronPos.push_back(m_CurCenterPos);
}

// True for the values 1 and 3 only: setting bit 2 turns both into 3, while 0 becomes 2.
bool LevelBronHelp::IsRandomSpread() const { return (m_bornCfg->DistributeByte | 2u) == 3u; }

void LevelBronHelp::CalculateBox(const TSVector& p) {
  const TSVector c = AreaCenter(p);
  if (IsRandomSpread()) {
    CalculateRandomBox(c);
  } else {
    CalculateEvenBox(c);
  }
}

void LevelBronHelp::CalculateRandomBox(const TSVector& c) {
  TSRandom& random = m_ownLogic->Context().random;
  const FP iX = m_bornCfg->InsideSize.X, iY = m_bornCfg->InsideSize.Y;
  const FP oX = m_bornCfg->OutsideSize.X, oY = m_bornCfg->OutsideSize.Y;
  // Each pass yields up to four positions, so the count is divided by four, with at least one
  // pass. Ten monsters give 2.5, hence three passes and twelve positions; where one border pair is
  // missing a pass gives two, and the six positions are reused in turn.
  const FP n = m_monsterNum < FP(4) ? FP::One : m_monsterNum / FP(4);
  for (int64_t i = 0; FP(i) < n; ++i) {
    if (CurBoundTYpe != kNoUpDown) {
      // Every draw has its own statement because C++ leaves the evaluation order of arguments
      // open, and a swapped order would give other positions.
      const FP r1 = random.Next(-oY, oY);
      const FP r2 = random.Next(iX, oX);
      m_listBronPos.push_back(Ground(c.x + r2, c.z + r1));
      const FP r3 = random.Next(-oY, oY);
      const FP r4 = random.Next(-oX, -iX);
      m_listBronPos.push_back(Ground(c.x + r4, c.z + r3));
      if (CurBoundTYpe == kNoLeftRight) continue;
    }
    const FP r5 = random.Next(-iX, iX);
    const FP r6 = random.Next(iY, oY);
    m_listBronPos.push_back(Ground(c.x + r5, c.z + r6));
    const FP r7 = random.Next(-iX, iX);
    const FP r8 = random.Next(-oY, -iY);
    m_listBronPos.push_back(Ground(c.x + r7, c.z + r8));
  }
}

// The X sizes bound the z offsets of the upper and lower bands, the Y sizes the x offsets, as the rows were made.
void LevelBronHelp::CalculateEvenBox(const TSVector& c) {
  const FP iX = m_bornCfg->InsideSize.X, iY = m_bornCfg->InsideSize.Y;
  const FP oX = m_bornCfg->OutsideSize.X, oY = m_bornCfg->OutsideSize.Y;
  const FP g = m_bornCfg->Gap;
  // The loops step by the gap, so zero or a negative value would not bring them to their end.
  if (g <= FP::Zero) {
    BLogger::Warning("born pool {0}: an evenly spread box needs a positive Gap, not {1}", m_bornCfg->PoolID,
                     g.ToString());
    return;
  }
  int64_t steps = 0;
  // One budget serves all four loops. Once it is spent each further call also fails, which ends
  // the outer loops too, and the equality test logs the cut a single time.
  auto budget = [&] {
    if (++steps <= kMaxEvenSteps) return true;
    if (steps == kMaxEvenSteps + 1)
      BLogger::Warning("born pool {0}: the Gap {1} spreads more than {2} places; cut there", m_bornCfg->PoolID,
                       g.ToString(), kMaxEvenSteps);
    return false;
  };
  if (CurBoundTYpe != kNoLeftRight) {
    // Places come in mirrored pairs. With inside sizes 2, outside sizes 4 and gap 2, this block
    // gives x offsets 4 to -4 at z offsets -4 and 4, ten places; the block below adds x offsets 4
    // and -4 at z offsets -2, 0 and 2, six more, if no place fails its border test.
    for (FP a = oY; a >= -oY && budget(); a -= g) {
      for (FP b = -oX; b < -iX && budget(); b += g) {
        const FP x = c.x + a;
        if (CurBoundTYpe != kNoBorder && !(m_leftX <= x && x <= m_rightX)) continue;
        m_listBronPos.push_back(Ground(x, c.z + b));
        m_listBronPos.push_back(Ground(x, c.z - b));
      }
    }
    if (CurBoundTYpe == kNoUpDown) return;
  }
  // Starts from the whole part of the size, so 4.5 begins at 4 here, while the loop above begins
  // at 4.5.
  for (FP a = FP(oY.AsInt()); a > iY && budget(); a -= g) {
    for (FP b = -iX; b <= iX && budget(); b += g) {
      const FP z = c.z + b;
      if (CurBoundTYpe != kNoBorder && !(m_downY <= z && z <= m_upY)) continue;
      m_listBronPos.push_back(Ground(c.x + a, z));
      m_listBronPos.push_back(Ground(c.x - a, z));
    }
  }
}

void LevelBronHelp::CalculateCircle(const TSVector& p) {
  const TSVector c = AreaCenter(p);
  const FP rho = m_bornCfg->OutsideSize.X;
  TSRandom& random = m_ownLogic->Context().random;
  if (IsRandomSpread()) {
    for (int64_t i = 0; FP(i) < m_monsterNum; ++i) {
      // The radius may be negative, which points the other way, so half a turn of angles covers
      // the whole disc: radius -2 at 90 degrees lies at z offset -2.
      const FP r = random.Next(-rho, rho);
      const int32_t k = random.Next(0, 180);
      const FP angle = FP(k) * FP::Pi / FP(180);
      m_listBronPos.push_back(Ground(c.x + r * FP::Cos(angle), c.z + r * FP::Sin(angle)));
    }
    return;
  }
  const FP step = FP(360) / m_monsterNum;
  FP s = FP::Zero;
  for (int64_t i = 0; FP(i) < m_monsterNum; ++i) {
    // The angle advances before use: four monsters stand at 90, 180, 270 and 360 degrees, all on
    // the outer radius.
    s = s + step;
    const FP angle = s * FP::Pi * FP(2) / FP(360);
    m_listBronPos.push_back(Ground(c.x + rho * FP::Cos(angle), c.z + rho * FP::Sin(angle)));
  }
}

void LevelBronHelp::CalculateRing(const TSVector& p) {
  const TSVector c = AreaCenter(p);
  const FP inner = m_bornCfg->InsideSize.X, outer = m_bornCfg->OutsideSize.X;
  TSRandom& random = m_ownLogic->Context().random;
  if (IsRandomSpread()) {
    for (int64_t i = 0; FP(i) < m_monsterNum; ++i) {
      const FP r = random.Next(inner, outer);
      const int32_t k = random.Next(0, 360);
      const FP angle = FP(k) * FP::Pi * FP(2) / FP(360);
      m_listBronPos.push_back(Ground(c.x + r * FP::Cos(angle), c.z + r * FP::Sin(angle)));
    }
    return;
  }
  // Equal radii make no whole radius below the outer one, so the division by their difference is never used.
  const FP perRadius = m_monsterNum / (outer - inner);
  // Twelve monsters between radii 2 and 4 make six per radius, 60 degrees apart, on the whole
  // radii 2 and 3; the outer radius itself gets none.
  const FP step = FP(360) / perRadius;
  for (int64_t rad = inner.AsInt(); rad < outer.AsInt(); ++rad) {
    int64_t sum = 0;
    for (int64_t j = 0; FP(j) < perRadius; ++j) {
      // Only whole degrees are added: seven per radius give a step of 51, so the last stands at
      // 357 degrees.
      sum += step.AsInt();
      const FP angle = FP(sum) * FP::Pi * FP(2) / FP(360);
      m_listBronPos.push_back(Ground(c.x + FP(rad) * FP::Cos(angle), c.z + FP(rad) * FP::Sin(angle)));
    }
  }
}

void LevelBronHelp::SetFenceNeededBornInfo() {
  if (LevelMonsterMgr* waves = m_ownLogic->GetCurLevelMonsterMgr(); waves && m_bornCfg->isBlock == kFence)
    waves->SetLevelWavesBorder(m_CurCenterPos, m_bornCfg);
}

// Tests the same conditions as the setter, so pools that are not fences leave the border alone.
void LevelBronHelp::ClearFenceNeededBornInfo() {
  if (LevelMonsterMgr* waves = m_ownLogic->GetCurLevelMonsterMgr(); waves && m_bornCfg->isBlock == kFence)
    waves->ClearLevelWavesBorder(m_bornCfg);
}

// Codes: 1 keeps the position, 2 offers the moved one, 3 refuses. A moved position is accepted for
// random spreads alone; otherwise the call fails and pos stays as it was.
bool LevelBronHelp::DetermineTheSafetyZone(ActorEntity& actor, TSVector& pos) {
  TSVector moved;
  int32_t code = CheckPosIsSafe(pos, moved, actor);
  // CheckPosIsSafe returns 3, leaving moved unset, only in the other distribution mode, so moved
  // is filled in whenever this check runs.
  if (m_bornCfg->DistributeByte == static_cast<uint32_t>(BornDistributeByte::BORN_DISTRIBUTE_BY_RANDOM))
    code = CheckIsInOtherPlayerArea(actor, moved, code);
  // Fixed points are accepted whatever the code says and are not moved, yet the checks above have
  // already run and may have used random numbers.
  if (m_CurType == static_cast<int32_t>(BornAreaTyte::BORN_POS_FIXED_POINT)) return true;
  if (code == 1) return true;
  if (code == 2 && IsRandomSpread()) {
    pos = moved;
    return true;
  }
  return false;
}

// Tests the position against the border and works out a replacement that tends to lie outside the
// actor's own view. Only player actors have a camera looked up here. The coordinates are changed
// in a and b; pos itself is left for the caller to replace.
int32_t LevelBronHelp::CheckPosIsSafe(const TSVector& pos, TSVector& moved, ActorEntity& actor) {
  FP a = pos.x, b = pos.z;
  FP maxX, maxZ, minX, minZ;
  BattleCameraEntity* camera = nullptr;
  BattleCameraMgr* cameras = m_ownLogic->OwnBattle().CameraMgr;
  if (actor.ActorType() == ActorEntityType::eGamePlayer && cameras)
    camera = cameras->GetBattleCameraEntity(actor.ActorID());
  if (camera) {
    maxX = camera->Box().GetMaxPos().x, maxZ = camera->Box().GetMaxPos().z;
    minX = camera->Box().GetMinPos().x, minZ = camera->Box().GetMinPos().z;
  }
  auto xIn = [&] { return minX < a && a < maxX; };
  auto zIn = [&] { return minZ < b && b < maxZ; };
  TSRandom& random = actor.Context().random;
  // In this mode a position past the border is refused instead of moved. The test stands before
  // each draw, so no random number is used.
  const bool refuse = m_bornCfg->DistributeByte == static_cast<uint32_t>(BornDistributeByte::BORN_DISTRIBUTE_BY_BLANCE);
  const FP L = m_leftX, R = m_rightX, U = m_upY, D = m_downY;
  bool inView = false;
  if (m_CheckIsBox && camera && camera->CheckPosInBox(pos, false)) {
    a = FP::Min(minX, maxX);
    b = FP::Min(minZ, maxZ);
    inView = true;
  }
  int32_t code = 1;
  // A single zero among the two sides is enough to switch this test off.
  if (L != FP::Zero && R != FP::Zero) {
    if (a < L) {
      if (refuse) return 3;
      // The view reaches past the left border. With borders -10 and 10, a view from -14 to 2 and a
      // point at -12, the point goes to the view's right edge, 2. If the view covers the full
      // width, x is drawn at random and z goes to the view's lower edge, held inside the border.
      if (minX < L) {
        if (zIn()) {
          a = maxX;
          if (!(maxX < R)) {
            a = random.Next(L, R);
            b = FP::Max(D, minZ);
          }
        } else {
          // The point is already above or below the view, so x may be drawn freely across the map.
          a = random.Next(L, R);
        }
      } else {
        // The view stops at or before the border, so the border itself is not inside it.
        a = zIn() ? L : random.Next(L, R);
      }
      code = 2;
    }
    if (a > R) {
      if (refuse) return 3;
      if (maxX > R) {
        if (zIn()) {
          a = minX;
          if (!(minX > L)) {
            a = random.Next(L, R);
            b = FP::Min(U, maxZ);
          }
        } else {
          a = random.Next(L, R);
        }
      } else {
        a = zIn() ? R : random.Next(L, R);
      }
      code = 2;
    }
  }
  // These tests use the x already changed above, so the two axes cannot be swapped without
  // changing results.
  if (U != FP::Zero && D != FP::Zero) {
    if (b > U) {
      if (refuse) return 3;
      if (maxZ > U) {
        if (xIn()) {
          // The opposite edge again: with borders -10 and 10, a view from 4 to 14 and a point at
          // 12, z becomes 4.
          if (minZ > D) {
            b = minZ;
          } else {
            b = random.Next(D, U);
            a = maxX > R ? random.Next(minX, L) : FP::Min(R, maxX);
          }
        } else {
          b = random.Next(D, U);
        }
      } else {
        b = xIn() ? U : random.Next(D, U);
      }
      code = 2;
    }
    if (b < D) {
      if (refuse) return 3;
      if (minZ < D) {
        if (xIn()) {
          if (maxZ < U) {
            b = maxZ;
          } else {
            b = random.Next(D, U);
            a = minX < L ? random.Next(maxX, R) : FP::Max(L, minX);
          }
        } else {
          b = random.Next(D, U);
        }
      } else {
        b = xIn() ? D : random.Next(D, U);
      }
      code = 2;
    }
  }
  // A point in view stands for the view's corner in the border tests. When the point itself lies beyond the border,
  // the corner that passed them is the one to use: kept as it was, the point would put a monster past the wall.
  if (code == 1 && inView && OutsideBorder(pos)) {
    if (refuse) return 3;
    code = 2;
  }
  moved = TSVector(a, pos.y, b);
  return code;
}

// Points exactly on a border count as inside, and a pair with a zero in it is not tested, as in
// CheckPosIsSafe.
bool LevelBronHelp::OutsideBorder(const TSVector& pos) const {
  const bool pastSides = m_leftX != FP::Zero && m_rightX != FP::Zero && (pos.x < m_leftX || pos.x > m_rightX);
  const bool pastEnds = m_upY != FP::Zero && m_downY != FP::Zero && (pos.z > m_upY || pos.z < m_downY);
  return pastSides || pastEnds;
}

// Turns the code into 3 when the point lies in the view of another living player; the actor itself
// is skipped. With one player or none the code passes through.
int32_t LevelBronHelp::CheckIsInOtherPlayerArea(ActorEntity& actor, const TSVector& p, int32_t code) {
  const auto& players = m_ownLogic->Context().actorMgr->GetPlayerEntityList();
  if (players.size() <= 1) return code;
  BattleCameraMgr* cameras = m_ownLogic->OwnBattle().CameraMgr;
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerEntity* player = players[i];
    if (!player || player->IsDied() || player == &actor) continue;
    // A player without a camera has no view to keep clear.
    BattleCameraEntity* camera = cameras ? cameras->GetBattleCameraEntity(player->ActorID()) : nullptr;
    if (camera && camera->CheckPosInBox(p, true)) return 3;
  }
  return code;
}

// Emptying the list makes the next GetBronVector lay the area out anew, and dropping the indices
// starts every key at the first position.
void LevelBronHelp::Destroy() {
  ClearFenceNeededBornInfo();
  m_indexByPlayer.clear();
  m_listBronPos.clear();
  levelBaseConfig = nullptr;
}

void LevelPlayerBornPosMgr::InitLevel(uint32_t posID, int32_t playerNum) {
  m_bornPosConfig = LevelCfgMgr::Instance().GetPlayerBornPosConfig(posID, playerNum);
}

// Both the declared count and the real list length limit the index: Num 4 with three listed
// positions gives zero for index 3, as does a missing row.
TSVector LevelPlayerBornPosMgr::GetPlayerBornPos(int32_t index) const {
  if (!m_bornPosConfig || index < 0 || index >= m_bornPosConfig->Num ||
      index >= static_cast<int32_t>(m_bornPosConfig->BornPosList.size()))
    return TSVector::zero;
  const LevelPos& pos = m_bornPosConfig->BornPosList[index];
  return Ground(pos.X, pos.Y);
}

// Takes over ownership of the create data; the target is a plain pointer and is not kept alive by
// this object.
BossBronData::BossBronData(std::unique_ptr<ActorEntityCreateData> data, const TSVector& pos, ActorEntity* targer)
    : m_data(std::move(data)), m_pos(pos), m_targer(targer) {}

// Defined here, where the create data is a complete type, as its unique_ptr needs that to delete
// it.
BossBronData::~BossBronData() = default;

}  // namespace BattleCore
