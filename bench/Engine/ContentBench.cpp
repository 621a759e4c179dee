#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "Engine/content/Atlas.h"
#include "Engine/content/ContentBuilder.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/content/SpriteImage.h"

namespace engine::content {
namespace {

Recipe One(const std::string& line) { return ParseRecipes(line, "bench.sprites").at(0); }

// A nine-slice panel with a gradient, outline, inner line and gloss: the costliest common SVG recipe.
void BM_ContentSvgPanel(benchmark::State& state) {
  Recipe r =
      One("panel : svg rounded w=96 h=96 r=16 fill=#64786f fill2=#4e6159 stroke=#c9a44c sw=3 inner=#e8c873 "
          "gloss=yes border=26");
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeSprite(r));
  }
}
BENCHMARK(BM_ContentSvgPanel)->Name("Content/SvgPanel")->Unit(benchmark::kMillisecond);

void BM_ContentEmojiIcon(benchmark::State& state) {
  Recipe r = One("icon : emoji 🐉 size=96");
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeSprite(r));
  }
}
BENCHMARK(BM_ContentEmojiIcon)->Name("Content/EmojiIcon")->Unit(benchmark::kMillisecond);

// Seventy sprites of assorted sizes into pages.
void BM_ContentPack70(benchmark::State& state) {
  std::vector<SpriteImage> sprites;
  for (int i = 0; i < 70; ++i) {
    sprites.push_back(MakeSprite(One("s" + std::to_string(i) + " : svg rect w=" + std::to_string(24 + i * 37 % 100) +
                                     " h=" + std::to_string(16 + i * 53 % 110))));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackAtlas(sprites, "bench"));
  }
}
BENCHMARK(BM_ContentPack70)->Name("Content/Pack70")->Unit(benchmark::kMillisecond);

// An edit to one group of a content folder with forty sprites, two groups and a sound file: only that group's
// atlas is built again.
void BM_ContentRebuildOneGroup(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumo-content-bench-XXXXXX").string();
  std::filesystem::path root = mkdtemp(pattern.data());
  std::filesystem::create_directories(root / "content/ui/art");
  std::filesystem::create_directories(root / "content/arena");
  std::ofstream(root / "content/arena/arena.sprites") << "disc : svg circle d=128\n";
  std::ofstream(root / "content/ui/art/ui.sounds") << "click : tone sine f=880 d=0.06\n";
  int edit = 0;
  auto writeUi = [&] {
    std::ofstream ui(root / "content/ui/art/theme.sprites");
    for (int i = 0; i < 40; ++i) {
      ui << "p" << i << " : svg rounded w=" << 64 + (i + edit) % 3 << " h=64 r=12 fill=#2c4a43 fill2=#1e2426 "
         << "stroke=#c9a44c sw=3 gloss=yes border=20\n";
    }
  };
  writeUi();
  MakeContentBuilder(root / "content", root / "out").Build();
  for (auto _ : state) {
    ++edit;
    writeUi();
    benchmark::DoNotOptimize(MakeContentBuilder(root / "content", root / "out").Build());
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ContentRebuildOneGroup)->Name("Content/RebuildOneGroup")->Unit(benchmark::kMillisecond);

// The theme's atlas of the built content, as the game holds it: its sprites looked up, each page decoded when
// drawn and dropped once the renderer has it. The time is what a page costs to read again; the counters say what
// the pictures hold in memory once looked up and while a page is being uploaded.
void BM_ContentThemePagesReadAgain(benchmark::State& state) {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  ContentLibrary library(ContentLibrary::DefaultRoot());
  std::vector<std::shared_ptr<const Texture>> pages;
  for (const std::string& name : library.SpriteNames("ui")) {
    std::shared_ptr<const Texture> page = library.Sprite(name)->texture;
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  const int64_t heldAfterLookUp = Texture::HeldPixelBytes();
  int64_t heldWhileDrawn = 0;
  for (auto _ : state) {
    for (const auto& page : pages) {
      benchmark::DoNotOptimize(page->Pixels().data());
      heldWhileDrawn = std::max(heldWhileDrawn, Texture::HeldPixelBytes());
      page->ReleasePixels();
    }
  }
  state.counters["pages"] = static_cast<double>(pages.size());
  state.counters["held_MB"] = static_cast<double>(heldAfterLookUp) / kMegabyte;
  state.counters["drawing_MB"] = static_cast<double>(heldWhileDrawn) / kMegabyte;
}
BENCHMARK(BM_ContentThemePagesReadAgain)->Name("Content/ThemePagesReadAgain")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::content
