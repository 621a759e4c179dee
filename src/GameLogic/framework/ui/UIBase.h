#pragma once

// The roots of every window and widget: `UIBase` holds the root node and the event handlers an element
// registered; `UIWindowBase` adds children, visibility, sorting, the per-frame update, asynchronous creation,
// and the short forms that let a window bind its nodes, wire its buttons and keep timers, tweens and replies
// that end with it.
//
// Windows and widgets are plain objects owned by their manager or parent. They are `lumo::Tracked`: once an
// element is destroyed, every callback it made with `this` (clicks, events, timers, tweens, replies, loads) is
// skipped, and its memory is freed only at the end of the frame, so an element may close itself from inside
// any of its own handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/ZEventId.h"
#include "Support/Callback.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class Text;
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class UIManager;
class UIWindow;
class UIWindowWidget;
class UIWindowBase;
class UIEffectGo;
class UIFit;

// Thrown when a window's or widget's required node is missing; names the class and the path.
class UIBindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One handler an element put on the event bus, taken off again when the element goes.
struct WindowMsgRecord {
  WindowMsgRecord(int32_t msgType, const ZEventHandlerBase& handler) : m_msgType(msgType), m_handler(handler) {}
  int32_t m_msgType;
  ZEventHandlerBase m_handler;
};

// The simple name of a class (no namespace): a window's key and its template's name. A class whose name is data
// declares `kName`, which then holds.
std::string SimpleTypeName(const std::type_info& type);
template <class T>
std::string UIClassName() {
  if constexpr (requires { T::kName; }) {
    return std::string(T::kName);
  } else {
    return SimpleTypeName(typeid(T));
  }
}

enum class UIWindowBaseType : int32_t { None = 0, Window = 1, Widget = 2 };

class UIBase : public lumo::Tracked {
 public:
  UIBase();
  UIBase(const UIBase&) = delete;
  UIBase& operator=(const UIBase&) = delete;
  ~UIBase() override;

  // Subscribes a member function to a typed event; a handler whose signature does not match does not compile.
  // The handler goes when the element is destroyed.
  template <class... A, class Self, class Fn>
    requires ZEventListenerOf<ZEventId<A...>, Self, Fn>
  void AddUIEvent(const ZEventId<A...>& id, Fn fn, Self* self) {
    AddRegistEvent(id.Id(), ZEventHandler<A...>(self, std::move(fn)));
  }
  // A raw id with a handler of any arity.
  template <class... A>
  void AddUIEvent(int32_t eventId, const ZEventHandler<A...>& handler) {
    AddRegistEvent(eventId, handler);
  }
  void ClearAllRegistEvent();
  size_t RegistEventCount() const { return m_uiRegistMsgList.size(); }

  bool IsDestroyed() const { return m_destroyed; }
  bool IsFreed() const { return m_freed; }
  bool IsInLoading() const { return m_isInLoading; }
  bool IsCreated() const { return !m_destroyed; }
  engine::Node* gameObject() const { return m_go.Get(); }
  engine::Transform* transform() const;
  engine::ui::RectTransform* rectTransform() const;
  // The class's simple name, read once.
  const std::string& name() const;

 protected:
  lumo::Ref<engine::Node> m_go;
  mutable std::string m_name;
  bool m_destroyed = true;
  bool m_freed = false;
  bool m_isInLoading = false;
  ::BAsyncOper m_loadUIOper;
  std::vector<WindowMsgRecord> m_uiRegistMsgList;

 private:
  // Puts the handler on the bus and keeps it to take off again; a refused handler is not kept.
  void AddRegistEvent(int32_t eventId, const ZEventHandlerBase& handler);
};

// A window or a widget: children, visibility, sorting, update, loading, and the short forms.
class UIWindowBase : public UIBase {
 public:
  UIWindowBase();
  ~UIWindowBase() override;

  UIWindowBase* Parent() const { return m_parent; }
  virtual UIWindowBaseType BaseType() const { return UIWindowBaseType::None; }

  bool CreateBase(engine::Node* root, bool bindFlag = true);
  void Show(bool visible);
  bool Visible() const { return m_visible; }
  // Per-frame update; true when this element or a child wants updates.
  bool Update();
  void Destroy();

  void AddChild(UIWindowBase* child);
  void RmvChild(UIWindowBase* child);
  const std::vector<UIWindowBase*>& Children() const { return m_listChild; }

  engine::Node* FindChild(std::string_view path) const;
  engine::Node* FindChild(engine::Transform* parent, std::string_view path) const;
  template <class T>
  T* FindChildComponent(std::string_view path) const {
    engine::Node* node = FindChild(path);
    return node == nullptr ? nullptr : node->GetComponent<T>();
  }
  template <class T>
  T* FindChildComponent(engine::Transform* parent, std::string_view path) const {
    engine::Node* node = FindChild(parent, path);
    return node == nullptr ? nullptr : node->GetComponent<T>();
  }

