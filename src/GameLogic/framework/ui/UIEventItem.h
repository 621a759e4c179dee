#pragma once

// Items of lists and grids: taps, presses and drags of the item's root call back with the item itself, and the
// owning window hangs up to three parameters on it (an index, a record, an id).

#include <any>
#include <functional>

#include "Engine/ui/EventSystem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/ZavButton.h"

namespace LumoGame {

// What every item shares, compiled once: the hooks on the item's root, the actions and the parameters.
// `UIEventItem<T>` gives the actions the item's own type.
class UIEventItemBase : public UIWindowWidget {
 public:
  UIEventItemBase();
  ~UIEventItemBase() override;

  void SetEventParam(std::any p1, std::any p2 = {}, std::any p3 = {});
  const std::any& EventParam1() const { return m_eventParam1; }
  const std::any& EventParam2() const { return m_eventParam2; }
  const std::any& EventParam3() const { return m_eventParam3; }

 protected:
  using Click = std::function<void(UIEventItemBase&)>;
  using Press = std::function<void(UIEventItemBase&, bool)>;
  using Drag = std::function<void(UIEventItemBase&, engine::ui::PointerEventData&)>;

  // Each sets its action and hooks the root the first time it has one; an empty action unsets it.
  void BindClick(Click action);
  void BindPress(Press action);
  // `type` is BeginDrag, Drag or EndDrag.
  void BindDragOf(engine::ui::EventType type, Drag action);
  void BindClickEx(Click action);
  void BindPressEx(Press action, float holdThreshold);

 private:
  engine::ui::EventTrigger& Trigger();
  ZavButton& ExButton();
  void FireClick();
  void FirePress(bool down);
  void FirePressEx(bool held);
  void BindDrag(Drag& slot, bool& hooked, engine::ui::EventType type, Drag action);

  std::any m_eventParam1;
  std::any m_eventParam2;
  std::any m_eventParam3;
  Click m_clickAction;
  Press m_pressAction;
  Click m_clickExAction;
  Press m_pressExAction;
  Drag m_beginDragAction;
  Drag m_dragAction;
  Drag m_endDragAction;
  bool m_clickHooked = false;
  bool m_pressHooked = false;
  bool m_clickExHooked = false;
  bool m_pressExHooked = false;
  bool m_beginDragHooked = false;
  bool m_dragHooked = false;
  bool m_endDragHooked = false;
};

template <class T>
class UIEventItem : public UIEventItemBase {
 public:
  using ClickAction = std::function<void(T&)>;
  using PressAction = std::function<void(T&, bool)>;
  using DragAction = std::function<void(T&, engine::ui::PointerEventData&)>;

  void BindClickEvent(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindClick(Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  void BindPressEvent(PressAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindPress(Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  void BindBeginDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindDragOf(engine::ui::EventType::BeginDrag, Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }
  void BindDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindDragOf(engine::ui::EventType::Drag, Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }
  void BindEndDragEvent(DragAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindDragOf(engine::ui::EventType::EndDrag, Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  // The same tap through the game's own button, which leaves out a press that became a long press.
  void BindClickEventEx(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
    BindClickEx(Typed(std::move(action)));
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

  // A press held for `holdThreshold` seconds calls (item, true); its end calls (item, false), after a long press
  // as well as for one released early.
  void BindPressEventEx(PressAction action, std::any p1, std::any p2, std::any p3, float holdThreshold) {
    BindPressEx(Typed(std::move(action)), holdThreshold);
    SetEventParam(std::move(p1), std::move(p2), std::move(p3));
  }

 private:
  // The action as a call on the base; an empty action stays empty.
  template <class... Args>
  static std::function<void(UIEventItemBase&, Args...)> Typed(std::function<void(T&, Args...)> action) {
    if (!action) {
      return {};
    }
    return [action = std::move(action)](UIEventItemBase& item, Args... args) {
      action(static_cast<T&>(item), std::forward<Args>(args)...);
    };
  }
};

}  // namespace LumoGame
