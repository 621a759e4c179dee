#include "GameLogic/framework/ui/GameLayer.h"

#include <gtest/gtest.h>

#include "Engine/render/Camera.h"
#include "Engine/render/Layers.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

TEST(GameLayerTest, TheProjectsLayersAreNamedOnFirstUse) {
  EXPECT_EQ(GameLayer::DefaultLayer(), 0);
  EXPECT_EQ(GameLayer::UILayer(), engine::Layers::NameToLayer("UI"));
  EXPECT_EQ(engine::Layers::LayerToName(GameLayer::UIActorLayer()), "UI_Actor");
  EXPECT_NE(GameLayer::ActorAtkLayer(), GameLayer::ActorDefLayer());
  EXPECT_EQ(engine::Layers::NameToLayer("No_Such_Layer"), -1);
  EXPECT_EQ(engine::Layers::LayerToName(40), "");
}

class ConvertToUISpaceTest : public testing::UITest {};

// A point that a world camera sees at a place of the screen lands on the UI where the UI camera shows that place.
TEST_F(ConvertToUISpaceTest, AWorldPointLandsWhereTheUICameraShowsItsScreenPlace) {
  engine::Node& eye = world.CreateNode("battle camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  eye.GetTransform().SetPosition({0, 0, -10});
  const engine::Vec3 target{1.5f, -2, 0};
  engine::Vec3 ui = UISys::ConvertToUISpace(target, camera);
  ASSERT_NE(mgr().Camera(), nullptr);
  engine::Vec3 a = camera.WorldToScreenPoint(target);
  engine::Vec3 b = mgr().Camera()->WorldToScreenPoint(ui);
  EXPECT_NEAR(a.x, b.x, 0.5);
  EXPECT_NEAR(a.y, b.y, 0.5);
}

}  // namespace
}  // namespace LumoGame
