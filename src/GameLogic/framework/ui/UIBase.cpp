/*
 * Runs the life of UI elements from the creation hooks to delayed freeing, along with node
 * look-up, timers, countdowns, asynchronous loading and screen fit. `CreateBase` attaches a root,
 * `RunCreateHooks` calls the virtual steps in order, and `Show` and `Update` then work down the
 * child tree. `Destroy` stops what the element started, destroys its children and has the parent
 * pass it to a graveyard, so a handler still on the stack keeps a living object. `CreateUIAsync`
 * puts creation off until the preload ends and gives up if the operation is no longer current.
 */
#include "GameLogic/framework/ui/UIBase.h"

#include <cxxabi.h>

#include <algorithm>

#include "Engine/platform/Platform.h"
#include "Engine/scene/World.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/ui/ActingWindow.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// Elements destroyed in this frame. They are freed in the world's late update, once no handler of theirs can
// still be running, or with the world.
class UIGraveyard : public engine::Component {
 public:
  // Not copied with the node: a copy of the graveyard starts empty.
  engine::ui::Transient<std::vector<std::unique_ptr<UIWindowBase>>> dead;

  void FreeDead() {
    // Freeing one element can bury its children, so take the list first.
    while (!dead.value.empty()) {
      auto batch = std::move(dead.value);
      // Leaves the list definitely empty before the destructors in `batch` can bury more elements
      // into it.
      dead.value.clear();
      batch.clear();
    }
  }

 protected:
  void LateUpdate() override { FreeDead(); }
  void OnDestroy() override { FreeDead(); }
};

lumo::Ref<UIGraveyard>& GraveRef() {
  // A tracked reference instead of a pointer: it tests as empty once the component is gone, and
  // `Grave` then makes a new one in the current world.
  static lumo::Ref<UIGraveyard> grave;
  return grave;
}

UIGraveyard& Grave() {
  lumo::Ref<UIGraveyard>& grave = GraveRef();
  if (!grave) {
    engine::World& world = engine::World::Current();
    engine::Node& node = world.CreateNode("UIGraveyard");
    world.MarkPersistent(node);
    grave = &node.AddComponent<UIGraveyard>();
  }
  return *grave;
}

}  // namespace

// Reduces `LumoGame::LogUI` to `LogUI`. The search for `::` ends at the first `<`, so
// `A::Item<B::C>` gives `Item<B::C>` and qualifiers inside template arguments are not cut.
std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // `__cxa_demangle` returns memory from `malloc`, so it goes back through `free`, which also
  // accepts null. `name` already holds its own copy.
  std::free(demangled);
  size_t template_at = name.find('<');
  size_t colon = name.rfind("::", template_at);
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// ---- UIBase ----

UIBase::UIBase() = default;
// Catches elements that are deleted without `Destroy`, so no listener outlives its object.
UIBase::~UIBase() { ClearAllRegistEvent(); }

void UIBase::AddRegistEvent(int32_t eventId, const ZEventHandlerBase& handler) {
  // Only accepted registrations are recorded, so the clean-up does not try to remove one that was
  // refused.
  if (ZEventDispatcher::AddListener(eventId, handler)) {
    m_uiRegistMsgList.emplace_back(eventId, handler);
  }
}

void UIBase::ClearAllRegistEvent() {
  // The records are moved out first, so the loop runs over a list that nothing else can change.
  auto records = std::move(m_uiRegistMsgList);
  m_uiRegistMsgList.clear();
  for (const WindowMsgRecord& record : records) {
    ZEventDispatcher::RemoveListener(record.m_msgType, record.m_handler);
  }
}

engine::Transform* UIBase::transform() const {
  engine::Node* node = m_go.Get();
  return node == nullptr ? nullptr : &node->GetTransform();
}

engine::ui::RectTransform* UIBase::rectTransform() const {
  engine::Node* node = m_go.Get();
  return node == nullptr ? nullptr : node->GetComponent<engine::ui::RectTransform>();
}

const std::string& UIBase::name() const {
  // Worked out on the first call and then kept. A first call from a base constructor or destructor
  // would store the base's name, because `typeid` does not see the derived class there.
  if (m_name.empty()) {
    m_name = SimpleTypeName(typeid(*this));
  }
  return m_name;
}

