/*
 * Exercises the on-screen move stick without a touch screen: `fingers` holds the position of each
 * finger that is down, and the stick reads it through a probe. Pointer events decide which finger
 * holds the stick, and OnUpdate then follows that finger, so a test moves the finger in the map
 * before each update.
 */
#include "GameLogic/framework/input/EditorTouchMove.h"

#include <gtest/gtest.h>

#include <map>

#include "Engine/EngineTest.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"

namespace LumoGame {
namespace {

class EditorTouchMoveTest : public engine::testing::EngineTest {
 protected:
  EditorTouchMoveTest() {
    bg = &world.CreateNode("TouchBG");
    button = &world.CreateNode("TouchButton", &bg->GetTransform());
    bg->GetTransform().SetLocalPosition(engine::Vec3(20, 20, 0));
    stick = std::make_unique<EditorTouchMove>(bg, button);
    // An id that is not in the map gives nullopt, which is how the stick learns that a finger has
    // gone when no up event came.
    stick->SetFingerProbe([this](int32_t id) -> std::optional<engine::Vec2> {
      auto found = fingers.find(id);
      if (found == fingers.end()) return std::nullopt;
      return found->second;
    });
  }

  engine::Vec3 ButtonAt() const { return button->GetTransform().LocalPosition(); }

  engine::Node* bg = nullptr;
  engine::Node* button = nullptr;
  std::map<int32_t, engine::Vec2> fingers;
  // Declared after `fingers`, so it is destroyed before the map that its probe reads.
  std::unique_ptr<EditorTouchMove> stick;
};

TEST_F(EditorTouchMoveTest, TheButtonStaysWithinTheRadiusAndEachAxisHasItsDeadZone) {
  EXPECT_EQ(InPutSys::Instance().MoveCtrlUI(), stick.get());
  fingers[1] = {100, 100};
  stick->OnPointerDown(1, {100, 100});
  struct Case {
    engine::Vec2 finger, button, dir;
  };
  // Offsets count from the press at {100, 100}. {3, 30} moves the button in full, but x is too
  // small to steer and gives {0, 30}. {80, 0} is cut to the radius of 50. {-5, -5} still moves the
  // button while both axes read zero.
  const Case cases[] = {{{103, 130}, {3, 30}, {0, 30}}, {{180, 100}, {50, 0}, {50, 0}}, {{95, 95}, {-5, -5}, {0, 0}}};
  for (const Case& c : cases) {
    fingers[1] = c.finger;
    stick->OnUpdate();
    EXPECT_NEAR(ButtonAt().x, c.button.x, 1e-4f);
    EXPECT_NEAR(ButtonAt().y, c.button.y, 1e-4f);
    EXPECT_EQ(stick->ScreenDir(), c.dir);
  }
  fingers[1] = {103, 130};
  stick->OnUpdate();
  EXPECT_EQ(stick->TryGetMoveDir(), engine::Vec2(0, 30));
  EXPECT_EQ(InPutSys::Instance().MoveCtrlUI()->TryGetMoveDir(), engine::Vec2(0, 30));
}

TEST_F(EditorTouchMoveTest, ASecondFingerIsIgnoredAndLiftingTheFirstReleasesTheStick) {
  fingers[1] = {100, 100};
  stick->OnPointerDown(1, {100, 100});
  fingers[2] = {300, 300};
  stick->OnPointerDown(2, {300, 300});
  EXPECT_EQ(bg->GetTransform().LocalPosition(), engine::Vec3(100, 100, 0));
  stick->OnPointerUp(2);
  EXPECT_TRUE(stick->Pressed());

  fingers.erase(1);  // lifted without an up event
  stick->OnUpdate();
  EXPECT_FALSE(stick->Pressed());
  // The background had jumped to the press and now returns to its resting place.
  EXPECT_EQ(bg->GetTransform().LocalPosition(), engine::Vec3(20, 20, 0));
  EXPECT_EQ(ButtonAt(), engine::Vec3(0));
  EXPECT_EQ(stick->TryGetMoveDir(), std::nullopt);

  stick.reset();
  EXPECT_EQ(InPutSys::Instance().MoveCtrlUI(), nullptr);
}

TEST_F(EditorTouchMoveTest, TheKeysSteerWhileNoFingerHoldsTheStick) {
  engine::Input::OnKey(engine::KeyCode::A, true);
  stick->OnUpdate();
  EXPECT_EQ(stick->TryGetMoveDir(), engine::Vec2(-1, 0));
  fingers[1] = {100, 100};
  stick->OnPointerDown(1, {100, 100});
  fingers[1] = {100, 140};
  stick->OnUpdate();
  EXPECT_EQ(stick->TryGetMoveDir(), engine::Vec2(0, 40)) << "a held stick wins over the keys";
  // The key goes up before the finger does, so that nothing is left to steer by in the last
  // update.
  engine::Input::OnKey(engine::KeyCode::A, false);
  stick->OnPointerUp(1);
  stick->OnUpdate();
  EXPECT_EQ(stick->TryGetMoveDir(), std::nullopt);
}

}  // namespace
}  // namespace LumoGame
