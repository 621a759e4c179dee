/*
 * Turns pointer events into the states and values of buttons, toggles, sliders and scrollbars.
 * Changes to a control's flags end in ApplyState, which picks one state from them and tints the
 * target graphic. Toggles, sliders and scrollbars each have a Set that returns early when nothing
 * changes, and otherwise stores the value and updates the visuals before it calls listeners, so a
 * listener finds the control up to date. Sliders and scrollbars show their value through anchors,
 * as fractions of the track.
 */
#include "Engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"

namespace engine::ui {

// Selectable

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(GetNode()); }

// The fallback is looked up on each call and not stored, so a graphic added to the node later is
// still found.
Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) {
    return g;
  }
  return GetNode().GetComponent<Graphic>();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  ApplyState();
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  ApplyState();
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. The flags are independent, so releasing a press reveals whichever state still holds
// beneath it.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) {
    return State::Disabled;
  }
  if (pressed_) {
    return State::Pressed;
  }
  if (selected_) {
    return State::Selected;
  }
  return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::ApplyState() {
  if (transition_ != Transition::ColorTint) {
    return;
  }
  Graphic* g = TargetGraphic();
  if (g == nullptr) {
    return;
  }
  const Color* c = &colors_.normal;
  switch (CurrentState()) {
    case State::Normal:
      c = &colors_.normal;
      break;
    case State::Highlighted:
      c = &colors_.highlighted;
      break;
    case State::Pressed:
      c = &colors_.pressed;
      break;
    case State::Selected:
      c = &colors_.selected;
      break;
    case State::Disabled:
      c = &colors_.disabled;
      break;
  }
  // The multiplier can push a channel out of range: 0.8 times 2 is 1.6, which is held to 1.
  g->SetStateTint(glm::clamp(*c * colors_.colorMultiplier, Color(0), Color(1)));
}

void Selectable::OnDisable() {
  // A disabled control may miss the matching exit, release or deselect, so the flags are dropped
  // here and it does not come back looking pressed.
  hovered_ = pressed_ = selected_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) {
    return;
  }
  pressed_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Unlike the press, the release is accepted without asking IsInteractable; otherwise a control
  // switched off while held down would stay pressed.
  pressed_ = false;
  ApplyState();
}

void Selectable::OnSelect(PointerEventData&) {
  selected_ = true;
  ApplyState();
}

void Selectable::OnDeselect(PointerEventData&) {
  selected_ = false;
  ApplyState();
}

// Button

void Button::OnPointerClick(PointerEventData&) {
  // Asked again at the click, since the control may have been switched off after the press.
  if (IsActiveAndEnabled() && IsInteractable()) {
    onClick_.Invoke();
  }
}

// ToggleGroup

void ToggleGroup::Register(Toggle& toggle) {
  // SetGroup and OnEnable can both register the same toggle. A second entry would make
  // ActiveToggles count it twice, and the rule that keeps the last toggle on would then let it go
  // off.
  for (const auto& t : toggles_.value) {
    if (t.Get() == &toggle) {
      return;
    }
  }
  toggles_->emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Entries whose toggle is gone are cleared out in the same pass.
  std::erase_if(toggles_.value, [&toggle](const auto& t) { return t.Get() == nullptr || t.Get() == &toggle; });
}

// The caller must already be on. With A on and B just switched on, ActiveToggles holds two, so A
// is allowed to go off; if B were still off, A would count as the last one and refuse. Switching
// off does not call back into the group, so this does not recurse.
void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  for (const auto& t : toggles_.value) {
    if (Toggle* other = t.Get(); other != nullptr && other != &toggle) {
      other->SetIsOn(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_.value) {
    if (Toggle* toggle = t.Get(); toggle != nullptr && toggle->IsOn()) {
      out.push_back(toggle);
    }
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool old = allowSwitchOff_;
  // Without this the last toggle still on would refuse to go off. The setting is put back once all
  // have been asked.
  allowSwitchOff_ = true;
  for (const auto& t : toggles_.value) {
    if (Toggle* toggle = t.Get()) {
      toggle->SetIsOn(false);
    }
  }
  allowSwitchOff_ = old;
}

// Toggle

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = lumo::Ref<Graphic>(g);
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) {
    old->Unregister(*this);
  }
  group_ = lumo::Ref<ToggleGroup>(group);
  // An inactive toggle only remembers its group; OnEnable registers it later. One that joins while
  // on switches the others off.
  if (group != nullptr && IsActiveAndEnabled()) {
    group->Register(*this);
    if (isOn_) {
      group->NotifyToggleOn(*this);
    }
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->Register(*this);
  }
  ShowGraphic();
}

// Leaving the group while disabled keeps a hidden toggle out of the count of active ones. Its own
// on state is kept.
void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get()) {
    group->Unregister(*this);
  }
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(graphic_);
  map.Remap(group_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) {
    g->SetEnabled(isOn_);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) {
    return;
  }
  ToggleGroup* group = group_.Get();
  // The last toggle on in a group that may not be empty stays on.
  if (!on && group != nullptr && !group->AllowSwitchOff() && IsActiveAndEnabled() &&
      group->ActiveToggles().size() == 1) {
    return;
  }
  // Set before the group is told, because the other toggles count this one when they decide
  // whether they may go off.
  isOn_ = on;
  if (on && group != nullptr) {
    group->NotifyToggleOn(*this);
  }
  ShowGraphic();
  if (notify) {
    onValueChanged_.Invoke(isOn_);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) {
    SetIsOn(!isOn_);
  }
}

// Slider

int Slider::AxisIndex() const {
  return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
}

