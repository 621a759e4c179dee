/*
 * Runs InPutSys a frame at a time against a fake battle and a fake stick, and checks which moves,
 * taps and developer keys get through. A frame opens the input, feeds its mouse events and only
 * then updates the system, because a press counts as new only in the frame where it arrives.
 * Input, platform flags and game events are shared between tests, so the fixture and its listener
 * undo what they set up.
 */
#include "GameLogic/framework/input/InPutSys.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/input/Input.h"
#include "Engine/platform/Platform.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/UiCommon.h"
#include "Engine/window/Screen.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame {
namespace {

class FakeBattle : public IInputBattle {
 public:
  bool IsLevelLoaded() const override { return loaded; }
  bool IsInBattle() const override { return inBattle; }
  bool IsGodTree() const override { return godTree; }
  engine::Camera* BattleCamera() const override { return camera; }
  // Folds both arguments into one entry: a stop is stored as nullopt even if a direction came with
  // it. The size of `inputs` thus counts the calls, and each entry tells a move from a stop.
  void SetRuntimeInput(bool move, std::optional<engine::Vec2> dir) override {
    inputs.push_back(move ? dir : std::nullopt);
  }
  void OnClickScreen(const engine::Vec3& pos) override { clicks.push_back(pos); }

  bool loaded = true;
  bool inBattle = true;
  bool godTree = false;
  engine::Camera* camera = nullptr;
  std::vector<std::optional<engine::Vec2>> inputs;
  std::vector<engine::Vec3> clicks;
};

// Plays back what the test puts in it: an empty `dir` is a stick nobody holds, and a null `area` a
// stick without a touch area.
class Stick : public IUICtrlMove {
 public:
  std::optional<engine::Vec2> TryGetMoveDir() override { return dir; }
  const engine::Node* TouchArea() const override { return area; }
  std::optional<engine::Vec2> dir;
  const engine::Node* area = nullptr;
};

struct Listener : lumo::Tracked {
  Listener() {
    // The event manager is shared, so it is set up only while it has no entries.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IBattleLogic_Event::StartMove.Id(), this, &Listener::Start);
    GameEvent::AddListener(IBattleLogic_Event::StopMove.Id(), this, &Listener::Stop);
    GameEvent::AddListener(ICommUI_Event::ShowGmPannel.Id(), this, &Listener::Gm);
  }
  ~Listener() override {
    // The manager outlives this object, so each listener is removed with the same id, object and
    // method it was added with.
    GameEvent::RemoveListener(IBattleLogic_Event::StartMove.Id(), this, &Listener::Start);
    GameEvent::RemoveListener(IBattleLogic_Event::StopMove.Id(), this, &Listener::Stop);
    GameEvent::RemoveListener(ICommUI_Event::ShowGmPannel.Id(), this, &Listener::Gm);
  }
  void Start() { ++starts; }
  void Stop() { ++stops; }
  void Gm() { ++gm; }
  int starts = 0, stops = 0, gm = 0;
};

class InPutSysTest : public engine::testing::EngineTest {
 protected:
  InPutSysTest() {
    ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
    UsePlatform(true);
    camNode.GetTransform().SetPosition(engine::Vec3(0, 10, 0));
    sys.SetBattle(&battle);
    engine::Input::Reset();
  }
  ~InPutSysTest() override {
    engine::Input::Reset();
    engine::platform::ResetFlags();
    ZavPlatform::Init();
    ZPlatform::RegistImp(nullptr);
  }
  static void UsePlatform(bool pc) {
    engine::platform::PlatformFlags flags;
    flags.pc = pc;
    flags.android = !pc;
    engine::platform::SetFlags(flags);
    // Run after each change of the flags, so that ZavPlatform works from the new ones.
    ZavPlatform::Init();
  }
  // The camera looks down on the ground, turned about the vertical axis by `yaw` degrees.
  void Yaw(float yaw) {
    // A pitch of 90 degrees points the camera straight down. The battle gets its camera only here,
    // so a test that never calls Yaw runs without one.
    camNode.GetTransform().SetEulerAngles(engine::Vec3(90, yaw, 0));
    battle.camera = &cam;
  }

  // The left mouse button, one frame each.
  void Press(engine::Vec2 at) {
    Frame([at] { engine::Input::OnMouseButton(0, true, at); });
  }
  void Move(engine::Vec2 at) {
    Frame([at] { engine::Input::OnMouseMove(at); });
  }
  void Release(engine::Vec2 at) {
    Frame([at] { engine::Input::OnMouseButton(0, false, at); });
  }
  void Frame(const std::function<void()>& events) {
    engine::Input::BeginFrame();
    events();
    sys.OnUpdate();
  }

