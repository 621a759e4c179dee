#pragma once

// Nodes tied to the bones of a skeleton.
//
// A `BoneFollower` keeps its node at a bone's world pose: effects and weapons ride on a hand or a head. A
// `BoneOverride` ties a node to one bone both ways: in `Follow` mode the node's local pose copies the bone's,
// in `Override` mode the bone's local pose copies the node's, for the flags that are on. Both act after the
// late update of each frame, so they see the pose the animation just set.

#include <string>

#include "Engine/animation/PhaseHook.h"
#include "Engine/animation/SkeletonRenderer.h"

namespace engine {

// A component tied to one bone of a skeleton by name; it acts after each frame's late update.
class BoneBinding : public Component {
 public:
  SkeletonRenderer* Target() const { return skeleton_.Get(); }
  void SetSkeleton(SkeletonRenderer* skeleton);
  // False, and the component idle, for a bone the skeleton lacks.
  bool SetBone(std::string_view name);
  const std::string& BoneName() const { return boneName_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { map.Remap(skeleton_); }
  virtual void Act() = 0;
  // Finds the bone again by name, as the skeleton may have been rebuilt.
  void Relookup();

  lumo::Ref<SkeletonRenderer> skeleton_;
  std::string boneName_;
  int bone_ = -1;

 private:
  PhaseHook hook_;
};

class BoneFollower : public BoneBinding {
 public:
  bool Valid() const;

  bool followRotation = true;
  bool followScale = false;
  // Keeps the node's own world z, for drawing in front of or behind the skeleton.
  bool keepZ = true;

  // Places the node now.
  void Follow();

 protected:
  void Act() override { Follow(); }
};

enum class BoneOverrideMode : uint8_t { Follow, Override };

class BoneOverride : public BoneBinding {
 public:
  bool Bound() const;

  BoneOverrideMode mode = BoneOverrideMode::Follow;
  bool position = true;
  bool rotation = true;
  bool scale = true;

  // Sets the bone's local x and y (and the node's, so that override mode keeps them).
  void SetBoneLocalPosition(Vec2 position);
  void Apply();

 protected:
  void Act() override { Apply(); }
};

}  // namespace engine
