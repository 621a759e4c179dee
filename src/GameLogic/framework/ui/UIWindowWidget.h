/*
 * Declares the widget class and defines the UIWindowBase templates that make widgets and tie
 * members and click handlers to nodes. The calls that create a widget meet in Build, which runs
 * one of the widget's own Create functions and leaves Finish to keep or discard the result. Once a
 * widget is adopted, the element owns it and the caller holds a plain pointer. Bind and
 * BindOptional choose by the member's type whether to take the node itself, make a widget on it or
 * fetch a component from it.
 */
#pragma once

// A widget: a reusable piece inside a window (a list row, a tab, a child page, an icon), always the child of a
// window or of another widget, made on a node that already exists, on a copy of a prototype node or from the
// widget's own template ("UI/" and its class name).

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UIBase.h"
#include "Support/TypeName.h"

namespace LumoGame {

class UIWindowWidget : public UIWindowBase {
 public:
  UIWindowWidget();
  ~UIWindowWidget() override;
  UIWindowBaseType BaseType() const override { return UIWindowBaseType::Widget; }

  bool Create(UIWindowBase* parent, engine::Node* root, bool visible = true);
  bool CreateByPrefab(UIWindowBase* parent, const engine::Node& prefab, engine::Transform* parentTrans = nullptr,
                      bool visible = true);
  bool CreateByPath(const std::string& path, UIWindowBase* parent, engine::Transform* parentTrans, bool visible = true);
  UIWindow* OwnerWindow() const;

