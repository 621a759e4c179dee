/*
 * Ticks a world with chosen frame times and checks the panel's text, colour, dragging and drawing.
 * Mouse events are queued by the test and replayed by a BeginFrame hook, so they take effect in
 * the next tick and not at the call. Time and input are static state, so the fixture resets them
 * before and after each test.
 */
#include "GameLogic/framework/foundation/debug/FPSBehaviour.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/window/Screen.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"

namespace LumoGame {
namespace {

using ::testing::EndsWith;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Feeds mouse events to the input at the start of a frame, as the platform's event pump does.
class MouseScript : public lumo::Tracked {
 public:
  explicit MouseScript(engine::World& world) {
    world.AddHook(engine::Phase::BeginFrame, lumo::Callback<void()>(this, &MouseScript::Pump), -1000);
  }
  // GUI points: pixels from the top-left, y down.
  void Press(glm::vec2 at) {
    Queue([at] { engine::Input::OnMouseButton(0, true, Flip(at)); });
  }
  void MoveTo(glm::vec2 at) {
    Queue([at] { engine::Input::OnMouseMove(Flip(at)); });
  }
  void Release(glm::vec2 at) {
    Queue([at] { engine::Input::OnMouseButton(0, false, Flip(at)); });
  }

 private:
  // The tests give y down and the input takes y up: on the 1334-pixel-high screen a press at {50,
  // 50} is fed as {50, 1284}. The height is read when the event is pumped, not when it is queued.
  static glm::vec2 Flip(glm::vec2 at) { return {at.x, static_cast<float>(engine::Screen::Height()) - at.y}; }
  void Queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
  void Pump() {
    // The input's new frame has to open before the events go in, so that they belong to this
    // frame. Everything queued since the last tick lands in one frame, which is why Drag steps
    // after each event.
    engine::Input::BeginFrame();
    for (auto& event : pending_) event();
    pending_.clear();
  }
  std::vector<std::function<void()>> pending_;
};

class FPSBehaviourTest : public engine::testing::EngineTest {
 protected:
  FPSBehaviourTest() {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Screen::Set({750, 1334}, 96);
  }
  ~FPSBehaviourTest() override {
    engine::Time::Reset();
    engine::Input::Reset();
  }

  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) world.Tick(seconds);
  }
  // Presses at `from`, moves to `to` and releases, a frame each.
  void Drag(glm::vec2 from, glm::vec2 to) {
    mouse.Press(from);
    world.Step();
    mouse.MoveTo(to);
    world.Step();
    mouse.Release(to);
    world.Step();
  }

  MouseScript mouse{world};
  // Members are built before the constructor body runs, so the panel already exists when the
  // clock, input and screen are set.
  FPSBehaviour& panel = world.CreateNode("DebugObject").AddComponent<FPSBehaviour>();
};

TEST_F(FPSBehaviourTest, TheLineRefreshesEveryHalfSecondWithOneDecimal) {
  Frames(2, 1.0f / 60);
  EXPECT_THAT(panel.sFPS, MatchesRegex(R"(60\.0Q\(0-1-60\)M\(C[0-9]+\)GP\(0-0-0-0\))"));
  panel.SetCustomShowText(" boss 3");
  // Fourteen frames of 1/30 s make 0.467 s, or 0.483 s with an earlier 1/60 s frame added, still
  // short of the half second. The two frames after the check carry it past.
  Frames(14, 1.0f / 30);
  EXPECT_THAT(panel.sFPS, StartsWith("60.0Q")) << "not yet half a second";
  Frames(2, 1.0f / 30);
  EXPECT_THAT(panel.sFPS, StartsWith("30.0Q"));
  EXPECT_THAT(panel.sFPS, EndsWith("GP(0-0-0-0) boss 3"));

  panel.nbDecimal = 3;
  // Sixteen frames of 1/30 s make 0.533 s, so each such block passes one refresh and the line is
  // rebuilt with the new setting.
  Frames(16, 1.0f / 30);
  EXPECT_THAT(panel.sFPS, StartsWith("30.000Q"));
  panel.nbDecimal = 40;
  Frames(16, 1.0f / 30);
  EXPECT_THAT(panel.sFPS, MatchesRegex(R"(30\.0{10}Q.*)")) << "at most ten decimals";

  GameCoreConfig::RunScriptMode = true;
  Frames(16, 1.0f / 30);
  // The flag is static, so it is put back at once and later tests start with it off.
  GameCoreConfig::RunScriptMode = false;
  EXPECT_THAT(panel.sFPS, MatchesRegex(R"(.*M\(L[0-9]+-0:False\)GP.*)")) << "no script machine: 0 and not collecting";
}

