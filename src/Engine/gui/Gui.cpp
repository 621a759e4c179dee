/*
 * Runs immediate-mode GUI callbacks once a frame for each world and collects what they draw into a
 * screen-space overlay list. A component registers when enabled; the late-update pass then calls
 * each active one, and the static Gui functions forward to whichever system is running. Window
 * state lasts only while a window's content is called, shifting and clipping what is drawn in it,
 * while drag state lasts from frame to frame until the mouse button is up. Calls that need the
 * running system throw outside a pass.
 */
#include "Engine/gui/Gui.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/render/Font.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"

namespace engine::gui {
namespace {

// After every other late-update hook, so that the GUI shows the frame's final state.
constexpr int kPassOrder = 1000;

GuiSkin MakeSkin() {
  GuiSkin skin;
  skin.label.textColor = {0.9f, 0.9f, 0.9f, 1};
  skin.window.fontSize = 12;
  skin.window.alignment = TextAnchor::UpperCenter;
  skin.window.background = {0.16f, 0.16f, 0.18f, 0.85f};
  return skin;
}

// Rounds outward so that partly covered pixels stay inside the clip: x 10.4 with width 5 covers
// pixels 10 to 16, a width of 6.
RectI PixelRect(const Rect& r) {
  auto x0 = static_cast<int>(std::floor(r.x));
  auto y0 = static_cast<int>(std::floor(r.y));
  auto x1 = static_cast<int>(std::ceil(r.x + r.w));
  auto y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The mouse in GUI space: pixels from the top-left, y down.
glm::vec2 MouseInGui() {
  glm::vec3 mouse = Input::MousePosition();
  return {mouse.x, static_cast<float>(Screen::Height()) - mouse.y};
}

// The GUI of one world: the components it calls, and the list they drew this frame.
class GuiSystem : public lumo::Tracked {
 public:
  explicit GuiSystem(World& world) : world_(&world), worldToken_(world.Token()) {
    world.AddHook(Phase::LateUpdate, lumo::Callback<void()>(this, &GuiSystem::Pass), kPassOrder);
    RenderSystem::AddOverlay(world, RenderSystem::Overlay(this, &GuiSystem::Overlay));
  }

  static GuiSystem& Of(World& world) {
    static std::vector<std::unique_ptr<GuiSystem>> all;
    // Must come before the address comparison: a new world may sit at the address of a dead one
    // and would otherwise get its GUI.
    std::erase_if(all, [](const auto& gui) { return !gui->worldToken_->alive; });
    for (auto& gui : all) {
      if (gui->world_ == &world) {
        return *gui;
      }
    }
    // Held by pointer so that a system keeps its address when the vector grows; its hook and
    // overlay callbacks point at it.
    return *all.emplace_back(std::make_unique<GuiSystem>(world));
  }

  // The GUI whose pass is running; GUI calls are refused outside one.
  static GuiSystem& Running() {
    if (running_ == nullptr) {
      throw std::logic_error("GUI calls are only valid inside OnGUI");
    }
    return *running_;
  }

  // Enabling a component again brings it here again; without the check its OnGUI would run twice a
  // frame. Disabled ones stay listed and are passed over in Pass.
  void Add(GuiBehaviour& behaviour) {
    for (const auto& known : behaviours_) {
      if (known.Get() == &behaviour) {
        return;
      }
    }
    behaviours_.emplace_back(&behaviour);
  }

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title);
  void DragWindow(const Rect& area);
  void Label(const Rect& rect, std::string_view text, const GuiStyle& style);

 private:
  struct WindowScope {
    int id;
    Rect rect;
  };
  struct Drag {
    int id;
    glm::vec2 grab;  // the mouse relative to the window's top-left
    int64_t frame;   // when it began
  };

  void Pass();
  const DrawList* Overlay() { return list_.Runs().empty() ? nullptr : &list_; }
  void Fill(const Rect& rect, const Color& color);
  void Text(const Rect& rect, std::string_view text, const GuiStyle& style);
  // From the current window's space to the screen.
  Rect ToScreen(const Rect& r) const {
    // In a window at (100, 50), a rectangle at (10, 20) lands at (110, 70); outside a window the
    // coordinates are already the screen's.
    return window_ ? Rect{r.x + window_->rect.x, r.y + window_->rect.y, r.w, r.h} : r;
  }
  DrawState State(const Texture* texture) const;
  Font& UsedFont() {
    if (!font_) {
      font_ = Font::Default();
    }
    return *font_;
  }

  static inline GuiSystem* running_ = nullptr;
  World* world_;
  std::shared_ptr<lumo::LifeToken> worldToken_;
  std::vector<lumo::Ref<GuiBehaviour>> behaviours_;
  DrawList list_;
  Color color_ = colors::White;
  std::optional<WindowScope> window_;
  std::optional<Drag> drag_;
  std::shared_ptr<Font> font_;
};

void GuiSystem::Pass() {
  list_.Clear();
  color_ = colors::White;
  std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour; });
  running_ = this;
  // By index: a callback may enable another GUI component.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    // A copy, because a callback that enables another component can make the vector reallocate
    // during the call.
    lumo::Ref<GuiBehaviour> behaviour = behaviours_[i];
    if (behaviour && behaviour->IsActiveAndEnabled()) {
      Guarded("OnGUI", [&] { behaviour->RunGui(); });
      window_.reset();
    }
  }
  running_ = nullptr;
  // Ends the drag even when its window was not drawn this frame and so could not end it itself.
  if (drag_ && !Input::GetMouseButton(0)) {
    drag_.reset();
  }
  list_.Sort();
}

