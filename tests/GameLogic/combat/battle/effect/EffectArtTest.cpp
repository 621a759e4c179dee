/*
 * Loads battle art by resource path, one node per path, and checks that each prefab exists and has
 * the parts the tests look for. The first test lays effects and line effects out under a top-down
 * camera, steps the world and takes one picture of them all; no pixels are compared. The second
 * walks the collectible, map item and background paths without drawing them. A new prefab is
 * covered once its path is added to a list here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FxTestSupport.h"
#include "Engine/effects/LineRenderer.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/testing/UiDriver.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameLogic/combat/battle/visual/LineEffectSetup.h"

namespace LumoGame {
namespace {

const std::vector<std::string> kEffects = {
    "eff_bullet_orb",   "eff_bullet_wisp",  "eff_bullet_arc",   "eff_bullet_diag",  "eff_bullet_dark",
    "eff_area_slash",   "eff_area_ring",    "eff_hit_spark",    "eff_hit_crit",     "eff_death_burst",
    "eff_monster_born", "eff_levelup_ring", "eff_collect_born", "eff_collect_glow", "eff_collect_pick"};
const std::vector<std::string> kLines = {"eff_ray_beam", "eff_chain_lightning", "eff_laser_line"};

class EffectArtTest : public testing::FxTest {};

// Every effect the battle names loads and draws; the sheet is for looking at.
TEST_F(EffectArtTest, EveryBattleEffectLoadsAndDraws) {
  engine::Node& camNode = engine::CreateNode("Camera");
  auto& cam = camNode.AddComponent<engine::Camera>();
  cam.SetOrthographicSize(6);
  cam.SetBackgroundColor(engine::ColorFromRgb(0x26302c));
  // Looking straight down, the camera is centred on x 4, z 3, the middle of the layout below: x
  // runs from 0 to 8 and z from 8 down to -1.9.
  camNode.GetTransform().SetPosition(engine::Vec3(4, 10, 3));
  camNode.GetTransform().SetEulerAngles(engine::Vec3(90, 0, 0));
  for (size_t i = 0; i < kEffects.size(); ++i) {
    engine::Node* fx = ZResources::AllocGameObject("Effect/Battle/" + kEffects[i], nullptr);
    ASSERT_NE(fx, nullptr) << kEffects[i];
    EXPECT_FALSE(fx->GetComponentsInChildren<engine::Renderer>(true).empty()) << kEffects[i];
    // Five effects to a row, using integer division for the row: i = 7 gives column 2 and row 1,
    // so x 4 and z 5.5.
    fx->GetTransform().SetPosition(
        engine::Vec3(static_cast<float>(i % 5) * 2, 0, 8 - static_cast<float>(i / 5) * 2.5f));
  }
  for (size_t i = 0; i < kLines.size(); ++i) {
    engine::Node* fx = ZResources::AllocGameObject("Effect/Battle/" + kLines[i], nullptr);
    ASSERT_NE(fx, nullptr) << kLines[i];
    // The controllers have to be added before the lookup below, which must find one to receive the
    // end points.
    LineEffectSetup::AddControllers(*fx);
    ILineRenderController* line = ZScriptBehaviour::GetLineRenderCmpt(fx, true);
    ASSERT_NE(line, nullptr) << kLines[i];
    float z = 0.5f - static_cast<float>(i) * 1.2f;
    line->SetPosition(engine::Vec3(-1, 0, z), engine::Vec3(9, 0, z));
  }
  world.Step(12);
  engine::testing::UiDriver driver{world};
  ASSERT_NE(driver.Screenshot("battle-effects", {600, 600}), nullptr);
}

// Every collectible of the item table and every map item and background has its model.
TEST_F(EffectArtTest, EveryCollectibleMapItemAndBackgroundHasItsModel) {
  for (const char* path : {"collect/exp_small", "collect/exp_big", "collect/herb", "collect/scroll", "collect/gold",
                           "collect/skill_box", "collect/lodestone", "collect/crystal"}) {
    engine::Node* item = ZResources::AllocGameObject(path, nullptr);
    ASSERT_NE(item, nullptr) << path;
    EXPECT_NE(item->GetTransform().Find("item"), nullptr) << path;
  }
  for (const char* path :
       {"Map/bg_meadow", "Map/bg_ruins", "Map/bg_cave", "Map/map_crate", "Map/map_pond", "Map/map_rock",
        "Map/map_spikes", "Map/map_board", "Map/map_wheel", "Map/map_grass", "Map/map_ice", "Map/map_vent",
        "Map/map_portal", "Map/map_lantern", "Map/map_barrel", "Map/map_airwall", "Map/map_moss"}) {
    EXPECT_NE(ZResources::AllocGameObject(path, nullptr), nullptr) << path;
  }
}

}  // namespace
}  // namespace LumoGame
