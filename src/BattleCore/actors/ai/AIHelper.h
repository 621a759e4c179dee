#pragma once

// Position searches shared by the AI's move and cast tasks. Positions and directions lie in the x-z plane with y
// up; every random number is a draw of the battle's generator, in the order given here.

#include <cstdint>
#include <optional>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class BattleContext;
class MoveAgent;

// What a cast against the scene colliders hit.
struct AIRayHit {
  TSVector point{};
  TSVector normal{};
  FP distance{};
  FP distanceSqr{};
};

// The wave border a level's waves recorded: its centre and the born pool's area.
struct AIWaveBorder {
  TSVector centre{};
  uint8_t areaType = 0;
  FP insideX{}, insideY{}, outsideX{}, outsideY{};
};

class AIHelper {
 public:
  // Near hits make GetRandomValidPos draw again without using an attempt; past this many redraws in one call a
  // near hit uses up its attempt, so an actor enclosed by colliders still gets an answer.
  static constexpr int32_t kMaxFreeRedraws = 64;

  static bool GetRandomForward(BattleContext& context, FP minDegree, FP maxDegree, const TSVector& startPos,
                               TSVector& forward, FP minDistance, FP retryCnt);
  static bool GetRandomValidPos(BattleContext& context, FP minVal, FP maxVal, const TSVector& startPos, TSVector& pos,
                                FP minDistance, bool needValidPos, FP retryCnt, bool useHitPos);
  static bool GetRandomMovePos(BattleContext& context, MoveAgent* moveAgent, FP minVal, FP maxVal,
                               const TSVector& startPos, FP radius, TSVector& pos, FP minDistance, FP retryCnt,
                               bool checkMapBorder);
  static bool CheckMapBorder(BattleContext& context, const TSVector& pos);
  static bool GetMovePosByDir(BattleContext& context, const TSVector& startPos, TSVector& dir, TSVector& pos,
                              FP maxDistance, FP radius, bool rebound, int32_t layerMask);

  // The world forward axis (0, 0, 1) turned about the vertical axis by the given degrees.
  static TSVector ForwardTurnedBy(FP degree);
  // The attempts a retry count allows: its integer part clamped to 1..4.
  static int32_t Attempts(FP retryCnt);
  // The border test of the level's MapBorderParam: an x border when p0 and p1 are set, a z border when p2 and p3
  // are; only a lone border is tested (both set test nothing, as the levels were tuned).
  static bool InsideMapBorderParam(FP p0, FP p1, FP p2, FP p3, const TSVector& pos);
  static bool InsideWaveBorder(const AIWaveBorder& border, const TSVector& pos);

 private:
  static std::optional<AIRayHit> Raycast(BattleContext& context, const TSVector& start, const TSVector& dir,
                                         FP distance);
  static std::optional<AIRayHit> CheckIsColliderWall(MoveAgent* moveAgent, const TSVector& start,
                                                     const TSVector& offset, FP dist, FP radius);
  // The room a walker of `radius` keeps from the walls: its body, the reach of its own wall test and a margin.
  static FP WallClearance(FP radius);
  static bool LevelAccepts(BattleContext& context, const TSVector& pos);
  static FP GroundHeight();
};

}  // namespace BattleCore
