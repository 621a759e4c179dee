/*
 * Looks up the animation component on the given node at each call and forwards the request to it;
 * SkeletonImp keeps no state of its own. A null node, or one without the needed component, makes a
 * call do nothing or return an empty result. The SkeletonImp calls that work on the skeleton
 * itself run Initialize on the component before asking for it, and still test the result for null.
 * SkeletonUtilityBone does hold state: a skeleton, a bone name and a mode that decides whether its
 * late update moves the node.
 */
#include "GameComponents/skeleton/SkeletonImp.h"

#include "Engine/animation/BoneFollower.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameComponents/ui/TextMeshEffects.h"

namespace LumoGame {

void SkeletonUtilityBone::Bind(engine::SkeletonRenderer* skeleton, std::string boneName) {
  m_skeleton = skeleton;
  m_boneName = std::move(boneName);
}

// Looks the bone up by name on each call instead of caching an index, so a skeleton that appears
// or changes after Bind is picked up. A negative index means there is no such bone.
bool SkeletonUtilityBone::IsBound() const {
  const engine::Skeleton* skeleton = m_skeleton ? m_skeleton->GetSkeleton() : nullptr;
  return skeleton != nullptr && skeleton->FindBone(m_boneName) >= 0;
}

// Writes to the bone's local pose in either mode. The IsBound test comes first because the index
// from FindBone is used unchecked below.
void SkeletonUtilityBone::SetLocalBonePosition(engine::Vec2 pos) {
  if (!IsBound()) return;
  engine::Skeleton* skeleton = m_skeleton->GetSkeleton();
  skeleton->MutableLocalPose(skeleton->FindBone(m_boneName)).position = pos;
}

void SkeletonUtilityBone::LateUpdate() {
  if (mode != Mode::Follow || !position || !IsBound()) return;
  if (auto at = m_skeleton->BoneWorldPosition(m_boneName)) GetTransform().SetPosition(*at);
}

engine::SkeletonRenderer* SkeletonImp::GetSkeletonRenderer(engine::Node* object) {
  return object ? object->GetComponent<engine::SkeletonRenderer>() : nullptr;
}

engine::SkeletonAnimation* SkeletonImp::GetSkeletonAnimation(engine::Node* object) {
  return object ? object->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void SkeletonImp::SetSkin(engine::Node* object, const std::string& skinName) {
  engine::SkeletonRenderer* renderer = GetSkeletonRenderer(object);
  if (renderer == nullptr) return;
  renderer->Initialize();
  if (engine::Skeleton* skeleton = renderer->GetSkeleton()) {
    // The skin goes in before the reset, so that the setup pose is applied with the new skin in
    // place.
    skeleton->SetSkin(skinName);
    skeleton->SetToSetupPose();
  }
}

engine::Vec3 SkeletonImp::GetBonePos(engine::Node* object, const std::string& boneName) {
  engine::SkeletonRenderer* renderer = GetSkeletonRenderer(object);
  if (renderer == nullptr) return engine::Vec3(0);
  renderer->Initialize();
  // A missing bone gives the zero vector, which a caller can't tell from a bone that sits at the
  // origin.
  return renderer->BoneWorldPosition(boneName).value_or(engine::Vec3(0));
}

void SkeletonImp::PlayAnimation(engine::Node* object, const std::string& animName, bool loop, bool forceReplay) {
  engine::SkeletonAnimation* animation = GetSkeletonAnimation(object);
  if (animation == nullptr) return;
  if (!forceReplay) {
    animation->SetAnimationName(animName);  // a setting: the same name keeps playing
    return;
  }
  // A forced replay drops the running tracks and goes back to the setup pose before it queues the
  // animation on track 0 without delay. An empty name stops after the reset, leaving no animation
  // queued.
  animation->ClearTracks();
  animation->Initialize();
  if (engine::Skeleton* skeleton = animation->GetSkeleton()) skeleton->SetToSetupPose();
  if (!animName.empty()) animation->AddAnimation(0, animName, loop, 0);
}

void SkeletonImp::SetSkeletonScale(engine::Node* object, float scaleX, float scaleY) {
  engine::SkeletonRenderer* renderer = GetSkeletonRenderer(object);
  if (renderer == nullptr) return;
  renderer->Initialize();
  if (engine::Skeleton* skeleton = renderer->GetSkeleton()) skeleton->SetScale(engine::Vec2(scaleX, scaleY));
}

void SkeletonImp::SetMaterialOverride(engine::Node* object, std::shared_ptr<engine::Texture> replaceMat, int atlasIdx) {
  engine::SkeletonRenderer* renderer = GetSkeletonRenderer(object);
  if (renderer == nullptr || renderer->Data() == nullptr) return;
  // The index picks one of the textures of the skeleton's data, and that texture is the key of the
  // override. With two textures, 0 and 1 are accepted, while -1 or 2 leaves everything as it was.
  std::vector<const engine::Texture*> atlases = renderer->Data()->Textures();
  if (atlasIdx < 0 || atlasIdx >= static_cast<int>(atlases.size())) return;
  renderer->SetTextureOverride(atlases[atlasIdx], std::move(replaceMat));
}

void SkeletonImp::ClearMaterialOverride(engine::Node* object) {
  if (engine::SkeletonRenderer* renderer = GetSkeletonRenderer(object)) renderer->ClearTextureOverrides();
}

void SkeletonImp::SetAnimationTimeScale(engine::Node* object, float timeScale) {
  if (engine::SkeletonAnimation* animation = GetSkeletonAnimation(object)) animation->SetTimeScale(timeScale);
}

void SkeletonImp::AddFollowEffect(engine::Node* object, const std::string& boneName, engine::Node* effectGo) {
  engine::SkeletonAnimation* animation = GetSkeletonAnimation(object);
  if (animation == nullptr || effectGo == nullptr) return;
  // An effect that already has a follower is retargeted to the new skeleton and bone instead of
  // getting a second follower.
  auto& follower = effectGo->GetOrAddComponent<engine::BoneFollower>();
  follower.SetSkeleton(animation);
  follower.SetBone(boneName);
}

void SkeletonImp::RemoveFollowEffect(engine::Node* effectGo) {
  if (engine::BoneFollower* follower = effectGo ? effectGo->GetComponent<engine::BoneFollower>() : nullptr) {
    // Only the follower component is destroyed; the effect node itself stays.
    effectGo->GetWorld().Destroy(*follower);
  }
}

void SkeletonImp::ResetSkeletonUtilityBoneFollow(engine::Node* object, bool isFollow) {
  auto* bone = object ? object->GetComponent<SkeletonUtilityBone>() : nullptr;
  if (bone == nullptr) return;
  // Override makes LateUpdate return early, so the node no longer chases the bone. The position
  // flag is left alone and still has to be true for following to move the node.
  bone->mode = isFollow ? SkeletonUtilityBone::Mode::Follow : SkeletonUtilityBone::Mode::Override;
  bone->rotation = isFollow;
  bone->scale = isFollow;
}

void SkeletonImp::SetSkeletonUtilityBonePos(engine::Node* object, engine::Vec2 pos) {
  if (auto* bone = object ? object->GetComponent<SkeletonUtilityBone>() : nullptr) bone->SetLocalBonePosition(pos);
}

void SkeletonImp::SetTextSpacing(engine::Node* object, float spacing) {
  if (object == nullptr) return;
  auto& effect = object->GetOrAddComponent<TextSpacing>();
  effect.SetSpacing(spacing);
}

}  // namespace LumoGame
