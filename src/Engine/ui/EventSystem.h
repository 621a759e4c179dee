#pragma once

// Pointer, key and text input for the UI.
//
// The window and input layer feed events through `Pointer`, `Scroll`, `Key` and `Text`. A pointer is cast
// against the graphics of every canvas, front to back; the first graphic hit that is a raycast target (and
// not under a canvas group that lets pointers through) is the hit, however transparent it looks. Each event
// goes to the nearest node, from the hit upwards, with a component that handles it. A press that moves more
// than the drag threshold becomes a drag and is no longer a click.

#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/ui/UiCommon.h"
#include "Support/Ref.h"

namespace engine::ui {

class Graphic;

enum class PointerPhase { Down, Move, Up, Cancel };

enum class EventType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  Select,
  Deselect,
};

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0, 0};  // screen pixels, y up
  glm::vec2 delta{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 scrollDelta{0, 0};
  lumo::Ref<Node> pointerEnter;     // the node under the pointer
  lumo::Ref<Node> pointerPress;     // the node that took the press
  lumo::Ref<Node> rawPointerPress;  // the node hit at the press
  lumo::Ref<Node> pointerDrag;      // the node that takes the drag
  lumo::Ref<Node> pointerCurrentRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  double clickTime = 0;
  bool used = false;
  // Set by a drag handler in OnBeginDrag to hand the drag to another node (a parent scroll view).
  lumo::Ref<Node> redirectDrag;
  void Use() { used = true; }
};

// A component that takes events of some types. Derive from the typed interfaces below.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  // Whether this component takes events of this type now; false lets them bubble to an ancestor.
  virtual bool WantsEvent(EventType) const { return true; }
};

#define LUMO_UI_HANDLER(Name, Method)                     \
  class Name : public virtual IEventHandler {             \
   public:                                                \
    virtual void Method(PointerEventData& eventData) = 0; \
  };
LUMO_UI_HANDLER(IPointerEnterHandler, OnPointerEnter)
LUMO_UI_HANDLER(IPointerExitHandler, OnPointerExit)
LUMO_UI_HANDLER(IPointerDownHandler, OnPointerDown)
LUMO_UI_HANDLER(IPointerUpHandler, OnPointerUp)
LUMO_UI_HANDLER(IPointerClickHandler, OnPointerClick)
LUMO_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
LUMO_UI_HANDLER(IBeginDragHandler, OnBeginDrag)
LUMO_UI_HANDLER(IDragHandler, OnDrag)
LUMO_UI_HANDLER(IEndDragHandler, OnEndDrag)
LUMO_UI_HANDLER(IDropHandler, OnDrop)
LUMO_UI_HANDLER(IScrollHandler, OnScroll)
LUMO_UI_HANDLER(ISelectHandler, OnSelect)
LUMO_UI_HANDLER(IDeselectHandler, OnDeselect)
#undef LUMO_UI_HANDLER

// Keys the UI reacts to; the input layer maps its own codes onto these.
enum class KeyCode {
  None,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,
  Escape,
  Tab,
  Shift,
  Control,
  A,
  C,
  V,
  X,
};

// Takes key and text input while selected (input fields).
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnKey(KeyCode key, bool shift, bool control) = 0;
};

class ExecuteEvents {
 public:
  // Sends an event to the components of `node` that take it; returns whether any did.
  static bool Execute(Node* node, EventType type, PointerEventData& data);
  // The nearest node, from `node` upwards, with a component that takes events of `type`.
  static Node* GetEventHandler(Node* node, EventType type);
  // Sends to that node; returns it, or null.
  static Node* ExecuteHierarchy(Node* node, EventType type, PointerEventData& data);
};

class EventSystem {
 public:
  // The event system of the running world; made on first use.
  static EventSystem& Current();

  // A finger or the mouse (`fingerId` below 0) at `screenPosition`, in window pixels with y down. `time` is when
  // it happened, on `Time::UnclampedTime`'s clock; without one, at some moment of the frame before this one.
  void Pointer(int fingerId, PointerPhase phase, glm::vec2 screenPosition, std::optional<double> time = std::nullopt);
  // The mouse wheel at a point (window pixels, y down); positive y scrolls up.
  void Scroll(glm::vec2 screenPosition, glm::vec2 delta);
  void Text(std::string_view utf8);
  void Key(KeyCode code, bool down);

  // The topmost graphic hit at a point in screen pixels, y up.
  Graphic* Raycast(glm::vec2 screen) const;
  std::vector<Graphic*> RaycastAll(glm::vec2 screen) const;

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  Node* Selected() const { return selected_.Get(); }
  void SetSelected(Node* node);
  bool IsPointerOverUi(int fingerId) const;
  // Drops every pointer in progress (a scene load, a window losing focus).
  void Reset();

 private:
  PointerEventData& Data(int fingerId);
  void Press(PointerEventData& data, Node* hit, std::optional<double> time);
  void Move(PointerEventData& data, Node* hit);
  void Release(PointerEventData& data, Node* hit, std::optional<double> time);
  void UpdateHover(PointerEventData& data, Node* hit);
  static glm::vec2 ToUi(glm::vec2 window);

  std::vector<PointerEventData> pointers_;
  lumo::Ref<Node> selected_;
  float dragThreshold_ = 10;
  bool shift_ = false;
  bool control_ = false;
};

// Callbacks per event type, on any node.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  using Listener = Signal<PointerEventData&>::Listener;
  void Add(EventType type, Listener listener);
  void Clear(EventType type);
  bool WantsEvent(EventType type) const override;

  void OnPointerEnter(PointerEventData& d) override { Fire(EventType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Fire(EventType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Fire(EventType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override { Fire(EventType::InitializePotentialDrag, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventType::EndDrag, d); }
  void OnDrop(PointerEventData& d) override { Fire(EventType::Drop, d); }
  void OnScroll(PointerEventData& d) override { Fire(EventType::Scroll, d); }

 private:
  void Fire(EventType type, PointerEventData& d);
  std::vector<std::pair<EventType, Signal<PointerEventData&>>> entries_;
};

}  // namespace engine::ui
