#pragma once

// The settings of spring chains and their colliders stored by name and by path below a model's root, so that
// they can be kept apart from the model and applied to it; and the component that applies a list of them.

#include <string>
#include <vector>

#include "GameComponents/spring/SpringBone.h"

namespace LumoGame {

class SpringChainColliderData {
 public:
  SpringChainColliderData() = default;
  SpringChainColliderData(engine::Transform* root, const SpringBoneCollider& collider);
  // The collider at the path, added when missing and given these settings; null when no node is there.
  SpringBoneCollider* ApplyData(engine::Transform* root) const;

  std::string m_Name;
  std::string m_Root;
  engine::Vec3 m_Center{0, 0, 0};
  float m_Radius = 0.5f;
  float m_Height = 0;
  SpringBoneCollider::Direction m_Direction = SpringBoneCollider::Direction::X;
  SpringBoneCollider::Bound m_Bound = SpringBoneCollider::Bound::Outside;
};

class SpringChainData {
 public:
  SpringChainData() = default;
  SpringChainData(engine::Transform* root, const SpringBone& bone);
  // The chain on the node at the path, added when missing and given these settings; null when none is there.
  SpringBone* ApplyData(engine::Transform* root) const;

  std::string m_Name;
  std::string m_Root;
  float m_Damping = 0.1f, m_Elasticity = 0.1f, m_Stiffness = 0.1f, m_Inert = 0, m_Radius = 0;
  engine::AnimationCurve m_DampingDistrib, m_ElasticityDistrib, m_StiffnessDistrib, m_InertDistrib, m_RadiusDistrib;
  engine::Vec3 m_Gravity{0, 0, 0};
  engine::Vec3 m_Force{0, 0, 0};
  std::vector<std::string> m_Colliders;
  std::vector<std::string> m_Exclusions;
};

// The two lists as authored and stored together.
struct SpringChainSaveData {
  std::vector<SpringChainData> m_listBoneData;
  std::vector<SpringChainColliderData> m_listColliderData;
};

class SpringChainController : public engine::Component {
 public:
  // Colliders first, so that the chains find theirs configured. A record that finds nothing leaves a null entry.
  void ApplyData();

  const SpringChainSaveData* m_data = nullptr;
  std::vector<SpringChainData> m_listBoneData;
  std::vector<SpringChainColliderData> m_listColliderData;
  std::vector<SpringBone*> m_listBone;
  std::vector<SpringBoneCollider*> m_listCollider;
};

}  // namespace LumoGame
