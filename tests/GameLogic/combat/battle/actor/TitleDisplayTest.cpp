// The title badge over a player: made under the shared title root, placed over its actor, and faded out and in
// on the title parameters of the built content (shown 3 s, hidden 2 s from the start of the fade, fades 0.5 s).

#include "GameLogic/combat/battle/actor/TitleDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "ActorBattleFixture.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/Canvas.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame::testing {
namespace {

class TitleDisplayTest : public ActorBattleTest {
 protected:
  TitleDisplayTest() {
    engine::ui::UiScreen::SetSize({960, 640});
    engine::Node& cameraNode = world.CreateNode("BattleCamera");
    cameraNode.GetTransform().SetPosition(engine::Vec3(0, 20, 0));
    cameraNode.GetTransform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
    engine::Camera& camera = cameraNode.AddComponent<engine::Camera>();
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform::Of(canvas);
    ActorBattleHooks::SetUiRoot(&canvas);
    ActorBattleHooks::SetBattleCamera(&camera);
    ZResources::RegistImp(std::make_shared<EditorNotRunResourcesImp>());
  }
  ~TitleDisplayTest() override {
    ZResources::RegistImp(nullptr);
    ActorBattleHooks::SetUiRoot(nullptr);
    ActorBattleHooks::SetBattleCamera(nullptr);
  }

  // Presentation time in steps of a tenth of a second.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) PresentationFrame(0.1f);
  }
};

TEST_F(TitleDisplayTest, ATitleShowsFadesOutStaysHiddenAndFadesIn) {
  BattleCore::PlayerEntity* hero = nullptr;
  StartBattle([&](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, 5001, Pos(0, 0)); });
  Frames(2);
  TitleDisplay* title = actors.GetActorByEntity(hero)->GetCmpt<TitleDisplay>();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->TitleObject(), nullptr);
  EXPECT_EQ(title->TitleObject()->GetTransform().Parent(), &TitleDisplay::TitleRoot()->GetTransform());

  struct Step {
    float seconds;  // from the start
    bool showing;
    float alpha;
  } steps[] = {{2.5f, true, 1},  {3.3f, true, -1},  {4.0f, false, 0},
               {4.8f, false, 0}, {5.4f, false, -1}, {6.0f, true, 1}};
  float at = 2.0f / 30;  // the two kernel frames
  for (const Step& step : steps) {
    Seconds(step.seconds - at);
    at = step.seconds;
    EXPECT_EQ(title->IsShowing(), step.showing) << step.seconds;
    if (step.alpha >= 0) {
      EXPECT_FLOAT_EQ(title->Alpha(), step.alpha) << step.seconds;
    } else {
      EXPECT_GT(title->Alpha(), 0) << step.seconds;  // in the middle of a fade
      EXPECT_LT(title->Alpha(), 1) << step.seconds;
    }
  }
}

TEST_F(TitleDisplayTest, TheTitleGoesWithItsPlayer) {
  BattleCore::PlayerEntity* hero = nullptr;
  StartBattle([&](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, 5001, Pos(0, 0)); });
  Frames(2);
  lumo::Ref<engine::Node> object = actors.GetActorByEntity(hero)->GetCmpt<TitleDisplay>()->TitleObject();
  ASSERT_TRUE(object);
  EndBattle();
  PresentationFrame(0.1f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace LumoGame::testing
