/*
 * Turns raw pointer, wheel, text and key input into handler calls on nodes. Pointer converts the
 * position, raycasts once and passes the hit to Press, Move or Release, which share one
 * PointerEventData record per pointer id; what a press stores there decides who later gets the
 * release, the click and the drag. ExecuteEvents finds the node that takes an event and calls its
 * components, while Text and Key go straight to the selected node. EventTrigger plugs into the
 * same route by answering WantsEvent from its list of callbacks.
 */
#include "Engine/ui/EventSystem.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/TapShield.h"

namespace engine::ui {
namespace {

// Calls the typed handler of `type` on `handler`, when it has one. Returns whether it did.
bool Dispatch(IEventHandler& handler, EventType type, PointerEventData& d) {
  auto call = [&]<class I>(void (I::*method)(PointerEventData&)) {
    if (auto* typed = dynamic_cast<I*>(&handler)) {
      (typed->*method)(d);
      return true;
    }
    return false;
  };
  switch (type) {
    case EventType::PointerEnter:
      return call(&IPointerEnterHandler::OnPointerEnter);
    case EventType::PointerExit:
      return call(&IPointerExitHandler::OnPointerExit);
    case EventType::PointerDown:
      return call(&IPointerDownHandler::OnPointerDown);
    case EventType::PointerUp:
      return call(&IPointerUpHandler::OnPointerUp);
    case EventType::PointerClick:
      return call(&IPointerClickHandler::OnPointerClick);
    case EventType::InitializePotentialDrag:
      return call(&IInitializePotentialDragHandler::OnInitializePotentialDrag);
    case EventType::BeginDrag:
      return call(&IBeginDragHandler::OnBeginDrag);
    case EventType::Drag:
      return call(&IDragHandler::OnDrag);
    case EventType::EndDrag:
      return call(&IEndDragHandler::OnEndDrag);
    case EventType::Drop:
      return call(&IDropHandler::OnDrop);
    case EventType::Scroll:
      return call(&IScrollHandler::OnScroll);
    case EventType::Select:
      return call(&ISelectHandler::OnSelect);
    case EventType::Deselect:
      return call(&IDeselectHandler::OnDeselect);
  }
  return false;
}

// Fills `handler` as a side effect; it is meant for use only when the result is true. WantsEvent
// alone is not enough, because it answers true by default even for types the component has no
// method for, so the switch confirms the typed interface.
bool Takes(const Component& c, EventType type, IEventHandler*& handler) {
  handler = dynamic_cast<IEventHandler*>(const_cast<Component*>(&c));
  if (handler == nullptr || c.IsDestroyed() || !c.IsActiveAndEnabled() || !handler->WantsEvent(type)) {
    return false;
  }
  // Only a component that has the typed interface takes the event.
  switch (type) {
    case EventType::PointerEnter:
      return dynamic_cast<IPointerEnterHandler*>(handler) != nullptr;
    case EventType::PointerExit:
      return dynamic_cast<IPointerExitHandler*>(handler) != nullptr;
    case EventType::PointerDown:
      return dynamic_cast<IPointerDownHandler*>(handler) != nullptr;
    case EventType::PointerUp:
      return dynamic_cast<IPointerUpHandler*>(handler) != nullptr;
    case EventType::PointerClick:
      return dynamic_cast<IPointerClickHandler*>(handler) != nullptr;
    case EventType::InitializePotentialDrag:
      return dynamic_cast<IInitializePotentialDragHandler*>(handler) != nullptr;
    case EventType::BeginDrag:
      return dynamic_cast<IBeginDragHandler*>(handler) != nullptr;
    case EventType::Drag:
      return dynamic_cast<IDragHandler*>(handler) != nullptr;
    case EventType::EndDrag:
      return dynamic_cast<IEndDragHandler*>(handler) != nullptr;
    case EventType::Drop:
      return dynamic_cast<IDropHandler*>(handler) != nullptr;
    case EventType::Scroll:
      return dynamic_cast<IScrollHandler*>(handler) != nullptr;
    case EventType::Select:
      return dynamic_cast<ISelectHandler*>(handler) != nullptr;
    case EventType::Deselect:
      return dynamic_cast<IDeselectHandler*>(handler) != nullptr;
  }
  return false;
}

bool Handles(const Node& node, EventType type) {
  // Needed only as the out parameter of Takes; its value is not used here.
  IEventHandler* handler = nullptr;
  return std::any_of(node.Components().begin(), node.Components().end(),
                     [&](const auto& c) { return Takes(*c, type, handler); });
}

}  // namespace

// ExecuteEvents

bool ExecuteEvents::Execute(Node* node, EventType type, PointerEventData& data) {
  if (node == nullptr || node->IsDestroyed()) {
    return false;
  }
  // Targets are gathered as references before any is called, since a handler may add, remove or
  // destroy components. One that is gone by its turn is skipped, but it still counts in the
  // result.
  std::vector<lumo::Ref<Component>> targets;
  IEventHandler* handler = nullptr;
  for (const auto& c : node->Components()) {
    if (Takes(*c, type, handler)) {
      targets.emplace_back(c.get());
    }
  }
  for (auto& target : targets) {
    if (Component* c = target.Get()) {
      auto* h = dynamic_cast<IEventHandler*>(c);
      Guarded("ui event handler", [&] { Dispatch(*h, type, data); });
    }
  }
  return !targets.empty();
}

Node* ExecuteEvents::GetEventHandler(Node* node, EventType type) {
  // Starts with the node itself, so a button's label leads to the button and the button leads to
  // itself.
  for (Node* n = node; n != nullptr; n = n->Parent()) {
    if (Handles(*n, type)) {
      return n;
    }
  }
  return nullptr;
}

Node* ExecuteEvents::ExecuteHierarchy(Node* node, EventType type, PointerEventData& data) {
  Node* target = GetEventHandler(node, type);
  if (target != nullptr) {
    Execute(target, type, data);
  }
  return target;
}

// EventSystem

EventSystem& EventSystem::Current() {
  static EventSystem system;
  static const World* world = nullptr;
  const World* current = World::Exists() ? &World::Current() : nullptr;
  // The one static instance outlives worlds, so a change of current world clears what it holds
  // about the nodes of the previous one.
  if (current != world) {
    world = current;
    system.Reset();
  }
  return system;
}

// Forgets state without sending PointerUp, EndDrag or Deselect. The modifier flags are cleared
// too, as a Shift whose release never arrives would otherwise stay on.
void EventSystem::Reset() {
  pointers_.clear();
  selected_.Reset();
  shift_ = control_ = false;
  TapBursts::Current().Reset();
}

// Flips y only: on a screen 1334 pixels high, window y 334 becomes 1000.
glm::vec2 EventSystem::ToUi(glm::vec2 window) { return {window.x, static_cast<float>(UiScreen::Size().y) - window.y}; }

// Finds the record of a pointer or adds one. Records stay after a release, which lets the mouse
// keep its hover between clicks; Reset is what removes them.
PointerEventData& EventSystem::Data(int fingerId) {
  for (auto& d : pointers_) {
    if (d.pointerId == fingerId) {
      return d;
    }
  }
  PointerEventData d;
  d.pointerId = fingerId;
  pointers_.push_back(d);
  return pointers_.back();
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) const {
  std::vector<Graphic*> hits;
  for (Canvas* canvas : Canvas::SortingCanvases()) {
    canvas->PrepareForRaycast();
    const auto& graphics = canvas->Graphics();
    // Canvases come front to back but each one's graphics back to front, so the inner loop runs in
    // reverse to meet the topmost first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      if ((*it)->Raycast(screen)) {
        hits.push_back(*it);
      }
    }
  }
  return hits;
}

