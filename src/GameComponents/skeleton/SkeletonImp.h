#pragma once

// The skeletal animation behind ZSkeleton, over the engine's skeleton renderer, skeleton animation and bone
// follower, and a bone override of our own that ties a node to one bone.

#include "Engine/animation/SkeletonRenderer.h"
#include "GameBase/skeleton/ZSkeleton.h"

namespace LumoGame {

// Follow: the node follows the bone. Override: the bone follows the positions set on it.
class SkeletonUtilityBone : public engine::Component {
 public:
  enum class Mode { Follow, Override };

  void Bind(engine::SkeletonRenderer* skeleton, std::string boneName);
  bool IsBound() const;
  void SetLocalBonePosition(engine::Vec2 pos);

  Mode mode = Mode::Follow;
  bool position = true;
  bool rotation = true;
  bool scale = true;

 protected:
  void LateUpdate() override;

 private:
  lumo::Ref<engine::SkeletonRenderer> m_skeleton;
  std::string m_boneName;
};

class SkeletonImp : public ISkeleton {
 public:
  void SetSkin(engine::Node* object, const std::string& skinName) override;
  engine::Vec3 GetBonePos(engine::Node* object, const std::string& boneName) override;
  void PlayAnimation(engine::Node* object, const std::string& animName, bool loop, bool forceReplay) override;
  void SetSkeletonScale(engine::Node* object, float scaleX, float scaleY) override;
  void SetMaterialOverride(engine::Node* object, std::shared_ptr<engine::Texture> replaceMat, int atlasIdx) override;
  void ClearMaterialOverride(engine::Node* object) override;
  void SetSkeletonValid(engine::Node* object, bool valid) override {}
  void SetAnimationTimeScale(engine::Node* object, float timeScale) override;
  void SetTextSpacing(engine::Node* object, float spacing) override;
  void AddFollowEffect(engine::Node* object, const std::string& boneName, engine::Node* effectGo) override;
  void RemoveFollowEffect(engine::Node* effectGo) override;
  void ResetSkeletonUtilityBoneFollow(engine::Node* object, bool isFollow) override;
  void SetSkeletonUtilityBonePos(engine::Node* object, engine::Vec2 pos) override;

 private:
  static engine::SkeletonRenderer* GetSkeletonRenderer(engine::Node* object);
  static engine::SkeletonAnimation* GetSkeletonAnimation(engine::Node* object);
};

}  // namespace LumoGame
