#pragma once

// A fixed-metrics font and a canvas fixture for the UI tests.

#include <memory>
#include <string>
#include <utility>

#include "Engine/EngineTest.h"
#include "Engine/core/Time.h"
#include "Engine/render/Font.h"
#include "Engine/text/Unicode.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "Support/Utf8.h"

namespace engine::ui::testing {

// Every Latin character is half the pixel size wide, every character that a line may break around (CJK, emoji,
// Hangul syllables) a full size; a line is 1.25 sizes high. Spaces advance like letters and have no bitmap.
class FixedFont : public Font {
 public:
  FixedFont() : atlas_(std::make_shared<Texture>(4, 4, "glyphs")) {}
  const std::string& Name() const override { return name_; }
  GlyphMetrics Metrics(char32_t c, int size) override {
    GlyphMetrics m;
    bool wide = engine::unicode::BreaksAround(c);
    m.advance = wide ? static_cast<float>(size) : static_cast<float>(size) / 2;
    m.found = true;
    if (c != U' ') {
      m.width = static_cast<int>(m.advance);
      m.height = size;
      m.bearingY = static_cast<float>(size) * 0.8f;
    }
    return m;
  }
  GlyphImage Image(char32_t c, int) override { return {atlas_.get(), {0, 0, 1, 1}, c >= 0x1F000}; }
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int size) override { return static_cast<float>(size); }
  float Descent(int size) override { return static_cast<float>(size) / 4; }
  float LineHeight(int size) override { return static_cast<float>(size) * 1.25f; }

 private:
  std::string name_ = "fixed";
  std::shared_ptr<Texture> atlas_;
};

class UiTest : public engine::testing::EngineTest {
 protected:
  UiTest() {
    UiScreen::SetSize({750, 1334});
    Text::SetDefaultFont(font);
    EventSystem::Current().Reset();
    canvasNode = &world.CreateNode("Canvas");
    canvas = &canvasNode->AddComponent<Canvas>();
    RectTransform::Of(*canvasNode);
    canvas->Prepare(true);
  }
  ~UiTest() override { Text::SetDefaultFont(nullptr); }

  // A node with a rectangle under `parent` (the canvas by default).
  Node& Make(const std::string& name, Node* parent = nullptr, Vec2 size = {100, 100}) {
    Node& node = world.CreateNode(name, &(parent != nullptr ? *parent : *canvasNode).GetTransform());
    RectTransform::Of(node).SetSizeDelta(size);
    return node;
  }
  Image& MakeImage(const std::string& name, Node* parent = nullptr, Vec2 size = {100, 100}) {
    return Make(name, parent, size).AddComponent<Image>();
  }
  // A screen-sized window, hidden until the test shows it, whose button at the centre counts its clicks.
  Node& MakeCountingWindow(int& clicks) {
    Node& window = Make("window", nullptr, {750, 1334});
    window.SetActive(false);
    auto& inner = MakeImage("inner", &window, {200, 80}).GetNode().AddComponent<Button>();
    inner.OnClick().AddListener([&clicks] { ++clicks; });
    return window;
  }
  // Window pixels (y down) of a point given in canvas units from the canvas centre.
  Vec2 Screen(Vec2 canvasPoint) const {
    Vec2 screen(UiScreen::Size());
    Vec2 ui = screen / 2.0f + canvasPoint * canvas->ScaleFactor();
    return {ui.x, screen.y - ui.y};
  }
  void Tap(Vec2 window) {
    EventSystem::Current().Pointer(0, PointerPhase::Down, window);
    EventSystem::Current().Pointer(0, PointerPhase::Up, window);
  }
  // Taps the canvas centre once in each of `taps` frames of `seconds`: a player tapping a skill button as fast as
  // it recovers, more slowly than a burst.
  void TapSteadily(int taps, float seconds = 0.7f) {
    for (int tap = 0; tap < taps; ++tap) {
      Time::BeginFrame(seconds);
      Tap(Screen({0, 0}));
    }
  }
  // Two hidden windows over the canvas centre, counting their taps into `first` and `second`, after the first `taps`
  // taps of a steady stream.
  std::pair<Node&, Node&> BeginStreamOverTwoWindows(int& first, int& second, int taps) {
    Node& one = MakeCountingWindow(first);
    Node& two = MakeCountingWindow(second);
    Time::BeginFrame(1.0f);
    TapSteadily(taps);
    return {one, two};
  }
  void Drag(Vec2 from, Vec2 to, int steps = 10) {
    auto& events = EventSystem::Current();
    events.Pointer(0, PointerPhase::Down, from);
    for (int i = 1; i <= steps; ++i) {
      events.Pointer(0, PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / steps));
      world.Step();
    }
    events.Pointer(0, PointerPhase::Up, to);
  }

  std::shared_ptr<FixedFont> font = std::make_shared<FixedFont>();
  Node* canvasNode = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::ui::testing
