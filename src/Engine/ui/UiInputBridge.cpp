#include "Engine/ui/UiInputBridge.h"

#include <utility>

#include "Engine/input/Input.h"
#include "Engine/scene/World.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/window/Screen.h"

namespace engine::ui {
namespace {

// Runs after the event pump (-1000) and the network (-500), before anything that reads the UI's state.
constexpr int kHookOrder = -400;

// Canvas units a list moves for one step of the mouse wheel (about half a row).
constexpr float kWheelStep = 40;

constexpr std::pair<engine::KeyCode, KeyCode> kKeys[] = {
    {engine::KeyCode::Backspace, KeyCode::Backspace},
    {engine::KeyCode::Delete, KeyCode::Delete},
    {engine::KeyCode::LeftArrow, KeyCode::Left},
    {engine::KeyCode::RightArrow, KeyCode::Right},
    {engine::KeyCode::UpArrow, KeyCode::Up},
    {engine::KeyCode::DownArrow, KeyCode::Down},
    {engine::KeyCode::Home, KeyCode::Home},
    {engine::KeyCode::End, KeyCode::End},
    {engine::KeyCode::Return, KeyCode::Enter},
    {engine::KeyCode::Escape, KeyCode::Escape},
    {engine::KeyCode::Tab, KeyCode::Tab},
    {engine::KeyCode::LeftShift, KeyCode::Shift},
    {engine::KeyCode::RightShift, KeyCode::Shift},
    {engine::KeyCode::LeftControl, KeyCode::Control},
    {engine::KeyCode::RightControl, KeyCode::Control},
    {engine::KeyCode::A, KeyCode::A},
    {engine::KeyCode::C, KeyCode::C},
    {engine::KeyCode::V, KeyCode::V},
    {engine::KeyCode::X, KeyCode::X},
};

std::optional<PointerPhase> PhaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return PointerPhase::Down;
    case TouchPhase::Moved:
      return PointerPhase::Move;
    case TouchPhase::Ended:
      return PointerPhase::Up;
    case TouchPhase::Canceled:
      return PointerPhase::Cancel;
    case TouchPhase::Stationary:
      return std::nullopt;
  }
  return std::nullopt;
}

// Input speaks bottom-left screen pixels with y up; the UI takes window pixels with y down.
glm::vec2 ToWindow(glm::vec2 screen) { return {screen.x, static_cast<float>(Screen::Height()) - screen.y}; }

}  // namespace

UiInputBridge::UiInputBridge(World& world)
    : world_(&world),
      hook_(world.AddHook(Phase::BeginFrame, lumo::Callback<void()>(this, &UiInputBridge::OnFrame), kHookOrder)) {
  InputField::TextInputWanted().AddListener(Signal<bool>::Listener(this, &UiInputBridge::OnTextInputWanted));
}

UiInputBridge::~UiInputBridge() {
  if (World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
  }
}

void UiInputBridge::OnFrame() {
  UiScreen::SetSize(Screen::Size());
  auto& events = EventSystem::Current();
  // What was typed this frame went to the field that had the focus before this frame's taps: a tap on a button
  // in the same frame as the last key (a quick "Send") moves the focus away, and the key would be lost after it.
  // Text only arrives while a field is focused, so none of it was meant for a field that a tap of this frame
  // focuses.
  ForwardKeys();
  if (!Input::InputString().empty()) {
    events.Text(Input::InputString());
  }
  for (const Touch& touch : Input::Touches()) {
    if (auto phase = PhaseOf(touch.phase)) {
      events.Pointer(touch.fingerId, *phase, ToWindow(touch.position), touch.time);
    }
  }
  if (glm::vec2 wheel = Input::MouseScrollDelta(); wheel != glm::vec2(0, 0)) {
    events.Scroll(ToWindow(glm::vec2(Input::MousePosition())), wheel * kWheelStep);
  }
}

void UiInputBridge::ForwardKeys() {
  auto& events = EventSystem::Current();
  for (auto [engineKey, uiKey] : kKeys) {
    if (Input::GetKeyDown(engineKey)) {
      events.Key(uiKey, true);
    }
    if (Input::GetKeyUp(engineKey)) {
      events.Key(uiKey, false);
    }
  }
}

void UiInputBridge::OnTextInputWanted(bool wanted) {
  if (wanted) {
    Input::StartTextInput();
  } else {
    Input::StopTextInput();
  }
}

}  // namespace engine::ui