 private:
  bool CreateCommon(UIWindowBase* parent, engine::Node* root, bool visible);
  void RestChildCanvas(UIWindowBase* parent);
};

// ---- UIWindowBase's template members ----

template <class T, class Make>
T* UIWindowBase::Build(Make&& make) {
  // T needs a default constructor: the object exists first, and only then does `make` attach it to
  // a parent and a node.
  auto widget = std::make_unique<T>();
  bool created = false;
  try {
    created = make(*widget);
  } catch (...) {
    // A widget that throws part-way through its creation has already joined this element's children.
    Abandon(std::move(widget));
    // Ownership has already passed to Abandon here, so unwinding does not delete a widget that the
    // children list may still name. The caller gets the original exception.
    throw;
  }
  return Finish(std::move(widget), created);
}

// Ends the creation that Build began. A widget whose Create function returned false goes to Bury
// and the caller gets null, so callers must test the result.
template <class T>
T* UIWindowBase::Finish(std::unique_ptr<T> widget, bool created) {
  if (!created) {
    Bury(std::move(widget));
    return nullptr;
  }
  // Taken before the move, because `widget` is empty once Adopt has been given it.
  T* raw = widget.get();
  Adopt(std::move(widget));
  return raw;
}

template <class T>
T* UIWindowBase::CreateWidget(std::string_view path, bool visible) {
  engine::Node* node = FindChild(path);
  // A path that finds no node gives null before any T is constructed, so nothing has to be buried.
  return node == nullptr ? nullptr : CreateWidget<T>(node, visible);
}

template <class T>
T* UIWindowBase::CreateWidget(engine::Node* root, bool visible) {
  return Build<T>([&](T& widget) { return widget.Create(this, root, visible); });
}

// `this` becomes the parent element while `parent` only says where the copy hangs in the scene.
// The two may differ, and the same holds for CreateWidgetByType.
template <class T>
T* UIWindowBase::CreateWidgetByPrefab(const engine::Node& prefab, engine::Transform* parent, bool visible) {
  return Build<T>([&](T& widget) { return widget.CreateByPrefab(this, prefab, parent, visible); });
}

template <class T>
T* UIWindowBase::CreateWidgetByType(std::string_view path, bool visible) {
  return CreateWidgetByType<T>(transform(), path, visible);
}

template <class T>
T* UIWindowBase::CreateWidgetByType(engine::Transform* parent, std::string_view path, bool visible) {
  engine::Node* node = FindChild(parent, path);
  // The path leads to the new parent, not to the widget's own node: the template is loaded and
  // placed below the node found here.
  return node == nullptr ? nullptr : CreateWidgetByType<T>(&node->GetTransform(), visible);
}

template <class T>
T* UIWindowBase::CreateWidgetByType(engine::Transform* parent, bool visible) {
  // The class name is the resource name. If UIClassName gives "ItemRow", the template path is
  // "UI/ItemRow", so renaming the class means renaming its template too.
  return Build<T>([&](T& widget) { return widget.CreateByPath("UI/" + UIClassName<T>(), this, parent, visible); });
}

// Grows or shrinks a list of widgets at its end, so the entries that stay keep their index and
// state. With 3 entries and a target of 5, two are made and appended; with a target of 1, the
// third and then the second are destroyed. Without a prefab, new entries come from the template of
// T.
template <class T>
void UIWindowBase::AdjustIconNum(std::vector<T*>& list, size_t target, engine::Transform* parent,
                                 const engine::Node* prefab) {
  while (list.size() < target) {
    T* made = prefab == nullptr ? CreateWidgetByType<T>(parent, true) : CreateWidgetByPrefab<T>(*prefab, parent, true);
    if (made == nullptr) {
      // Stops at the first failure, leaving the list shorter than `target`. Trying again here
      // could loop forever, since the size would not change.
      return;
    }
    list.push_back(made);
  }
  while (list.size() > target) {
    // The pointer leaves the list before Destroy runs, so the list does not name a widget that is
    // being destroyed.
    T* last = list.back();
    list.pop_back();
    // Destroy releases the root node once; it is not released here as well.
    last->Destroy();
  }
}

template <class T>
bool UIWindowBase::BindOptional(T*& member, std::string_view path) {
  // Cleared first, so a failed binding leaves null and not the pointer of an earlier one.
  member = nullptr;
  engine::Node* node = Lookup(path);
  if (node == nullptr) {
    return false;
  }
  if constexpr (std::is_same_v<T, engine::Node>) {
    member = node;
  } else if constexpr (std::is_base_of_v<UIWindowWidget, T>) {
    // The node's own active flag is passed as `visible`, so a node that was laid out hidden is not
    // asked to show just because it was bound. Each successful call makes a new widget, so binding
    // the same path twice gives two.
    member = CreateWidget<T>(node, node->ActiveSelf());
  } else {
    member = node->GetComponent<T>();
  }
  return member != nullptr;
}

template <class T>
void UIWindowBase::Bind(T*& member, std::string_view path) {
  // This extra lookup only separates the two failures: a path without a node, and a node without
  // the wanted component or widget.
  if (Lookup(path) == nullptr) {
    BindFailed(path, "no node");
  }
  if (!BindOptional(member, path)) {
    BindFailed(path, "no " + lumo::TypeName<T>());
  }
}

template <class Self>
void UIWindowBase::OnClick(std::string_view path, void (Self::*handler)()) {
  // The cast is not checked at run time: the object must really be a Self, as it is when a window
  // passes one of its own methods.
  ClickAt(path, lumo::Callback<void()>(static_cast<Self*>(this), handler));
}

// Takes callables that need no arguments. A pointer to a member function cannot be invoked that
// way, so it goes to the overload above.
template <class Fn>
  requires std::is_invocable_v<Fn&>
void UIWindowBase::OnClick(std::string_view path, Fn fn) {
  ClickAt(path, lumo::Callback<void()>(this, std::move(fn)));
}

// The bindings that nearly every window makes are compiled once, in UIBase.cpp.
extern template void UIWindowBase::Bind<engine::Node>(engine::Node*&, std::string_view);
extern template void UIWindowBase::Bind<engine::ui::Text>(engine::ui::Text*&, std::string_view);
extern template void UIWindowBase::Bind<engine::ui::Image>(engine::ui::Image*&, std::string_view);
extern template void UIWindowBase::Bind<engine::ui::Button>(engine::ui::Button*&, std::string_view);
extern template bool UIWindowBase::BindOptional<engine::Node>(engine::Node*&, std::string_view);
extern template bool UIWindowBase::BindOptional<engine::ui::Text>(engine::ui::Text*&, std::string_view);
extern template bool UIWindowBase::BindOptional<engine::ui::Image>(engine::ui::Image*&, std::string_view);
extern template bool UIWindowBase::BindOptional<engine::ui::Button>(engine::ui::Button*&, std::string_view);

}  // namespace LumoGame
