/*
 * Runs the actor queries in two stages: the grid links gather candidates, then an exact plane test
 * decides on each. A query first writes its shape into the member input reserved for its kind,
 * then passes Query one callable that gathers and one that tests. The candidate list is shared by
 * all the queries of an instance and refilled each time, so one query must finish before the next
 * begins on the same instance. Heights are recorded in the inputs, but the tests here work on x
 * and z only.
 */
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/kernel/grid/GridActorResult.h"
#include "BattleCore/kernel/grid/LevelMapGridLinkMgr.h"
#include "FixedMath/TSQuaternion.h"

namespace BattleCore {

namespace {

// World z becomes the plane's y, so a y in the plane code below is depth on the ground, not
// height.
TSVector2 Plane(const TSVector& v) { return {v.x, v.z}; }

// Only one of the two sizes is meaningful: the radius for a move shape, boxSize for a hit shape.
// Readers must choose by the same isMoveType that built it.
struct ActorShape {
  TSVector2 center;  // the circle's, or the box's
  FP radius;
  TSVector2 boxSize;
};

ActorShape ShapeOf(ActorEntity& actor, bool isMoveType) {
  ActorConfigData& config = actor.ConfigData();
  TSVector2 foot = actor.transform->m_position2d;
  if (isMoveType) return {foot, config.RuntimeWalkRadius, {}};
  // The hit box is centred off the foot by the collide offset along the plane's y: foot (3, 5)
  // with offset 1 gives centre (3, 6). Its width is the full diameter, since the config holds a
  // radius.
  return {TSVector2(foot.x, foot.y + config.CollideOffset()), FP::Zero,
          TSVector2(FP::Two * config.RuntimeCapusRadius, config.RuntimeCapusHegiht)};
}

}  // namespace

void ActorBoxOverlapInput::Set(const TSVector& center, FP width, FP length, TSVector forward) {
  m_h = center.y;
  // The tilt is dropped before the rotation is built, so the box turns about the vertical axis
  // only and its corners keep their full width and length in the plane.
  forward.y = FP::Zero;
  TSQuaternion rot = TSQuaternion::LookRotation(forward);
  FP a = width / FP(2);
  FP b = length / FP(2);
  // The corners go round the box, as the edge and point tests need. Width 2 and length 4 at the
  // origin, facing (0, 0, 1), give (-1, -2), (1, -2), (1, 2), (-1, 2).
  const TSVector offsets[] = {TSVector(-a, FP::Zero, -b), TSVector(a, FP::Zero, -b), TSVector(a, FP::Zero, b),
                              TSVector(-a, FP::Zero, b)};
  for (size_t i = 0; i < 4; ++i) m_vert[i] = Plane(center + rot * offsets[i]);
}

void ActorSpherecastInput::Set(const TSVector& start, FP radius, const TSVector& dir, FP distance, bool isSimpleWorld) {
  TSVector end = start + dir.Normalized() * distance;
  TSVector center = (start + end) * FP::Half;
  // The simple form has no end circles, so its box is longer by one radius at each end: distance
  // 10 with radius 1 gives length 12. The full form keeps length 10 and rounds the ends with the
  // two circles.
  FP length = isSimpleWorld ? distance + FP::Two * radius : distance;
  m_boxCheck.Set(center, FP::Two * radius, length, dir);
  // In the simple form the end circles keep the values of an earlier cast, so they must not be
  // read while m_isSimpleWorld is set.
  if (!isSimpleWorld) {
    m_startSphere = {Plane(start), radius, start.y};
    m_endSphere = {Plane(end), radius, end.y};
  }
  m_isSimpleWorld = isSimpleWorld;
}

ActorPhysics::ActorPhysics(ActorEntityMgr& ownMgr)
    : m_ownMgr(&ownMgr), m_tmpListActor(std::make_unique<GridListCollectActorResult>()) {}

ActorPhysics::~ActorPhysics() = default;

// Frees only the candidate list; later queries still run, but return an empty result.
void ActorPhysics::Destroy() { m_tmpListActor.reset(); }

bool ActorPhysics::FilterActor(const ActorEntity& actor) {
  return !actor.IsDied() && actor.ColliderEnable() && actor.ActorType() != ActorEntityType::ePet;
}

// Also serves the range query, whose input derives from the sphere's, as the distance half of its
// test.
bool ActorPhysics::CircleTest(ActorEntity& actor, const ActorSphereOverlapInput& input, bool isMoveType) {
  ActorShape shape = ShapeOf(actor, isMoveType);
  if (isMoveType) return CheckCircleOverlapCircle(shape.center, shape.radius, input.m_center, input.m_radius);
  return CheckBoxOverlapCircle(GetAABBBoxVers(shape.center, shape.boxSize), input.m_center, input.m_radius);
}

bool ActorPhysics::BoxTest(ActorEntity& actor, const ActorBoxOverlapInput& input, bool isMoveType) {
  ActorShape shape = ShapeOf(actor, isMoveType);
  if (isMoveType) return CheckBoxOverlapCircle(input.m_vert, shape.center, shape.radius);
  return CheckBoxOverlapAABBBox(input.m_vert, shape.center, shape.boxSize);
}

template <class Candidates, class Test>
void ActorPhysics::Query(std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side,
                         Candidates candidates, Test test) {
  // Cleared before the early returns, so a caller never sees the actors of a previous query when
  // there is nothing to search.
  listResult.clear();
  if (!m_tmpListActor) return;
  // The side filter is handed to the candidate list here, before the links fill it; the loop below
  // does not check sides again.
  m_tmpListActor->Clear(side);
  LevelMapGridLinkMgr* links = m_ownMgr->Context().levelMapGridLinkMgr;
  if (!links) return;
  candidates(*links, m_tmpListActor.get());
  for (ActorEntity* actor : m_tmpListActor->ListActor) {
    // Accepted actors keep the order in which the links delivered them. The cheap state filter
    // runs before the geometry.
    if (FilterActor(*actor) && test(*actor)) listResult.push_back(actor);
  }
}

void ActorPhysics::RaycastActor(const TSVector& startPos, const TSVector& dir, FP dist,
                                std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side,
                                bool isMoveType) {
  TSVector2 start = Plane(startPos), d = Plane(dir);
  // The direction is flattened before it is normalised, so dist is measured along the ground:
  // direction (3, 5, 4) with dist 10 moves the end by (6, 8) in the plane.
  m_raycastInput = {start, start + d.Normalized() * dist, startPos.y};
  const ActorRaycastInput& in = m_raycastInput;
  Query(
      listResult, side,
      [&](LevelMapGridLinkMgr& links, GridListCollectActorResult* r) { links.LineCastActorSimple(start, d, dist, r); },
      [&](ActorEntity& actor) {
        ActorShape shape = ShapeOf(actor, isMoveType);
        return isMoveType ? CheckLineOverlapCircle(in.m_pos1, in.m_pos2, shape.center, shape.radius)
                          : CheckLineOverlapAABBBox(in.m_pos1, in.m_pos2, shape.center, shape.boxSize);
      });
}

void ActorPhysics::SphereCastActor(const TSVector& startPos, FP radius, const TSVector& dir, FP dist,
                                   std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side,
                                   bool isMoveType, bool isSimpleWorld) {
  // The input must be set before Query runs, because the test reads it by reference.
  m_spherecastInput.Set(startPos, radius, dir, dist, isSimpleWorld);
  const ActorSpherecastInput& in = m_spherecastInput;
  Query(
      listResult, side,
      [&](LevelMapGridLinkMgr& links, GridListCollectActorResult* r) {
        links.SphereCastActorSimple(Plane(startPos), radius, Plane(dir), dist, r);
      },
      [&](ActorEntity& actor) {
        // The swept box is tried first; the circles matter only for actors beyond its ends, and
        // only in the full form.
        if (BoxTest(actor, in.m_boxCheck, isMoveType)) return true;
        if (in.m_isSimpleWorld) return false;
        return CircleTest(actor, in.m_startSphere, isMoveType) || CircleTest(actor, in.m_endSphere, isMoveType);
      });
}

void ActorPhysics::SphereOverlapActor(const TSVector& centerPos, FP radius, std::vector<ActorEntity*>& listResult,
                                      const ActorEntitySideFilter& side, bool isMoveType) {
  m_sphereOverlapInput = {Plane(centerPos), radius, centerPos.y};
  const ActorSphereOverlapInput& in = m_sphereOverlapInput;
  Query(
      listResult, side,
      [&](LevelMapGridLinkMgr& links, GridListCollectActorResult* r) {
        links.SphereOverlapActorSimple(in.m_center, radius, r);
      },
      [&](ActorEntity& actor) { return CircleTest(actor, in, isMoveType); });
}

void ActorPhysics::RangeOverlapActor(const TSVector& centerPos, FP radius, const TSVector& forward, FP degree,
                                     std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side,
                                     bool isMoveType) {
  ActorRangeOverlapInput& in = m_rangeOverlapInput;
  in.m_center = Plane(centerPos);
  in.m_radius = radius;
  in.m_h = centerPos.y;
  in.m_forward = Plane(forward).Normalized();
  // Half the opening angle lies on each side of the facing: 90 degrees gives the cosine of 45,
  // about 0.707, and 360 gives -1, which admits every direction.
  in.m_dotVal = FP::Cos(degree * FP::Half * FP::Deg2Rad);
  Query(
      listResult, side,
      [&](LevelMapGridLinkMgr& links, GridListCollectActorResult* r) {
        links.RangeOverlapActorSimple(in.m_center, radius, Plane(forward), degree, r);
      },
      [&](ActorEntity& actor) {
        if (!CircleTest(actor, in, isMoveType)) return false;
        // Distance is judged on the whole shape but the angle on its centre alone, so an actor
        // that reaches into the sector only with its edge is left out.
        TSVector2 v = ShapeOf(actor, isMoveType).center - in.m_center;
        if (v.SqrMagnitude() <= FP::EN3) return true;  // standing on the centre: any facing
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them; a larger value means closer to the facing.
        return TSVector2::Dot(v.Normalized(), in.m_forward) >= in.m_dotVal;
      });
}

void ActorPhysics::BoxOverlapActor(const TSVector& centerPos, FP width, FP length, const TSVector& forward,
                                   std::vector<ActorEntity*>& listResult, const ActorEntitySideFilter& side,
                                   bool isMoveType) {
  m_boxOverlapInput.Set(centerPos, width, length, forward);
  const ActorBoxOverlapInput& in = m_boxOverlapInput;
  Query(
      listResult, side,
      [&](LevelMapGridLinkMgr& links, GridListCollectActorResult* r) {
        // The links get the raw measures to gather candidates, while the test uses the corners
        // prepared above.
        links.BoxOverlapActorSimple(Plane(centerPos), width, length, Plane(forward), r);
      },
      [&](ActorEntity& actor) { return BoxTest(actor, in, isMoveType); });
}

}  // namespace BattleCore
