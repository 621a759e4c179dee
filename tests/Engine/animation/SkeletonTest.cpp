/*
 * Checks a skeleton from its bone maths up to what is drawn. The fixture loads one shared
 * `SkeletonData`; a test either poses a bare `Skeleton` built from it or puts a
 * `SkeletonAnimation` on a node, which brings in the node's transform, the tracks and `Collect`.
 * Most expected values build on the setup pose, where the hand is at (2, 3), turned 90 degrees and
 * scaled 2.
 */
#include "Engine/EngineTest.h"
#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/Fixtures.h"
#include "Engine/animation/SkeletonRenderer.h"

namespace engine {
namespace {

using testing::EngineTest;

using testing::Near;

class SkeletonTest : public EngineTest {
 protected:
  testing::SpriteBox sprites;
  // This initializer uses `sprites`, and members are initialized in declaration order, so
  // `sprites` has to stay declared above `data`.
  std::shared_ptr<SkeletonData> data =
      LoadSkeletonData(testing::ReadFixture("fighter.skeleton.json"), sprites.Resolver());

  SkeletonAnimation& Fighter(Node& node) {
    auto& renderer = node.AddComponent<SkeletonAnimation>();
    renderer.SetSkeletonData(data);
    return renderer;
  }
  // The textures of the quads drawn, back to front.
  std::vector<std::string> Drawn(SkeletonRenderer& renderer) {
    // A fresh camera for each call keeps the quads of an earlier call out of the list. `SpriteBox`
    // names each texture after its sprite, so the texture names tell which attachments were drawn.
    testing::TestCamera camera;
    renderer.Collect(camera.context);
    std::vector<std::string> names;
    for (const auto& run : camera.list.Runs()) {
      names.push_back(run.state.texture->Name());
    }
    return names;
  }
};

TEST_F(SkeletonTest, WorldPosesComposeRotationAndScaleDownTheChain) {
  Skeleton skeleton(data);
  int hand = skeleton.FindBone("hand");
  // hip at (0, 1) scaled 2; arm one unit along the hip (2 world units) turned 90; hand one arm unit up.
  EXPECT_THAT(skeleton.BoneWorldPosition(skeleton.FindBone("arm")), Near(Vec2(2, 1)));
  EXPECT_THAT(skeleton.BoneWorldPosition(hand), Near(Vec2(2, 3)));
  EXPECT_NEAR(skeleton.BoneWorldRotation(hand), 90, 1e-4);
  EXPECT_THAT(skeleton.BoneWorldScale(hand), Near(Vec2(2, 2)));

  // Turning the root by 90 degrees takes (x, y) to (-y, x), so the hand goes from (2, 3) to (-3,
  // 2).
  skeleton.MutableLocalPose(skeleton.FindBone("root")).rotation = 90;
  EXPECT_THAT(skeleton.BoneWorldPosition(hand), Near(Vec2(-3, 2)));

  // The reset drops the root's turn; without it the mirror would act on (-3, 2) and give (3, 2)
  // instead of (-2, 3).
  skeleton.SetToSetupPose();
  skeleton.SetScale(Vec2(-1, 1));  // mirrored
  EXPECT_THAT(skeleton.BoneWorldPosition(hand), Near(Vec2(-2, 3)));
}

TEST_F(SkeletonTest, BonePositionsFollowTheNodeIntoTheWorld) {
  Node& node = world.CreateNode("fighter");
  node.GetTransform().SetPosition(Vec3(10, 0, 5));
  node.GetTransform().SetLocalScale(Vec3(0.5f, 0.5f, 1));
  auto& renderer = Fighter(node);
  // The hand's (2, 3) is halved by the node's scale to (1, 1.5) and then moved by (10, 0); z comes
  // from the node alone.
  EXPECT_THAT(*renderer.BoneWorldPosition("hand"), Near(Vec3(11, 1.5f, 5)));
  EXPECT_FALSE(renderer.BoneWorldPosition("tail").has_value());
}

TEST_F(SkeletonTest, SkinsReplaceAttachmentsAndFallBackToTheDefaultSkin) {
  Node& node = world.CreateNode("fighter");
  auto& renderer = Fighter(node);
  Skeleton& skeleton = *renderer.GetSkeleton();
  // No skin: the back slot's wings exist only in "winged".
  EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"torso", "sword"}));

  EXPECT_TRUE(skeleton.SetSkin("heavy"));
  EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"torso", "axe"}));

  EXPECT_TRUE(skeleton.SetSkin("winged"));
  EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"wings", "torso", "sword"}));

  EXPECT_FALSE(skeleton.SetSkin("golden"));
  EXPECT_EQ(skeleton.CurrentSkin()->name, "winged");
}

