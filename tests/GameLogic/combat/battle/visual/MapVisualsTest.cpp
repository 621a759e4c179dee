// Collectible flights and layers, map item templates, block backgrounds and the box arrows' screen rule.

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"

namespace LumoGame {
namespace {

// Drives the parts that draw a battle's map one at a time, with rows, nodes and time steps made in
// each test instead of loaded tables or a running battle. The collectible flights are stepped by
// hand through OnUpdate, so their ends fall on known steps. The layer manager and the arrow
// controller are singletons that outlive a test, so the tests that change them put them back
// before they return.
class MapVisualsTest : public engine::testing::EngineTest {
 protected:
  // Installs the battle's layers before a test body runs, since the layer test compares layers by
  // their installed names.
  MapVisualsTest() { BattleSortingLayers::Install(); }
};

ResDef::CollectItemConfig Orb(uint32_t id, const std::string& icon) {
  ResDef::CollectItemConfig row;
  row.ItemID = id;
  row.FuncType = 1;
  row.Icon = icon;
  return row;
}

// Layers go out in the order in which icons first appear: "a" takes Exp_1, "b" Exp_2, the second
// "a" gets Exp_1 again and "c" takes Exp_3. "d" and "e" find none left and share Exp_other.
TEST_F(MapVisualsTest, OrbsSharingAnIconShareALayerAndTheFourthIconOnDrawsOnTheLastLayer) {
  CollectItemConfigMgr& cfg = CollectItemConfigMgr::Instance();
  // Starts with no icon known; one remembered from earlier would take Exp_1 and shift the names
  // expected below.
  cfg.Reset();
  const ResDef::CollectItemConfig rows[] = {Orb(1, "a"), Orb(2, "b"), Orb(3, "a"),
                                            Orb(4, "c"), Orb(5, "d"), Orb(6, "e")};
  const char* want[] = {"Exp_1", "Exp_2", "Exp_1", "Exp_3", "Exp_other", "Exp_other"};
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(engine::SortingLayers::NameOf(cfg.GetExpItemSortingLayer(&rows[i])), want[i]) << i;
  // Icon "a" already holds Exp_1, so Exp_other here shows that the FuncType counts before the icon
  // does. A null row gets the same last layer.
  ResDef::CollectItemConfig gold = Orb(7, "a");
  gold.FuncType = 5;
  EXPECT_EQ(engine::SortingLayers::NameOf(cfg.GetExpItemSortingLayer(&gold)), "Exp_other");
  EXPECT_EQ(engine::SortingLayers::NameOf(cfg.GetExpItemSortingLayer(nullptr)), "Exp_other");
  cfg.Reset();
}

// A pick recoils 0.5 from the collector for CollectTime, then homes in on it for FlySpeed seconds.
TEST_F(MapVisualsTest, APickRecoilsThenFliesToTheMovingCollectorAndEndsOnTime) {
  // The flight lasts 0.3 + 0.4 = 0.7 seconds, seven steps of 0.1. The collector stands at x = -2,
  // so the recoil away from it ends at x = +0.5 after three steps.
  ResDef::CollectItemConfig row;
  row.CollectTime = 0.3f;
  row.FlySpeed = 0.4f;
  engine::Node& item = world.CreateNode("item");
  engine::Node& actor = world.CreateNode("actor");
  actor.GetTransform().SetPosition(engine::Vec3(-2, 0, 0));
  int ended = 0;
  CollectItemAnimAgent agent;
  agent.OnInitAnim(&item, [&] { ++ended; });
  agent.StartAnim(CollectItemAnimType::Pick, &row, engine::Vec3(0), engine::Vec3(0), &actor, nullptr);
  for (int i = 0; i < 3; ++i) agent.OnUpdate(0.1f);
  EXPECT_NEAR(item.GetTransform().Position().x, 0.5f, 1e-4f);
  // The collector moves after the recoil; the item must land at its new place, so the flight
  // cannot rely on the position held at the start.
  actor.GetTransform().SetPosition(engine::Vec3(-4, 0, 1));
  for (int i = 0; i < 3; ++i) agent.OnUpdate(0.1f);
  EXPECT_EQ(ended, 0);
  agent.OnUpdate(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(agent.Running());
  EXPECT_NEAR(item.GetTransform().Position().x, -4, 1e-3f);
  EXPECT_NEAR(item.GetTransform().Position().z, 1, 1e-3f);
}

TEST_F(MapVisualsTest, APickWhoseCollectorVanishesStaysAndNeverEnds) {
  // The whole flight would take 0.3 seconds. Two steps of 0.1 use up the recoil and half of the
  // homing, so the collector goes while the item is under way.
  ResDef::CollectItemConfig row;
  row.CollectTime = 0.1f;
  row.FlySpeed = 0.2f;
  engine::Node& item = world.CreateNode("item");
  engine::Node* actor = &world.CreateNode("actor");
  actor->GetTransform().SetPosition(engine::Vec3(3, 0, 0));
  int ended = 0;
  CollectItemAnimAgent agent;
  agent.OnInitAnim(&item, [&] { ++ended; });
  agent.StartAnim(CollectItemAnimType::Pick, &row, engine::Vec3(0), engine::Vec3(0), actor, nullptr);
  agent.OnUpdate(0.1f);
  agent.OnUpdate(0.1f);
  const engine::Vec3 at = item.GetTransform().Position();
  world.Destroy(*actor);
  world.Step();
  // A full second passes, far beyond the flight's length, yet the end callback stays silent and
  // the agent still runs. An owner that waits for the callback to clean up gets no signal in this
  // case.
  for (int i = 0; i < 10; ++i) agent.OnUpdate(0.1f);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(agent.Running());
  EXPECT_EQ(item.GetTransform().Position(), at);
}

TEST_F(MapVisualsTest, TemplatesAndBackgroundsFollowTheirRows) {
  ResDef::MapItemCfg water;
  water.Type = 2;
  water.ResPath[0] = "Map/map_pond01";
  // A type 2 row loses the last two characters of its path, here "01"; the type 3 row below keeps
  // its path whole.
  EXPECT_EQ(LevelItemVisual::TemplatePath(water), "Map/map_pond");
  water.ResPath[0] = "x";  // too short to drop a suffix: nothing to load
  EXPECT_EQ(LevelItemVisual::TemplatePath(water), "");
  ResDef::MapItemCfg rock;
  rock.Type = 3;
  rock.ResPath[0] = "Map/map_rock";
  EXPECT_EQ(LevelItemVisual::TemplatePath(rock), "Map/map_rock");

  ResDef::MapConfig map;
  map.BackgroundPaths = {"bg0", "bg1", ""};
  EXPECT_EQ(MapBlock::BackgroundPath(map, 1), "bg1");
  // Index 3 is one past the last entry and -1 lies before the first; both fall back to the first
  // background.
  EXPECT_EQ(MapBlock::BackgroundPath(map, 3), "bg0");
  EXPECT_EQ(MapBlock::BackgroundPath(map, -1), "bg0");
}

// The controller owns the arrows it is given, so the counts live in the test and are held by
// reference: they can be read after an arrow is gone, but must outlive it.
struct CountingArrow : IBattleItemArrow {
  explicit CountingArrow(int& shows, int& removes) : shows(shows), removes(removes) {}
  void ShowArrow(engine::Node&) override { ++shows; }
  void RemoveItemArrow() override { ++removes; }
  int& shows;
  int& removes;
};

// Viewport x is the world x; the screen spans [0, 1].
TEST_F(MapVisualsTest, ABoxGetsItsArrowOnlyOnceItLeavesTheScreenAndNeverAtTheOrigin) {
  ItemArrowCtrl& arrows = ItemArrowCtrl::Instance();
  int shows = 0, removes = 0;
  arrows.SetArrowFactory([&] { return std::make_unique<CountingArrow>(shows, removes); });
  arrows.SetViewportTest([](const engine::Vec3& p) { return engine::Vec2(p.x, 0.5f); });
  EXPECT_FALSE(arrows.IsArrowOutScreen(engine::Vec3(0)));
  EXPECT_TRUE(arrows.IsArrowOutScreen(engine::Vec3(-0.1f, 0, 0)));

  engine::Node& box = world.CreateNode("box");
  box.GetTransform().SetPosition(engine::Vec3(0.5f, 0, 0));
  // The box is on screen at x = 0.5, so it only waits. Asking twice for the same box leaves one
  // entry.
  arrows.CreateItemArrow(&box);
  arrows.CreateItemArrow(&box);
  EXPECT_EQ(arrows.WaitingCount(), 1u);
  EXPECT_FALSE(arrows.HasArrow(&box));

  // Moving the box does nothing by itself; RefreshShow(true) tests the position and turns the
  // waiting entry into an arrow.
  box.GetTransform().SetPosition(engine::Vec3(2, 0, 0));
  arrows.RefreshShow(false);  // another actor moved: nothing
  EXPECT_FALSE(arrows.HasArrow(&box));
  arrows.RefreshShow(true);
  EXPECT_TRUE(arrows.HasArrow(&box));
  EXPECT_EQ(arrows.WaitingCount(), 0u);
  EXPECT_EQ(shows, 1);

  arrows.RemoveArrow(&box);
  EXPECT_FALSE(arrows.HasArrow(&box));
  EXPECT_EQ(removes, 1);
  // Both functions go before the test returns: the factory refers to the local counters, and the
  // controller lives on.
  arrows.SetArrowFactory(nullptr);
  arrows.SetViewportTest(nullptr);
}

}  // namespace
}  // namespace LumoGame
