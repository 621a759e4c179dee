/*
 * Copies chain and collider settings between live components and plain records that refer to nodes
 * by their path below a root. The constructors capture, and the ApplyData methods find the node
 * again and write the fields back. The controller applies its collider records first, then its
 * bone records, because a chain resolves its colliders by path while it is being applied.
 */
#include "GameComponents/spring/SpringChainData.h"

#include "Engine/scene/Node.h"
#include "GameBase/util/ZTransform.h"

namespace LumoGame {

SpringChainColliderData::SpringChainColliderData(engine::Transform* root, const SpringBoneCollider& collider)
    : m_Name(collider.GetNode().Name()),
      m_Root(ComponentPathHelper::GetChildPath(root, &collider.GetTransform())),
      m_Center(collider.m_Center),
      m_Radius(collider.m_Radius),
      m_Height(collider.m_Height),
      m_Direction(collider.m_Direction),
      m_Bound(collider.m_Bound) {}

// An empty path counts as no target, so the record is skipped before any lookup.
SpringBoneCollider* SpringChainColliderData::ApplyData(engine::Transform* root) const {
  if (m_Root.empty()) return nullptr;
  auto* collider = ComponentPathHelper::RelativePathToComponent<SpringBoneCollider>(root, m_Root);
  if (collider == nullptr) return nullptr;
  collider->m_Center = m_Center;
  collider->m_Radius = m_Radius;
  collider->m_Height = m_Height;
  collider->m_Direction = m_Direction;
  collider->m_Bound = m_Bound;
  return collider;
}

// The stored name and path are those of the chain's root bone, not of the node that carries the
// component.
SpringChainData::SpringChainData(engine::Transform* root, const SpringBone& bone)
    : m_Name(bone.m_Root ? bone.m_Root->GetNode().Name() : ""),
      m_Root(ComponentPathHelper::GetChildPath(root, bone.m_Root)),
      m_Damping(bone.m_Damping),
      m_Elasticity(bone.m_Elasticity),
      m_Stiffness(bone.m_Stiffness),
      m_Inert(bone.m_Inert),
      m_Radius(bone.m_Radius),
      m_DampingDistrib(bone.m_DampingDistrib),
      m_ElasticityDistrib(bone.m_ElasticityDistrib),
      m_StiffnessDistrib(bone.m_StiffnessDistrib),
      m_InertDistrib(bone.m_InertDistrib),
      m_RadiusDistrib(bone.m_RadiusDistrib),
      m_Gravity(bone.m_Gravity),
      m_Force(bone.m_Force),
      m_Colliders(ComponentPathHelper::ComponentToRelativePath(root, bone.m_Colliders)) {
  for (engine::Transform* excluded : bone.m_Exclusions) {
    std::string path = ComponentPathHelper::GetChildPath(root, excluded);
    // An exclusion without a path is left out, so the stored list can be shorter than the chain's.
    if (!path.empty()) m_Exclusions.push_back(std::move(path));
  }
}

SpringBone* SpringChainData::ApplyData(engine::Transform* root) const {
  if (m_Root.empty() || root == nullptr) return nullptr;
  engine::Transform* at = root->Find(m_Root);
  if (at == nullptr) return nullptr;
  auto& bone = at->GetNode().GetOrAddComponent<SpringBone>();
  // The found node both carries the component and serves as the root of its chain.
  bone.m_Root = at;
  bone.m_Damping = m_Damping;
  bone.m_Elasticity = m_Elasticity;
  bone.m_Stiffness = m_Stiffness;
  bone.m_Inert = m_Inert;
  bone.m_Radius = m_Radius;
  bone.m_DampingDistrib = m_DampingDistrib;
  bone.m_ElasticityDistrib = m_ElasticityDistrib;
  bone.m_StiffnessDistrib = m_StiffnessDistrib;
  bone.m_InertDistrib = m_InertDistrib;
  bone.m_RadiusDistrib = m_RadiusDistrib;
  bone.m_Gravity = m_Gravity;
  bone.m_Force = m_Force;
  bone.m_Colliders = ComponentPathHelper::RelativePathToComponent<SpringBoneCollider>(root, m_Colliders);
  // The component may have existed before with exclusions of its own, which would otherwise mix
  // with the stored ones. Paths that lead nowhere under this root are skipped.
  bone.m_Exclusions.clear();
  for (const std::string& path : m_Exclusions) {
    if (engine::Transform* excluded = root->Find(path)) bone.m_Exclusions.push_back(excluded);
  }
  // Has to come after the assignments above: it derives the particles' parameters from them, and
  // for an enabled chain that has just received its root it also builds the particles, which reads
  // the exclusions.
  bone.UpdateParameters();
  return &bone;
}

// Both result lists are emptied and refilled, so entry i belongs to record i, and a repeated call
// doesn't pile up entries.
void SpringChainController::ApplyData() {
  m_listCollider.clear();
  for (const auto& record : m_listColliderData) m_listCollider.push_back(record.ApplyData(&GetTransform()));
  m_listBone.clear();
  for (const auto& record : m_listBoneData) m_listBone.push_back(record.ApplyData(&GetTransform()));
}

}  // namespace LumoGame
