#pragma once

// A small immediate-mode GUI for developer overlays: components draw windows and labels from a per-frame
// callback instead of keeping widgets.
//
//   void FpsPanel::OnGUI() {
//     gui::Gui::SetColor(m_color);
//     m_rect = gui::Gui::Window(0, m_rect, [this](int) { gui::Gui::Label({0, 0, m_rect.w, m_rect.h}, m_text); }, "");
//   }
//
// Once a frame, after the update phases, the GUI of a world calls `OnGUI` on each of its live, enabled
// components in the order they were enabled. What they draw goes, in call order, into one screen-space list
// that every render system of the world draws over all its cameras. GUI space is the screen in pixels with the
// origin at the top-left and y down. The calls below are valid only inside `OnGUI`; elsewhere they throw.

#include <functional>
#include <string_view>

#include "Engine/render/Color.h"
#include "Engine/render/TextAnchor.h"
#include "Engine/scene/Component.h"

namespace engine::gui {

struct GuiStyle {
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = colors::White;
  // Long lines break at the rectangle's width; otherwise they run on and are clipped.
  bool wordWrap = true;
  // Filled behind the content; clear draws nothing.
  Color background = colors::Clear;
};

// The styles the GUI draws with unless given others. Copy one to change it for a call.
struct GuiSkin {
  GuiStyle label;
  GuiStyle window;  // its text is the title, at the top
  // The height of a window's title bar; the window's content starts at the window's own top-left.
  float titleHeight = 18;
};

class Gui {
 public:
  static const GuiSkin& Skin();

  // Multiplies everything drawn after it, backgrounds and text alike; white at the start of each pass.
  static const Color& GetColor();
  static void SetColor(const Color& color);

  // A window: its background and title, then `content(id)`, whose calls place things relative to the window's
  // top-left and are clipped to it. Returns the rectangle where the window is to be drawn next, moved while it
  // is being dragged; store it and pass it back in the next frame.
  static Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title);
  // Inside a window's content: a press of the left mouse button within `area` (window coordinates, clipped to
  // the window) starts dragging the window, which then follows the mouse until the button is released.
  static void DragWindow(const Rect& area);

  static void Label(const Rect& rect, std::string_view text) { Label(rect, text, Skin().label); }
  // A labelled box outside any window; true in the frame the left mouse button is released over it.
  static bool Button(const Rect& rect, std::string_view text);
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
};

// A component with a per-frame GUI callback. A class that overrides OnEnable calls this one's.
class GuiBehaviour : public Component {
 public:
  // Called by the GUI pass.
  void RunGui() { OnGUI(); }

 protected:
  virtual void OnGUI() {}
  void OnEnable() override;
};

}  // namespace engine::gui