// Draws the window at rect and returns where it should be next; the caller has to keep the result
// and pass it back for a drag to move the window.
Rect GuiSystem::Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title) {
  if (window_) {
    throw std::logic_error("a GUI window cannot be drawn inside another");
  }
  Fill(rect, Gui::Skin().window.background);
  Text({rect.x, rect.y, rect.w, Gui::Skin().titleHeight}, title, Gui::Skin().window);
  // Set after the frame and title, which are given in screen coordinates and drawn without the
  // window's clip. From here on the content's labels are shifted and clipped.
  window_ = WindowScope{id, rect};
  // Closes the window even when the content throws, so that a later window is not taken for a
  // nested one.
  struct Close {
    std::optional<WindowScope>& scope;
    ~Close() { scope.reset(); }
  } close{window_};
  if (content) {
    content(id);
  }
  // Checked after the content, because DragWindow is called from there and may have just begun the
  // drag.
  if (!drag_ || drag_->id != id) {
    return rect;
  }
  if (!Input::GetMouseButton(0)) {
    drag_.reset();
    return rect;
  }
  glm::vec2 mouse = MouseInGui();
  // Keeps the grabbed spot under the mouse: grabbed at (20, 5) with the mouse now at (120, 45),
  // the window goes to (100, 40). On the first frame this gives back the same position.
  return {mouse.x - drag_->grab.x, mouse.y - drag_->grab.y, rect.w, rect.h};
}

void GuiSystem::DragWindow(const Rect& area) {
  if (!window_) {
    throw std::logic_error("DragWindow is only valid inside a GUI window");
  }
  // A window drawn later lies on top, and takes a press that began this frame from one below it.
  if (!Input::GetMouseButtonDown(0) || (drag_ && drag_->frame != Time::FrameCount())) {
    return;
  }
  glm::vec2 local = MouseInGui() - window_->rect.Min();
  Rect whole{0, 0, window_->rect.w, window_->rect.h};
  // The press must hit both the window and the area, so an area larger than the window cannot
  // catch presses outside it.
  if (whole.Contains(local) && area.Contains(local)) {
    drag_ = Drag{window_->id, local, Time::FrameCount()};
  }
}

void GuiSystem::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Rect screen = ToScreen(rect);
  // The background goes in before the text, so that the text is drawn over it.
  Fill(screen, style.background);
  Text(screen, text, style);
}

DrawState GuiSystem::State(const Texture* texture) const {
  DrawState state;
  state.texture = texture;
  state.screenSpace = true;
  if (window_) {
    state.clip = PixelRect(window_->rect);
  }
  return state;
}

