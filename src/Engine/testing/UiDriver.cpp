/*
 * Plays touches and typing into a stepped world and reports what cannot be done as a
 * `DriverError`. Tap, drag and hold share one path: look the node up, step until its centre rests
 * and its window takes presses, raycast to see that the node is what would be hit, then send
 * pointer phases with frames stepped around them. Time moves only through `Step`, so the waits are
 * counted in frames. Points are kept in window pixels with y down, while layout and raycasts use y
 * up, so y is flipped at that border.
 */
#include "Engine/testing/UiDriver.h"

#include <cstdlib>
#include <filesystem>

#include "Engine/image/Image.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"

namespace engine::testing {

namespace {

// More than the double-tap time at the slowest stepped frame rate, and than the gap of a stream of taps that a
// window holds (a second) at the fastest one.
constexpr int kShieldFrames = 120;

// The node counts as under itself, and a hit on a child, such as the label inside a button, counts
// as a hit on the button.
bool IsUnder(const Node& node, const Node& ancestor) {
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n == &ancestor) {
      return true;
    }
  }
  return false;
}

std::string Where(std::string_view path) { return "'" + std::string(path) + "'"; }

}  // namespace

UiDriver::UiDriver(World& world) : world_(world) {}

UiDriver::~UiDriver() = default;

void UiDriver::Step(int frames) { world_.Step(frames); }

Node& UiDriver::Find(std::string_view path) const {
  Node* node = world_.Find(path);
  if (node == nullptr) {
    throw DriverError("no node " + Where(path));
  }
  return *node;
}

glm::vec2 UiDriver::WindowPoint(const Node& node) const {
  // Layouts settle before the next draw; a finger aims at where things are drawn.
  for (ui::Canvas* canvas : ui::Canvas::SortingCanvases()) {
    canvas->Prepare(true);
  }
  auto* rect = node.GetComponent<ui::RectTransform>();
  if (rect == nullptr) {
    throw DriverError("'" + node.Name() + "' is not a UI node");
  }
  glm::vec2 centre = rect->WorldRect().Center();
  // On a screen 1334 high, a centre at y 1000 becomes window y 334; `CheckReachable` undoes this
  // with the same subtraction.
  return {centre.x, static_cast<float>(ui::UiScreen::Size().y) - centre.y};
}

void UiDriver::CheckReachable(const Node& node, std::string_view path, glm::vec2 window) const {
  // Tested before the raycast, so that a hidden node is reported as hidden and not as covered or
  // missed.
  if (!node.ActiveInHierarchy()) {
    throw DriverError(Where(path) + " is hidden");
  }
  glm::vec2 screen(window.x, static_cast<float>(ui::UiScreen::Size().y) - window.y);
  ui::Graphic* hit = ui::EventSystem::Current().Raycast(screen);
  if (hit == nullptr) {
    throw DriverError(Where(path) + " takes no touches: nothing is hit at its centre");
  }
  if (!IsUnder(hit->GetNode(), node)) {
    throw DriverError(Where(path) + " is covered by '" + hit->GetTransform().Path() + "'");
  }
}

glm::vec2 UiDriver::SettledPoint(const Node& node) {
  // A player touches what has stopped moving: what was opened this frame gets laid out first.
  glm::vec2 point = WindowPoint(node);
  // The frames of settling may close the node's window.
  const lumo::Ref<Node> alive(const_cast<Node*>(&node));
  // Copied before any frame is stepped, since the node may be gone when the message needs its
  // path.
  const std::string path = node.GetTransform().Path();
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    Step();
    if (!alive) throw DriverError("'" + path + "' went away before it settled");
    glm::vec2 next = WindowPoint(node);
    // Two equal points in a row mean rest, so at least one frame is always stepped. A node still
    // moving after `kSettleFrames` is not an error: its latest point is used.
    if (next == point) {
      break;
    }
    point = next;
  }
  // A window that has just opened does not take the taps that opened it: a player sees it first.
  for (int frame = 0; frame < kShieldFrames && !ui::TapBursts::Current().TakesPress(node); ++frame) {
    Step();
    if (!alive) throw DriverError("'" + path + "' went away before its window took presses");
  }
  return point;
}