// The limits are sorted first because std::clamp needs low before high, and a slider may have min_
// above max_.
float Slider::Clamp(float v) const {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its place on the track has changed: 5 in
  // 0..10 sits at 0.5, and with a minimum of -10 at 0.75.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

// Equal limits give 0 rather than a division by zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetDirection(SlideDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = lumo::Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = lumo::Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(fill_);
  map.Remap(handle_);
}

void Slider::Set(float v, bool notify) {
  float clamped = Clamp(v);
  // Compared after clamping and rounding, so a drag within one whole number does not call
  // listeners again.
  if (clamped == value_) {
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  if (notify) {
    onValueChanged_.Invoke(value_);
  }
}

// Only the anchors along the slide axis change; those across it keep their layout. At 0.3 the fill
// spans 0..0.3 with the handle at 0.3; reversed, the fill spans 0.7..1 with the handle at 0.7.
void Slider::UpdateVisuals() {
  int axis = AxisIndex();
  float n = NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    Vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
    min[axis] = Reversed() ? 1 - n : 0;
    max[axis] = Reversed() ? 1 : n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = max[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& d) {
  RectTransform* track = nullptr;
  if (RectTransform* r = fill_.Get() ? fill_.Get() : handle_.Get()) {
    // The parent of the fill or handle is the track, because their anchors are fractions of that
    // rectangle. Measuring against it keeps the handle under the pointer. With neither set, the
    // slider's own rectangle serves.
    track = r->ParentRect();
  }
  if (track == nullptr) {
    track = &RectTransform::Of(GetNode());
  }
  Vec2 local;
  if (!track->ScreenPointToLocal(d.position, local)) {
    return;
  }
  const engine::Rect& r = track->GetRect();
  int axis = AxisIndex();
  float size = axis == 0 ? r.w : r.h;
  if (size <= 0) {
    return;
  }
  // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, or a value of 0.25 when
  // reversed. A pointer beyond either end holds the value at that end.
  float t = std::clamp((local[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& d) {
  Selectable::OnPointerDown(d);
  if (IsInteractable()) {
    // The value jumps to the pressed point at once, without waiting for a drag.
    UpdateDrag(d);
  }
}

void Slider::OnDrag(PointerEventData& d) {
  if (IsInteractable()) {
    UpdateDrag(d);
  }
}

// Scrollbar

int Scrollbar::AxisIndex() const {
  return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
  return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
}

void Scrollbar::SetSize(float v) {
  size_ = std::clamp(v, 0.0f, 1.0f);
  // Only the handle changes; the value stays and listeners are not called.
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  // Negative counts become 0. Both 0 and 1 leave the bar continuous, as Set snaps only above 1.
  steps_ = std::max(0, steps);
  Set(value_, true);
}

void Scrollbar::SetDirection(SlideDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
  handle_ = lumo::Ref<RectTransform>(r);
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (steps_ > 1) {
    // Five steps lie at 0, 0.25, 0.5, 0.75 and 1: a value of 0.3 becomes round(1.2) / 4 = 0.25.
    v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  }
  if (v == value_) {
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) {
    onValueChanged_.Invoke(value_);
  }
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.Get();
  if (handle == nullptr) {
    return;
  }
  int axis = AxisIndex();
  // The handle takes up size_ of the track, so the value spans only what is left. A value of 0.25
  // with size 0.2 starts at 0.2 and ends at 0.4; reversed, it runs from 0.6 to 0.8.
  float start = value_ * (1 - size_);
  if (Reversed()) {
    start = 1 - start - size_;
  }
  Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
  min[axis] = start;
  max[axis] = start + size_;
  handle->SetAnchors(min, max);
}

// Gives the pointer's place as a fraction of the handle's parent, from the left or bottom whatever
// the direction. It is not clamped, so it can lie outside 0..1. On false, `along` is left as it
// was.
bool Scrollbar::TrackPoint(const PointerEventData& d, float& along) const {
  RectTransform* handle = handle_.Get();
  RectTransform* track = handle != nullptr ? handle->ParentRect() : nullptr;
  if (track == nullptr) {
    return false;
  }
  Vec2 local;
  if (!track->ScreenPointToLocal(d.position, local)) {
    return false;
  }
  const engine::Rect& r = track->GetRect();
  int axis = AxisIndex();
  float size = axis == 0 ? r.w : r.h;
  if (size <= 0) {
    return false;
  }
  along = (local[axis] - r.Min()[axis]) / size;
  return true;
}

void Scrollbar::OnPointerDown(PointerEventData& d) {
  Selectable::OnPointerDown(d);
  float along = 0;
  if (!IsInteractable() || !TrackPoint(d, along)) {
    return;
  }
  // A press on the handle grabs it where it is; a press on the track centres the handle there.
  float start = Reversed() ? 1 - value_ * (1 - size_) - size_ : value_ * (1 - size_);
  // For a handle from 0.3 to 0.5, a press at 0.45 stores 0.15, and the drag step below finds the
  // start at 0.3 again, so nothing jumps. A press at 0.9 stores 0.1, which puts the start at 0.8,
  // the far end.
  grabOffset_ = along >= start && along <= start + size_ ? along - start : size_ / 2;
  OnDrag(d);
}

// Nothing to do, as the grab offset was already taken at the press.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& d) {
  float along = 0;
  // A handle as long as the track has no room to move, and the division below would be by zero.
  if (!IsInteractable() || !TrackPoint(d, along) || size_ >= 1) {
    return;
  }
  float start = along - grabOffset_;
  // Undoes the start computed in UpdateVisuals. On a reversed bar the start is (1 - value) * (1 -
  // size), so the quotient is one minus the value and is turned round in the next line.
  float v = start / (1 - size_);
  SetValue(Reversed() ? 1 - v : v);
}

}  // namespace engine::ui