TEST_F(SkeletonTest, AttachmentsAreDrawnOnTheirBones) {
  Node& node = world.CreateNode("fighter");
  auto& renderer = Fighter(node);
  testing::TestCamera camera;
  renderer.Collect(camera.context);
  // The blade (100 x 50 px at 100 px a unit, centred) sits on the hand at (2, 3), turned back to level by its
  // own -90 against the hand's 90, and scaled 2 by the hip.
  const auto& v = camera.list.Vertices();
  // Two quads of four vertices each: the torso is drawn first and takes 0 to 3, the blade 4 to 7.
  // Vertices 4 and 6 are opposite corners: 1 x 0.5 units scaled by 2 is 2 x 1, centred on (2, 3),
  // which spans (1, 2.5) to (3, 3.5).
  ASSERT_EQ(v.size(), 8u);
  EXPECT_THAT(v[4].position, Near(Vec3(1, 2.5f, 0)));
  EXPECT_THAT(v[6].position, Near(Vec3(3, 3.5f, 0)));
}

TEST_F(SkeletonTest, TextureOverridesSwapTheDrawnTexture) {
  Node& node = world.CreateNode("fighter");
  auto& renderer = Fighter(node);
  auto textures = data->Textures();
  // Textures of every skin count, not just those on show: torso, sword, axe and wings.
  ASSERT_EQ(textures.size(), 4u);
  auto gold = std::make_shared<Texture>(1, 1, "gold");
  // The override is keyed by the address of the texture it replaces. `Get` hands back the same
  // sprite the skeleton was loaded with, so the pointer matches.
  renderer.SetTextureOverride(sprites.Get("sword")->texture.get(), gold);
  EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"torso", "gold"}));
  renderer.ClearTextureOverrides();
  EXPECT_EQ(Drawn(renderer), (std::vector<std::string>{"torso", "sword"}));
}

TEST_F(SkeletonTest, BoneFollowerKeepsItsNodeOnTheBone) {
  Node& node = world.CreateNode("fighter");
  node.GetTransform().SetPosition(Vec3(10, 0, 0));
  auto& renderer = Fighter(node);
  Node& effect = world.CreateNode("spark");
  effect.GetTransform().SetPosition(Vec3(0, 0, -1));
  auto& follower = effect.AddComponent<BoneFollower>();
  follower.SetSkeleton(&renderer);
  EXPECT_TRUE(follower.SetBone("hand"));
  world.Step();
  // The node's (10, 0) plus the hand's (2, 3). The follower keeps its own z of -1 instead of
  // taking the skeleton's 0, so an effect can stay in front of or behind the figure.
  EXPECT_THAT(effect.GetTransform().Position(), Near(Vec3(12, 3, -1)));
  EXPECT_NEAR(effect.GetTransform().EulerAngles().z, 90, 1e-3);

  renderer.GetSkeleton()->MutableLocalPose(0).position = Vec2(1, 0);
  world.Step();
  EXPECT_THAT(effect.GetTransform().Position(), Near(Vec3(13, 3, -1)));

  EXPECT_FALSE(follower.SetBone("tail"));
  world.Destroy(node);
  world.Step();  // a follower whose skeleton is gone stays where it was
  EXPECT_THAT(effect.GetTransform().Position(), Near(Vec3(13, 3, -1)));
}

TEST_F(SkeletonTest, BoneOverrideFollowsOrDrivesItsBone) {
  Node& node = world.CreateNode("fighter");
  auto& renderer = Fighter(node);
  // The handle is a child of the fighter's node, so its local position is in the skeleton's space
  // and can be compared directly with the hip at (0, 1).
  Node& handle = world.CreateNode("root", &node.GetTransform());
  auto& binding = handle.AddComponent<BoneOverride>();
  binding.SetSkeleton(&renderer);
  ASSERT_TRUE(binding.SetBone("hip"));
  world.Step();
  EXPECT_THAT(handle.GetTransform().LocalPosition(), Near(Vec3(0, 1, 0)));

  binding.mode = BoneOverrideMode::Override;
  // With rotation and scale switched off only the position is driven, which is why the hip still
  // has its setup scale of 2 after the step.
  binding.rotation = false;
  binding.scale = false;
  binding.SetBoneLocalPosition(Vec2(0.5f, 0.25f));
  world.Step();
  EXPECT_THAT(renderer.GetSkeleton()->LocalPose(1).position, Near(Vec2(0.5f, 0.25f)));
  EXPECT_THAT(renderer.GetSkeleton()->LocalPose(1).scale, Near(Vec2(2, 2)));

  // A bone named before the skeleton is given binds when it arrives.
  auto& late = world.CreateNode("late").AddComponent<BoneOverride>();
  // False because there is no skeleton to look in yet, but the name is remembered for
  // `SetSkeleton` to resolve.
  EXPECT_FALSE(late.SetBone("hip"));
  late.SetSkeleton(&renderer);
  EXPECT_TRUE(late.Bound());
}