void UiDriver::Tap(std::string_view path) {
  Node& node = Find(path);
  glm::vec2 point = SettledPoint(node);
  CheckReachable(node, path, point);
  auto& events = ui::EventSystem::Current();
  events.Pointer(0, ui::PointerPhase::Down, point);
  events.Pointer(0, ui::PointerPhase::Up, point);
  Step();
}

void UiDriver::Drag(std::string_view path, glm::vec2 delta, int steps) {
  Node& node = Find(path);
  glm::vec2 from = SettledPoint(node);
  CheckReachable(node, path, from);
  // The caller's delta has y up and pointer events have y down: (0, 50) becomes (0, -50).
  glm::vec2 windowDelta(delta.x, -delta.y);
  auto& events = ui::EventSystem::Current();
  events.Pointer(0, ui::PointerPhase::Down, from);
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start and not added up, so rounding does not build up. With 10 steps the
    // first move covers a tenth and the last the whole delta.
    events.Pointer(0, ui::PointerPhase::Move, from + windowDelta * (static_cast<float>(i) / steps));
    Step();
  }
  events.Pointer(0, ui::PointerPhase::Up, from + windowDelta);
  Step();
}

void UiDriver::Hold(std::string_view path, int frames) {
  Node& node = Find(path);
  glm::vec2 point = SettledPoint(node);
  CheckReachable(node, path, point);
  auto& events = ui::EventSystem::Current();
  events.Pointer(0, ui::PointerPhase::Down, point);
  // The press stays down while these frames run; a tap sends both phases within one frame.
  Step(frames);
  events.Pointer(0, ui::PointerPhase::Up, point);
  Step();
}

void UiDriver::Type(std::string_view path, std::string_view text) {
  Tap(path);
  // The text carries no path, so the tap has to come first to choose the field.
  ui::EventSystem::Current().Text(text);
  Step();
}

void UiDriver::WaitFor(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
  // The condition is tested before the first step, so one that already holds costs no frame; a
  // `maxFrames` of 2 allows three tests.
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (condition()) {
      return;
    }
    Step();
  }
  throw DriverError("waited " + std::to_string(maxFrames) + " frames for " + std::string(what));
}

void UiDriver::WaitForText(std::string_view path, std::string_view text, int maxFrames) {
  WaitFor(
      [&] {
        // Looked up afresh on each test and without throwing, so the label may appear, or be
        // replaced, during the wait.
        Node* node = world_.Find(path);
        auto* label = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return label != nullptr && label->GetText() == text;
      },
      maxFrames, Where(path) + " to read \"" + std::string(text) + "\"");
}

std::shared_ptr<Texture> UiDriver::Screenshot(const std::string& name, glm::ivec2 size) {
  glm::ivec2 previous = ui::UiScreen::Size();
  // Set before the step, so that the captured frame is laid out at the requested size.
  ui::UiScreen::SetSize(size);
  auto device = RenderDevice::Offscreen(size.x, size.y);
  std::shared_ptr<Texture> frame;
  {
    RenderSystem render(world_, *device);
    // The capture must be requested before the step that draws the frame, and taken after it.
    render.RequestCapture();
    Step();
    frame = render.TakeCapture();
  }
  // Restored before the checks below, so a missing frame or a failed save leaves the earlier size
  // in place.
  ui::UiScreen::SetSize(previous);
  if (frame == nullptr) {
    throw DriverError("no frame was drawn for screenshot '" + name + "'");
  }
  const char* dir = std::getenv("LUMO_SCREENS");
  // An empty variable counts as unset.
  std::filesystem::path folder = dir != nullptr && *dir != 0 ? dir : "build/screens";
  std::filesystem::create_directories(folder);
  if (auto error = SavePng(*frame, (folder / (name + ".png")).string())) {
    throw DriverError("screenshot '" + name + "': " + error->message);
  }
  return frame;
}

}  // namespace engine::testing
