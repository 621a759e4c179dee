/*
 * Checks how the camera manager takes over a camera found under a root node, sizes it, lends it to
 * one view at a time, shakes it and puts it back when the battle is left. Most tests build a plain
 * root with a camera and call Init themselves, because the design scale has to be set before Init
 * reads it. The last test uses the rig the manager makes itself and measures the shakes in screen
 * pixels.
 */
#include "GameLogic/combat/battle/visual/CameraMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {
namespace {

// Writes its calls to a log that several targets can share, which makes the order between them
// visible. The log is held by reference and has to outlive the target.
class RecordingTarget : public ICameraControllTarget {
 public:
  RecordingTarget(std::vector<std::string>& log, std::string name, float size)
      : m_log(log), m_name(std::move(name)), m_size(size) {}
  void AddTransform(engine::Transform&) override { m_log.push_back(m_name + " binds"); }
  void RmvTransform(engine::Transform&) override { m_log.push_back(m_name + " releases"); }
  float OrthographicSize() const override { return m_size; }

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
  float m_size;
};

class CameraMgrTest : public engine::testing::EngineTest {
 protected:
  CameraMgrTest() {
    // The scale is static and shared by the whole test program, so it is cleared both before and
    // after each test.
    UISys::DesignSceneScale = 0;  // an earlier test may have left its own
    camNode.GetTransform().SetParent(&root.GetTransform(), false);
    cam.SetOrthographicSize(4);
  }
  ~CameraMgrTest() override { UISys::DesignSceneScale = 0; }

