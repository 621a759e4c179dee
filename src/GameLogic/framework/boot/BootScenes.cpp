/*
 * Builds the boot's scenes in code and registers them with the world by name. Each builder makes
 * sure of the shared background camera, creates a canvas and adds the component that drives the
 * scene. The builders are handed over as function pointers, so registering creates no nodes;
 * LoadScene later picks a scene by its registered name.
 */
#include "GameLogic/framework/boot/BootScenes.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/GameMain.h"
#include "GameLogic/framework/boot/ObbMgr.h"

namespace LumoGame {
namespace {

// Clears to black behind the UI and lives through scene loads.
void EnsureBackgroundCamera(engine::World& world) {
  // The camera persists over scene loads, so a later builder finds it by name and must not create
  // a second one.
  if (world.Find("backgroundCamera")) return;
  engine::Node& node = world.CreateNode("backgroundCamera");
  node.GetTransform().SetPosition({0, 0, -10});
  node.AddComponent<engine::Camera>().SetBackgroundColor(engine::ColorFromRgb(0x000000));
  world.MarkPersistent(node);
}

engine::Node& CreateCanvas(engine::World& world) {
  engine::Node& canvas = world.CreateNode("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform::Of(canvas);
  return canvas;
}

void BuildSceneRelease(engine::World& world) {
  EnsureBackgroundCamera(world);
  engine::Node& canvas = CreateCanvas(world);
  engine::Node& screen =
      engine::tpl::TemplateLibrary::Default().Instantiate(DIrevStartup::kTemplate, &canvas.GetTransform());
  // The template is instantiated first because the component looks up its texts, bar and dialog
  // among the template's nodes.
  screen.AddComponent<DIrevStartup>();
}

void BuildSceneObbDownload(engine::World& world) {
  EnsureBackgroundCamera(world);
  engine::Node& canvas = CreateCanvas(world);
  engine::tpl::TemplateLibrary::Default()
      .Instantiate("ObbDownload", &canvas.GetTransform())
      .AddComponent<ObbDownBehaviour>();
}

void BuildSceneMain(engine::World& world) {
  EnsureBackgroundCamera(world);
  CreateCanvas(world);
  // GameMain gets a node of its own beside the canvas, not under it.
  world.CreateNode("GameMain").AddComponent<GameMain>();
}

}  // namespace

void RegisterBootScenes(engine::World& world) {
  world.RegisterScene(DIrevStartup::kSceneName, &BuildSceneRelease);
  world.RegisterScene(GameMain::kSceneName, &BuildSceneMain);
  world.RegisterScene("Scene_obbdownload", &BuildSceneObbDownload);
}

}  // namespace LumoGame
