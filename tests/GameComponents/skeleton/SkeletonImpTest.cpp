/*
 * Drives a SkeletonAnimation, loaded from a fixture file, through ZSkeleton's static calls and
 * reads the results back from the animation, its skeleton and the follower components. The fixture
 * registers a SkeletonImp before each test and takes it away afterwards, so the static
 * registration does not leak into other tests. The last test removes it early to see what the
 * calls do with nothing registered.
 */
#include "GameComponents/skeleton/SkeletonImp.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/Fixtures.h"

namespace LumoGame {
namespace {

class SkeletonImpTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override { ZSkeleton::RegistImp(std::make_shared<SkeletonImp>()); }
  void TearDown() override { ZSkeleton::RegistImp(nullptr); }

  // Members are initialised in declaration order, and the initialiser of animation uses both
  // sprites and figure, so these two must stay above it.
  engine::testing::SpriteBox sprites;
  engine::Node& figure = world.CreateNode("figure");
  engine::SkeletonAnimation& animation = [this]() -> engine::SkeletonAnimation& {
    auto& a = figure.AddComponent<engine::SkeletonAnimation>();
    a.SetSkeletonData(
        engine::LoadSkeletonData(engine::testing::ReadFixture("fighter.skeleton.json"), sprites.Resolver()));
    return a;
  }();
};

TEST_F(SkeletonImpTest, PlayingIsASettingUnlessForced) {
  ZSkeleton::PlayAnimation(&figure, "walk", true, false);
  ASSERT_NE(animation.Current(0), nullptr);
  animation.Advance(0.2f);
  const engine::AnimationClip* walking = animation.Current(0);
  ZSkeleton::PlayAnimation(&figure, "walk", true, false);  // the same name keeps playing
  EXPECT_EQ(animation.Current(0), walking);

  ZSkeleton::PlayAnimation(&figure, "", false, true);  // forced with no name: setup pose, nothing plays
  EXPECT_EQ(animation.Current(0), nullptr);
  ZSkeleton::PlayAnimation(&figure, "attack", false, true);
  ASSERT_NE(animation.Current(0), nullptr);

  ZSkeleton::SetAnimationTimeScale(&figure, 0.5f);
  EXPECT_FLOAT_EQ(animation.TimeScale(), 0.5f);
  ZSkeleton::SetSkeletonScale(&figure, -1, 1);
  EXPECT_EQ(animation.GetSkeleton()->Scale(), engine::Vec2(-1, 1));
}

TEST_F(SkeletonImpTest, BonesAndOverrides) {
  // The hand has to lie away from the origin in this fixture, because zero is also the answer for
  // an unknown bone and for a node without a skeleton.
  EXPECT_NE(ZSkeleton::GetBonePos(&figure, "hand"), engine::Vec3(0));
  EXPECT_EQ(ZSkeleton::GetBonePos(&figure, "tail"), engine::Vec3(0));
  engine::Node& bare = world.CreateNode("bare");
  EXPECT_EQ(ZSkeleton::GetBonePos(&bare, "hand"), engine::Vec3(0));
  ZSkeleton::SetSkin(&bare, "heavy");  // silent without the component

  auto replacement = std::make_shared<engine::Texture>(4, 4, "swap");
  // Valid indices run from 0 to the texture count minus one, so the count itself is the first
  // index past the end. With one texture, 1 and -1 are refused and 0 is accepted.
  int atlases = static_cast<int>(animation.Data()->Textures().size());
  ZSkeleton::SetMaterialOverride(&figure, replacement, atlases);
  ZSkeleton::SetMaterialOverride(&figure, replacement, -1);
  EXPECT_EQ(animation.TextureOverrideCount(), 0u);
  ZSkeleton::SetMaterialOverride(&figure, replacement, 0);
  EXPECT_EQ(animation.TextureOverrideCount(), 1u);
  ZSkeleton::ClearMaterialOverride(&figure);
  EXPECT_EQ(animation.TextureOverrideCount(), 0u);

  engine::Node& effect = world.CreateNode("effect");
  ZSkeleton::AddFollowEffect(&figure, "hand", &effect);
  ZSkeleton::AddFollowEffect(&figure, "arm", &effect);  // reused and re-targeted
  EXPECT_EQ(effect.GetComponents<engine::BoneFollower>().size(), 1u);
  EXPECT_EQ(effect.GetComponent<engine::BoneFollower>()->BoneName(), "arm");
  ZSkeleton::RemoveFollowEffect(&effect);
  EXPECT_EQ(effect.GetComponent<engine::BoneFollower>(), nullptr);

  auto& bone = world.CreateNode("saddle").AddComponent<SkeletonUtilityBone>();
  bone.Bind(&animation, "hip");
  // Switched off before the reset so that the later check can tell a flag left alone from one the
  // reset turned on.
  bone.position = false;
  ZSkeleton::ResetSkeletonUtilityBoneFollow(&bone.GetNode(), false);
  ZSkeleton::ResetSkeletonUtilityBoneFollow(&bone.GetNode(), true);
  EXPECT_EQ(bone.mode, SkeletonUtilityBone::Mode::Follow);
  EXPECT_TRUE(bone.rotation && bone.scale);
  EXPECT_FALSE(bone.position);  // left alone
  ZSkeleton::SetSkeletonUtilityBonePos(&bone.GetNode(), engine::Vec2(3, 4));
  engine::Skeleton* skeleton = animation.GetSkeleton();
  EXPECT_EQ(skeleton->LocalPose(skeleton->FindBone("hip")).position, engine::Vec2(3, 4));
}

TEST_F(SkeletonImpTest, WithoutImplementation) {
  // Undoes what SetUp registered. The calls below must then do nothing: the bone position is zero
  // and even a forced play leaves track 0 empty.
  ZSkeleton::RegistImp(nullptr);
  EXPECT_EQ(ZSkeleton::GetBonePos(&figure, "hand"), engine::Vec3(0));
  ZSkeleton::PlayAnimation(&figure, "walk", true, true);
  EXPECT_EQ(animation.Current(0), nullptr);
}

}  // namespace
}  // namespace LumoGame