  // Widget factories: the widget is returned only when its creation succeeded. The parent owns it.
  template <class T>
  T* CreateWidget(std::string_view path, bool visible = true);
  template <class T>
  T* CreateWidget(engine::Node* root, bool visible = true);
  template <class T>
  T* CreateWidgetByPrefab(const engine::Node& prefab, engine::Transform* parent = nullptr, bool visible = true);
  template <class T>
  T* CreateWidgetByType(std::string_view path, bool visible = true);
  template <class T>
  T* CreateWidgetByType(engine::Transform* parent, std::string_view path, bool visible);
  template <class T>
  T* CreateWidgetByType(engine::Transform* parent, bool visible = true);
  // Grows or shrinks `list` to `target` widgets under `parent`, from `prefab` or from T's own template.
  template <class T>
  void AdjustIconNum(std::vector<T*>& list, size_t target, engine::Transform* parent,
                     const engine::Node* prefab = nullptr);

  void CreateUIAsync(const std::string& path, engine::Transform* parent, std::function<void(engine::Node*)> onCreated);
  void AddOnLoadingOverAction(lumo::Callback<void()> action);
  void AddPreloadResource(const std::string& path);
  void ClearPreloadResource();
  const std::vector<std::string>& PreloadList() const { return m_preloadList; }

  // UI effects made through this element go with it.
  void AddUIEffect(UIEffectGo* effect);
  void DestroyUIEffect(UIEffectGo* effect);
  const std::vector<UIEffectGo*>& UIEffects() const { return m_listEffectGo; }
  // How the effect layer destroys an effect that an element drops (set once by the effect helper).
  static void SetEffectDestroyer(std::function<void(UIEffectGo*)> destroyer);

  // Null when the element has no root to bind the task to.
  std::optional<GameCoroutine> StartCoroutine(std::string name, engine::Task routine);
  void StopCoroutine(GameCoroutine& cort);

  void SetFit(engine::ui::RectTransform* rect, bool reverseFit = true, float spacing = 0, bool bottomFit = false,
              float bottomSpacing = 0);
  void RefreshFit();

  // ---- Short forms ----

  // Binds a member to the node at `path` (slashes) or to the first node of that leaf name. T is a node, a
  // component or a widget class. A missing node or component throws `UIBindError` naming class and path.
  template <class T>
  void Bind(T*& member, std::string_view path);
  // The same, but leaves the member null when there is no such node.
  template <class T>
  bool BindOptional(T*& member, std::string_view path);
  // The node by path or leaf name, or null.
  engine::Node* Lookup(std::string_view path) const;
  // The node by path or leaf name; throws `UIBindError` when there is none.
  engine::Node& Require(std::string_view path) const;

  // Wires the button at `path` to a member function (or a callable) of this element.
  template <class Self>
  void OnClick(std::string_view path, void (Self::*handler)());
  template <class Fn>
    requires std::is_invocable_v<Fn&>
  void OnClick(std::string_view path, Fn fn);
  void OnClick(engine::ui::Button& button, lumo::Callback<void()> handler);

  // Typed events that end with the element: AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUI::OnChanged).
  template <class... A, class Self, class... B>
  void AddUIEvent(const ZEventId<A...>& id, void (Self::*handler)(B...)) {
    UIBase::AddUIEvent(id, handler, static_cast<Self*>(this));
  }
  template <class... A>
  void AddUIEvent(int32_t eventId, const ZEventHandler<A...>& handler) {
    UIBase::AddUIEvent(eventId, handler);
  }

  // Timers that die with the element. A callback of a member of this element.
  template <class Self>
  GameTimerPtr AddTimer(float seconds, void (Self::*handler)()) {
    return AddTimerCb(seconds, lumo::Callback<void()>(static_cast<Self*>(this), handler));
  }
  template <class Self>
  GameTimerPtr AddLoopTimer(float interval, void (Self::*handler)()) {
    return AddLoopTimerCb(interval, lumo::Callback<void()>(static_cast<Self*>(this), handler));
  }
  GameTimerPtr AddTimerCb(float seconds, lumo::Callback<void()> callback);
  GameTimerPtr AddLoopTimerCb(float interval, lumo::Callback<void()> callback);
  GameTimerPtr AddFrameTimerCb(lumo::Callback<void()> callback);
  void KillTimer(GameTimerPtr& timer);
  size_t TimerCount() const;

  // A tween id that is cancelled when the element goes.
  int KeepTween(int tweenId);

