// Costs of the UI: making a window's worth of nodes, and a frame of a screen that does not change.

#include <benchmark/benchmark.h>

#include "Engine/core/Log.h"
#include "Engine/render/Font.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::ui {
namespace {

// Metrics without a face: half-size advances, no rasterising.
class BenchFont : public Font {
 public:
  const std::string& Name() const override { return name_; }
  // The character is ignored, so a text's width follows from its length and size alone: at size 20
  // each character advances 10, and with no kerning ten of them take 100.
  GlyphMetrics Metrics(char32_t c, int size) override {
    float advance = static_cast<float>(size) / 2;
    return {advance, 0, static_cast<float>(size) * 0.8f, static_cast<int>(advance), size, true};
  }
  // Every glyph shares the font's one 4x4 texture. The pointer is raw, so it must not be used
  // after the font is gone.
  GlyphImage Image(char32_t, int) override { return {atlas_.get(), {0, 0, 1, 1}, false}; }
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int size) override { return static_cast<float>(size); }
  float Descent(int size) override { return static_cast<float>(size) / 4; }
  // Equals ascent plus descent: at size 20 that is 20 + 5 = 25.
  float LineHeight(int size) override { return static_cast<float>(size) * 1.25f; }

 private:
  std::string name_ = "bench";
  std::shared_ptr<Texture> atlas_ = std::make_shared<Texture>(4, 4);
};

Node& Child(World& world, const char* name, Node& parent, Vec2 size) {
  Node& node = world.CreateNode(name, &parent.GetTransform());
  RectTransform::Of(node).SetSizeDelta(size);
  return node;
}

// A dialog of 300 nodes: a panel with a title, a close button with its icon, a tips line and a column of 59
// rows of five nodes (row, icon, name, count, button).
Node& MakeDialog(World& world, Node& canvas) {
  Node& dialog = Child(world, "Dialog", canvas, {700, 1200});
  dialog.AddComponent<Image>();
  auto& column = dialog.AddComponent<VerticalLayoutGroup>();
  column.SetPadding({20, 20, 20, 20});
  column.SetSpacing(8);
  column.SetChildForceExpandHeight(false);
  Child(world, "m_textTitle", dialog, {600, 60}).AddComponent<Text>().SetText("Sect tasks");
  Node& close = Child(world, "m_btnClose", dialog, {60, 60});
  close.AddComponent<Image>();
  close.AddComponent<Button>();
  // Keeps the button out of the column's flow, so it takes no slot between the title and the tips.
  close.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  Child(world, "icon", close, {40, 40}).AddComponent<Image>();
  Child(world, "m_textTips", dialog, {600, 40}).AddComponent<Text>().SetText("Finish tasks for sect merit.");
  // 59 rows of five nodes are 295; the dialog, title, close button, icon and tips above bring the
  // total to 300. Changing the rows changes what the "300" in the benchmark's name stands for.
  for (int i = 0; i < 59; ++i) {
    Node& row = Child(world, "m_itemTask", dialog, {660, 80});
    row.AddComponent<Image>();
    auto& line = row.AddComponent<HorizontalLayoutGroup>();
    line.SetSpacing(10);
    line.SetChildForceExpandWidth(false);
    Child(world, "m_imgIcon", row, {64, 64}).AddComponent<Image>();
    auto& name = Child(world, "m_textName", row, {300, 40}).AddComponent<Text>();
    name.SetText("Task number " + std::to_string(i));
    // Forced expansion is off for the row, and the name is the one child given a flexible width,
    // so spare width is meant for it.
    name.GetNode().AddComponent<LayoutElement>().SetFlexibleWidth(1);
    Child(world, "m_textCount", row, {80, 40}).AddComponent<Text>().SetText(std::to_string(i) + "/10");
    Node& button = Child(world, "m_btnStart", row, {120, 60});
    button.AddComponent<Image>();
    button.AddComponent<Button>();
  }
  return dialog;
}

// The world and font that both benchmarks run in. The default font is set before any text is made.
// Members die in reverse order, so the world and its texts go before the font they may still point
// to; keep font declared above world.
struct Screen {
  Screen() {
    Text::SetDefaultFont(font);
    canvas = &world.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Of(*canvas);
  }
  ~Screen() { Text::SetDefaultFont(nullptr); }
  std::shared_ptr<BenchFont> font = std::make_shared<BenchFont>();
  World world;
  Node* canvas = nullptr;
};

// Measures cloning a finished dialog, switching the copy on and laying it out. The original is
// hidden before the loop and serves as the source for every copy.
void Instantiate300(benchmark::State& state) {
  Screen screen;
  Node& original = MakeDialog(screen.world, *screen.canvas);
  original.SetActive(false);
  for (auto _ : state) {
    Node& copy = screen.world.Clone(original, &screen.canvas->GetTransform());
    copy.SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(copy));
    // Child 1 is the close button, added second. Using a laid-out size keeps the optimiser from
    // treating the result as unused.
    benchmark::DoNotOptimize(RectTransform::Of(*copy.Child(1)).Size());
    state.PauseTiming();
    // Destroyed at once and off the clock, so the next iteration again finds just the hidden
    // original under the canvas, with no world step needed.
    screen.world.DestroyImmediate(copy);
    state.ResumeTiming();
  }
  // The original is inactive by now, so the search has to be told to include inactive nodes.
  state.counters["nodes"] = static_cast<double>(original.GetComponentsInChildren<RectTransform>(true).size());
}
BENCHMARK(Instantiate300)->Name("Ui/Instantiate300")->Unit(benchmark::kMicrosecond);

// Measures a world step plus collecting every graphic when nothing has changed since the frame
// before.
void UnchangedFrame(benchmark::State& state) {
  Screen screen;
  MakeDialog(screen.world, *screen.canvas);
  // Gathered one time, outside the measured part. The pointers stay good because no node is made
  // or destroyed after this.
  auto graphics = screen.canvas->GetComponentsInChildren<Graphic>();
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), UiScreen::Size(), {}};
  auto frame = [&] {
    screen.world.Step();
    // Without this the list would grow by a whole screen each frame, and the triangle count
    // reported at the end would cover all frames instead of the last one.
    list.Clear();
    for (Graphic* g : graphics) {
      g->Collect(context);
    }
  };
  // The first frame does the initial layout and mesh work. It must run before the reset, or that
  // work would show up in the counters below.
  frame();
  UiStats::Reset();
  for (auto _ : state) {
    frame();
  }
  // Both stay at zero: an unchanged screen only moves its kept vertices into the draw list.
  state.counters["layoutPasses"] = static_cast<double>(UiStats::Get().layoutPasses);
  state.counters["textLayouts"] = static_cast<double>(UiStats::Get().textLayouts);
  state.counters["meshRebuilds"] = static_cast<double>(UiStats::Get().meshRebuilds);
  state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(UnchangedFrame)->Name("Ui/UnchangedFrame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::ui