// Takes the same order as RaycastAll but stops at the first hit, so canvases behind it are not
// even prepared.
Graphic* EventSystem::Raycast(glm::vec2 screen) const {
  for (Canvas* canvas : Canvas::SortingCanvases()) {
    canvas->PrepareForRaycast();
    const auto& graphics = canvas->Graphics();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      if ((*it)->Raycast(screen)) {
        return *it;
      }
    }
  }
  return nullptr;
}

// Answers from the hover kept by the last pointer event, without a new raycast. An unknown id
// gives false, and so does a lifted finger, because Release clears its hover.
bool EventSystem::IsPointerOverUi(int fingerId) const {
  for (const auto& d : pointers_) {
    if (d.pointerId == fingerId) {
      return d.pointerEnter.Get() != nullptr;
    }
  }
  return false;
}

void EventSystem::SetSelected(Node* node) {
  if (selected_.Get() == node) {
    return;
  }
  PointerEventData data;
  if (Node* old = selected_.Get()) {
    // Deselect goes out while the old node is still the selected one, and Select only after the
    // new one is stored, so each handler sees itself as selected.
    ExecuteEvents::Execute(old, EventType::Deselect, data);
  }
  selected_ = lumo::Ref<Node>(node);
  if (node != nullptr) {
    ExecuteEvents::Execute(node, EventType::Select, data);
  }
}

