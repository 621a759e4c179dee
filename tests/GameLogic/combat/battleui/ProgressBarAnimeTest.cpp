// The bar animation: its distance with wraps, the wrap and end calls while the shared ticker runs, stopping, and
// continuing an animation that still owes wraps.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/ui/ProgressBarAnime.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class ProgressBarAnimeTest : public testing::UITest {
 protected:
  ProgressBarAnimeTest() {
    engine::Node& node = world.CreateNode("bar");
    bar = &node.AddComponent<engine::ui::RectTransform>();
    // The height of 12 is there to show later that the animation changes only the width.
    bar->SetSizeDelta({0, 12});
    driver.Step();  // the game clock of this test's world starts
  }

  // The callbacks count into this fixture and hold its address, so an animation started with them
  // must end or be stopped before the test is over.
  ProgressBarAnimeParam Param(float begin, float target, int32_t count, float width) {
    ProgressBarAnimeParam param;
    param.PBarImage = bar;
    param.MaxWidth = width;
    param.BeginValue = begin;
    param.TargetValue = target;
    param.Count = count;
    param.SumTime = 0.5f;
    param.isUnscale = true;
    param.CB = [this](uint32_t) { ++ends; };
    param.CBWhenNext = [this](uint32_t) { ++wraps; };
    return param;
  }

  // The limit of 600 steps keeps an animation that never ends from hanging the test. It returns
  // silently then, so callers check the outcome themselves.
  void RunUntilDone(uint32_t id) {
    for (int i = 0; i < 600 && ProgressBarAnime::Instance().IsRunning(id); ++i) driver.Step();
  }

  engine::ui::RectTransform* bar = nullptr;
  int wraps = 0;
  int ends = 0;
};

TEST(ProgressBarAnimeDistance, CountsEveryWrapInTheDistance) {
  struct Case {
    int32_t count;
    float begin, target, width, distance;
  };
  // The distance is (target - begin + count) * width. For count 2 that is (0.3 - 0.8 + 2) * 100 =
  // 150, and for count -1 it is (0.5 - 0.5 - 1) * 100 = -100, a backward run.
  for (const Case& c : {Case{0, 0.25f, 0.5f, 200, 50}, Case{1, 0.8f, 0.3f, 100, 50}, Case{2, 0.8f, 0.3f, 100, 150},
                        Case{-1, 0.5f, 0.5f, 100, -100}, Case{-2, 0.5f, 0.5f, 100, -200}}) {
    EXPECT_FLOAT_EQ(ProgressBarAnimeData::CalcSumVal(c.count, c.begin, c.target, c.width), c.distance)
        << "count " << c.count;
  }
}

TEST_F(ProgressBarAnimeTest, EndsAtTheTargetAfterItsWraps) {
  struct Case {
    float begin, target;
    int32_t count;
    float width, endWidth;
    int expectedWraps;
  };
  // The end width is target * width, so 0.3 * 100 = 30 after two wraps. A count of -1 runs
  // backward through one wrap, which is reported like a forward one.
  for (const Case& c :
       {Case{0.25f, 0.5f, 0, 200, 100, 0}, Case{0.8f, 0.3f, 2, 100, 30, 2}, Case{0.5f, 0.5f, -1, 100, 50, 1}}) {
    // The cases share the fixture's counters, so they start from zero again.
    wraps = ends = 0;
    const uint32_t id = ProgressBarAnime::Instance().StartProgressBarAnime(Param(c.begin, c.target, c.count, c.width));
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, c.begin * c.width) << "the bar starts at the begin fraction at once";
    RunUntilDone(id);
    EXPECT_FALSE(ProgressBarAnime::Instance().IsRunning(id));
    EXPECT_NEAR(bar->SizeDelta().x, c.endWidth, 0.01f) << "count " << c.count;
    EXPECT_FLOAT_EQ(bar->SizeDelta().y, 12);
    EXPECT_EQ(wraps, c.expectedWraps) << "count " << c.count;
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(ProgressBarAnimeTest, AStoppedAnimationNeverCallsBack) {
  const uint32_t id = ProgressBarAnime::Instance().StartProgressBarAnime(Param(0, 0.5f, 2, 100));
  driver.Step(3);
  ProgressBarAnime::Instance().StopProgressBarAnime(id);
  // Wraps made before the stop are allowed; only later ones would be wrong.
  const int wrapsAtStop = wraps;
  driver.Step(60);
  EXPECT_FALSE(ProgressBarAnime::Instance().IsRunning(id));
  EXPECT_EQ(wraps, wrapsAtStop);
  EXPECT_EQ(ends, 0);
  ProgressBarAnime::Instance().StopProgressBarAnime(9999);  // not running: ignored
}

TEST_F(ProgressBarAnimeTest, ContinuingKeepsTheIdAndTheWrapsStillOwed) {
  ProgressBarAnimeParam first = Param(0, 0.5f, 3, 100);
  // The way is (0.5 - 0 + 3) * 100 = 350, and the longer time spreads its three wraps out, so the
  // loop below can halt after exactly one.
  first.SumTime = 3;
  const uint32_t id = ProgressBarAnime::Instance().StartProgressBarAnime(first);
  for (int i = 0; i < 600 && wraps < 1; ++i) driver.Step();
  ASSERT_EQ(wraps, 1);
  // The continuation asks for no wraps of its own, so the two still missing from the total of 3
  // can only come from the first animation.
  ProgressBarAnimeParam next = Param(0, 0.5f, 0, 100);
  next.LastId = id;
  EXPECT_EQ(ProgressBarAnime::Instance().StartProgressBarAnime(next), id);
  RunUntilDone(id);
  EXPECT_EQ(wraps, 3) << "the two wraps owed are played after the continuation";
  EXPECT_NEAR(bar->SizeDelta().x, 50, 0.01f);
  // Taking over the running animation does not count as its end; the end call comes once, when the
  // continuation is done.
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace LumoGame