// ---- UIWindowBase: lifetime ----

UIWindowBase::UIWindowBase() = default;
UIWindowBase::~UIWindowBase() = default;

// Takes ownership and puts off the deletion. Null is ignored, which covers a parent whose
// `Release` found nothing.
void UIWindowBase::Bury(std::unique_ptr<UIWindowBase> element) {
  if (!element) {
    return;
  }
  if (!engine::World::Exists()) {
    // Without a world nothing frees at a frame's end; such elements are kept to the end of the process.
    static std::vector<std::unique_ptr<UIWindowBase>> orphans;
    orphans.push_back(std::move(element));
    return;
  }
  Grave().dead.value.push_back(std::move(element));
}

void UIWindowBase::Adopt(std::unique_ptr<UIWindowBase> child) { m_ownedChild.push_back(std::move(child)); }

void UIWindowBase::Abandon(std::unique_ptr<UIWindowBase> widget) {
  // Both lists of plain pointers drop the widget before its owner is handed on, so no later update
  // reaches it through them.
  RmvChild(widget.get());
  std::erase(m_listUpdateChild, widget.get());
  Bury(std::move(widget));
}

// Gives up ownership without deleting: the pointer is moved out before its slot is erased. Null
// means that the child is not owned here.
std::unique_ptr<UIWindowBase> UIWindowBase::Release(UIWindowBase* child) {
  auto found = std::find_if(m_ownedChild.begin(), m_ownedChild.end(),
                            [child](const std::unique_ptr<UIWindowBase>& owned) { return owned.get() == child; });
  if (found == m_ownedChild.end()) {
    return nullptr;
  }
  auto owned = std::move(*found);
  m_ownedChild.erase(found);
  return owned;
}

bool UIWindowBase::CreateBase(engine::Node* root, bool) {
  // `m_destroyed` also stands for "not created yet": it must be true for creation to go on and is
  // cleared below. A second call on a live element is refused.
  if (!m_destroyed) {
    ZLogger::Fatal("UIBase has created: {0}", root != nullptr ? root->Name() : std::string());
    return false;
  }
  if (root == nullptr) {
    return false;
  }
  m_destroyed = false;
  m_go = root;
  ZLogger::EditorAssert(root->GetComponent<engine::ui::RectTransform>() != nullptr, "ui root without rect: {0}",
                        root->Name());
  return true;
}

void UIWindowBase::RunCreateHooks() {
  // Lives until the function ends and so spans all four hooks. Their order lets `RegisterEvent`
  // and `OnCreate` use what the first two have bound.
  const ActingWindow acting(this);
  ScriptGenerator();
  BindMemberProperty();
  RegisterEvent();
  OnCreate();
}

void UIWindowBase::Destroy() {
  // `m_freed` makes a second call do nothing, also when a hook further down calls `Destroy` again.
  if (m_freed) {
    return;
  }
  if (m_isInLoading) {
    OnLoadingDestroy();
    ZLogger::EditorWarning("close loading ui: {0}", name());
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      comm->RemoveAsyncWaitRecord(name());
    }
  }
  m_freed = true;
  m_loadUIOper.Cancel();
  m_isInLoading = false;
  ClearPreloadResource();
  // An element whose root was never attached, such as one still loading, ends here: it has nothing
  // to tear down, and `OnDestroy` is not called.
  if (m_destroyed) {
    Expire();
    OnFreed();
    return;
  }
  m_destroyed = true;
  ClearAllRegistEvent();
  for (GameTimerPtr& timer : m_timers) {
    GameTimerMgr::Instance().DestroyTimer(timer);
  }
  m_timers.clear();
  for (int tween : m_tweens) {
    engine::Tween::Cancel(tween);
  }
  m_tweens.clear();
  m_countdowns.clear();
  // Listeners, timers and tweens are stopped by now, but the children and the root are not yet
  // released, so an override can still reach them.
  OnDestroy();
  auto effects = std::move(m_listEffectGo);
  for (UIEffectGo* effect : effects) {
    DestroyEffectHook(effect);
  }
  // Each child calls back into `RmvChild` and `Release` of this element while the loop runs. The
  // moved-out list keeps the iteration valid, and `RmvChild` returns early because `m_destroyed`
  // is set.
  auto children = std::move(m_listChild);
  m_listChild.clear();
  for (UIWindowBase* child : children) {
    child->Destroy();
  }
  m_listUpdateChild.clear();
  if (m_parent != nullptr) {
    UIWindowBase* parent = m_parent;
    m_parent = nullptr;
    parent->RmvChild(this);
    // From here the graveyard owns this object. It is not deleted before a late update, so the
    // remaining lines still run on a living element.
    Bury(parent->Release(this));
  }
  // Every callback made with this element stops here; the memory goes at the end of the frame.
  Expire();
  if (engine::Node* root = m_go.Get()) {
    UIRes::Release(*root);
  }
  m_go.Reset();
  OnFreed();
}

