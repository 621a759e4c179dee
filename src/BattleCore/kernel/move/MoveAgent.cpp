/*
 * Moves one actor along a path, by stick or by force, and keeps the registry that finds the agent
 * of an actor. Path and stick steps first pass ActorTest, which may push enemies, bend the
 * direction or refuse the step, then a wall cast along the resulting direction, and only then
 * write the transform. Pushed agents move through StartTranslate, which looks at walls but at no
 * neighbours. Init must run before any move, because it creates the parameters and the query
 * buffer and registers the agent; Destroy undoes this.
 */
#include "BattleCore/kernel/move/MoveAgent.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/Entity.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "FixedMath/TSQuaternion.h"

namespace BattleCore {

namespace {

const FP kNearlyZeroStep = FP::EN3 * FP::EN3;  // 0.000001
const FP kMinFacing = FP::EN4 * FP::EN1;       // 0.00001
const FP kNearlyZeroDir = FP::EN4;             // 0.0001
const FP kNearlyZeroOffset = FP::EN3;          // 0.001

FP Squared(FP v) { return v * v; }
// Squared so that cone tests can compare d * d with the squared length times this value and need
// no square root: 60 degrees gives 0.25. Squaring loses the sign, so a test must reject d <= 0
// first.
FP SquaredCos(int32_t degrees) { return Squared(FP::Cos(FP(degrees) * FP::Deg2Rad)); }
TSVector Level(TSVector v) {
  v.y = FP::Zero;
  return v;
}

// A monster whose row says it never turns while walking.
bool NeverTurns(const ActorEntity& actor) {
  if (actor.ActorType() != ActorEntityType::eMonster) return false;
  const MonsterCfg* row = MonsterCfgMgr::Instance().GetMonsterCfg(actor.ActorCfgID());
  return row != nullptr && row->NoTurn == 1;
}

}  // namespace

const FP MoveAgent::MinFlockDot = SquaredCos(MinFlockDegree);
const FP MoveAgent::MinFlockChangeDirDot = SquaredCos(MinFlockChangeDegree);

MoveAgent::MoveAgent() { m_listFlockTemp.reserve(100); }
MoveAgent::~MoveAgent() = default;

void MoveAgent::Init(ActorEntity& actor, ActorEntitySide battleSide, const ActorEntitySideFilter& enemySide) {
  m_listResultTemp = std::make_unique<GridListCollectActorResult>();
  m_param = std::make_unique<MoveAgentParam>();
  m_ownActor = &actor;
  m_actorID = actor.ActorID();
  m_trans = actor.transform.get();
  m_battleSide = battleSide;
  m_enemySide = enemySide;
  m_canBePushMoved = true;
  m_noTurn = NeverTurns(actor);
  // Registration comes last because AddAgent files the agent by the side and owner set above.
  m_agentMgr = actor.Context().agentMgr;
  if (m_agentMgr) m_agentMgr->AddAgent(*this);
}

void MoveAgent::Destroy() {
  // Unregisters first, while side and owner still match the entry. No move may run afterwards,
  // since the moves dereference m_param; a second call does nothing more.
  if (m_agentMgr) m_agentMgr->RmvAgent(*this);
  m_agentMgr = nullptr;
  m_listResultTemp.reset();
  m_param.reset();
}

BattleContext* MoveAgent::Context() const { return m_ownActor ? &m_ownActor->Context() : nullptr; }
FP MoveAgent::CheckActorWalkRadius() const { return m_ownActor->ConfigData().RuntimeWalkRadius; }
const TSVector& MoveAgent::Position() const { return m_trans->position(); }
const TSVector& MoveAgent::Facing() const { return m_trans->forward(); }
void MoveAgent::SetPosition(const TSVector& pos) { m_trans->position(pos); }
void MoveAgent::SetFacing(const TSVector& facing) { m_trans->forward(facing); }
FP MoveAgent::BattleTime() const { return Context()->time; }

// ---- path moves

bool MoveAgent::StartMoveToPoint(const TSVector& target, FP stopDist) {
  m_targetPos = target;
  m_stopDistanceSqrt = stopDist * stopDist;
  m_movePath.clear();
  RebuildPath();
  return IsMoveFinished();
}

// The path is the straight line to the target, a single waypoint. It is dropped at once if the
// agent already stands within the minimum move distance on the plane, which leaves an empty path
// and no movement.
void MoveAgent::RebuildPath() {
  m_inFlockSlowTime = FP::Zero;
  m_movePath.assign(1, m_targetPos);
  while (!m_movePath.empty() && Level(m_movePath.front() - Position()).SqrMagnitude() <= m_param->minMoveDistSqr) {
    m_movePath.erase(m_movePath.begin());
  }
}

void MoveAgent::ResetMove() {
  m_movePath.clear();
  m_targetPos = TSVector::zero;
}

void MoveAgent::MoveByPathList(FP speed, FP deltaTime) {
  if (m_movePath.empty()) return;
  const TSVector pos = Position();
  // This compares full vectors, so a height difference counts towards the stop distance, while the
  // step below is measured on the plane.
  if ((pos - m_targetPos).SqrMagnitude() <= m_stopDistanceSqrt) {
    m_movePath.clear();
    return;
  }
  // Lasts for m_flockSlowDurTime after the agent last turned aside for one of its own side.
  if (m_inFlockSlowTime > BattleTime()) speed = speed * m_flockSlowScale;
  TSVector v = Level(m_movePath.front() - pos);
  FP step = speed * deltaTime;
  TSVector facing = TSVector::zero;
  TSVector next;
  // A step that would reach or pass the waypoint lands exactly on it: a step of 0.5 with 0.4 left
  // compares 0.25 with 0.16. The remaining 0.1 is not spent on the next waypoint, and facing stays
  // zero, so the heading is kept.
  if (step * step >= v.SqrMagnitude() || v.SqrMagnitude() <= kNearlyZeroStep) {
    next = m_movePath.front();
    m_movePath.erase(m_movePath.begin());
  } else {
    TSVector dir = v.Normalized();
    FP factor = FP::One;
    ActorTestResult test = ActorTest(pos, dir, step, factor);
    // A refused step leaves the path as it is, so the next call tries again.
    if (!test.accepted) return;
    if (test.flockTurnSelfSide) m_inFlockSlowTime = BattleTime() + m_flockSlowDurTime;
    // A copy, because the wall check overwrites the height of the position it is given.
    TSVector start = pos;
    if (CheckIsColliderWall(start, dir, m_param->checkWallRadius, step, m_param->colliderMask)) return;
    TSVector m = dir * (speed * factor) * deltaTime;
    if (m.SqrMagnitude() >= v.SqrMagnitude()) {
      next = m_movePath.front();
      m_movePath.erase(m_movePath.begin());
    } else {
      next = pos + m;
    }
    facing = dir;
  }
  SetPosition(next);
  if (m_noTurn) {
    // Set to the fixed forward at every step, rather than left at the current heading.
    SetFacing(TSVector::forward);
  } else if (facing.SqrMagnitude() >= kMinFacing) {
    SetFacing(facing);
  }
}

// ---- stick moves

bool MoveAgent::StartMoveDir(FP speed, FP deltaTime, FP x, FP z, const TSVector& faceForwardCoercive,
                             bool chgFaceForward) {
  // The stick vector is not normalised: (0, 0.5) covers half the ground of (0, 1), unless a wall
  // slide or a flock turn replaces it with a unit direction.
  TSVector moveDir(x, FP::Zero, z);
  if (chgFaceForward) {
    TSVector face = faceForwardCoercive != TSVector::zero ? faceForwardCoercive : moveDir;
    if (m_param->turnSmoothly) {
      FP d = TSVector::Dot(face, Facing());
      if (d < MoveUtil::MaxEqualDot) {
        // For unit vectors the divisor runs from 1.5 when nearly aligned to 0.5 when opposite, so
        // a full about-turn starts three times as fast as the last small correction.
        FP rate = (m_param->turnSpeed * m_param->turnSpeedMaxAccel) / (FP::One + d / FP(2)) * deltaTime;
        face = Level(TSVector::RotateTowards(Facing(), face, rate));
      }
    }
    // The agent turns before any obstacle is tested, so it faces the stick even when it cannot
    // move.
    SetFacing(face);
  }
  FP dist = speed * deltaTime;
  const TSVector pos = Position();
  bool slid = false;
  FP slideFactor = FP::One;
  // False is returned only here, when a wall leaves no way to slide. Being stopped by actors or by
  // the second wall cast still returns true.
  if (!WallSlide(pos, moveDir, dist, slid, slideFactor)) return false;
  if (slid) {
    speed = speed * slideFactor;
    // Recomputed so that the neighbour test and the second wall cast use the slowed distance.
    dist = speed * deltaTime;
  }
  FP factor = FP::One;
  if (!ActorTest(pos, moveDir, dist, factor).accepted) return true;
  FP d2 = dist * factor;
  TSVector start = pos;
  // Cast again because the slide or a flock turn may have changed the direction, for example into
  // the other wall of a corner.
  if (CheckIsColliderWall(start, moveDir, m_param->checkWallRadius, d2, m_param->colliderMask)) return true;
  SetPosition(pos + moveDir * d2);
  return true;
}

// Returns true with slid false when the way is free, and true with slid true after replacing
// moveDir by the wall's tangent. On false, moveDir is unchanged.
bool MoveAgent::WallSlide(const TSVector& p, TSVector& moveDir, FP dist, bool& slid, FP& slideFactor) {
  slid = false;
  slideFactor = FP::One;
  TSVector start = p;
  GridHitInfo hit;
  if (!CheckIsColliderWall(start, moveDir, m_param->checkWallRadius, dist, m_param->colliderMask, hit)) return true;
  TSVector n(hit.normal.x, FP::Zero, hit.normal.y);
  if (n.SqrMagnitude() <= kNearlyZeroDir) return false;
  n = n.Normalized();
  TSVector t1 = TSQuaternion::Left90Rotate * n;
  TSVector t2 = TSQuaternion::Right90Rotate * n;
  FP d = TSVector::Dot(t1, moveDir);
  if (FP::Abs(d) <= kNearlyZeroDir) return false;  // head-on into the wall
  // Picks the tangent that keeps the agent going forward. Moving along (0.8, 0, 0.6) against a
  // wall with normal (-1, 0, 0) gives the tangent (0, 0, 1) and s = 0.6; with a speed ratio of 1
  // it slides at 0.6 of its speed. The cap at 1 keeps a larger ratio from speeding it up.
  FP s = d > FP::Zero ? d : -d;
  moveDir = d > FP::Zero ? t1 : t2;
  slideFactor = FP::Min(FP::One, s * m_param->colliderSpeedRatio);
  slid = true;
  return true;
}

// ---- other agents

MoveAgent::ActorTestResult MoveAgent::ActorTest(const TSVector& p, TSVector& dir, FP dist, FP& factor) {
  // Enemies are handled first, so the own-side pass works with a direction they may already have
  // turned. Each pass can turn once. Only a turn for the own side is reported, and MoveByPathList
  // slows down on it. The own-side pass never pushes, so factor keeps the value of the enemy pass.
  factor = FP::One;
  ActorTestResult result;
  bool turned = false;
  if (m_canPushOtherEnemy || m_needFlockWithEnemy) {
    if (!NeighbourPass(p, dir, dist, factor, m_enemySide, m_canPushOtherEnemy, m_needFlockWithEnemy, turned)) {
      result.accepted = false;
      return result;
    }
  }
  if (m_needFlockWithSelfSide) {
    ActorEntitySideFilter ownSide(m_battleSide, false);
    turned = false;
    if (!NeighbourPass(p, dir, dist, factor, ownSide, false, true, turned)) {
      result.accepted = false;
      return result;
    }
    result.flockTurnSelfSide = turned;
  }
  return result;
}

void MoveAgent::CollectBlockers(const TSVector& p, const TSVector& dir, const ActorEntitySideFilter& filter) {
  m_listFlockTemp.clear();
  FP r = CheckActorWalkRadius();
  bool fly = m_ownActor->ConfigData().m_isFly;
  // Flyers are blocked only by flyers, and walkers only by walkers.
  m_listResultTemp->Clear(filter, fly ? ActorFlyFilterType::eOnlyFly : ActorFlyFilterType::eOnlyWalk);
  LevelMapGridLinkMgr* links = Context()->levelMapGridLinkMgr;
  if (!links || !m_agentMgr) return;
  links->GetNeighbourActor(TSVector2(p.x, p.z), TSVector2(r, r), TSVector2(dir.x, dir.z), m_listResultTemp.get());
  size_t bestAt = 0;
  for (ActorEntity* actor : m_listResultTemp->ListActor) {
    MoveAgent* agent = m_agentMgr->FindAgent(*actor);
    if (!agent || agent == this || !agent->m_canBlockOther) continue;
    TSVector o = Level(agent->Position() - p);
    FP osq = o.SqrMagnitude();
    // Keeps agents whose walk circles touch or overlap this one: with radii 0.5 and 0.7, nothing
    // beyond 1.2 counts. An agent on almost the same spot is left out because the offset gives no
    // usable direction.
    if (osq < kNearlyZeroOffset || osq > Squared(r + agent->CheckActorWalkRadius())) continue;
    FP d = TSVector::Dot(o, dir);
    if (d <= FP::Zero || d * d < osq * MinFlockDot) continue;  // outside the 80-degree cone
    m_listFlockTemp.push_back(agent);
    // The first blocker is compared with itself here, and the strict test leaves bestAt at 0.
    if (d > TSVector::Dot(Level(m_listFlockTemp[bestAt]->Position() - p), dir)) bestAt = m_listFlockTemp.size() - 1;
  }
  // The farthest along the way goes first (the first of equals).
  if (!m_listFlockTemp.empty()) std::swap(m_listFlockTemp.front(), m_listFlockTemp[bestAt]);
}

// Takes the blockers in turn: a pushable one is pushed, the first other one turns dir aside, and a
// later one still in the new way refuses the step. Without flock, blockers that cannot be pushed
// are passed over. On false, dir may already be turned and enemies already moved, so the caller
// must drop the step.
bool MoveAgent::NeighbourPass(const TSVector& p, TSVector& dir, FP dist, FP& factor,
                              const ActorEntitySideFilter& filter, bool push, bool flock, bool& turned) {
  CollectBlockers(p, dir, filter);
  for (size_t i = 0; i < m_listFlockTemp.size(); ++i) {
    MoveAgent* agent = m_listFlockTemp[i];
    TSVector o = Level(agent->Position() - p);
    if (push && agent->m_canBePushMoved) {
      if (o.SqrMagnitude() < kNearlyZeroOffset) continue;
      o = o.Normalized();
      FP d = TSVector::Dot(o, dir);
      // The more squarely the blocker is hit, the slower the agent. With a push scale of 0.4 and d
      // = 0.5, factor is 0.7, and a step of 0.2 pushes the blocker 0.2 * 0.5 * 0.7 = 0.07. Several
      // pushes do not add up: the last one sets factor.
      factor = FP::Lerp(m_pushOtherEnemyScale, FP::One, FP::One - d);
      // The pushed agent tests only walls, so pushes do not chain, and a wall behind it leaves it
      // where it is.
      agent->StartTranslate(o, dist * d * factor, false, false);
    } else if (flock && !turned) {
      o = o.Normalized();
      // The sign tells on which side the blocker lies, and dir becomes the tangent past it.
      // Heading along +z with a blocker towards (0.6, 0, 0.8), cy is -0.6 and Left90Rotate is
      // used; dead ahead gives 0 and always takes Right90Rotate.
      FP cy = o.z * dir.x - o.x * dir.z;
      dir = cy < FP::Zero ? TSQuaternion::Left90Rotate * o : TSQuaternion::Right90Rotate * o;
      turned = true;
    } else if (flock) {
      // Here o keeps its length, so the test multiplies by its squared magnitude.
      FP d = TSVector::Dot(o, dir);
      if (d <= FP::Zero || d * d < o.SqrMagnitude() * MinFlockChangeDirDot) continue;
      return false;  // a second blocker within 30 degrees of the new way
    }
  }
  return true;
}

// ---- forced moves and aiming

bool MoveAgent::StartTranslate(TSVector dir, FP dist, bool needColliderWithEnemy, bool colliderWallReflect) {
  // dir is levelled but not normalised, so its length scales dist. The move is all or nothing: it
  // covers the whole distance or returns false with the position unchanged.
  dir.y = FP::Zero;
  TSVector p = Position();
  p.y = MoveUtil::MoveCheckHeight;
  if (needColliderWithEnemy) {
    ActorEntityMgr* actors = Context()->actorMgr;
    if (actors && actors->Physics()) {
      actors->Physics()->RaycastActor(p, dir, dist, m_listTempActor, m_enemySide, true);
      // One enemy on the line is enough to cancel the move.
      if (!m_listTempActor.empty()) return false;
    }
  }
  GridHitInfo hit;
  TSVector start = p;
  if (CheckIsColliderWall(start, dir, m_param->checkWallRadius, dist, m_param->colliderMask, hit)) {
    if (!colliderWallReflect) return false;
    // The reflected way is not cast again.
    dir = TSVector::Reflect(dir, TSVector(hit.normal.x, FP::Zero, hit.normal.y)).Normalized();
    SetFacing(dir);
  }
  // Starts from the old position, not from the wall, so a reflected move covers the full distance
  // in its new direction.
  TSVector next = p + dir * dist;
  // The height used for the checks is replaced here, so the agent always ends at ground height.
  next.y = MoveUtil::GroundHeight;
  SetPosition(next);
  return true;
}

// Returns true while there is still turning to do. Once the directions count as the same it snaps
// to the exact one and returns false; a direction with almost no ground part also returns false
// and leaves the facing alone. The turn rate depends on the angle as in StartMoveDir.
bool MoveAgent::AimToTargetDir(const TSVector& dirVec, FP deltaTime) {
  TSVector d = Level(dirVec);
  if (d.SqrMagnitude() <= kNearlyZeroDir) return false;
  d = d.Normalized();
  FP dot = TSVector::Dot(d, Facing());
  if (TSVector::IsSameDir(d, Facing())) {
    SetFacing(d);
    return false;
  }
  FP rate = (m_param->aimTurnSpeed * m_param->turnSpeedMaxAccel) / (FP::One + dot / FP(2)) * deltaTime;
  SetFacing(Level(TSVector::RotateTowards(Facing(), d, rate)));
  return true;
}

bool MoveAgent::CheckIsColliderWall(TSVector& heroPos, const TSVector& moveDir, FP radius, FP checkDist,
                                    int32_t colliderMask) {
  GridHitInfo hit;
  return CheckIsColliderWall(heroPos, moveDir, radius, checkDist, colliderMask, hit);
}

bool MoveAgent::CheckIsColliderWall(TSVector& heroPos, const TSVector& moveDir, FP radius, FP checkDist,
                                    int32_t colliderMask, GridHitInfo& hit) {
  // Written even when nothing is hit, so callers pass a copy. Without a grid nothing blocks.
  heroPos.y = MoveUtil::MoveCheckHeight;
  LevelMapGrid2dMgr* grid = Context() ? Context()->levelMapGrid2dMgr : nullptr;
  if (!grid) return false;
  TSVector2 dir = TSVector2(moveDir.x, moveDir.z).Normalized();
  return grid->CircleCast(TSVector2(heroPos.x, heroPos.z), radius, dir, checkDist, colliderMask, hit);
}

TSVector MoveAgent::WalkableAlong(const TSVector& from, const TSVector& offset, FP radius, int32_t colliderMask) {
  constexpr int32_t kTries = 3;
  TSVector flat(offset.x, FP::Zero, offset.z);
  // Tries the full offset, then half, then a quarter: 4, 2 and 1 for an offset of 4. If all are
  // blocked, or the rest shrinks to 0.01 or less, the start is returned.
  for (int32_t i = 0; i < kTries && flat.SqrMagnitude() > kNearlyZeroDir; ++i, flat = flat * FP::Half) {
    TSVector start = from;
    if (!CheckIsColliderWall(start, flat, radius, flat.Magnitude(), colliderMask))
      return TSVector(from.x + flat.x, from.y, from.z + flat.z);
  }
  return from;
}

// ---- registry

MoveAgentList* MoveAgentMgr::FindListBySide(ActorEntitySide side) {
  auto it = std::ranges::find(m_listAgent, side, &MoveAgentList::m_battleSide);
  return it == m_listAgent.end() ? nullptr : &*it;
}

void MoveAgentMgr::AddAgent(MoveAgent& agent) {
  MoveAgentList* list = FindListBySide(agent.BattleSide());
  if (!list) {
    m_listAgent.push_back({agent.BattleSide(), {}});
    // Fetched after the insertion, because the new list exists only now.
    list = &m_listAgent.back();
  }
  list->m_listAgent.push_back(&agent);
  // A later agent of the same actor replaces the earlier one in this map, though both stay in the
  // side list.
  if (agent.Owner()) m_byActor[agent.Owner()] = &agent;
}

void MoveAgentMgr::RmvAgent(MoveAgent& agent) {
  if (MoveAgentList* list = FindListBySide(agent.BattleSide())) std::erase(list->m_listAgent, &agent);
  auto it = m_byActor.find(agent.Owner());
  // Erased only if the entry still names this agent; otherwise removing an older agent would also
  // lose the newer one of the same actor.
  if (it != m_byActor.end() && it->second == &agent) m_byActor.erase(it);
}

MoveAgent* MoveAgentMgr::FindAgent(const ActorEntity& actor) const {
  auto it = m_byActor.find(&actor);
  // Null means the actor has no agent, and CollectBlockers then skips it.
  return it == m_byActor.end() ? nullptr : it->second;
}

}  // namespace BattleCore
