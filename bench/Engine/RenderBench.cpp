#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "Engine/content/ContentLibrary.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"

namespace engine {
namespace {

std::shared_ptr<Texture> Disc(int size, Color32 c) {
  auto t = std::make_shared<Texture>(size, size);
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - r;
      float dy = y + 0.5f - r;
      t->SetPixel(x, y, dx * dx + dy * dy <= r * r ? c : Color32{0, 0, 0, 0});
    }
  }
  return t;
}

// A world drawn by the software renderer onto a portrait screen, through a camera that shows 13.34 units of its
// height.
struct PortraitScreen {
  PortraitScreen() {
    Node& cameraNode = world.CreateNode("camera");
    cameraNode.GetTransform().SetPosition({0, 0, -10});
    cameraNode.AddComponent<Camera>().SetOrthographicSize(6.67f);
  }
  World world;
  std::unique_ptr<RenderDevice> device = RenderDevice::Offscreen(750, 1334);
  RenderSystem render{world, *device};
};

// 2,000 sprites on four layers and four textures, spread over a portrait screen: collected, sorted and drawn
// with the software renderer each frame.
void BM_Sprites2000(benchmark::State& state) {
  SortingLayers::Set({"MapBackground", "Shadow", "Actor", "Default"});
  const char* layers[] = {"MapBackground", "Shadow", "Actor", "Default"};
  PortraitScreen screen;
  World& world = screen.world;
  std::vector<SpritePtr> sprites;
  for (Color32 c : {Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}, Color32{0, 0, 255, 255}, Color32{}}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Disc(48, c);
    sprite->region = {0, 0, 48, 48};
    sprites.push_back(sprite);
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-3.75f, 3.75f);
  std::uniform_real_distribution<float> y(-6.67f, 6.67f);
  for (int i = 0; i < 2000; ++i) {
    Node& node = world.CreateNode("sprite");
    glm::vec3 at{x(random), y(random), 0};
    node.GetTransform().SetPosition(at);
    auto& r = node.AddComponent<SpriteRenderer>();
    r.SetSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
    r.SetSortingLayerName(layers[i % 4]);
    r.SetSortingOrder(static_cast<int>(-at.y * 10));
  }
  for (auto _ : state) {
    world.Step();
  }
  state.counters["drawCalls"] = screen.render.Stats().drawCalls;
  state.counters["triangles"] = screen.render.Stats().triangles;
}
BENCHMARK(BM_Sprites2000)->Name("Render/Sprites2000")->Unit(benchmark::kMillisecond);

// Every sprite of the built theme drawn from its page, every other one greyed, on a portrait screen: the time is a
// frame of them, the counters what the device holds for them against what their pages would hold uploaded whole,
// each look a copy of its own.
void BM_ThemeSpritesFromTheirPages(benchmark::State& state) {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  PortraitScreen screen;
  World& world = screen.world;
  ContentLibrary library(ContentLibrary::DefaultRoot());
  std::vector<const Texture*> pages;
  int i = 0;
  for (const std::string& name : library.SpriteNames("ui")) {
    SpritePtr sprite = library.Sprite(name);
    if (std::find(pages.begin(), pages.end(), sprite->texture.get()) == pages.end())
      pages.push_back(sprite->texture.get());
    Node& node = world.CreateNode(name);
    node.GetTransform().SetPosition({static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6 % 12) - 5.5f, 0});
    auto& r = node.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.MutableEffects().grey = i % 2 == 1;
    ++i;
  }
  for (auto _ : state) {
    world.Step();
  }
  double whole = 0;
  for (const Texture* page : pages) whole += 2.0 * page->Width() * page->Height() * 4;  // plain and grey
  state.counters["sprites"] = i;
  state.counters["device_MB"] = static_cast<double>(screen.device->CachedTextureBytes()) / kMegabyte;
  state.counters["whole_pages_MB"] = whole / kMegabyte;
}
BENCHMARK(BM_ThemeSpritesFromTheirPages)->Name("Render/ThemeSpritesFromTheirPages")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