void UIWindowBase::AddChild(UIWindowBase* child) {
  m_listChild.push_back(child);
  MarkListChanged();
}

void UIWindowBase::RmvChild(UIWindowBase* child) {
  // While the parent is being destroyed, `Destroy` has already taken the child list away, so there
  // is nothing to remove.
  if (m_destroyed) {
    return;
  }
  auto found = std::find(m_listChild.begin(), m_listChild.end(), child);
  if (found != m_listChild.end()) {
    m_listChild.erase(found);
    MarkListChanged();
  }
}

void UIWindowBase::MarkListChanged() {
  // Ancestors are marked as well, because whether an element needs updates depends on its
  // children.
  for (UIWindowBase* element = this; element != nullptr; element = element->m_parent) {
    element->m_updateListValid = false;
  }
}

UIManager* UIWindowBase::UIMgr() const {
  // The nearest manager wins, starting with the element itself; a tree without one gives null.
  for (const UIWindowBase* element = this; element != nullptr; element = element->m_parent) {
    if (element->m_ownUIManager != nullptr) {
      return element->m_ownUIManager;
    }
  }
  return nullptr;
}

// ---- Showing and updating ----

void UIWindowBase::Show(bool visible) {
  // During loading `m_destroyed` can still be set, so the loading state is tested too and the
  // request gets through to the next branch.
  if (m_destroyed && !m_isInLoading) {
    return;
  }
  if (m_isInLoading) {
    // Only the last request counts: a show followed by a hide during loading ends hidden.
    m_visibleInLoading = visible;
    return;
  }
  if (visible == m_visible) {
    return;
  }
  m_visible = visible;
  if (engine::Node* root = m_go.Get()) {
    root->SetActive(visible);
    auto* shield = visible ? root->GetComponent<engine::ui::TapShield>() : nullptr;
    if (shield != nullptr) shield->OpenWindow();
  }
  if (visible) {
    // The order of hooks is `OnFirstVisible` once, then any postponed sorting change, then
    // `OnVisible`.
    if (!m_firstVisible) {
      m_firstVisible = true;
      OnFirstVisible();
    }
    if (m_sortingDirty) {
      m_sortingDirty = false;
      PropagateSortingChange();
    }
    OnVisible();
  } else {
    OnHidden();
  }
  // `Update` skips hidden elements, so the cached update lists above this one must be rebuilt.
  MarkListChanged();
}

// A hidden child takes the new order when it is next shown: a page built hidden under a tab (a model's drawing
// order above all) would otherwise keep the order it was made with and be drawn under its own window.
void UIWindowBase::PropagateSortingChange() {
  for (size_t i = 0; i < m_listChild.size(); ++i) {
    if (m_listChild[i]->m_visible) {
      m_listChild[i]->PropagateSortingChange();
    } else {
      m_listChild[i]->m_sortingDirty = true;
    }
  }
  // Comes after the loop, so visible children hear of the change before their parent does.
  OnSortingOrderChg();
}

