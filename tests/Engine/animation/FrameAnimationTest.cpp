/*
 * Plays frame clips parsed from JSON on a node and checks which sprite is on show. Names are
 * resolved through a `SpriteBox`, so sprites can be compared by name, and time moves either by
 * `Advance` directly or by stepping the world.
 */
#include "Engine/EngineTest.h"
#include "Engine/animation/Fixtures.h"
#include "Engine/animation/FrameAnimation.h"
#include "Engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using testing::EngineTest;

constexpr const char* kClips = R"({
  "clips": {
    "run": {"fps": 10, "frames": ["run0", "run1", "run2"]},
    "death": {"fps": 10, "loop": false, "frames": ["die0", "die1", "die2"]}
  }
})";

TEST_F(EngineTest, FrameAnimationLoopsOrStopsOnItsLastFrame) {
  testing::SpriteBox sprites;
  auto& anim = world.CreateNode("monster").AddComponent<FrameAnimation>();
  anim.SetClips(LoadFrameClips(kClips, sprites.Resolver()));
  std::vector<std::string> finished;
  anim.onFinished = [&](const FrameClip& clip) { finished.push_back(clip.name); };

  ASSERT_TRUE(anim.Play("run"));
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    // The sprite is read before time moves, so the first entry is the frame shown at time 0.
    shown.push_back(anim.CurrentSprite()->name);
    anim.Advance(0.1f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"run0", "run1", "run2", "run0", "run1"}));

  EXPECT_FALSE(anim.Play("fly"));  // unknown: the run goes on
  EXPECT_EQ(anim.Current()->name, "run");
  ASSERT_TRUE(anim.Play("death"));
  // Sixty steps make one second, well past the 0.3 s that three frames at 10 fps last.
  world.Step(60);
  EXPECT_EQ(anim.CurrentSprite()->name, "die2");
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(finished, (std::vector<std::string>{"death"}));

  EXPECT_EQ(anim.GetNode().GetComponent<SpriteRenderer>()->GetSprite()->name, "die2");  // on show
}

}  // namespace
}  // namespace engine
