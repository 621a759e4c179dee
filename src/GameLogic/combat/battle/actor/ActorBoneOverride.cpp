/*
 * Moves the bone behind an attach point and switches which of the two drives the other, adding the
 * override component on first need.
 */
#include "GameLogic/combat/battle/actor/ActorBoneOverride.h"

#include "Engine/animation/BoneFollower.h"

namespace LumoGame {

void ActorBoneOverride::Set(engine::Transform& point, engine::Vec2 bonePos, bool follow) {
  engine::Node& node = point.GetNode();
  auto* follower = node.GetComponent<engine::BoneFollower>();
  auto* bone = node.GetComponent<engine::BoneOverride>();
  // A new override copies its skeleton and bone name from the follower, so that must have a
  // target; an existing override keeps its own.
  if (!bone && follower && follower->Target()) {
    bone = &node.AddComponent<engine::BoneOverride>();
    bone->SetSkeleton(follower->Target());
    bone->SetBone(follower->BoneName());
  }
  if (!bone) return;
  bone->SetBoneLocalPosition(bonePos);
  bone->mode = follow ? engine::BoneOverrideMode::Follow : engine::BoneOverrideMode::Override;
  // The follower would undo an override every frame.
  if (follower) follower->SetEnabled(follow);
}

}  // namespace LumoGame
