#pragma once

// A chain of bones that swings as particles: placed on the chain's root bone, it simulates the bones below it
// with damping, elasticity, stiffness, inertia, a collision radius, gravity and a force, kept out of (or inside)
// the spheres and capsules of its colliders. SpringChainMgr steps every enabled chain from one shared clock.

#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"
#include "Engine/tween/Curve.h"
#include "Support/Ref.h"

namespace LumoGame {

class SpringBoneCollider : public engine::Component {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };
  enum class Bound { Outside = 0, Inside = 1 };

  engine::Vec3 m_Center{0, 0, 0};
  float m_Radius = 0.5f;
  float m_Height = 0;
  Direction m_Direction = Direction::X;
  Bound m_Bound = Bound::Outside;

  // Takes the world shape from the node's current pose.
  void Prepare();
  // Moves a particle of `radius` out of (or into) the shape.
  void Collide(engine::Vec3& particle, float radius) const;

 private:
  engine::Vec3 m_c0{0, 0, 0};
  engine::Vec3 m_c1{0, 0, 0};
  float m_scaledRadius = 0.5f;
};

class SpringBone : public engine::Component {
 public:
  engine::Transform* m_Root = nullptr;
  float m_Damping = 0.1f;
  float m_Elasticity = 0.1f;
  float m_Stiffness = 0.1f;
  float m_Inert = 0;
  float m_Radius = 0;
  engine::AnimationCurve m_DampingDistrib, m_ElasticityDistrib, m_StiffnessDistrib, m_InertDistrib, m_RadiusDistrib;
  engine::Vec3 m_Gravity{0, 0, 0};
  engine::Vec3 m_Force{0, 0, 0};
  std::vector<SpringBoneCollider*> m_Colliders;
  std::vector<engine::Transform*> m_Exclusions;
  // A squared move of the owner above this in one frame resets the chain instead of flinging it.
  float m_MoveLimitSqr = 100;
  // The length of one simulation step.
  float m_StepTime = 1.0f / 30;

  // Puts each bone back to the local pose it had when the chain was built.
  void InitTransforms();
  // Advances by one step when `loopTimes` is at least 1, then writes the particles to the bones.
  void UpdateDynamicBones(int loopTimes);
  // Recomputes each particle's parameters from the values and their curves along the chain.
  void UpdateParameters();
  void SetupParticles();

  size_t ParticleCount() const { return m_particles.size(); }
  engine::Vec3 ParticlePosition(size_t i) const { return m_particles[i].position; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    engine::Transform* transform = nullptr;
    int parent = -1;
    float damping = 0, elasticity = 0, stiffness = 0, inert = 0, radius = 0;
    float depth = 0;  // distance along the chain from the root
    float boneLength = 0;
    engine::Vec3 position{0, 0, 0};
    engine::Vec3 prevPosition{0, 0, 0};
    engine::Vec3 initLocalPosition{0, 0, 0};
    engine::Quat initLocalRotation{1, 0, 0, 0};
  };

  void ApplyParameters();
  void AppendParticles(engine::Transform* transform, int parent, float depth);
  void ResetParticlesPosition();
  void Simulate();
  void ApplyParticlesToTransforms();
  bool IsExcluded(const engine::Transform* transform) const;

  std::vector<Particle> m_particles;
  float m_totalLength = 0;
  engine::Vec3 m_objectPrevPosition{0, 0, 0};
  engine::Vec3 m_objectMove{0, 0, 0};
  lumo::Ref<engine::Node> m_rootNode;
};

}  // namespace LumoGame
