// A headless frame of a few actors: heroes with their weapons, wings, treasure and mount, a boss and monsters,
// drawn back to front by their depth on the battle plane.

#include <gtest/gtest.h>

#include <algorithm>

#include "ActorBattleFixture.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/World.h"
#include "Engine/testing/UiDriver.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame::testing {
namespace {

// A camera looking straight down at the battle plane over the point (0, z), showing size units above and below it.
void AddCameraAbove(engine::World& world, float z, float size) {
  engine::Node& cameraNode = world.CreateNode("BattleCamera");
  cameraNode.GetTransform().SetPosition(engine::Vec3(0, 20, z));
  cameraNode.GetTransform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(size);
  camera.SetBackgroundColor(engine::ColorFromRgb(0x5d7a4a));
}

TEST_F(ActorBattleTest, ActorsDrawSortedByDepth) {
  std::vector<BattleCore::Entity*> entities;
  StartBattle([&](ScriptedLevel& l) {
    entities.push_back(l.AddPlayer(1, 1, 5001, Pos(-2.2f, -0.6f), 0, 8001, 9001));
    entities.push_back(l.AddPlayer(2, 2, 5002, Pos(1.6f, -2.4f), 7001));
    entities.push_back(l.AddMonster(103, Pos(0.6f, 1.6f)));    // the golem, behind
    entities.push_back(l.AddMonster(101, Pos(-0.4f, 0.9f)));   // a slime in front of it
    entities.push_back(l.AddMonster(111, Pos(3.4f, 0.4f)));    // the elite slime
    entities.push_back(l.AddMonster(102, Pos(-3.8f, 1.8f)));   // a ghost
    entities.push_back(l.AddMonster(110, Pos(-1.0f, -2.8f)));  // a bat, nearest
  });
  Frames(8);

  // Lower on the plane draws later: the sorting order falls as z rises.
  std::vector<std::pair<float, int32_t>> depthOrder;
  for (auto* entity : entities) {
    GameActor* actor = actors.GetActorByEntity(entity);
    ASSERT_NE(actor, nullptr);
    depthOrder.emplace_back(actor->Position().z, actor->Display()->SortingOrder());
    EXPECT_EQ(actor->Display()->SortingLayerID(), engine::SortingLayers::IdOf("Actor"));
  }
  std::sort(depthOrder.begin(), depthOrder.end());
  for (size_t i = 1; i < depthOrder.size(); ++i) EXPECT_LT(depthOrder[i].second, depthOrder[i - 1].second);

  AddCameraAbove(world, 0.2f, 4.2f);
  engine::testing::UiDriver driver(world);
  auto frame = driver.Screenshot("battle-actors", {960, 640});
  ASSERT_NE(frame, nullptr);
}

// The order follows the actors as they walk: a boss that comes round in front of the hero (lower on the plane)
// draws over her, and behind her again once it walks back.
TEST_F(ActorBattleTest, ABossThatWalksInFrontOfTheHeroDrawsOverHer) {
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* golem = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    golem = l.AddMonster(kBoss, Pos(0.3f, 1.2f));
  });
  Frames(4);
  const auto order = [&](BattleCore::Entity* entity) {
    return actors.GetActorByEntity(entity)->Display()->SortingOrder();
  };
  EXPECT_LT(order(golem), order(hero)) << "behind her";
  const auto walk = [&](float from, float to) {
    for (int step = 1; step <= 10; ++step) {
      golem->transform->position(Pos(0.3f, from + (to - from) * static_cast<float>(step) / 10));
      golem->FlushVisualEvent();
      PresentationFrame(0.05f);
    }
    for (int i = 0; i < 10; ++i) PresentationFrame(0.05f);
  };
  walk(1.2f, -0.6f);
  EXPECT_GT(order(golem), order(hero)) << "in front of her";
  walk(-0.6f, 1.2f);
  EXPECT_LT(order(golem), order(hero)) << "behind her again";
}

// Depth orders step by a tenth of a unit: a boss that walks up to the player's own hero takes her order, or the
// next one, and would cover her. At such a tie she draws in front, and so she does while a boss lower on the plane
// stands across her on the screen, its body rising over hers; one clear of her body draws by depth. The tie
// follows her when she is the one who walks, sideways as well.
TEST_F(ActorBattleTest, AtNearlyEqualDepthThePlayersOwnHeroDrawsInFrontOfABoss) {
  CreateCurPlayerData().roleid = 1;
  constexpr uint32_t kIronHornOgre = 105;
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* ogre = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    ogre = l.AddMonster(kIronHornOgre, Pos(0.4f, 1.0f));
  });
  Frames(4);
  ASSERT_TRUE(actors.GetActorByEntity(hero)->IsCtrlActor());
  const auto order = [&](BattleCore::Entity* entity) {
    return actors.GetActorByEntity(entity)->Display()->SortingOrder();
  };
  const auto moveTo = [&](BattleCore::ActorEntity* entity, float x, float z) {
    entity->transform->position(Pos(x, z));
    entity->FlushVisualEvent();
    for (int i = 0; i < 4; ++i) PresentationFrame(0.05f);
  };
  struct Case {
    float heroX, heroZ, ogreX, ogreZ;
    bool heroInFront;
  } cases[] = {
      {0, 0, 0.4f, -0.05f, true},      // the hero's very order
      {0, 0, 0.4f, -0.15f, true},      // the next order
      {0, 0, 0.4f, -0.53f, true},      // where the cellar's golem stops to strike
      {0, 0, 0.4f, -0.6f, true},       // clearly lower, its body over hers
      {0, 0, 0.4f, -2.0f, true},       // its head over her legs
      {0, 0, 0.4f, -6.0f, false},      // far below her: nothing of it reaches her
      {0, 0, 3.0f, -0.6f, false},      // clearly lower and clear of her side: by depth
      {2.4f, 0, 3.0f, -0.6f, true},    // she walked across in front of it
      {0, 0, 3.0f, -0.6f, false},      // and away again
      {0, 0.5f, 0.4f, -0.15f, true},   // she walked up behind it
      {0, -0.1f, 0.4f, -0.15f, true},  // and down beside it again
      {0, 0.45f, 0.4f, 0.2f, true},    // a quarter of a unit lower
  };
  for (const Case& c : cases) {
    moveTo(ogre, c.ogreX, c.ogreZ);
    moveTo(hero, c.heroX, c.heroZ);
    EXPECT_EQ(order(hero) > order(ogre), c.heroInFront)
        << c.heroX << " " << c.heroZ << " " << c.ogreX << " " << c.ogreZ;
  }

  moveTo(hero, 0, 0);
  moveTo(ogre, 0.4f, -0.08f);
  AddCameraAbove(world, 0.6f, 2.5f);
  engine::testing::UiDriver driver(world);
  ASSERT_NE(driver.Screenshot("battle-hero-beside-boss", {640, 640}), nullptr);
  DropCurPlayerData();
}

}  // namespace
}  // namespace LumoGame::testing