// The result tells the parent whether to keep calling. After a change the first pass updates all
// children and collects those that return true; later passes visit only these.
bool UIWindowBase::Update() {
  if (!m_visible || m_destroyed || m_isInLoading) {
    return false;
  }
  if (!m_listChild.empty()) {
    if (!m_updateListValid) {
      m_listUpdateChild.clear();
      // By index: a child's update may add children.
      for (size_t i = 0; i < m_listChild.size(); ++i) {
        UIWindowBase* child = m_listChild[i];
        if (child->Update()) {
          m_listUpdateChild.push_back(child);
        }
        // A child's update may destroy this element, and then the rest of the pass must not run.
        if (m_destroyed) {
          return false;
        }
      }
      m_updateListValid = true;
    } else {
      // Works on a copy, since an update can change the cached list. The look-up in `m_listChild`
      // skips a child that an earlier sibling has just removed.
      auto updating = m_listUpdateChild;
      for (UIWindowBase* child : updating) {
        if (std::find(m_listChild.begin(), m_listChild.end(), child) != m_listChild.end()) {
          child->Update();
        }
        if (m_destroyed) {
          return false;
        }
      }
    }
    // An updating child makes this element return true whatever its own `OnUpdate` does; otherwise
    // the parent would stop calling it and the child would never be reached.
    if (!m_listUpdateChild.empty()) {
      OnUpdate();
      return true;
    }
  }
  // Set before the call and read after it, so an `OnUpdate` that clears the flag takes the element
  // out of its parent's update list.
  m_hasOverrideUpdate = true;
  OnUpdate();
  return m_hasOverrideUpdate;
}

// ---- Look-up ----

engine::Node* UIWindowBase::FindChild(std::string_view path) const {
  engine::Node* root = m_go.Get();
  return root == nullptr ? nullptr : root->Find(path);
}

engine::Node* UIWindowBase::FindChild(engine::Transform* parent, std::string_view path) const {
  if (parent == nullptr) {
    return nullptr;
  }
  return parent->GetNode().Find(path);
}

engine::Node* UIWindowBase::Lookup(std::string_view path) const {
  engine::Node* root = m_go.Get();
  if (root == nullptr) {
    return nullptr;
  }
  // The exact path is tried first. Only a plain name such as `m_btnClose` falls back to
  // `FindByName`; a path with a slash must match as written.
  if (engine::Node* found = root->Find(path)) {
    return found;
  }
  if (path.find('/') == std::string_view::npos) {
    return root->FindByName(path);
  }
  return nullptr;
}

engine::Node& UIWindowBase::Require(std::string_view path) const {
  engine::Node* node = Lookup(path);
  if (node == nullptr) {
    // Throws, so the dereference below is not reached with a null.
    BindFailed(path, "no node");
  }
  return *node;
}

void UIWindowBase::BindFailed(std::string_view path, std::string_view what) const {
  throw UIBindError(lumo::Format("{0}: {1} at '{2}'", name(), std::string(what), std::string(path)));
}

// ---- Short forms ----

void UIWindowBase::OnClick(engine::ui::Button& button, lumo::Callback<void()> handler) {
  button.OnClick().AddListener(std::move(handler));
}

void UIWindowBase::ClickAt(std::string_view path, lumo::Callback<void()> handler) {
  engine::ui::Button* button = nullptr;
  Bind(button, path);
  OnClick(*button, std::move(handler));
}

GameTimerPtr UIWindowBase::AddTimerCb(float seconds, lumo::Callback<void()> callback) {
  GameTimerPtr timer = GameTimerMgr::Instance().CreateOnceTimer(name(), seconds, std::move(callback));
  // Ended timers are dropped at each addition, so the list doesn't grow with every timer ever
  // made. `Destroy` stops those that remain.
  std::erase_if(m_timers, [](const GameTimerPtr& t) { return GameTimer::IsNull(t); });
  m_timers.push_back(timer);
  return timer;
}

GameTimerPtr UIWindowBase::AddLoopTimerCb(float interval, lumo::Callback<void()> callback) {
  GameTimerPtr timer;
  GameTimerMgr::Instance().CreateLoopTimer(timer, name(), interval, std::move(callback));
  std::erase_if(m_timers, [](const GameTimerPtr& t) { return GameTimer::IsNull(t); });
  m_timers.push_back(timer);
  return timer;
}

GameTimerPtr UIWindowBase::AddFrameTimerCb(lumo::Callback<void()> callback) {
  GameTimerPtr timer;
  GameTimerMgr::Instance().CreateLoopFrameTimer(timer, name(), std::move(callback));
  std::erase_if(m_timers, [](const GameTimerPtr& t) { return GameTimer::IsNull(t); });
  m_timers.push_back(timer);
  return timer;
}