  // A callback of a member of this element, skipped once it is gone: for replies and loads.
  template <class Self, class R, class... Args>
  lumo::Callback<R(Args...)> Cb(R (Self::*member)(Args...)) {
    return lumo::Callback<R(Args...)>(static_cast<Self*>(this), member);
  }

  // Writes the time left until `endSeconds` (on the given clock, GameTime's server seconds by default) into the
  // text every second as "HH:MM:SS", or through `format` ("{0}" is the time left); `onEnd` runs once at zero.
  void StartCountdown(engine::ui::Text& text, int64_t endSeconds, std::string format = {},
                      lumo::Callback<void()> onEnd = {});
  void StopCountdown(engine::ui::Text& text);
  static std::string FormatCountdown(int64_t seconds);

  // Sets the text of the node at `path`, which must have a text component.
  void SetText(std::string_view path, std::string text);

  // Keeps the panel at `path` clear of the screen's notch, as most full-screen windows do with their top bar.
  void FitNotch(std::string_view path);

  // Fills `items` from `prefab` under `parent` to `count` widgets and calls `fill(item, index)` on each.
  template <class T, class Fill>
  void FillList(std::vector<T*>& items, size_t count, engine::Transform* parent, const engine::Node* prefab,
                Fill fill) {
    AdjustIconNum<T>(items, count, parent, prefab);
    for (size_t i = 0; i < items.size(); ++i) {
      fill(*items[i], i);
    }
  }

 protected:
  friend class UIManager;
  friend class UIWindowWidget;

  virtual void ScriptGenerator() {}
  virtual void BindMemberProperty() {}
  virtual void RegisterEvent() {}
  virtual void OnUpdate() { m_hasOverrideUpdate = false; }
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnLoadingDestroy() {}
  virtual void OnFirstVisible() {}
  virtual void OnVisible() {}
  virtual void OnHidden() {}
  virtual void OnSortingOrderChg() {}
  virtual void CustomAddPreloadResource() {}
  // For the framework: runs at the end of Destroy.
  virtual void OnFreed() {}

  UIManager* UIMgr() const;
  void MarkListChanged();
  void PropagateSortingChange();
  void RunCreateHooks();
  // The widget takes ownership of a new child, which goes when this element goes.
  void Adopt(std::unique_ptr<UIWindowBase> child);
  static void Bury(std::unique_ptr<UIWindowBase> element);
  std::unique_ptr<UIWindowBase> Release(UIWindowBase* child);

  UIWindowBase* m_parent = nullptr;
  std::vector<UIWindowBase*> m_listChild;
  std::vector<std::unique_ptr<UIWindowBase>> m_ownedChild;
  std::vector<UIWindowBase*> m_listUpdateChild;
  bool m_updateListValid = false;
  std::function<void()> m_onPreloaded;
  std::vector<lumo::Callback<void()>> m_onLoadingOver;
  bool m_visible = false;
  bool m_firstVisible = false;
  bool m_visibleInLoading = true;
  bool m_sortingDirty = false;
  std::unique_ptr<UIFit> m_uifit;
  UIManager* m_ownUIManager = nullptr;
  bool m_hasOverrideUpdate = true;
  std::vector<UIEffectGo*> m_listEffectGo;
  std::vector<std::string> m_preloadList;

 private:
  // Makes a widget of type T by `make` and keeps it; nullptr when it was not created.
  template <class T, class Make>
  T* Build(Make&& make);
  template <class T>
  T* Finish(std::unique_ptr<T> widget, bool created);
  // Takes a widget whose creation threw out of this element's lists and frees it at the frame's end.
  void Abandon(std::unique_ptr<UIWindowBase> widget);
  static std::function<void(UIEffectGo*)>& EffectDestroyer();
  static void DestroyEffectHook(UIEffectGo* effect);
  [[noreturn]] void BindFailed(std::string_view path, std::string_view what) const;
  // Binds the button at `path` and wires it to the handler.
  void ClickAt(std::string_view path, lumo::Callback<void()> handler);
  struct Countdown;
  void TickCountdowns();
  std::vector<GameTimerPtr> m_timers;
  std::vector<int> m_tweens;
  std::vector<std::shared_ptr<Countdown>> m_countdowns;
  GameTimerPtr m_countdownTimer;
};

// Fits a panel to the screen's safe area.
class UIFit {
 public:
  void InitUIFit(engine::ui::RectTransform* rectTsf, bool reverseFit = true, float spacingNum = 0,
                 bool bottomFit = false, float bottomSpacingNum = 0);
  void SetUIFit();

  bool m_reverseFit = true;
  float m_spacingNum = 0;
  bool m_bottomFit = false;
  float m_bottomSpacingNum = 0;
  lumo::Ref<engine::Node> m_curRect;
};

}  // namespace LumoGame

// The template members are defined in UIWindowWidget.h, which UIWindow.h includes.
