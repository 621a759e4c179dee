/*
 * Ties a node to a skeleton's bone, chosen by name and cached as an index. `BoneBinding` keeps
 * both and runs `Act` from a late-update hook while enabled. `BoneFollower` copies the bone's
 * world placement to the node, while `BoneOverride` copies local poses in the direction its mode
 * selects.
 */
#include "Engine/animation/BoneFollower.h"

#include "Engine/scene/Node.h"

namespace engine {
namespace {

// Gives -1 while there is no renderer or skeleton yet.
int Lookup(const lumo::Ref<SkeletonRenderer>& renderer, std::string_view name) {
  const Skeleton* skeleton = renderer ? renderer->GetSkeleton() : nullptr;
  return skeleton != nullptr ? skeleton->FindBone(name) : -1;
}

// Bone-bound nodes move before the trails record, so a trail on a hand follows the hand of this frame.
constexpr int kBoneHookOrder = -100;

}  // namespace

void BoneBinding::SetSkeleton(SkeletonRenderer* skeleton) {
  skeleton_ = skeleton;
  Relookup();
}

// The name is kept even when the lookup fails, so a bone named before the skeleton is set is found
// by the later `SetSkeleton`.
bool BoneBinding::SetBone(std::string_view name) {
  boneName_ = std::string(name);
  Relookup();
  return bone_ >= 0;
}

void BoneBinding::Relookup() { bone_ = Lookup(skeleton_, boneName_); }

void BoneBinding::OnEnable() {
  hook_.Attach(GetWorld(), Phase::LateUpdate, lumo::Callback<void()>(this, &BoneBinding::Act), kBoneHookOrder);
}

void BoneBinding::OnDisable() { hook_.Detach(); }

bool BoneFollower::Valid() const { return skeleton_ && skeleton_->GetSkeleton() != nullptr && bone_ >= 0; }

void BoneFollower::Follow() {
  if (!Valid()) {
    return;
  }
  // The skeleton may now have fewer bones than when the index was cached, such as index 12 with 10
  // bones left; the name is then looked up afresh.
  if (bone_ >= skeleton_->GetSkeleton()->BoneCount()) {
    Relookup();
    if (bone_ < 0) {
      return;
    }
  }
  const Skeleton& skeleton = *skeleton_->GetSkeleton();
  Transform& self = GetTransform();
  const Transform& base = skeleton_->GetTransform();
  Vec3 position = skeleton_->SkeletonToWorld(skeleton.BoneWorldPosition(bone_));
  if (keepZ) {
    position.z = self.Position().z;
  }
  self.SetPosition(position);
  if (followRotation) {
    // The bone's angle turns about z within the skeleton's space, so the renderer's rotation goes
    // on the left to carry any tilt over.
    self.SetRotation(base.Rotation() * rotation::AngleAxis(skeleton.BoneWorldRotation(bone_), Vec3(0, 0, 1)));
  }
  if (followScale) {
    Vec2 s = skeleton.BoneWorldScale(bone_);
    self.SetLocalScale(Vec3(s, 1));
  }
}

bool BoneOverride::Bound() const {
  const Skeleton* skeleton = skeleton_ ? skeleton_->GetSkeleton() : nullptr;
  return skeleton != nullptr && bone_ >= 0 && bone_ < skeleton->BoneCount();
}

void BoneOverride::SetBoneLocalPosition(Vec2 p) {
  if (!Bound()) {
    return;
  }
  skeleton_->GetSkeleton()->MutableLocalPose(bone_).position = p;
  // The node moves along with the bone; otherwise the next `Apply` that copies node to bone would
  // put the old position back.
  Transform& self = GetTransform();
  self.SetLocalPosition(Vec3(p, self.LocalPosition().z));
}

void BoneOverride::Apply() {
  if (!Bound()) {
    return;
  }
  Skeleton& skeleton = *skeleton_->GetSkeleton();
  Transform& self = GetTransform();
  // Follow mode reads the bone into the node and keeps the node's own z for position and scale, as
  // a bone pose is flat.
  if (mode == BoneOverrideMode::Follow) {
    const BonePose& pose = skeleton.LocalPose(bone_);
    if (position) {
      self.SetLocalPosition(Vec3(pose.position, self.LocalPosition().z));
    }
    if (rotation) {
      self.SetLocalRotation(rotation::AngleAxis(pose.rotation, Vec3(0, 0, 1)));
    }
    if (scale) {
      self.SetLocalScale(Vec3(pose.scale, self.LocalScale().z));
    }
    return;
  }
  // The other direction drops what a flat pose cannot hold: z of position and scale, and turns
  // about x and y.
  BonePose& pose = skeleton.MutableLocalPose(bone_);
  if (position) {
    pose.position = Vec2(self.LocalPosition());
  }
  if (rotation) {
    pose.rotation = self.LocalEulerAngles().z;
  }
  if (scale) {
    pose.scale = Vec2(self.LocalScale());
  }
}

}  // namespace engine