void GuiSystem::Fill(const Rect& rect, const Color& color) {
  Color tinted = color * color_;
  // A fully transparent fill adds no quad, which also covers styles whose background has no alpha.
  if (tinted.a <= 0) {
    return;
  }
  // Corners run bottom-left, bottom-right, top-right, top-left; y grows downward here, so the
  // bottom is y + h.
  list_.AddQuad({}, State(nullptr),
                {glm::vec3(rect.x, rect.y + rect.h, 0), glm::vec3(rect.x + rect.w, rect.y + rect.h, 0),
                 glm::vec3(rect.x + rect.w, rect.y, 0), glm::vec3(rect.x, rect.y, 0)},
                {0, 0, 1, 1}, ToColor32(tinted));
}

void GuiSystem::Text(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Color plain = style.textColor * color_;
  if (text.empty() || plain.a <= 0) {
    return;
  }
  Font& font = UsedFont();
  ui::TextSettings settings;
  settings.fontSize = style.fontSize;
  settings.richText = false;
  settings.alignment = style.alignment;
  settings.horizontalOverflow = style.wordWrap ? ui::TextSettings::Wrap::Wrap : ui::TextSettings::Wrap::Overflow;
  settings.verticalOverflow = ui::TextSettings::Vertical::Overflow;
  // Laid out with y up in the rectangle's own space, then turned over onto the screen.
  ui::TextLayout layout = ui::TextGenerator::Generate(font, text, settings, {0, 0, rect.w, rect.h});
  Color32 plain32 = ToColor32(plain);
  // Glyphs that carry their own colours take only the text's alpha and the GUI colour; the text
  // colour would stain them.
  Color32 colour32 = ToColor32(Color(1, 1, 1, style.textColor.a) * color_);
  // Measures y up from the rectangle's bottom: in a rectangle at y 100 with height 20, a layout y
  // of 15 becomes 105.
  auto at = [&](float x, float y) { return glm::vec3(rect.x + x, rect.y + rect.h - y, 0); };
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const ui::TextGlyph& g = layout.glyphs[i];
    GlyphMetrics metrics = ui::DrawnMetrics(font, layout.glyphs, i);
    // Line breaks and glyphs without area, such as spaces, have nothing to draw; the layout has
    // already placed the glyphs after them.
    if (g.c == U'\n' || metrics.width <= 0 || metrics.height <= 0) {
      continue;
    }
    GlyphImage image = ui::DrawnImage(font, layout.glyphs, i);
    if (image.atlas == nullptr) {
      continue;
    }
    float x0 = g.pen.x + metrics.bearingX;
    // The bearing leads from the pen to the glyph's top edge, so the bottom is found by going down
    // by its height.
    float y1 = g.pen.y + metrics.bearingY;
    float x1 = x0 + static_cast<float>(metrics.width);
    float y0 = y1 - static_cast<float>(metrics.height);
    list_.AddQuad({}, State(image.atlas), {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, image.uv,
                  image.colour ? colour32 : plain32);
  }
}

}  // namespace

const GuiSkin& Gui::Skin() {
  // Built on first use and then shared by all callers, which is why it is const and Button changes
  // a copy.
  static const GuiSkin skin = MakeSkin();
  return skin;
}

const Color& Gui::GetColor() { return GuiSystem::Running().GetColor(); }

void Gui::SetColor(const Color& color) { GuiSystem::Running().SetColor(color); }

Rect Gui::Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title) {
  return GuiSystem::Running().Window(id, rect, content, title);
}

void Gui::DragWindow(const Rect& area) { GuiSystem::Running().DragWindow(area); }

bool Gui::Button(const Rect& rect, std::string_view text) {
  GuiStyle style = Skin().label;
  style.alignment = TextAnchor::MiddleCenter;
  style.background = Color{0.16f, 0.2f, 0.22f, 0.9f};
  Label(rect, text, style);
  // Reports a click in the frame the left button goes up, so holding it down does not repeat the
  // click.
  return Input::GetMouseButtonUp(0) && rect.Contains(MouseInGui());
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiSystem::Running().Label(rect, text, style);
}

// Creates the world's GUI system if this is the first component to need it. Nothing has to be
// undone on disable, since Pass checks the state each frame and drops destroyed components.
void GuiBehaviour::OnEnable() { GuiSystem::Of(GetWorld()).Add(*this); }

}  // namespace engine::gui