void UIWindowBase::KillTimer(GameTimerPtr& timer) {
  if (timer) {
    // Erased while the handle still equals its entry, because `DestroyTimer` is given the same
    // variable afterwards.
    std::erase(m_timers, timer);
    GameTimerMgr::Instance().DestroyTimer(timer);
  }
}

size_t UIWindowBase::TimerCount() const {
  return std::count_if(m_timers.begin(), m_timers.end(), [](const GameTimerPtr& t) { return !GameTimer::IsNull(t); });
}

int UIWindowBase::KeepTween(int tweenId) {
  // Ended tweens are dropped at each addition, and `Destroy` cancels the ids that are left. The id
  // is returned, so the call can wrap the one that starts the tween.
  std::erase_if(m_tweens, [](int id) { return !engine::Tween::IsTweening(id); });
  m_tweens.push_back(tweenId);
  return tweenId;
}

struct UIWindowBase::Countdown {
  lumo::Ref<engine::ui::Text> text;
  // On the server clock in seconds, as `TickCountdowns` compares it with `GetServerSeconds`.
  int64_t endSeconds = 0;
  std::string format;
  lumo::Callback<void()> onEnd;
};

// 3725 gives 01:02:05 and negative values give 00:00:00. Hours do not roll over into days: 90000
// gives 25:00:00.
std::string UIWindowBase::FormatCountdown(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  return lumo::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIWindowBase::StartCountdown(engine::ui::Text& text, int64_t endSeconds, std::string format,
                                  lumo::Callback<void()> onEnd) {
  // One countdown per text: a new one replaces the old, whose `onEnd` is not called.
  StopCountdown(text);
  auto countdown = std::make_shared<Countdown>();
  countdown->text = &text;
  countdown->endSeconds = endSeconds;
  countdown->format = std::move(format);
  countdown->onEnd = std::move(onEnd);
  m_countdowns.push_back(countdown);
  // One timer serves all countdowns of the element; it is stopped when the last one ends and made
  // again here.
  if (GameTimer::IsNull(m_countdownTimer)) {
    m_countdownTimer = AddLoopTimerCb(1.0f, lumo::Callback<void()>(this, [this] { TickCountdowns(); }));
  }
  // Fills the text at once instead of after the first second. If the end has already passed,
  // `onEnd` runs inside this call.
  TickCountdowns();
}

void UIWindowBase::StopCountdown(engine::ui::Text& text) {
  std::erase_if(m_countdowns, [&text](const std::shared_ptr<Countdown>& c) { return c->text.Get() == &text; });
}

void UIWindowBase::TickCountdowns() {
  int64_t now = TimeUtil::GetServerSeconds();
  // A copy, because `onEnd` may start or stop countdowns; its shared pointers keep the records
  // alive during the loop.
  auto running = m_countdowns;
  for (const auto& countdown : running) {
    engine::ui::Text* text = countdown->text.Get();
    // A countdown whose text is gone is dropped without calling `onEnd`.
    if (text == nullptr) {
      std::erase(m_countdowns, countdown);
      continue;
    }
    int64_t left = std::max<int64_t>(0, countdown->endSeconds - now);
    std::string shown = FormatCountdown(left);
    text->SetText(countdown->format.empty() ? shown : lumo::Format(countdown->format, shown));
    if (left == 0) {
      // Removed before the callback, so a handler that starts a new countdown finds the finished
      // one gone.
      std::erase(m_countdowns, countdown);
      countdown->onEnd();
      // The callback may have destroyed this element, which has then cleared its timers and
      // countdowns itself.
      if (m_destroyed) {
        return;
      }
    }
  }
  if (m_countdowns.empty()) {
    KillTimer(m_countdownTimer);
  }
}

void UIWindowBase::SetText(std::string_view path, std::string text) {
  engine::ui::Text* component = nullptr;
  Bind(component, path);
  component->SetText(std::move(text));
}

void UIWindowBase::FitNotch(std::string_view path) {
  engine::ui::RectTransform* rect = nullptr;
  Bind(rect, path);
  SetFit(rect);
}

// ---- Loading ----

void UIWindowBase::CreateUIAsync(const std::string& path, engine::Transform* parent,
                                 std::function<void(engine::Node*)> onCreated) {
  m_loadUIOper.Begin();
  // The continuation compares this id with the current operation; after a `Cancel` in `Destroy` or
  // a newer load it does nothing.
  uint32_t seen = m_loadUIOper.CurrOperId();
  m_isInLoading = true;
  // Runs before `m_preloadList` is passed to `Preload`, so paths that an override adds here belong
  // to this load.
  CustomAddPreloadResource();
  // The parent may disappear during the load, so it is held by tracked reference; if it has gone,
  // the root is made without a parent.
  lumo::Ref<engine::Node> parentRef;
  if (parent != nullptr) {
    parentRef = &parent->GetNode();
  }
  m_onPreloaded = [this, seen, path, parentRef, onCreated = std::move(onCreated)] {
    ZLogger::Assert(!m_freed, "preloaded a freed ui: {0}", name());
    if (!m_loadUIOper.IsCurrOperValid(seen)) {
      return;
    }
    engine::Node* parentNode = parentRef.Get();
    engine::Node* root = UIRes::Alloc(path, parentNode != nullptr ? &parentNode->GetTransform() : nullptr);
    if (root == nullptr) {
      ZLogger::Warning("load ui prefab failed: {0}", path);
      Destroy();
      return;
    }
    // Cleared before `onCreated`, so a `Show` made during creation acts at once instead of being
    // stored.
    m_isInLoading = false;
    onCreated(root);
    // `onCreated` may have destroyed the element, and then neither the show nor the waiting
    // actions may follow.
    if (m_freed) {
      return;
    }
    Show(m_visibleInLoading);
    // Moved out first, so an action that adds another one does not disturb the loop.
    auto actions = std::move(m_onLoadingOver);
    m_onLoadingOver.clear();
    for (auto& action : actions) {
      action();
    }
  };
  UIRes::Preload(path, name(), m_preloadList, lumo::Callback<void()>(this, [this] {
                   if (!m_freed && m_onPreloaded) {
                     // Moved out before the call, because the step may start another load that
                     // assigns `m_onPreloaded`, and a function object must not be replaced while
                     // it runs.
                     auto step = std::move(m_onPreloaded);
                     m_onPreloaded = nullptr;
                     step();
                   }
                 }));
}

void UIWindowBase::AddOnLoadingOverAction(lumo::Callback<void()> action) {
  m_onLoadingOver.push_back(std::move(action));
}

void UIWindowBase::AddPreloadResource(const std::string& path) { m_preloadList.push_back(path); }

void UIWindowBase::ClearPreloadResource() { ZWebGLHelper::ClearPreloadAsset(name()); }

// ---- Effects and tasks ----

void UIWindowBase::AddUIEffect(UIEffectGo* effect) {
  // Null and duplicates are refused; an effect listed twice would be destroyed twice.
  if (effect != nullptr && std::find(m_listEffectGo.begin(), m_listEffectGo.end(), effect) == m_listEffectGo.end()) {
    m_listEffectGo.push_back(effect);
  }
}

void UIWindowBase::DestroyUIEffect(UIEffectGo* effect) {
  if (effect == nullptr) {
    return;
  }
  std::erase(m_listEffectGo, effect);
  DestroyEffectHook(effect);
}

void UIWindowBase::SetEffectDestroyer(std::function<void(UIEffectGo*)> destroyer) {
  EffectDestroyer() = std::move(destroyer);
}

std::function<void(UIEffectGo*)>& UIWindowBase::EffectDestroyer() {
  // One destroyer shared by all windows. As a function-local static it exists from its first use,
  // whatever the start-up order.
  static std::function<void(UIEffectGo*)> destroyer;
  return destroyer;
}

void UIWindowBase::DestroyEffectHook(UIEffectGo* effect) {
  // Without a destroyer set, the effect is only removed from the lists.
  if (EffectDestroyer()) {
    EffectDestroyer()(effect);
  }
}

std::optional<GameCoroutine> UIWindowBase::StartCoroutine(std::string name, engine::Task routine) {
  // The coroutine is started with the root node as its owner; without a root it isn't started and
  // the result is empty.
  if (m_go.Get() == nullptr) {
    return std::nullopt;
  }
  return CoroutineMgr::Instance().StartCoroutine(std::move(name), std::move(routine), m_go.Get());
}

void UIWindowBase::StopCoroutine(GameCoroutine& cort) { CoroutineMgr::Instance().StopCoroutine(cort); }

// ---- Fit ----

void UIWindowBase::SetFit(engine::ui::RectTransform* rect, bool reverseFit, float spacing, bool bottomFit,
                          float bottomSpacing) {
  if (ZavPlatform::IsMiniGameScreen()) {
    return;
  }
  if (!m_uifit) {
    m_uifit = std::make_unique<UIFit>();
  }
  // One `UIFit` holds one rect, so a second `SetFit` replaces the first, and `RefreshFit` then
  // reaches only the latest.
  m_uifit->InitUIFit(rect, reverseFit, spacing, bottomFit, bottomSpacing);
  m_uifit->SetUIFit();
}

void UIWindowBase::RefreshFit() {
  if (m_uifit) {
    m_uifit->SetUIFit();
  }
}

void UIFit::InitUIFit(engine::ui::RectTransform* rectTsf, bool reverseFit, float spacingNum, bool bottomFit,
                      float bottomSpacingNum) {
  m_curRect = rectTsf != nullptr ? &rectTsf->GetNode() : nullptr;
  m_reverseFit = reverseFit;
  m_spacingNum = spacingNum;
  m_bottomFit = bottomFit;
  m_bottomSpacingNum = bottomSpacingNum;
}

void UIFit::SetUIFit() {
  engine::Node* node = m_curRect.Get();
  auto* rect = node == nullptr ? nullptr : node->GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  const auto& flags = engine::platform::Flags();
  float top = 0;
  float bottom = 0;
  bool zeroCase = false;
  engine::platform::SafeArea safe = engine::platform::Safe();
  // A top inset of 50 gives top 50 and bottom 50 / 2.5 = 20. The spacing set by the caller counts
  // only in the iOS branch.
  if (flags.android || flags.pc || flags.editor) {
    // The desktop has no cut-out list; the safe area stands in for it.
    if (safe.y > 0) {
      top = static_cast<float>(safe.y);
      bottom = top / 2.5f;
    } else {
      // With no inset the x offsets are set to 0 as well, where otherwise they keep their values.
      zeroCase = true;
    }
  } else if (flags.ios) {
    std::string model = engine::platform::DeviceModel();
    if (model == "iPhone12,1" || model == "iPhone11,8") {
      // Replaces the caller's spacing on these models, and the stored value stays changed for
      // later calls.
      m_spacingNum = 30;
    }
    top = static_cast<float>(safe.y) + m_spacingNum;
    bottom = static_cast<float>(safe.y) / 2.5f;
  } else {
    // Other platforms leave the rect untouched.
    return;
  }
  float sign = m_reverseFit ? -1.0f : 1.0f;
  engine::Vec2 max = rect->OffsetMax();
  rect->SetOffsetMax({zeroCase ? 0 : max.x, sign * top});
  if (m_bottomFit) {
    engine::Vec2 min = rect->OffsetMin();
    rect->SetOffsetMin({zeroCase ? 0 : min.x, sign * bottom});
  }
}

// Explicit instantiations place the code for these component types in this unit.
template void UIWindowBase::Bind<engine::Node>(engine::Node*&, std::string_view);
template void UIWindowBase::Bind<engine::ui::Text>(engine::ui::Text*&, std::string_view);
template void UIWindowBase::Bind<engine::ui::Image>(engine::ui::Image*&, std::string_view);
template void UIWindowBase::Bind<engine::ui::Button>(engine::ui::Button*&, std::string_view);
template bool UIWindowBase::BindOptional<engine::Node>(engine::Node*&, std::string_view);
template bool UIWindowBase::BindOptional<engine::ui::Text>(engine::ui::Text*&, std::string_view);
template bool UIWindowBase::BindOptional<engine::ui::Image>(engine::ui::Image*&, std::string_view);
template bool UIWindowBase::BindOptional<engine::ui::Button>(engine::ui::Button*&, std::string_view);

}  // namespace LumoGame
