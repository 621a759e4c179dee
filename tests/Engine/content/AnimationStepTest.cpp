/*
 * Builds a small hero group, a sprite recipe, a skeleton and a controller, and reads the results
 * back through `ContentLibrary`. It also checks that a skeleton with a mistake stops the build
 * with an error naming the source file, while the output of the build before it stays loadable.
 */
#include <gtest/gtest.h>

#include "Engine/animation/Skeleton.h"
#include "Engine/content/ContentError.h"
#include "Engine/content/ContentFixture.h"
#include "Engine/content/ContentLibrary.h"

namespace engine::testing {
namespace {

using content::ContentError;

// `hero/disc` is the sprite's group, the top folder, and its recipe name. The `art` folder in
// between is not part of it.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.5}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"sprite": "hero/disc", "width": 1, "height": 1}}}},
  "animations": {"idle": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]}}}}
})";

class AnimationStepTest : public ContentTest {
 protected:
  AnimationStepTest() {
    Write("hero/art/hero.sprites", "disc : svg circle d=16\n");
    Write("hero/anim/hero.skeleton", kSkeleton);
    Write("hero/anim/hero.controller",
          R"({"layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}]}]})");
  }
};

TEST_F(AnimationStepTest, SkeletonsAndControllersAreCheckedAndLoadByName) {
  Build();
  ContentLibrary library(out);
  // The same naming holds here: `hero/anim/hero.skeleton` is asked for as group and file stem,
  // without `anim`.
  auto skeleton = library.Skeleton("hero/hero");
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(library.Skeleton("hero/hero"), skeleton) << "read once and shared";
  EXPECT_NE(library.Controller("hero/hero"), nullptr);
  EXPECT_THROW(library.Skeleton("hero/nobody"), std::runtime_error);
}

TEST_F(AnimationStepTest, AnUnknownSpriteOrBadTextStopsTheBuildNamingTheFile) {
  // Puts good output in place first, which the last check of this test needs.
  Build();
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
           "skins": {"default": {"s": {"a": {"sprite": "hero/missing"}}}}})",
       "unknown sprite 'hero/missing'"},
      {"[1, 2", "hero/anim/hero.skeleton"},
  };
  for (const Case& c : cases) {
    Write("hero/anim/hero.skeleton", c.text);
    try {
      Build();
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "hero/anim/hero.skeleton");
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // Opened only after both failed builds, so it reads what they left on disk.
  ContentLibrary library(out);
  EXPECT_NE(library.Skeleton("hero/hero"), nullptr) << "the last good output stays";
}

}  // namespace
}  // namespace engine::testing
