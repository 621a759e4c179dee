#include "GameLogic/combat/battle/level/ScrollSceneSys.h"

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace LumoGame {
namespace {

// A template with the named layer children.
engine::Node& Template(engine::World& world, std::initializer_list<int> layers) {
  engine::Node& root = world.CreateNode("loop");
  for (int i : layers) world.CreateNode("layer_" + std::to_string(i), &root.GetTransform());
  return root;
}

TEST(ScrollSceneTest, NearerLayersFallBehindTheCameraAndTheLastMovesWithIt) {
  engine::World world;
  ScrollSceneGoData copy;
  copy.Init(&Template(world, {1, 2, 3}));
  ASSERT_EQ(copy.CurLayerNum(), 3u);
  copy.m_speedProp = 1;
  copy.m_speedAddVal = 0.5f;
  copy.OnUpdateXPos(-2);  // the camera moved by 2 toward larger x
  EXPECT_FLOAT_EQ(copy.GetLayerTrans(0)->Position().x, 1.0f);
  EXPECT_FLOAT_EQ(copy.GetLayerTrans(1)->Position().x, 2.0f / 1.5f);
  EXPECT_FLOAT_EQ(copy.GetLayerTrans(2)->Position().x, 2.0f);
  EXPECT_EQ(copy.GetLayerTrans(3), nullptr);
}

TEST(ScrollSceneTest, MissingLayersAreSkippedAndOnlyTheNonLastLayersWrap) {
  engine::World world;
  ScrollSceneSys scene;
  scene.OnCreateScrollSceneGo(&Template(world, {1, 3}));
  ASSERT_EQ(scene.Copies().size(), 3u);
  EXPECT_EQ(scene.Copies()[0]->CurLayerNum(), 2u);
  ASSERT_EQ(scene.Layers().size(), 1u);  // the first layer wraps; the last moves with the camera
  EXPECT_EQ(scene.Layers()[0]->TransCount(), 3u);

  ScrollSceneSys single;
  single.OnCreateScrollSceneGo(&Template(world, {1}));
  EXPECT_TRUE(single.Layers().empty());
  single.OnDestroy();
  EXPECT_TRUE(single.Copies().empty());
}

// The camera walks toward smaller x past the copies: the trailing piece of the wrapped layer is moved ahead.
TEST(ScrollSceneTest, AWrappedLayerMovesItsTrailingPieceAheadOfTheCamera) {
  struct Camera : IScrollSceneCamera {
    engine::Transform* CameraTrans() const override { return &node->GetTransform(); }
    float GetScreenWidth() const override { return 4; }
    std::optional<float> TargetActorX() const override { return node->GetTransform().Position().x; }
    engine::Node* node = nullptr;
  };
  engine::World world;
  Camera camera;
  camera.node = &world.CreateNode("camera");
  ScrollSceneLayerData layer;
  layer.Create(&camera);
  layer.SingleSpriteWidth = 10;
  std::vector<engine::Node*> pieces;
  for (float x : {0.0f, 10.0f, 20.0f}) {
    pieces.push_back(&world.CreateNode("piece"));
    pieces.back()->GetTransform().SetPosition({x, 0, 0});
    layer.AddTrans(&pieces.back()->GetTransform());
  }
  camera.node->GetTransform().SetPosition({-8, 0, 0});
  layer.CheckNeedDisplaceLayer(1);
  // The screen's left edge is at -10: the piece at 0 reaches past it, so the last piece goes before it.
  EXPECT_FLOAT_EQ(pieces[0]->GetTransform().Position().x, 0.0f);
  EXPECT_FLOAT_EQ(pieces[1]->GetTransform().Position().x, 10.0f);
  EXPECT_FLOAT_EQ(pieces[2]->GetTransform().Position().x, -10.0f);
  layer.CheckNeedDisplaceLayer(0);  // a camera that does not move changes nothing
  EXPECT_FLOAT_EQ(pieces[2]->GetTransform().Position().x, -10.0f);
}

}  // namespace
}  // namespace LumoGame
