/*
 * Times making and laying out a panel of 30 ten-node rows, 301 nodes with the panel itself, from a
 * text template. The text goes into the library one time and a first panel is made and destroyed
 * before the loop. Each iteration then makes a panel and forces its layout on the clock, and
 * destroys it off the clock.
 */
#include <benchmark/benchmark.h>

#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"

namespace engine {
namespace {

// A dialog of 30 rows of ten nodes each: icon, texts, a bar and a button, in rows and columns.
const char* kRows = R"(
template Row h=120 row pad=12 gap=12 +Image
  m_imgFrame w=96 h=96 +Image
    m_imgIcon w=72 h=72
  col grow gap=4
    m_textName "Task" h3
    m_textDesc "Defeat ten bandits" small
    m_goBar h=20 +Image
      m_imgFill +Image type=filled fill=0.4
  m_goGo w=140 h=64 +Image +Button
    m_textLabel "Go" center
template Panel w=700 h=1200 col gap=8 pad=16 +Image
  m_itemRow : Row *30
)";

void InstantiateTemplate300(benchmark::State& state) {
  World world;
  Node& canvas = world.CreateNode("Canvas");
  canvas.AddComponent<ui::Canvas>();
  // The sprite lookup answers every name with an empty SpritePtr, so loading images adds nothing
  // to the figure.
  tpl::TemplateLibrary library([](std::string_view) { return SpritePtr(); });
  library.AddText(kRows, "Bench.ui");
  world.Destroy(library.Instantiate("Panel", &canvas.GetTransform()));  // builds the prototype
  world.Step();
  for (auto _ : state) {
    Node& panel = library.Instantiate("Panel", &canvas.GetTransform());
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::RectTransform::Of(panel));
    // Removing the panel is not measured, and it keeps panels from piling up under the canvas.
    state.PauseTiming();
    world.Destroy(panel);
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateTemplate300)->Name("Ui/InstantiateTemplate300")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