void EventSystem::Pointer(int fingerId, PointerPhase phase, glm::vec2 screenPosition, std::optional<double> time) {
  PointerEventData& data = Data(fingerId);
  glm::vec2 position = ToUi(screenPosition);
  // A new press has no movement behind it: the stored position may be where the previous touch
  // ended, and measuring from there would give a false jump.
  data.delta = phase == PointerPhase::Down ? glm::vec2(0) : position - data.position;
  data.position = position;
  data.used = false;
  Graphic* graphic = Raycast(position);
  Node* hit = graphic != nullptr ? &graphic->GetNode() : nullptr;
  data.pointerCurrentRaycast = lumo::Ref<Node>(hit);
  TapBursts& bursts = TapBursts::Current();
  switch (phase) {
    case PointerPhase::Down:
      bursts.CountPress(time);
      // Hover follows the real hit even when the press itself is withheld below.
      UpdateHover(data, hit);
      // A press of the burst that opened the window under it is taken by nothing: the window's graphics still
      // hold it, so it does not fall through to what lies beneath either.
      // Nor is a press aimed at a window that has just closed taken by what lay under it.
      Press(data, bursts.Shields(hit, time) || bursts.Uncovering(time) ? nullptr : hit, time);
      break;
    case PointerPhase::Move:
      Move(data, hit);
      break;
    case PointerPhase::Up:
      Release(data, hit, time);
      break;
    case PointerPhase::Cancel:
      data.eligibleForClick = false;
      // Without a hit there is neither a click nor a drop, but PointerUp and EndDrag are still
      // sent so that handlers can finish what they began.
      Release(data, nullptr, time);
      break;
  }
}

void EventSystem::UpdateHover(PointerEventData& data, Node* hit) {
  Node* old = data.pointerEnter.Get();
  if (old == hit) {
    return;
  }
  // Exit the old nodes that are not above the new one; enter the new ones below the common ancestor.
  Node* common = nullptr;
  // Finds the nearest node that is both in the old chain and in the new one. Moving from A/B/C to
  // A/D gives A: C and B are exited, D is entered, and A hears nothing. With no old or no new node
  // there is no common one, and the whole chain is told.
  for (Node* a = old; a != nullptr && common == nullptr; a = a->Parent()) {
    for (Node* b = hit; b != nullptr; b = b->Parent()) {
      if (a == b) {
        common = a;
        break;
      }
    }
  }
  for (Node* n = old; n != nullptr && n != common; n = n->Parent()) {
    ExecuteEvents::Execute(n, EventType::PointerExit, data);
  }
  // Changed between the two passes, so exit handlers still see the old node here and enter
  // handlers see the new one.
  data.pointerEnter = lumo::Ref<Node>(hit);
  std::vector<Node*> entered;
  for (Node* n = hit; n != nullptr && n != common; n = n->Parent()) {
    entered.push_back(n);
  }
  // Collected from the inside out and sent in reverse, so a parent is entered before its child,
  // while exits run from child to parent.
  for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
    ExecuteEvents::Execute(*it, EventType::PointerEnter, data);
  }
}

