/*
 * Passes skeleton calls on scene nodes to whichever `ISkeleton` is installed in the inherited
 * `m_imp`. The static methods keep no state and test only that pointer; nodes, names and numbers
 * go through unchecked, so handling a null node or an unknown bone is up to the implementation.
 * Until one is installed, commands are dropped rather than queued, and a skin or animation set too
 * early has to be set again.
 */
#pragma once

// 2D skeletal animation reached through one facade; only its implementation knows the runtime.

#include <memory>
#include <string>

#include "Engine/scene/Transform.h"
#include "ZavProtoBase/BLogger.h"

namespace engine {
// Only pointers to these types pass through here, so declaring them is enough and users of the
// facade need not include the engine's node and texture headers.
class Node;
class Texture;
}  // namespace engine

namespace LumoGame {

class ISkeleton {
 public:
  virtual ~ISkeleton() = default;
  virtual void SetSkin(engine::Node* object, const std::string& skinName) = 0;
  virtual engine::Vec3 GetBonePos(engine::Node* object, const std::string& boneName) = 0;
  virtual void PlayAnimation(engine::Node* object, const std::string& animName, bool loop, bool forceReplay) = 0;
  virtual void SetSkeletonScale(engine::Node* object, float scaleX, float scaleY) = 0;
  // The replacement stands in for the atlas texture at that index.
  virtual void SetMaterialOverride(engine::Node* object, std::shared_ptr<engine::Texture> replaceMat, int atlasIdx) = 0;
  virtual void ClearMaterialOverride(engine::Node* object) = 0;
  virtual void SetSkeletonValid(engine::Node* object, bool valid) = 0;
  virtual void SetAnimationTimeScale(engine::Node* object, float timeScale) = 0;
  virtual void SetTextSpacing(engine::Node* object, float spacing) = 0;
  virtual void AddFollowEffect(engine::Node* object, const std::string& boneName, engine::Node* effectGo) = 0;
  // Only the effect node is passed, so the implementation itself has to know which skeleton and
  // bone it was attached to by `AddFollowEffect`.
  virtual void RemoveFollowEffect(engine::Node* effectGo) = 0;
  virtual void ResetSkeletonUtilityBoneFollow(engine::Node* object, bool isFollow) = 0;
  virtual void SetSkeletonUtilityBonePos(engine::Node* object, engine::Vec2 pos) = 0;
};

// Each static method mirrors one of the interface, so a changed signature there must be changed
// here and in the implementation too.
class ZSkeleton : public BaseClsTemplate<ISkeleton> {
 public:
  static void SetSkin(engine::Node* object, const std::string& skinName) {
    if (m_imp) m_imp->SetSkin(object, skinName);
  }
  static engine::Vec3 GetBonePos(engine::Node* object, const std::string& boneName) {
    // The zero vector also stands for "no implementation", so a caller cannot tell that case from
    // a bone that really is at the origin.
    return m_imp ? m_imp->GetBonePos(object, boneName) : engine::Vec3(0);
  }
  static void PlayAnimation(engine::Node* object, const std::string& animName, bool loop, bool forceReplay) {
    if (m_imp) m_imp->PlayAnimation(object, animName, loop, forceReplay);
  }
  static void SetSkeletonScale(engine::Node* object, float scaleX, float scaleY) {
    if (m_imp) m_imp->SetSkeletonScale(object, scaleX, scaleY);
  }
  static void SetMaterialOverride(engine::Node* object, std::shared_ptr<engine::Texture> replaceMat, int atlasIdx) {
    // The pointer arrives by value and is moved on, handing over the caller's share without
    // another count. With no implementation that share is released when the call ends.
    if (m_imp) m_imp->SetMaterialOverride(object, std::move(replaceMat), atlasIdx);
  }
  static void ClearMaterialOverride(engine::Node* object) {
    if (m_imp) m_imp->ClearMaterialOverride(object);
  }
  static void SetSkeletonValid(engine::Node* object, bool valid) {
    if (m_imp) m_imp->SetSkeletonValid(object, valid);
  }
  static void SetAnimationTimeScale(engine::Node* object, float timeScale) {
    if (m_imp) m_imp->SetAnimationTimeScale(object, timeScale);
  }
  static void SetTextSpacing(engine::Node* object, float spacing) {
    if (m_imp) m_imp->SetTextSpacing(object, spacing);
  }
  static void AddFollowEffect(engine::Node* object, const std::string& boneName, engine::Node* effectGo) {
    if (m_imp) m_imp->AddFollowEffect(object, boneName, effectGo);
  }
  static void RemoveFollowEffect(engine::Node* effectGo) {
    if (m_imp) m_imp->RemoveFollowEffect(effectGo);
  }
  static void ResetSkeletonUtilityBoneFollow(engine::Node* object, bool isFollow) {
    if (m_imp) m_imp->ResetSkeletonUtilityBoneFollow(object, isFollow);
  }
  static void SetSkeletonUtilityBonePos(engine::Node* object, engine::Vec2 pos) {
    if (m_imp) m_imp->SetSkeletonUtilityBonePos(object, pos);
  }
};

}  // namespace LumoGame