TEST_F(SkeletonTest, ClipsInterpolateBetweenKeys) {
  Skeleton skeleton(data);
  int hip = skeleton.FindBone("hip");
  int root = skeleton.FindBone("root");
  int weapon = skeleton.FindSlot("weapon");
  struct Case {
    const char* clip;
    float time;
    float hipRotation;
    float rootX;
    const char* attachment;
    float alpha;
  };
  // Numbers blend between keys: the walk moves the root 0.25 in 0.125 s, and the flash takes alpha
  // from 0.75 at 0.25 s to 0.5 at 0.5 s. An attachment name cannot blend, so it stays as it is
  // until its key is reached and then switches.
  const Case cases[] = {
      {"idle", 0.25f, 5, 0, "blade", 1},      {"idle", 0.75f, 5, 0, "blade", 1},      {"idle", 3, 0, 0, "blade", 1},
      {"walk", 0.125f, 0, 0.25f, "blade", 1}, {"flash", 0.25f, 0, 0, "blade", 0.75f}, {"flash", 0.5f, 0, 0, "", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.time));
    // A clip writes only what it keys, so without this reset the values of the previous case would
    // leak into the next.
    skeleton.SetToSetupPose();
    data->FindClip(c.clip)->Apply(skeleton, c.time);
    EXPECT_NEAR(skeleton.LocalPose(hip).rotation, c.hipRotation, 1e-4);
    EXPECT_NEAR(skeleton.LocalPose(root).position.x, c.rootX, 1e-4);
    EXPECT_EQ(skeleton.AttachmentName(weapon), c.attachment);
    EXPECT_NEAR(skeleton.SlotColor(weapon).a, c.alpha, 1e-4);
  }
}

TEST_F(SkeletonTest, TracksPlayQueueAndKeepTheCurrentAnimationSetting) {
  Node& node = world.CreateNode("fighter");
  auto& anim = Fighter(node);
  std::vector<std::string> events;
  anim.AddEventListener([&](const AnimationEvent& e) { events.push_back(e.name); });
  anim.SetAnimationName("walk");
  anim.Advance(0.3f);
  anim.SetAnimationName("walk");  // the same name does not restart
  anim.Advance(0.1f);
  // The walk covers 2 units a second, so 0.3 s and 0.1 s together give 0.8; a restart at the
  // second call would have left 0.2.
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(0).position.x, 0.8f, 1e-4);
  EXPECT_EQ(events, (std::vector<std::string>{"step"}));

  // A second track replaces only what it keys.
  ASSERT_TRUE(anim.SetAnimation(1, "attack", false));
  ASSERT_TRUE(anim.AddAnimation(1, "wave", true));
  anim.Advance(0.2f);
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(2).rotation, 45, 1e-3);
  // Track 0 goes on underneath: it is now 0.6 s in, and x is back at 0.2 instead of climbing on to
  // 1.2.
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(0).position.x, 0.2f, 1e-4);
  anim.Advance(0.3f);  // attack ends at 0.4 and the queued wave takes the track
  EXPECT_EQ(anim.Current(1)->name, "wave");
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(2).rotation, 180, 1e-3);

  // An unknown name is refused with a log entry.
  EXPECT_FALSE(anim.SetAnimation(0, "dance", true));
  EXPECT_TRUE(log.Contains("no animation 'dance'"));
  anim.ClearTracks();
  EXPECT_EQ(anim.Current(0), nullptr);
  EXPECT_EQ(anim.AnimationName(), "");
}

TEST_F(SkeletonTest, TracksStepWithScaledTime) {
  Node& node = world.CreateNode("fighter");
  auto& anim = Fighter(node);
  anim.SetAnimationName("walk");
  anim.SetTimeScale(0.5f);
  world.Step(15);  // a quarter second of game time, half speed
  // 15 frames are 0.25 s, halved to 0.125 s of the walk, at 2 units a second.
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(0).position.x, 0.25f, 1e-3);
  Time::SetTimeScale(0);
  world.Step(15);
  EXPECT_NEAR(anim.GetSkeleton()->LocalPose(0).position.x, 0.25f, 1e-3);
  // The time scale is global, not part of this test's world, so it is put back. The checks above
  // are `EXPECT`s, which carry on after a failure, so this line is reached even then.
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