  engine::Node& root = engine::CreateNode("CameraRoot");
  engine::Node& camNode = engine::CreateNode("Camera");
  engine::Camera& cam = camNode.AddComponent<engine::Camera>();
  CameraMgr mgr;
};

TEST_F(CameraMgrTest, TheDesignScaleSizesTheCameraAndTheRootStartsHidden) {
  UISys::DesignSceneScale = 1.5f;
  mgr.Init(root);
  // The expected size is 6.67 times the scale: 1.5 x 6.67 = 10.005. It replaces the 4 set by the
  // fixture.
  EXPECT_NEAR(cam.OrthographicSize(), 10.005f, 1e-4);
  EXPECT_FALSE(root.ActiveSelf());
  mgr.OnEnterBattle();
  EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(CameraMgrTest, WithoutADesignScaleTheCameraKeepsItsSize) {
  UISys::DesignSceneScale = 0;
  mgr.Init(root);
  EXPECT_EQ(cam.OrthographicSize(), 4);
}

TEST_F(CameraMgrTest, OnlyOneViewMovesTheCameraAtATime) {
  mgr.Init(root);
  std::vector<std::string> log;
  RecordingTarget first(log, "first", 0);
  RecordingTarget second(log, "second", 7);
  mgr.SetControllTarget(&first);
  EXPECT_EQ(cam.OrthographicSize(), 4);  // a box size of 0 keeps the camera's own
  mgr.SetControllTarget(&second);
  // The old view has to release the camera before the new one binds it, or both would move it for
  // a moment.
  EXPECT_EQ(log, (std::vector<std::string>{"first binds", "first releases", "second binds"}));
  EXPECT_EQ(cam.OrthographicSize(), 7);
  EXPECT_EQ(mgr.GetControllTarget(), &second);
}

TEST_F(CameraMgrTest, LeavingTheBattleHidesTheCameraLevelsItAndDropsItsView) {
  mgr.Init(root);
  std::vector<std::string> log;
  RecordingTarget view(log, "view", 0);
  mgr.OnEnterBattle();
  mgr.SetControllTarget(&view);
  camNode.GetTransform().SetLocalPosition(engine::Vec3(1, 0.7f, 3));  // a shake left it lifted
  mgr.OnLeaveBattle();
  EXPECT_FALSE(root.ActiveSelf());
  // Only the height is levelled; x and z stay where the view had left them.
  EXPECT_EQ(camNode.GetTransform().LocalPosition(), engine::Vec3(1, 0, 3));
  EXPECT_EQ(mgr.GetControllTarget(), nullptr);
  EXPECT_EQ(log.back(), "view releases");
}

TEST_F(CameraMgrTest, ShakesFireTheirTriggersAndWidthsAreNeverNegative) {
  struct Case {
    int type;
    const char* trigger;
  };
  // Types are given as plain numbers so that values without a trigger of their own can be tried: 0
  // and 42 both fall back to the first shake.
  for (Case c : {Case{1, "shake1"}, Case{2, "shake2"}, Case{3, "shake3"}, Case{4, "shake4"}, Case{5, "shake5"},
                 Case{6, "shake6"}, Case{0, "shake1"}, Case{42, "shake1"}}) {
    EXPECT_EQ(CameraMgr::ShakeTrigger(static_cast<CameraShakeType>(c.type)), c.trigger) << c.type;
  }
  mgr.Init(root);
  mgr.Shake(CameraShakeType::eCritHit);  // without an animator nothing happens
  mgr.SetWidthLimit(-3);
  EXPECT_EQ(mgr.WidthLimit(), 0);
  mgr.SetWidthLimit(14.5f);
  EXPECT_EQ(mgr.WidthLimit(), 14.5f);
}

TEST_F(CameraMgrTest, TheControlledActorIsForgottenWhenThatPlayerLeaves) {
  mgr.Init(root);
  lumo::Tracked player;
  lumo::Tracked other;
  mgr.SetControllActor(&player);
  mgr.OnPlayerDestroy(&other);
  EXPECT_EQ(mgr.ControllActor(), &player);
  mgr.OnPlayerDestroy(&player);
  EXPECT_EQ(mgr.ControllActor(), nullptr);
}

// The battle's own rig: a heavy hit or a boss's landing moves the view, which then settles exactly where it was,
// and a shake cut short by leaving the battle does not play on into the next one.
TEST_F(CameraMgrTest, TheRigsShakesMoveTheViewAndSettleExactlyBack) {
  constexpr glm::ivec2 kScreen{750, 1334};
  // The fixture's camera hangs under this root and goes with it, so the rest of the test uses only
  // the new rig and its camera.
  world.DestroyImmediate(root);  // the scene brings no root of its own, so the battle makes its rig
  engine::Node& rig = CameraMgr::EnsureCameraRoot();
  mgr.Init(rig);
  mgr.OnEnterBattle();
  engine::Camera* camera = mgr.Camera();
  ASSERT_NE(camera, nullptr);
  engine::Transform& camTrans = camera->GetNode().GetTransform();
  const engine::Vec3 ground = rig.GetTransform().Position();
  // Measures in pixels how far the rig's resting point has moved from the middle of the screen,
  // which is (375, 667) here.
  auto offCentre = [&] {
    engine::Vec3 at = camera->WorldToScreenPoint(ground, kScreen);
    return glm::length(glm::vec2(at.x - kScreen.x / 2.0f, at.y - kScreen.y / 2.0f));
  };
  world.Step(2);
  ASSERT_EQ(camTrans.LocalPosition(), engine::Vec3(0, 0, 0));
  ASSERT_LT(offCentre(), 0.01f);

  for (CameraShakeType type : {CameraShakeType::eOpenDoor, CameraShakeType::eUnderAtk, CameraShakeType::eCritHit4}) {
    mgr.Shake(type);
    // A shake swings out and back, so the widest of 15 frames is kept; a single sampled frame
    // could fall where the view crosses the centre.
    float widest = 0;
    for (int i = 0; i < 15; ++i) {
      world.Step();
      widest = std::max(widest, offCentre());
    }
    EXPECT_GT(widest, 2.0f) << static_cast<int>(type);  // pixels: the shake is seen, not only computed
    world.Step(30);
    EXPECT_EQ(camTrans.LocalPosition(), engine::Vec3(0, 0, 0)) << static_cast<int>(type);
    EXPECT_LT(offCentre(), 0.01f) << static_cast<int>(type);
  }

  mgr.Shake(CameraShakeType::eCritHit4);
  world.Step(3);
  // Makes sure the shake is still under way after three frames; otherwise the zero position
  // checked at the end would prove nothing.
  ASSERT_NE(camTrans.LocalPosition(), engine::Vec3(0, 0, 0));
  mgr.OnLeaveBattle();
  mgr.OnEnterBattle();
  // A shake that had survived the leave would move the camera again in this step.
  world.Step();
  EXPECT_EQ(camTrans.LocalPosition(), engine::Vec3(0, 0, 0));
}

}  // namespace
}  // namespace LumoGame