  engine::Node& camNode = engine::CreateNode("BattleCamera");
  engine::Camera& cam = camNode.AddComponent<engine::Camera>();
  FakeBattle battle;
  Stick stick;
  Listener listener;
  // Declared last and so destroyed first, while the battle and the stick it was given still exist.
  InPutSys sys;
};

TEST_F(InPutSysTest, WithoutAMoveControlEveryLoadedFrameStopsTheHero) {
  Yaw(0);
  sys.OnUpdate();
  sys.OnUpdate();
  EXPECT_EQ(battle.inputs, (std::vector<std::optional<engine::Vec2>>{std::nullopt, std::nullopt}));
  EXPECT_EQ(listener.stops, 2);
  // With no level loaded the battle is not called at all, not even to stop, so the count stays at
  // two.
  battle.loaded = false;
  sys.OnUpdate();
  EXPECT_EQ(battle.inputs.size(), 2u);
}

TEST_F(InPutSysTest, TheStickTurnsWithTheCamerasYaw) {
  sys.SetMoveCtrlUI(&stick);
  struct Case {
    float yaw;
    engine::Vec2 stick, world;
  };
  // At a yaw of 90 degrees, up on the stick {0, 1} becomes world {1, 0}, and right {1, 0} becomes
  // {0, -1}. The last case shows the length being normalised: {3, 4} has length 5 and comes out as
  // {0.6, 0.8}.
  for (Case c :
       {Case{0, {0, 1}, {0, 1}}, Case{90, {0, 1}, {1, 0}}, Case{90, {1, 0}, {0, -1}}, Case{0, {3, 4}, {0.6f, 0.8f}}}) {
    Yaw(c.yaw);
    stick.dir = c.stick;
    // Cleared for each case so that entry 0 belongs to it; `starts` is left to run and reaches
    // four, one for each case.
    battle.inputs.clear();
    sys.OnUpdate();
    ASSERT_EQ(battle.inputs.size(), 1u);
    ASSERT_TRUE(battle.inputs[0]);
    EXPECT_NEAR(battle.inputs[0]->x, c.world.x, 1e-4) << c.yaw;
    EXPECT_NEAR(battle.inputs[0]->y, c.world.y, 1e-4) << c.yaw;
  }
  EXPECT_EQ(listener.starts, 4);
}

TEST_F(InPutSysTest, WithoutACameraTheMoveInputIsCleared) {
  sys.SetMoveCtrlUI(&stick);
  stick.dir = engine::Vec2(1, 0);
  // The stick is held, but there is no camera yaw to turn it by, so the battle gets a stop and no
  // StartMove is sent.
  sys.OnUpdate();
  EXPECT_EQ(battle.inputs, (std::vector<std::optional<engine::Vec2>>{std::nullopt}));
  EXPECT_EQ(listener.starts, 0);
}

TEST_F(InPutSysTest, AGodTreeTapReachesTheModeOnlyOnTheFrameOfThePress) {
  Yaw(0);
  battle.godTree = true;
  engine::Input::BeginFrame();
  engine::Input::OnMouseButton(0, true, {10, 20});
  sys.OnUpdate();
  engine::Input::BeginFrame();  // held: no new press
  sys.OnUpdate();
  EXPECT_EQ(battle.clicks.size(), 1u);
  battle.inBattle = false;
  // The button has to go up first, or the next press would not be a new one and the missing tap
  // would prove nothing about `inBattle`.
  engine::Input::OnMouseButton(0, false, {10, 20});
  engine::Input::BeginFrame();
  engine::Input::OnMouseButton(0, true, {10, 20});
  sys.OnUpdate();
  EXPECT_EQ(battle.clicks.size(), 1u);  // no battle, no tap
}

// The battle camera looks straight down on the ground, turned about the vertical axis as a level may turn it: a tap
// names the ground point it shows, wherever on the screen it falls.
TEST_F(InPutSysTest, AGodTreeTapNamesTheGroundPointItShows) {
  battle.godTree = true;
  for (float yaw : {0.0f, 30.0f}) {
    Yaw(yaw);
    for (engine::Vec3 ground : {engine::Vec3(2, 0, 0), engine::Vec3(-2, 0, 2), engine::Vec3(0, 0, -3)}) {
      // A round trip: the ground point is projected to the screen, pressed there, and has to come
      // back from the tap. Points off the centre and a yaw of 30 degrees would expose a swapped
      // axis or a turn left out.
      const engine::Vec3 screen = cam.WorldToScreenPoint(ground);
      battle.clicks.clear();
      Press({screen.x, screen.y});
      Release({screen.x, screen.y});
      ASSERT_EQ(battle.clicks.size(), 1u);
      EXPECT_NEAR(battle.clicks[0].x, ground.x, 1e-3) << yaw << ": " << ground.x << "," << ground.z;
      EXPECT_NEAR(battle.clicks[0].z, ground.z, 1e-3) << yaw << ": " << ground.x << "," << ground.z;
    }
  }
}

// The HUD as the god tree's battle has it: the move stick's area over the lower half of the screen, a skill button
// over that area, and open ground above. Points are screen pixels, y up.
class InPutSysMapTapTest : public InPutSysTest {
 protected:
  InPutSysMapTapTest() {
    engine::ui::UiScreen::SetSize(engine::Screen::Size());
    engine::ui::EventSystem::Current().Reset();
    canvasNode.AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform::Of(canvasNode);
    // Measured from the canvas centre on a 750 by 1334 screen, the area spans the full width and y
    // from -666.5 to 0.5, which is the lower half. The skill button's centre {250, -450} is screen
    // point {625, 217}, the one the tap test presses.
    stickArea = &Place("stick", {0, -333}, {750, 667});
    Place("skill", {250, -450}, {150, 150});
    stick.area = stickArea;
    sys.SetMoveCtrlUI(&stick);
    Yaw(0);
    battle.godTree = true;
  }
  // An image centred at a point given from the canvas centre.
  engine::Node& Place(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& node = world.CreateNode(name, &canvasNode.GetTransform());
    auto& rect = engine::ui::RectTransform::Of(node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    // The image gives the node a surface the pointer can hit; the skill button and the window both
    // rely on it to cover the stick.
    node.AddComponent<engine::ui::Image>();
    return node;
  }

  engine::Node& canvasNode = world.CreateNode("Canvas");
  engine::Node* stickArea = nullptr;
};

TEST_F(InPutSysMapTapTest, APressOnTheStickIsATapOnlyWhenItLetsGoUndraggedAndAControlsPressIsNone) {
  const engine::Vec2 ground(375, 1100), onStick(200, 300), onSkill(625, 217);
  struct Case {
    const char* what;
    engine::Vec2 press;
    std::vector<engine::Vec2> moves;
    size_t clicksWhileHeld, clicksAfter;
  };
  // A press on open ground taps at once, while one on the stick has to wait for the release, since
  // it may become a drag. Moving by {4, 3}, 5 pixels, still counts as a tap; moving by 30 or more
  // does not, and coming back to the start doesn't undo the drag.
  const Case cases[] = {
      {"open ground: at the press", ground, {}, 1, 1},
      {"the stick let go where it began: at the release", onStick, {{204, 303}}, 0, 1},
      {"a drag of the stick", onStick, {{230, 300}, {290, 310}}, 0, 0},
      {"a drag of the stick back to where it began", onStick, {{290, 300}, {200, 300}}, 0, 0},
      {"a skill button over the stick's area", onSkill, {}, 0, 0},
  };
  for (const Case& c : cases) {
    battle.clicks.clear();
    Press(c.press);
    for (engine::Vec2 at : c.moves) Move(at);
    EXPECT_EQ(battle.clicks.size(), c.clicksWhileHeld) << c.what;
    Release(c.moves.empty() ? c.press : c.moves.back());
    ASSERT_EQ(battle.clicks.size(), c.clicksAfter) << c.what;
    // Without a tap there is no entry 0 to look at.
    if (c.clicksAfter == 0) continue;
    // The point is that of the press, even where the finger let go elsewhere, as with {204, 303}
    // after a press at {200, 300}.
    const engine::Vec3 expected = cam.ScreenToWorldPoint(engine::Vec3(c.press, 0));
    EXPECT_NEAR(battle.clicks[0].x, expected.x, 1e-3) << c.what;
    EXPECT_NEAR(battle.clicks[0].z, expected.z, 1e-3) << c.what;
  }
}

TEST_F(InPutSysMapTapTest, AQuickClickOnTheStickIsATapAndAWindowOpenedMeanwhileTakesTheRelease) {
  const engine::Vec2 onStick(200, 300);
  engine::Input::BeginFrame();
  engine::Input::OnMouseButton(0, true, onStick);
  engine::Input::OnMouseButton(0, false, onStick);
  sys.OnUpdate();
  EXPECT_EQ(battle.clicks.size(), 1u) << "down and up in one frame";

  battle.clicks.clear();
  Press(onStick);
  // It covers the whole screen, so at the release the topmost thing under the finger is no longer
  // the stick and the waiting tap is dropped.
  Place("window", {0, 0}, {750, 1334});  // a window that opens over the battle while the finger is down
  Release(onStick);
  EXPECT_TRUE(battle.clicks.empty());
}

TEST_F(InPutSysTest, DeveloperKeysActOnDesktopOnly) {
  engine::Input::BeginFrame();
  engine::Input::OnKey(engine::KeyCode::F1, true);
  sys.ProccessSysInput();
  EXPECT_EQ(listener.gm, 1);
  UsePlatform(false);
  engine::Input::BeginFrame();
  // The key is let go in a frame of its own so that the next F1 is a new press; the count then
  // stays at one because of the platform and not because the key was still held.
  engine::Input::OnKey(engine::KeyCode::F1, false);
  engine::Input::BeginFrame();
  engine::Input::OnKey(engine::KeyCode::F1, true);
  sys.ProccessSysInput();
  EXPECT_EQ(listener.gm, 1);
}

}  // namespace
}  // namespace LumoGame