void EventSystem::Press(PointerEventData& data, Node* hit, std::optional<double> time) {
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  data.rawPointerPress = lumo::Ref<Node>(hit);
  // The node that takes PointerDown becomes the pressed one. If none does, the nearest click
  // handler is used, so a node that handles only clicks can still be clicked.
  Node* pressed = ExecuteEvents::ExecuteHierarchy(hit, EventType::PointerDown, data);
  if (pressed == nullptr) {
    pressed = ExecuteEvents::GetEventHandler(hit, EventType::PointerClick);
  }
  double now = time.value_or(Time::UnclampedTime());
  if (pressed != nullptr && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = lumo::Ref<Node>(pressed);
  // Looked up separately from the press, so a button inside a scrolling list can take the press
  // while the list is lined up for the drag. No drag has begun yet.
  Node* drag = ExecuteEvents::GetEventHandler(hit, EventType::Drag);
  data.pointerDrag = lumo::Ref<Node>(drag);
  if (drag != nullptr) {
    ExecuteEvents::Execute(drag, EventType::InitializePotentialDrag, data);
  }
  // Pressing anything but the selected node drops the selection, and so does a press that hits
  // nothing. This comes after PointerDown, so a node that selects itself there keeps its
  // selection.
  if (Node* selected = selected_.Get(); selected != nullptr && selected != pressed) {
    SetSelected(nullptr);
  }
}

void EventSystem::Move(PointerEventData& data, Node* hit) {
  UpdateHover(data, hit);
  Node* drag = data.pointerDrag.Get();
  if (drag == nullptr) {
    return;
  }
  // Measured from the press position, not from the last move, so slow movement adds up. With a
  // threshold of 10, going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
  if (!data.dragging && glm::length(data.position - data.pressPosition) >= dragThreshold_) {
    // Cleared first, so that a redirect left from an earlier drag is not taken for this one.
    data.redirectDrag.Reset();
    ExecuteEvents::Execute(drag, EventType::BeginDrag, data);
    if (Node* other = data.redirectDrag.Get(); other != nullptr && other != drag) {
      // From here on Drag and EndDrag go to the other node, which gets its own BeginDrag first.
      data.pointerDrag = lumo::Ref<Node>(other);
      drag = other;
      ExecuteEvents::Execute(drag, EventType::BeginDrag, data);
    }
    data.dragging = true;
    // A drag is not a click: the pressed node hears its release now.
    if (Node* pressed = data.pointerPress.Get()) {
      ExecuteEvents::Execute(pressed, EventType::PointerUp, data);
    }
    data.eligibleForClick = false;
    // With the press forgotten, Release sends no second PointerUp and no click.
    data.pointerPress.Reset();
  }
  if (data.dragging) {
    // Read again rather than reusing `drag`, as the handlers just called may have destroyed the
    // node. The move that starts a drag also sends its first Drag.
    if (Node* d = data.pointerDrag.Get()) {
      ExecuteEvents::Execute(d, EventType::Drag, data);
    }
  }
}

void EventSystem::Release(PointerEventData& data, Node* hit, std::optional<double> time) {
  if (Node* pressed = data.pointerPress.Get()) {
    ExecuteEvents::Execute(pressed, EventType::PointerUp, data);
    // The click goes out only if the finger lifts over something whose nearest click handler is
    // the pressed node. Lifting over a button's label therefore counts, and lifting beside the
    // button does not.
    Node* clickHandler = ExecuteEvents::GetEventHandler(hit, EventType::PointerClick);
    // A list that re-sorted its rows while the finger was down shields them: the row now under the finger is not
    // the one that was pressed.
    if (data.eligibleForClick && clickHandler == pressed && !TapBursts::Current().Shields(pressed, time)) {
      ExecuteEvents::Execute(pressed, EventType::PointerClick, data);
    }
  }
  if (data.dragging) {
    // Drop comes before EndDrag and before the reset below, so the drop target can still read from
    // the data which node was dragged.
    if (hit != nullptr) {
      ExecuteEvents::ExecuteHierarchy(hit, EventType::Drop, data);
    }
    if (Node* d = data.pointerDrag.Get()) {
      ExecuteEvents::Execute(d, EventType::EndDrag, data);
    }
  }
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
  // A finger leaves the screen; the mouse stays where it is.
  UpdateHover(data, data.pointerId >= 0 ? nullptr : hit);
}

void EventSystem::Scroll(glm::vec2 screenPosition, glm::vec2 delta) {
  // The wheel uses the record with id -1. Only the position and scroll delta are touched, so hover
  // and any press held there stay as they are.
  PointerEventData& data = Data(-1);
  data.position = ToUi(screenPosition);
  data.scrollDelta = delta;
  Graphic* graphic = Raycast(data.position);
  ExecuteEvents::ExecuteHierarchy(graphic != nullptr ? &graphic->GetNode() : nullptr, EventType::Scroll, data);
  // Cleared so that later events on this record do not carry an old wheel movement.
  data.scrollDelta = {0, 0};
}

void EventSystem::Text(std::string_view utf8) {
  Node* node = selected_.Get();
  if (node == nullptr) {
    return;
  }
  for (const auto& c : node->Components()) {
    if (auto* input = dynamic_cast<ITextInputHandler*>(c.get()); input != nullptr && c->IsActiveAndEnabled()) {
      Guarded("text input", [&] { input->OnTextInput(utf8); });
      // Only the first active component that takes text gets it.
      return;
    }
  }
}

void EventSystem::Key(KeyCode code, bool down) {
  // Modifiers are tracked on both press and release, and even with nothing selected, so the flags
  // are right when an input is selected while Shift is already held. Other keys are passed on only
  // when pressed.
  if (code == KeyCode::Shift) {
    shift_ = down;
    return;
  }
  if (code == KeyCode::Control) {
    control_ = down;
    return;
  }
  Node* node = selected_.Get();
  if (!down || node == nullptr) {
    return;
  }
  for (const auto& c : node->Components()) {
    if (auto* input = dynamic_cast<ITextInputHandler*>(c.get()); input != nullptr && c->IsActiveAndEnabled()) {
      Guarded("key input", [&] { input->OnKey(code, shift_, control_); });
      return;
    }
  }
}

// EventTrigger

void EventTrigger::Add(EventType type, Listener listener) {
  // Keeps one entry per type: a second listener for the same type joins the existing signal.
  for (auto& [t, signal] : entries_) {
    if (t == type) {
      signal.AddListener(std::move(listener));
      return;
    }
  }
  entries_.emplace_back(type, Signal<PointerEventData&>());
  entries_.back().second.AddListener(std::move(listener));
}

// Removes the whole entry and not just its listeners, so WantsEvent turns false and the event goes
// on to an ancestor again.
void EventTrigger::Clear(EventType type) {
  std::erase_if(entries_, [type](const auto& e) { return e.first == type; });
}

// The trigger has the interfaces for many event types, so without this check it would swallow
// events nobody registered for and keep them from its ancestors.
bool EventTrigger::WantsEvent(EventType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [type](const auto& e) { return e.first == type; });
}

void EventTrigger::Fire(EventType type, PointerEventData& d) {
  for (auto& [t, signal] : entries_) {
    if (t == type) {
      signal.Invoke(d);
    }
  }
}

}  // namespace engine::ui
