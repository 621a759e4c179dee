#pragma once

// The frame-rate panel: a small draggable window with the frame rate, memory, resource and pool figures and a
// line of custom text, refreshed every `frequency` seconds. The debug console puts it on its debug object when
// the packaged configuration asks for it, and writes its timer and battle figures into the custom text.

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/gui/Gui.h"
#include "Engine/tasks/Task.h"
#include "Support/Ref.h"

namespace LumoGame {

class FPSBehaviour : public engine::gui::GuiBehaviour {
 public:
  void SetCustomShowText(std::string text) { m_customText = std::move(text); }
  // What the window shows: the panel's line, "/" and the frame rate of this very frame.
  std::string ShownText() const;

  // Where the panel is; it follows the window when dragged.
  engine::Rect startRect{10, 10, 100, 80};
  bool allowDrag = true;
  bool updateColor = true;  // authored, not read
  float frequency = 0.5f;   // seconds between two refreshes
  int32_t nbDecimal = 1;    // decimals of the shown frame rate, used clamped to 0..10
  float accum = 0;          // real seconds since the last refresh
  int32_t frames = 0;       // frames since the last refresh
  engine::Color color = engine::colors::White;
  std::string sFPS;
  std::optional<engine::gui::GuiStyle> style;  // made at the first draw
  std::string m_customText;

 protected:
  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  static engine::Task RefreshLoop(lumo::Ref<FPSBehaviour> self);
  void Refresh();
  void DrawWindow();
};

}  // namespace LumoGame
