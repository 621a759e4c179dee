/*
 * Simulates a bone hierarchy as particles with position-based (Verlet) integration. Enabling a
 * chain records the rest pose and flattens the hierarchy into a list in which a parent precedes
 * its children; the simulation and the write-back both rely on that order. In each frame
 * InitTransforms must restore the rest pose first, then animation may pose the bones, and
 * UpdateDynamicBones reads that pose as the target before overwriting it with the particles.
 */
#include "GameComponents/spring/SpringBone.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "Engine/scene/Node.h"
#include "GameComponents/spring/SpringChainMgr.h"

namespace LumoGame {
namespace {

// Projects the point on the segment and clamps to its ends. With a = (0,0,0), b = (2,0,0) and p =
// (3,1,0) the ratio is 6 / 4, clamped to 1, which gives b. A segment of no length, as a sphere
// has, returns its one point and avoids a division by zero.
engine::Vec3 ClosestOnSegment(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b) {
  engine::Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  if (len2 <= 0) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Vectors too short to have a direction give the identity rotation; the others are normalised
// because glm::rotation expects unit vectors.
engine::Quat FromTo(const engine::Vec3& from, const engine::Vec3& to) {
  float lf = glm::length(from);
  float lt = glm::length(to);
  if (lf <= 1e-6f || lt <= 1e-6f) return engine::Quat(1, 0, 0, 0);
  return glm::rotation(from / lf, to / lt);
}

}  // namespace

void SpringBoneCollider::Prepare() {
  const engine::Transform& t = GetTransform();
  m_scaledRadius = m_Radius * std::abs(t.LossyScale().x);
  float half = m_Height * 0.5f;
  engine::Vec3 axis(0, 0, 0);
  // The height includes both round caps. Height 3 with radius 0.5 puts the cap centres 1 either
  // side of the centre; a height of at most twice the radius leaves both ends together, which is a
  // sphere.
  if (half > m_Radius) axis[static_cast<int>(m_Direction)] = half - m_Radius;
  m_c0 = t.TransformPoint(m_Center - axis);
  m_c1 = t.TransformPoint(m_Center + axis);
}

void SpringBoneCollider::Collide(engine::Vec3& particle, float radius) const {
  engine::Vec3 closest = ClosestOnSegment(particle, m_c0, m_c1);
  engine::Vec3 d = particle - closest;
  float len = glm::length(d);
  if (m_Bound == Bound::Outside) {
    float r = m_scaledRadius + radius;
    // A particle of radius 0.1 at distance 0.3 from a shape of radius 0.5 is moved out to 0.6
    // along the same direction. One lying on the axis has no direction to leave by and is not
    // moved.
    if (len < r && len > 1e-6f) particle = closest + d * (r / len);
  } else {
    float r = std::max(0.0f, m_scaledRadius - radius);
    if (len > r) particle = closest + d * (r / len);
  }
}

void SpringBone::OnEnable() {
  // The particles are built before the manager can step this chain.
  SetupParticles();
  if (SpringChainMgr* mgr = SpringChainMgr::Instance()) mgr->AddBone(this);
}

void SpringBone::OnDisable() {
  InitTransforms();
  if (SpringChainMgr::HasInstance()) SpringChainMgr::Instance()->RemoveBone(this);
}

bool SpringBone::IsExcluded(const engine::Transform* transform) const {
  return std::find(m_Exclusions.begin(), m_Exclusions.end(), transform) != m_Exclusions.end();
}

void SpringBone::SetupParticles() {
  m_particles.clear();
  m_totalLength = 0;
  m_rootNode = m_Root ? lumo::Ref<engine::Node>(&m_Root->GetNode()) : nullptr;
  if (!m_rootNode) return;
  m_objectPrevPosition = GetTransform().Position();
  m_objectMove = engine::Vec3(0);
  // The pose at this moment becomes the rest pose and gives the bone lengths.
  AppendParticles(m_Root, -1, 0);
  ApplyParameters();
}

// Adds the bone and then recurses, so a parent's index is lower than its children's. An excluded
// child is skipped together with everything below it. Bones of length 1 and 2 below the root get
// depths 0, 1 and 3, and the longest branch sets m_totalLength.
void SpringBone::AppendParticles(engine::Transform* transform, int parent, float depth) {
  Particle p;
  p.transform = transform;
  p.parent = parent;
  p.position = p.prevPosition = transform->Position();
  p.initLocalPosition = transform->LocalPosition();
  p.initLocalRotation = transform->LocalRotation();
  if (parent >= 0) {
    p.boneLength = glm::length(m_particles[parent].position - p.position);
    depth += p.boneLength;
  }
  p.depth = depth;
  m_totalLength = std::max(m_totalLength, depth);
  m_particles.push_back(p);
  int index = static_cast<int>(m_particles.size()) - 1;
  for (engine::Transform* child : transform->Children()) {
    if (!IsExcluded(child)) AppendParticles(child, index, depth);
  }
}

void SpringBone::UpdateParameters() {
  // A chain given its root after it was enabled builds its particles now.
  bool rootChanged = m_Root != nullptr && (!m_rootNode || &m_rootNode->GetTransform() != m_Root);
  if (rootChanged && IsActiveAndEnabled()) {
    SetupParticles();
  } else {
    ApplyParameters();
  }
}

void SpringBone::ApplyParameters() {
  auto along = [](const engine::AnimationCurve& curve, float value, float at) {
    // A curve multiplies the base value at the particle's relative depth, while an empty curve
    // leaves it uniform. A damping of 0.2 with a curve value of 0.5 gives 0.1.
    return curve.Length() > 0 ? value * curve.Evaluate(at) : value;
  };
  for (Particle& p : m_particles) {
    float at = m_totalLength > 0 ? p.depth / m_totalLength : 0;
    p.damping = std::clamp(along(m_DampingDistrib, m_Damping, at), 0.0f, 1.0f);
    p.elasticity = std::clamp(along(m_ElasticityDistrib, m_Elasticity, at), 0.0f, 1.0f);
    p.stiffness = std::clamp(along(m_StiffnessDistrib, m_Stiffness, at), 0.0f, 1.0f);
    p.inert = std::clamp(along(m_InertDistrib, m_Inert, at), 0.0f, 1.0f);
    p.radius = std::max(along(m_RadiusDistrib, m_Radius, at), 0.0f);
  }
}

void SpringBone::InitTransforms() {
  for (Particle& p : m_particles) {
    if (p.transform == nullptr || !m_rootNode) continue;
    p.transform->SetLocalPosition(p.initLocalPosition);
    p.transform->SetLocalRotation(p.initLocalRotation);
  }
}

void SpringBone::ResetParticlesPosition() {
  for (Particle& p : m_particles) p.position = p.prevPosition = p.transform->Position();
  m_objectPrevPosition = GetTransform().Position();
}

void SpringBone::UpdateDynamicBones(int loopTimes) {
  if (!m_rootNode || m_particles.empty()) return;
  engine::Vec3 now = GetTransform().Position();
  m_objectMove = now - m_objectPrevPosition;
  m_objectPrevPosition = now;
  // The limit is compared with a squared distance, so 100 means a move of 10 units. The bones
  // return to rest before the particles are reset, since the particles copy the bones' world
  // positions.
  if (glm::dot(m_objectMove, m_objectMove) > m_MoveLimitSqr) {
    InitTransforms();
    ResetParticlesPosition();
    m_objectMove = engine::Vec3(0);
  } else if (loopTimes >= 1) {
    for (SpringBoneCollider* collider : m_Colliders) {
      if (collider) collider->Prepare();
    }
    Simulate();
    m_objectMove = engine::Vec3(0);
  }
  // Runs even when no step is due, because the bones were put back to rest earlier in the frame
  // and would otherwise show that pose.
  ApplyParticlesToTransforms();
}

void SpringBone::Simulate() {
  float dt = m_StepTime;
  // Acceleration times the squared step gives the displacement per step: a gravity of -9.8 at 1/30
  // s adds about -0.011.
  engine::Vec3 force = (m_Gravity + m_Force) * (dt * dt);
  for (Particle& p : m_particles) {
    if (p.parent < 0) {
      p.prevPosition = p.position;
      p.position = p.transform->Position();
      continue;
    }
    engine::Vec3 velocity = p.position - p.prevPosition;
    engine::Vec3 inertMove = m_objectMove * p.inert;
    // The inertial move is added to both the old and the new position, so it carries the particle
    // along with the owner without adding velocity for the next step.
    p.prevPosition = p.position + inertMove;
    p.position += velocity * (1 - p.damping) + force + inertMove;
  }
  for (Particle& p : m_particles) {
    if (p.parent < 0) continue;
    Particle& parent = m_particles[p.parent];
    // Where the animated pose puts the bone, relative to its simulated parent.
    engine::Vec3 rest = parent.position + (p.transform->Position() - parent.transform->Position());
    p.position += (rest - p.position) * p.elasticity;
    // Stiffness limits the distance from the rest position. With a bone length of 1, stiffness 0.1
    // allows 1.8, and stiffness 1 allows nothing and pins the particle to rest.
    float maxOff = p.boneLength * (1 - p.stiffness) * 2;
    engine::Vec3 off = p.position - rest;
    if (float len = glm::length(off); len > maxOff && len > 0) p.position = rest + off * (maxOff / len);
    for (SpringBoneCollider* collider : m_Colliders) {
      if (collider) collider->Collide(p.position, p.radius);
    }
    engine::Vec3 dir = p.position - parent.position;
    // Restoring the bone length comes last, so it has the final word over elasticity, stiffness
    // and colliders, and the next particle builds on a parent that is already solved.
    if (float len = glm::length(dir); len > 1e-6f) p.position = parent.position + dir * (p.boneLength / len);
  }
}

void SpringBone::ApplyParticlesToTransforms() {
  // The root at index 0 follows its owner and is not written.
  for (size_t i = 1; i < m_particles.size(); ++i) {
    Particle& p = m_particles[i];
    Particle& parent = m_particles[p.parent];
    // Only a bone with one child can turn to face it.
    if (parent.transform->ChildCount() == 1) {
      // Turning the parent also swings the child's transform, so the child's position is written
      // after the rotation.
      engine::Vec3 from = p.transform->Position() - parent.transform->Position();
      engine::Vec3 to = p.position - parent.position;
      parent.transform->SetRotation(FromTo(from, to) * parent.transform->Rotation());
    }
    p.transform->SetPosition(p.position);
  }
}

}  // namespace LumoGame
