/*
 * Finds directions and positions for AI movement and casts, and tests them against walls, the
 * level and its borders. The random searches share one pattern: Attempts limits the tries, a draw
 * becomes a vector, a wall query may reject it, and the result comes back through a reference
 * parameter. A position search that fails puts startPos back, while GetRandomForward leaves its
 * last rejected direction in place. All draws come from context.random, so changing their number
 * or order shifts what its later users get.
 */
#include "BattleCore/actors/ai/AIHelper.h"

#include <algorithm>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/kernel/grid/ActorEntityLayer.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "FixedMath/TSQuaternion.h"

namespace BattleCore {

namespace {

const FP kTwoPi = FP::PiTimes2;

// The angle is in radians and 0 points along x, unlike ForwardTurnedBy, which takes degrees from
// the forward axis.
TSVector PlaneOffset(FP angle, FP dist) { return TSVector(FP::Cos(angle), FP::Zero, FP::Sin(angle)) * dist; }

}  // namespace

// Counts all tries, not extra ones: 0 still gives one, and 9 gives four.
int32_t AIHelper::Attempts(FP retryCnt) { return std::clamp(retryCnt.AsInt(), 1, 4); }

TSVector AIHelper::ForwardTurnedBy(FP degree) { return TSQuaternionUtil::RotateYAxis(TSVector::forward, degree); }

bool AIHelper::GetRandomForward(BattleContext& context, FP minDegree, FP maxDegree, const TSVector& startPos,
                                TSVector& forward, FP minDistance, FP retryCnt) {
  const int32_t attempts = Attempts(retryCnt);
  for (int32_t i = 0; i < attempts; ++i) {
    const FP degree = context.random.Next(minDegree, maxDegree);
    forward = ForwardTurnedBy(degree);
    // Without a minimum distance the first draw is taken and no ray is cast.
    if (minDistance <= FP::Zero) return true;
    if (!Raycast(context, startPos, forward, minDistance)) return true;
  }
  return false;
}

bool AIHelper::GetRandomValidPos(BattleContext& context, FP minVal, FP maxVal, const TSVector& startPos, TSVector& pos,
                                 FP minDistance, bool needValidPos, FP retryCnt, bool useHitPos) {
  const int32_t attempts = Attempts(retryCnt);
  // Counted over the whole call, not per attempt: once the free redraws are used up, each further
  // draw blocked too close costs an attempt.
  int32_t redraws = 0;
  pos = startPos;
  for (int32_t i = 0; i < attempts; ++i) {
    for (;;) {
      const FP dist = context.random.Next(minVal, maxVal);
      // The minimum can't exceed the drawn length, and the lower value stays for later draws: a
      // minimum of 5 with draws of 3 and then 8 is still 3 at the second.
      minDistance = FP::Min(minDistance, dist);
      const FP angle = context.random.Next(FP::Zero, kTwoPi);
      const TSVector offset = PlaneOffset(angle, dist);
      TSVector candidate = startPos + offset;
      if (minDistance > FP::Zero) {
        auto hit = Raycast(context, startPos, offset, dist);
        if (hit && hit->distance < minDistance) {
          // Stays in the inner loop, so this redraw uses up no attempt.
          if (++redraws <= kMaxFreeRedraws) continue;
          break;
        }
        // A far hit gives the offset itself unless the hit point is wanted, as the levels were tuned with it.
        if (hit) candidate = useHitPos ? hit->point : TSVector(offset.x, FP::Zero, offset.z);
      }
      if (!needValidPos || LevelAccepts(context, candidate)) {
        pos = candidate;
        return true;
      }
      break;
    }
  }
  pos = startPos;
  return false;
}

// Unlike GetRandomValidPos, every rejected draw costs an attempt, and a wall met beyond the
// minimum shortens the walk instead of replacing the position with an offset or a bare hit point.
bool AIHelper::GetRandomMovePos(BattleContext& context, MoveAgent* moveAgent, FP minVal, FP maxVal,
                                const TSVector& startPos, FP radius, TSVector& pos, FP minDistance, FP retryCnt,
                                bool checkMapBorder) {
  const int32_t attempts = Attempts(retryCnt);
  pos = startPos;
  for (int32_t i = 0; i < attempts; ++i) {
    const FP dist = context.random.Next(minVal, maxVal);
    const FP md = FP::Min(minDistance, dist);
    const FP angle = context.random.Next(FP::Zero, kTwoPi);
    const TSVector offset = PlaneOffset(angle, dist);
    TSVector candidate(startPos.x + offset.x, startPos.y, startPos.z + offset.z);
    bool usable = true;
    if (md > FP::Zero) {
      // The walker's own wall test reaches beyond its body, so the search keeps that much room from the walls, and
      // a hit point, which lies on the wall's face, sends the walker to where it still fits.
      const FP clearance = WallClearance(radius);
      if (auto hit = CheckIsColliderWall(moveAgent, startPos, offset, dist, clearance)) {
        // Has to use the squared distance, since CheckIsColliderWall leaves the plain one at zero.
        if (hit->distanceSqr < md * md) {
          usable = false;
        } else {
          // Moves the point off the wall along its normal: a face at x 10 with normal -1 on x and
          // a clearance of 1 gives x 9.
          const TSVector off = hit->point + hit->normal * clearance;
          candidate = TSVector(off.x, startPos.y, off.z);
        }
      }
    }
    if (usable && LevelAccepts(context, candidate) && (!checkMapBorder || CheckMapBorder(context, candidate))) {
      pos = candidate;
      return true;
    }
    // Carries the lowered minimum over to the next attempt.
    minDistance = md;
  }
  pos = startPos;
  return false;
}

FP AIHelper::WallClearance(FP radius) {
  return radius + ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::CheckWallDist) + FP::EN1;
}

