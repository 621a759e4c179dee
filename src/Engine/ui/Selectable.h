/*
 * Declares the controls as components that receive pointer and selection events through the
 * handler interfaces they inherit. Selectable records what the pointer does to it, and the other
 * controls derive from it and add a value or a click. Toggle, Slider and Scrollbar each pair a
 * notifying setter with a silent one, and both go through a private Set, so a change of value
 * takes one path whichever is called. References to other parts of the scene are kept as
 * lumo::Ref, and OnCloned is the hook where a copied control remaps them.
 */
#pragma once

// Controls the player presses: the base with its colour states, and buttons, toggles, sliders and
// scrollbars.

#include <vector>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"

namespace engine::ui {

// One tint for each Selectable::State. By default highlighted and selected are the same colour,
// and disabled is the pressed grey at half alpha.
struct ColorBlock {
  Color normal = colors::White;
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

// Hover, press and selection are kept as separate flags because they overlap: a selected control
// can be hovered and pressed at once. CurrentState reduces them, with interactable_, to the single
// State that picks a colour.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  // The graphic tinted by state; by default the first graphic on this node.
  Graphic* TargetGraphic() const;
  // Stores the reference and nothing more; ApplyState is not called here.
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = lumo::Ref<Graphic>(g); }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  void SetTransition(Transition t);
  State CurrentState() const;

  void OnPointerEnter(PointerEventData& d) override;
  void OnPointerExit(PointerEventData& d) override;
  void OnPointerDown(PointerEventData& d) override;
  void OnPointerUp(PointerEventData& d) override;
  void OnSelect(PointerEventData& d) override;
  void OnDeselect(PointerEventData& d) override;

 protected:
  // An override in a derived class replaces this call, so it has to call the base version to have
  // the state applied on enabling.
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  // A derived class with references of its own overrides this and must still call it, or the
  // target graphic is left out of the remapping.
  void OnCloned(const CloneMap& map) override { map.Remap(targetGraphic_); }
  void ApplyState();
  bool Pressed() const { return pressed_; }

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  lumo::Ref<Graphic> targetGraphic_;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

// Adds the click to the press states of the base. A click arrives as an event of its own, apart
// from pointer down and up.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& OnClick() { return onClick_; }
  void OnPointerClick(PointerEventData& d) override;

 private:
  Signal<> onClick_;
};

// Declared ahead because the two classes name each other: the group's methods take toggles, and a
// toggle holds a reference to its group.
class Toggle;

// At most one toggle of the group is on; with `allowSwitchOff` none may be.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  // Changes the rule without touching the toggles, which stay as they are at this moment.
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
  void NotifyToggleOn(Toggle& toggle);
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

 private:
  bool allowSwitchOff_ = false;
  Transient<std::vector<lumo::Ref<Toggle>>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  // Lets a caller show a state it already knows without its own listener being called back.
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // Shown while on.
  void SetGraphic(Graphic* g);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Signal<bool>& OnValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEventData& d) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The graphic and the group are references beyond the one that the base remaps.
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  lumo::Ref<Graphic> graphic_;
  lumo::Ref<ToggleGroup> group_;
  Signal<bool> onValueChanged_;
};

// Names where the low end lies, then the high end. Two directions share each axis and differ in
// which end is the low one, which is why the controls ask AxisIndex and Reversed separately.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by dragging along a track.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  void SetDirection(SlideDirection d);
  // The fill grows from the start of its parent to the value; the handle sits at the value.
  void SetFillRect(RectTransform* r);
  void SetHandleRect(RectTransform* r);
  Signal<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& d) override;
  // Marks the event used and leaves the value alone; movement is handled by OnDrag.
  void OnInitializePotentialDrag(PointerEventData& d) override { d.Use(); }
  void OnDrag(PointerEventData& d) override;

 protected:
  void OnEnable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& d);
  int AxisIndex() const;
  bool Reversed() const;

  // The value is in the units of the range, not a fraction of it. With the default range of 0 to 1
  // the two are the same number.
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  lumo::Ref<RectTransform> fill_, handle_;
  Signal<float> onValueChanged_;
};

// A handle of `size` (a fraction of the track) at `value` (0..1) along a track.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float Size() const { return size_; }
  void SetSize(float v);
  void SetNumberOfSteps(int steps);
  void SetDirection(SlideDirection d);
  void SetHandleRect(RectTransform* r);
  Signal<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& d) override;
  void OnInitializePotentialDrag(PointerEventData& d) override { d.Use(); }
  void OnBeginDrag(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;

 protected:
  void OnEnable() override;
  // The base remaps the target graphic first, then the handle is remapped here; the comma keeps
  // both calls in that order.
  void OnCloned(const CloneMap& map) override { Selectable::OnCloned(map), map.Remap(handle_); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  bool TrackPoint(const PointerEventData& d, float& along) const;
  int AxisIndex() const;
  bool Reversed() const;

  // With a size of 0.2 the handle covers a fifth of the track, which leaves 0.8 of the track for
  // it to travel.
  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  float grabOffset_ = 0;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  lumo::Ref<RectTransform> handle_;
  Signal<float> onValueChanged_;
};

}  // namespace engine::ui