TEST_F(FPSBehaviourTest, TwentyFramesASecondIsRedAndAnythingAboveIsGrey) {
  struct Case {
    float fps;
    const char* shown;
    engine::Color color;
  };
  const Case cases[] = {{20, "20.0Q", {1, 0, 0, 1}}, {20.1f, "20.1Q", {0.5f, 0.5f, 0.5f, 1}}};
  panel.frequency = 0;  // one frame per refresh: the rate is exactly that of the frame
  for (const Case& c : cases) {
    Frames(3, 1 / c.fps);
    EXPECT_THAT(panel.sFPS, StartsWith(c.shown));
    EXPECT_EQ(panel.color, c.color) << c.fps;
  }
}

TEST_F(FPSBehaviourTest, TheWindowShowsThisFramesRateAndTenThousandForAZeroFrameTime) {
  // 1 / 0.0625 is exactly 16, and 0.0625 has an exact binary form, so no rounding can blur the
  // shown rate.
  Frames(2, 0.0625f);
  EXPECT_THAT(panel.ShownText(), EndsWith("GP(0-0-0-0)/16"));
  // A zero time scale makes the scaled frame time zero, which the window shows as 10000, while the
  // ten real frames add up to 0.625 s and so pass a refresh of `sFPS`.
  engine::Time::SetTimeScale(0);
  Frames(10, 0.0625f);
  EXPECT_THAT(panel.ShownText(), EndsWith("/10000"));
  EXPECT_THAT(panel.sFPS, StartsWith("16.0Q")) << "a paused game still refreshes the real rate";
}

TEST_F(FPSBehaviourTest, DraggingMovesThePanelUnlessDragIsOff) {
  world.Step();
  Drag({50, 50}, {250, 350});
  // The drag covers {200, 300} and the panel ends at {210, 310}, so it started at {10, 10} with a
  // size of 100 by 80. That puts {50, 50} inside it, and {5, 5} outside it both before and after
  // the move.
  EXPECT_EQ(panel.startRect, (engine::Rect{210, 310, 100, 80}));
  Drag({5, 5}, {300, 300});
  EXPECT_EQ(panel.startRect, (engine::Rect{210, 310, 100, 80})) << "pressed outside the panel";
  panel.allowDrag = false;
  // This press lies inside the moved panel, so only the flag can keep it from following.
  Drag({250, 350}, {50, 50});
  EXPECT_EQ(panel.startRect, (engine::Rect{210, 310, 100, 80}));
}

TEST_F(FPSBehaviourTest, ScreenshotOverAScene) {
  auto& camera = world.CreateNode("camera").AddComponent<engine::Camera>();
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.SetOrthographic(true);
  // 6.67 is half of the 1334-pixel screen height at 100 pixels per unit, the scale the sprites
  // below use.
  camera.SetOrthographicSize(6.67f);
  camera.SetBackgroundColor(engine::ColorFromRgb(0x2f4f4f));
  const uint32_t colours[] = {0xc8a24a, 0x3f8f6f, 0x8a3b3b};
  for (int i = 0; i < 3; ++i) {
    auto texture = std::make_shared<engine::Texture>(
        200, 200, std::vector<engine::Color32>(200 * 200, engine::ToColor32(engine::ColorFromRgb(colours[i]))));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->region = {0, 0, 200, 200};
    sprite->texture = texture;
    sprite->pixelsPerUnit = 100;
    engine::Node& node = world.CreateNode("block" + std::to_string(i));
    // The centres run from {-2.5, 4.5} through {0, 3} to {2.5, 1.5}; at two units a side, the
    // blocks leave a gap between them across.
    node.GetTransform().SetPosition({-2.5f + 2.5f * i, 4.5f - 1.5f * i, 0});
    node.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
  }
  panel.SetCustomShowText(" T(3)");
  Frames(40, 1.0f / 45);
  engine::testing::UiDriver driver(world);
  auto frame = driver.Screenshot("fps-panel");
  ASSERT_NE(frame, nullptr);
  // The panel's corner is at {10, 10}, so this pixel is just inside it and the next one just
  // outside.
  engine::Color32 inPanel = frame->Pixel(15, 15);
  engine::Color32 scene = frame->Pixel(5, 5);
  EXPECT_NE(inPanel, scene) << "the panel is drawn over the scene at its place";
}

}  // namespace
}  // namespace LumoGame