// p0 and p1 are the upper and lower limit on x, p2 and p3 those on z, with the limits themselves
// inside. A zero means not set, so a limit at exactly 0 can't be given.
bool AIHelper::InsideMapBorderParam(FP p0, FP p1, FP p2, FP p3, const TSVector& pos) {
  const bool xSet = p0 != FP::Zero && p1 != FP::Zero;
  const bool zSet = p2 != FP::Zero && p3 != FP::Zero;
  if (xSet && !zSet) return !(pos.x > p0 || pos.x < p1);
  if (zSet && !xSet) return !(pos.z < p3 || pos.z > p2);
  return true;
}

bool AIHelper::InsideWaveBorder(const AIWaveBorder& border, const TSVector& pos) {
  if (border.areaType == 3) {
    // The circle's radius is the mean of the two outside sizes, and a position must lie more than
    // one unit within it: sizes 10 and 14 give 12, so a distance of 10.9 passes and 11 does not.
    const FP r = (border.outsideX + border.outsideY) * FP::Half;
    return r - TSVector::Distance(pos, border.centre) > FP::One;
  }
  if (border.areaType == 2) {
    // InsideSize around the centre; the second axis is tested like the first.
    return border.insideX - (pos.x - border.centre.x) > FP::Half &&
           border.insideY - (pos.z - border.centre.z) > FP::Half;
  }
  return true;
}

// A border that isn't configured refuses nothing: the skill editor, a missing level and a missing
// wave row all let the position through.
bool AIHelper::CheckMapBorder(BattleContext& context, const TSVector& pos) {
  if (context.IsSkillEditor) return true;
  BattleLevelLogic* logic = context.logic;
  if (!logic) return true;
  if (const LevelBaseConfig* row = logic->GetCurLevelBaseCfg()) {
    const auto& b = row->MapBorderParam;
    if (!InsideMapBorderParam(b[0], b[1], b[2], b[3], pos)) return false;
  }
  const LevelMonsterMgr* waves = logic->GetCurLevelMonsterMgr();
  // Without a wave manager the pair is empty, so born is null and the wave test is skipped.
  const auto [centre, born] = waves ? waves->GetLevelWavesBorder() : std::pair<TSVector, const BornPoolConfig*>{};
  if (!born) return true;
  const AIWaveBorder border{
      centre, born->AreaType, born->InsideSize.X, born->InsideSize.Y, born->OutsideSize.X, born->OutsideSize.Y};
  return InsideWaveBorder(border, pos);
}

// Gives the end of one straight leg. With rebound, dir is also changed to the heading for the next
// leg: x 1 against a wall with normal x -1 becomes x -1. dir should have unit length, or a leg
// without a hit doesn't span maxDistance.
bool AIHelper::GetMovePosByDir(BattleContext& context, const TSVector& startPos, TSVector& dir, TSVector& pos,
                               FP maxDistance, FP radius, bool rebound, int32_t layerMask) {
  TSVector destination;
  if (auto hit = Raycast(context, startPos, dir, maxDistance)) {
    if (rebound) dir = TSVector::Reflect(dir, hit->normal);
    // Stops the centre one radius short of the wall, so that the body doesn't reach into it.
    destination = hit->point + hit->normal * radius;
  } else {
    destination = startPos + dir * maxDistance;
  }
  pos = TSVector(destination.x, GroundHeight(), destination.z);
  return true;
}

std::optional<AIRayHit> AIHelper::Raycast(BattleContext& context, const TSVector& start, const TSVector& dir,
                                          FP distance) {
  // Without a physics world nothing blocks, and callers treat the way as open.
  if (!context.world) return std::nullopt;
  PhyHitInfo hit;
  if (!context.world->Raycast(start, dir, distance, ActorEntityLayer::GetAllSceneColliderLayerMask(), hit, 0))
    return std::nullopt;
  return AIRayHit{hit.point, hit.normal, hit.distance, hit.distance * hit.distance};
}

std::optional<AIRayHit> AIHelper::CheckIsColliderWall(MoveAgent* moveAgent, const TSVector& start,
                                                      const TSVector& offset, FP dist, FP radius) {
  if (moveAgent == nullptr) return std::nullopt;
  TSVector from = start;
  GridHitInfo hit;
  if (!moveAgent->CheckIsColliderWall(from, offset, radius, dist, ActorEntityLayer::GetAllSceneColliderLayerMask(),
                                      hit))
    return std::nullopt;
  // The grid is flat: its y is the world's z, and the height is taken from the start.
  const TSVector point(hit.point.x, start.y, hit.point.y);
  return AIRayHit{point, TSVector(hit.normal.x, FP::Zero, hit.normal.y), FP::Zero, hit.distanceSqr};
}

bool AIHelper::LevelAccepts(BattleContext& context, const TSVector& pos) {
  return !context.logic || context.logic->CheckPosIsValid(pos.x, pos.z);
}

FP AIHelper::GroundHeight() { return MoveUtil::GroundHeight; }

}  // namespace BattleCore
