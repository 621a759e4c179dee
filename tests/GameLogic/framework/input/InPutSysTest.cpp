#include "GameLogic/framework/input/InPutSys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/input/Input.h"
#include "Engine/platform/Platform.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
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

class Stick : public IUICtrlMove {
 public:
  std::optional<engine::Vec2> TryGetMoveDir() override { return dir; }
  std::optional<engine::Vec2> dir;
};

struct Listener : lumo::Tracked {
  Listener() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IBattleLogic_Event::StartMove.Id(), this, &Listener::Start);
    GameEvent::AddListener(IBattleLogic_Event::StopMove.Id(), this, &Listener::Stop);
    GameEvent::AddListener(ICommUI_Event::ShowGmPannel.Id(), this, &Listener::Gm);
  }
  ~Listener() override {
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
    ZavPlatform::Init();
  }
  // The camera looks down on the ground, turned about the vertical axis by `yaw` degrees.
  void Yaw(float yaw) {
    camNode.GetTransform().SetEulerAngles(engine::Vec3(90, yaw, 0));
    battle.camera = &cam;
  }

  engine::Node& camNode = engine::CreateNode("BattleCamera");
  engine::Camera& cam = camNode.AddComponent<engine::Camera>();
  FakeBattle battle;
  Stick stick;
  Listener listener;
  InPutSys sys;
};

TEST_F(InPutSysTest, WithoutAMoveControlEveryLoadedFrameStopsTheHero) {
  Yaw(0);
  sys.OnUpdate();
  sys.OnUpdate();
  EXPECT_EQ(battle.inputs, (std::vector<std::optional<engine::Vec2>>{std::nullopt, std::nullopt}));
  EXPECT_EQ(listener.stops, 2);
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
  for (Case c :
       {Case{0, {0, 1}, {0, 1}}, Case{90, {0, 1}, {1, 0}}, Case{90, {1, 0}, {0, -1}}, Case{0, {3, 4}, {0.6f, 0.8f}}}) {
    Yaw(c.yaw);
    stick.dir = c.stick;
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
  engine::Input::OnMouseButton(0, false, {10, 20});
  engine::Input::BeginFrame();
  engine::Input::OnMouseButton(0, true, {10, 20});
  sys.OnUpdate();
  EXPECT_EQ(battle.clicks.size(), 1u);  // no battle, no tap
}

// The battle camera looks down at a slant from above and behind the hero: a tap names the ground point it shows, not
// the camera's own place, wherever on the screen it falls.
TEST_F(InPutSysTest, AGodTreeTapNamesTheGroundPointItShows) {
  camNode.GetTransform().SetPosition(engine::Vec3(0, 12, -9));
  camNode.GetTransform().SetEulerAngles(engine::Vec3(53, 0, 0));
  battle.camera = &cam;
  battle.godTree = true;
  for (engine::Vec3 ground : {engine::Vec3(2, 0, 0), engine::Vec3(-2, 0, 2), engine::Vec3(0, 0, -3)}) {
    const engine::Vec3 screen = cam.WorldToScreenPoint(ground);
    battle.clicks.clear();
    engine::Input::BeginFrame();
    engine::Input::OnMouseButton(0, true, {screen.x, screen.y});
    sys.OnUpdate();
    engine::Input::OnMouseButton(0, false, {screen.x, screen.y});
    ASSERT_EQ(battle.clicks.size(), 1u);
    EXPECT_NEAR(battle.clicks[0].x, ground.x, 1e-3) << ground.x << "," << ground.z;
    EXPECT_NEAR(battle.clicks[0].z, ground.z, 1e-3) << ground.x << "," << ground.z;
    EXPECT_NEAR(battle.clicks[0].y, 0, 1e-3);
  }
}

TEST_F(InPutSysTest, DeveloperKeysActOnDesktopOnly) {
  engine::Input::BeginFrame();
  engine::Input::OnKey(engine::KeyCode::F1, true);
  sys.ProccessSysInput();
  EXPECT_EQ(listener.gm, 1);
  UsePlatform(false);
  engine::Input::BeginFrame();
  engine::Input::OnKey(engine::KeyCode::F1, false);
  engine::Input::BeginFrame();
  engine::Input::OnKey(engine::KeyCode::F1, true);
  sys.ProccessSysInput();
  EXPECT_EQ(listener.gm, 1);
}

}  // namespace
}  // namespace LumoGame
