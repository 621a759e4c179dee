/*
 * Creates, orders, shows and closes the game's windows. The header's typed calls arrive here keyed
 * by class name: a name that already has a window re-shows it, while a new one goes through
 * Register, which takes ownership, and then through a creation call, which gives it an id and
 * enters it in the name and id maps. The order of ids in a stack's list decides the rest:
 * ResortStackUI turns positions into sorting orders, then ShowTopUI settles what is hidden. When
 * the manager closes a window, Unregister undoes those entries before the window's Destroy runs.
 * Hooks may open or close windows meanwhile, so the loops that run them walk copies.
 */
#include "GameLogic/framework/ui/UIManager.h"

#include <algorithm>

#include "Engine/input/Input.h"
#include "Engine/platform/Platform.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/TapShield.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/editor/SkillEditorTouchCtrlUI.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/ui/UIWidgetDependMgr.h"
#include "GameLogic/framework/input/MouseEffectInputMgr.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/ui/LogUI.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/uimodel/UIActorCameraMgr.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// A tip floats over the windows of its stack: one shown while a tip is up (the rewards of the purchase that the tip
// tells of, say) opens under it, so that the tip is read. While a loading screen is up, the windows opened under it
// go over the tip as before: the tip is not seen there, and stands its whole time once the loading screen has gone.
// Answers where the tip stood, or -1 when it did not move.
int32_t RaiseTip(UIWindowStack& stack, const UIWindow* tip, const UIWindow* shown, const UIWindow* loading) {
  // When the tip itself is being shown, its caller has just put its id last, so there is nothing
  // to raise.
  const bool raised = tip != nullptr && tip != shown && loading == nullptr;
  // The search covers the given stack alone; a tip that lies in another stack gives -1 and nothing
  // moves.
  const int32_t at = raised ? stack.FindIndex(tip->WindowId()) : -1;
  if (at >= 0) {
    stack.m_windowList.erase(stack.m_windowList.begin() + at);
    stack.m_windowList.push_back(tip->WindowId());
  }
  // The windows that lay above the tip have each slid down one place, so orders are stale from
  // this index up. With [A, tip], showing B gives [A, tip, B], then [A, B, tip], and the answer is
  // 1.
  return at;
}

}  // namespace

bool ZUIDependForceSync(const std::string& name) { return ZUIDepend::IsForceSyncLoad(name); }

int32_t UIWindowStack::FindIndex(uint32_t windowId) const {
  auto found = std::find(m_windowList.begin(), m_windowList.end(), windowId);
  return found == m_windowList.end() ? -1 : static_cast<int32_t>(found - m_windowList.begin());
}

engine::Transform* UIWindowStack::ParentTrans() const {
  engine::Node* node = m_parentNode.Get();
  return node == nullptr ? nullptr : &node->GetTransform();
}

UIManager::UIManager() = default;

// The camera manager is null until Create has found a UI root, so this and the two calls below do
// nothing before then.
void UIManager::LateUpdate() {
  if (m_actorCamMgr) m_actorCamMgr->LateUpdate();
}

void UIManager::RegUIActorModel(UIActorWidget* widget) {
  if (m_actorCamMgr) m_actorCamMgr->RegUIActorModel(widget);
}

void UIManager::UnRegUIActorModel(UIActorWidget* widget) {
  if (m_actorCamMgr) m_actorCamMgr->UnRegUIActorModel(widget);
}

UIManager::~UIManager() {
  // The maps and stacks are declared after m_ownedWindows and so are destroyed before it. A window
  // that still pointed here while it was being destroyed could reach tables that are already gone.
  for (auto& window : m_ownedWindows) {
    window->m_ownUIManager = nullptr;
  }
}

// ---- Set-up and frame ----

void UIManager::Create() {
  engine::Node* root = UIRes::Alloc("UI/UIRoot", nullptr);
  if (root == nullptr) {
    ZLogger::Fatal("UIManager: no UI root template");
    return;
  }
  root->GetWorld().MarkPersistent(*root);
  // Set before any window is opened below: Register calls EnsureRoot, which would start Create
  // again if the root were still null.
  m_uiManagerGo = root;
  if (engine::Node* cameraNode = root->Find("Camera")) {
    // A template whose camera node lacks the component gets a plain camera, so m_uiCamera is set
    // whenever that node exists.
    if (cameraNode->GetComponent<engine::Camera>() == nullptr) {
      cameraNode->GetTransform().SetPosition({0, 0, -10});
      cameraNode->AddComponent<engine::Camera>().SetBackgroundColor(engine::ColorFromRgb(0x1b2624));
    }
    m_uiCamera = cameraNode->GetComponent<engine::Camera>();
  }
  m_canvas = root->GetComponentInChildren<engine::ui::Canvas>(true);
  m_canvasScale = m_canvas;
  m_canvasRect = m_canvas ? m_canvas->GetNode().GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::Transform* canvasTrans = CanvasTrans();
  lumo::Ref<engine::Node> canvasNode;
  if (canvasTrans != nullptr) {
    canvasNode = &canvasTrans->GetNode();
  }
  // With steps of 50, the 1000 between two bases has room for 20 windows: the twentieth low window
  // gets 1000 + 50 * 19 = 1950, still under the normal stack's 2000.
  static constexpr int32_t kBase[] = {1000, 2000, 3000};
  for (size_t i = 0; i < m_listWindowStack.size(); ++i) {
    m_listWindowStack[i].m_stackIndex = static_cast<WindowStackIndex>(i);
    m_listWindowStack[i].m_baseOrder = kBase[i];
    m_listWindowStack[i].m_parentNode = canvasNode;
  }
  // EnsureRoot can run Create a second time; this manager and the mouse effect are then kept,
  // while the root, canvas and stack parents are replaced.
  if (!m_actorCamMgr) m_actorCamMgr = std::make_unique<UIActorCameraMgr>(*this);
  UpdateDesignScale();
  if (GameRuntime::IsSkillEditor()) ShowWindowAsync<SkillEditorTouchCtrlUI>();
  if (!m_mouseEffect) {
    m_mouseEffect = std::make_unique<MouseEffectInputMgr>();
    m_mouseEffect->Init(*this);
  }
}

engine::Transform* UIManager::CanvasTrans() const {
  engine::ui::Canvas* canvas = m_canvas.Get();
  return canvas == nullptr ? nullptr : &canvas->GetNode().GetTransform();
}

// Applies the scale measured by the previous call, then measures the screen for the next one, so a
// change of size takes effect one call later. The windows are refitted by Update, which reads
// m_DesignSceneChange.
void UIManager::UpdateDesignScale() {
  engine::ui::Canvas* canvas = m_canvasScale.Get();
  if (canvas != nullptr && m_curDesignSceneScale != UISys::DesignSceneScale) {
    auto screen = engine::platform::Screen();
    UISys::ScreenWidth = screen.width;
    UISys::ScreenHeight = screen.height;
    UISys::DesignSceneScale = m_curDesignSceneScale;
    // A 1080 by 1920 screen has the ratio 0.5625 and a scale of about 0.9995, so it passes 1; a
    // taller 1080 by 2400 one has 0.45 and about 1.249, so it passes 0.
    canvas->SetMatchWidthOrHeight(m_curDesignSceneScale < 1 ? 1.0f : 0.0f);
    m_DesignSceneChange = true;
  }
  auto screen = engine::platform::Screen();
  // A screen that reports no size would divide by zero; the last scale stays instead.
  if (screen.width > 0 && screen.height > 0) {
    m_curDesignSceneScale = 0.5622189f / (static_cast<float>(screen.width) / static_cast<float>(screen.height));
  }
}

void UIManager::Update() {
  UpdateDesignScale();
  // A copy, because a window's Update may open or close windows and so rebuild the cached list.
  // Pointers to windows closed meanwhile stay valid until the end of the frame, and the flags
  // tested below skip them.
  const auto windows = GetAllWindowList();
  for (UIWindow* window : windows) {
    if (window->IsFreed() || window->IsDestroyed()) {
      continue;
    }
    window->Update();
    // Tested again because the window may have closed itself in the Update just above.
    if (m_DesignSceneChange && !window->IsFreed()) {
      window->RefreshFit();
    }
  }
  m_DesignSceneChange = false;
  if (ZLogger::EditorMode() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    CloseWindow(LogUI::kName);
  }
  // In a battle the battle's input drives the tap effect.
  const bool inBattle = BattleSys::HasInstance() && BattleSys::Instance().IsInBattle();
  if (m_mouseEffect && !inBattle) m_mouseEffect->Update();
}

// ---- Registration ----

void UIManager::MarkDirty() {
  // Two flags, since the sorted list can go stale alone: ResortStackUI changes orders without
  // changing which windows exist.
  m_tmpWindowListDirty = true;
  m_tmpWindowSortListDirty = true;
}

const std::string& UIManager::PrefabPath(const std::string& name) {
  // The reference handed out stays good while other names are added, as an unordered_map does not
  // move its elements when it grows.
  auto& path = m_uiType2PrefabPath[name];
  if (path.empty()) {
    path = "UI/" + name;
  }
  return path;
}

bool UIManager::CanOpen() { return engine::World::Exists(); }

void UIManager::EnsureRoot() {
  if (m_uiManagerGo || !engine::World::Exists()) {
    return;
  }
  // The old windows must go before Create replaces the root. Passing true takes the loading and
  // the normally kept ones too.
  CloseAllWindow(true);
  Create();
}

UIWindow* UIManager::Register(std::unique_ptr<UIWindow> window, const std::string& name) {
  // Runs before the new window enters any table, so that the clean-out of an old world cannot
  // close it.
  EnsureRoot();
  UIWindow* raw = window.get();
  raw->m_name = name;
  // Only ownership is recorded here. The name and id maps are filled by the creation calls, once
  // the window has an id.
  m_ownedWindows.push_back(std::move(window));
  return raw;
}

void UIManager::Unregister(UIWindow* window) {
  const std::string& name = window->name();
  auto byName = m_typeToInst.find(name);
  // Unregister can run twice for one window, before its Destroy and again from OnWindowFreed. A
  // closing hook may have opened the same class in between, so an entry is removed only if it
  // still points to this window.
  if (byName != m_typeToInst.end() && byName->second == window) {
    m_typeToInst.erase(byName);
  }
  auto byId = m_allWindow.find(window->WindowId());
  if (byId != m_allWindow.end() && byId->second == window) {
    m_allWindow.erase(byId);
  }
  std::erase(GetUIWindowStack(*window).m_windowList, window->WindowId());
  MarkDirty();
  auto owned = std::find_if(m_ownedWindows.begin(), m_ownedWindows.end(),
                            [window](const std::unique_ptr<UIWindow>& w) { return w.get() == window; });
  // On a second pass the window is no longer found here, so it is not buried twice.
  if (owned != m_ownedWindows.end()) {
    // Moved out rather than erased in place: erasing would delete the window at once, while its
    // own handler may still be on the call stack.
    std::unique_ptr<UIWindowBase> dead = std::move(*owned);
    m_ownedWindows.erase(owned);
    UIWindowBase::Bury(std::move(dead));
  }
}

void UIManager::OnWindowFreed(UIWindow* window) { Unregister(window); }

UIWindow* UIManager::ShowWindowByName(const std::string& name, WindowMaker make) {
  if (!CanOpen()) {
    return nullptr;
  }
  if (UIWindow* existing = GetUIWindowByType(name)) {
    ShowWindow(existing);
    return existing;
  }
  UIWindow* window = Register(make(), name);
  // On failure the window has already been unregistered, so the pointer must not be used any more.
  if (!CreateWindowByType(window, name)) {
    return nullptr;
  }
  ShowWindow(window);
  return window;
}

void UIManager::ShowWindowAsyncByName(const std::string& name, WindowMaker make, bool showWait,
                                      lumo::Callback<void(UIWindow*)> onOpened) {
  if (!CanOpen()) {
    onOpened(nullptr);
    return;
  }
  // Such a class is loaded inside this call: `onOpened` runs before it returns, and `showWait` has
  // no effect.
  if (ZUIDependForceSync(name)) {
    onOpened(ShowWindowByName(name, make));
    return;
  }
  UIWindow* existing = GetUIWindowByType(name);
  if (existing == nullptr) {
    UIWindow* window = Register(make(), name);
    CreateWindowByTypeAsync(window, name, showWait, [onOpened](UIWindow* made) {
      // A window may close itself in its creation hooks; the caller then gets null rather than a
      // dead window.
      onOpened(made != nullptr && !made->IsDestroyed() ? made : nullptr);
    });
    return;
  }
  // A window still loading is neither moved in its stack nor shown; the callback waits for the
  // load already under way.
  if (existing->IsInLoading()) {
    GetWindowAsyncByName(name, std::move(onOpened));
    return;
  }
  ShowWindow(existing);
  onOpened(existing);
}

void UIManager::GetWindowAsyncByName(const std::string& name, lumo::Callback<void(UIWindow*)> onLoaded) {
  UIWindow* window = GetUIWindowByType(name);
  if (window == nullptr) {
    return;
  }
  if (!window->IsInLoading()) {
    onLoaded(window);
    return;
  }
  // The callback may run frames later, so it holds a Ref and tests it instead of trusting the raw
  // pointer.
  lumo::Ref<UIWindow> ref(window);
  window->AddOnLoadingOverAction(lumo::Callback<void()>(window, [ref, onLoaded] {
    if (ref) {
      onLoaded(ref.Get());
    }
  }));
}

UIWindow* UIManager::GetUIWindowByType(const std::string& name) const {
  auto found = m_typeToInst.find(name);
  return found == m_typeToInst.end() ? nullptr : found->second;
}

UIWindowStack& UIManager::GetUIWindowStack(const UIWindow& window) {
  // Types other than low and top share the normal stack, so every window has one.
  switch (window.GetWindowType()) {
    case UIWindowType::WindowLow:
      return m_listWindowStack[0];
    case UIWindowType::WindowTop:
      return m_listWindowStack[2];
    default:
      return m_listWindowStack[1];
  }
}

// ---- Creation ----

bool UIManager::CreateWindowByType(UIWindow* window, const std::string& name) {
  const std::string& path = PrefabPath(name);
  UIWindowStack& stack = GetUIWindowStack(*window);
  // The prefab is loaded before the window gets an id or a map entry, so a failure here has little
  // to undo.
  engine::Node* root = UIRes::Alloc(path, stack.ParentTrans());
  if (root == nullptr) {
    Unregister(window);
    ZLogger::Fatal("CreateWindowByType failed, typeName:{0}, load prefab failed: {1}", name, path);
    return false;
  }
  root->SetName(name);
  window->AllocWindowId();
  // Entered in the maps before Create runs, so that the window's creation hooks can already find
  // it. Its place in the stack comes later, from ShowWindow; a window of the same stack opened by
  // those hooks therefore ends up under it.
  m_typeToInst[name] = window;
  root->GetTransform().SetLocalPosition({0, 0, 0});
  root->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  root->GetTransform().SetLocalScale({1, 1, 1});
  m_allWindow[window->WindowId()] = window;
  MarkDirty();
  if (!CreateOrForget(window, root)) {
    ZLogger::Warning("window create failed, typeName:{0}", name);
    UIRes::Release(*root);
    Unregister(window);
    return false;
  }
  return true;
}

bool UIManager::CreateOrForget(UIWindow* window, engine::Node* root) {
  try {
    return window->Create(this, root);
  } catch (...) {
    // A window that throws while it is made (a missing node) is taken out whole before the error goes on.
    const std::string name = window->name();
    // The name was copied above because the wait record is removed after the window has been taken
    // apart.
    UIRes::Release(*root);
    if (!window->IsFreed()) {
      // Cleared before Destroy, so that the window has no manager to report to; Unregister has
      // done that work by then.
      window->m_ownUIManager = nullptr;
      Unregister(window);
      window->Destroy();
    }
    // The rethrow skips the rest of the asynchronous path, so the waiting record has to be removed
    // here.
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      comm->RemoveAsyncWaitRecord(name);
    }
    throw;
  }
}

void UIManager::CreateWindowByTypeAsync(UIWindow* window, const std::string& name, bool showWait,
                                        std::function<void(UIWindow*)> onCreated) {
  const std::string& path = PrefabPath(name);
  window->AllocWindowId();
  // Set now because Create, which is handed the manager, runs only when the load ends, and the
  // window may be closed before that.
  window->m_ownUIManager = this;
  // Being in the map during the load is what keeps a class to one window: a second request finds
  // this one and queues behind it.
  m_typeToInst[name] = window;
  m_allWindow[window->WindowId()] = window;
  MarkDirty();
  UIWindowStack& stack = GetUIWindowStack(*window);
  std::erase(stack.m_windowList, window->WindowId());
  // The place is taken when the window is asked for, not when its load ends. If A is asked for
  // before B and B loads first, the list is still [A, B] and B lies above A.
  stack.m_windowList.push_back(window->WindowId());
  // The answer is not needed: once the window is made, the whole stack is sorted again from 0.
  RaiseTip(stack, GetUIWindowByType(TipUI::kName), window, GetUIWindowByType(LoadingUI::kName));
  if (showWait) {
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      comm->ShowAsyncWaitUI(name);
    }
  }
  window->CreateUIAsync(path, stack.ParentTrans(), [this, window, name, onCreated](engine::Node* root) {
    root->SetName(name);
    root->GetTransform().SetLocalPosition({0, 0, 0});
    root->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    root->GetTransform().SetLocalScale({1, 1, 1});
    if (!CreateOrForget(window, root)) {
      ZLogger::Warning("window create failed, typeName:{0}", name);
      UIRes::Release(*root);
      if (auto* comm = GameEvent::Get<ICommUI>()) {
        comm->RemoveAsyncWaitRecord(name);
      }
      Unregister(window);
      return;
    }
    onCreated(window);
    // The callback may have closed the window, and closing has already sorted and shown the stack.
    if (window->IsFreed()) {
      return;
    }
    UIWindowStack& own = GetUIWindowStack(*window);
    // Sorted from the bottom, since windows may have come, gone or moved while this one was
    // loading.
    ResortStackUI(own, 0);
    ShowTopUI(own);
    if (auto* comm = GameEvent::Get<ICommUI>()) {
      comm->RemoveAsyncWaitRecord(name);
    }
  });
}

// ---- Stacks ----

void UIManager::ResortStackUI(UIWindowStack& stack, int32_t start) {
  // Gives each window from `start` up the order base + 50 * index. A negative `start` means the
  // topmost window alone, which is enough for a newly added one: the third window of the normal
  // stack gets 2000 + 50 * 2 = 2100. A `start` equal to the count, as after closing the top
  // window, changes nothing.
  int32_t count = static_cast<int32_t>(stack.m_windowList.size());
  if (count == 0) {
    return;
  }
  if (start < 0) {
    start = count - 1;
  }
  // The size is read again at each step, so a list that shrinks meanwhile is not read past its
  // end.
  for (int32_t i = start; i < count && i < static_cast<int32_t>(stack.m_windowList.size()); ++i) {
    auto found = m_allWindow.find(stack.m_windowList[i]);
    if (found != m_allWindow.end()) {
      found->second->SetSortingOrder(stack.m_baseOrder + 50 * i);
    }
  }
  m_tmpWindowSortListDirty = true;
}

void UIManager::ShowTopUI(UIWindowStack& stack) {
  bool covered = false;
  // A window's show hook may open or close windows; walk a copy.
  const auto ids = stack.m_windowList;
  // Goes from the top down. With [A, B, C] and B full-screen, C and B are shown and A is hidden.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    // Looked up afresh for each id, so a window closed by an earlier hook in this walk is passed
    // over.
    auto found = m_allWindow.find(*it);
    // A window that ignores the stack is neither shown nor hidden here, and does not cover those
    // under it even if it is full-screen.
    if (found == m_allWindow.end() || found->second->IgnoreStackTopShow()) {
      continue;
    }
    UIWindow* window = found->second;
    if (covered) {
      window->Show(false);
    } else {
      window->Show(true);
      covered = window->IsFullScreen();
    }
  }
}

void UIManager::ShowWindow(UIWindow* window) {
  UIWindowStack& stack = GetUIWindowStack(*window);
  int32_t position = stack.FindIndex(window->WindowId());
  if (position >= 0) {
    stack.m_windowList.erase(stack.m_windowList.begin() + position);
  }
  stack.m_windowList.push_back(window->WindowId());
  const int32_t tipAt = RaiseTip(stack, GetUIWindowByType(TipUI::kName), window, GetUIWindowByType(LoadingUI::kName));
  // Both moves leave gaps, so sorting starts at the lower one. Re-showing A in [A, B, tip] gives
  // position 0, then [B, tip, A] with the tip at 1, and ends as [B, A, tip], sorted from 0.
  if (tipAt >= 0) position = position < 0 ? tipAt : std::min(position, tipAt);
  ResortStackUI(stack, position);
  ShowTopUI(stack);
}

void UIManager::LowerToBottom(UIWindow& window) {
  UIWindowStack& stack = GetUIWindowStack(window);
  const int32_t position = stack.FindIndex(window.WindowId());
  // Covers both a window that is already at the bottom and one that is not in the stack (-1).
  if (position <= 0) {
    return;
  }
  stack.m_windowList.erase(stack.m_windowList.begin() + position);
  stack.m_windowList.insert(stack.m_windowList.begin(), window.WindowId());
  // Lowering C in [A, B, C] gives [C, A, B]; the windows it passed have all moved up one place,
  // hence the sort from 0.
  ResortStackUI(stack, 0);
  ShowTopUI(stack);
}

// ---- Closing ----

void UIManager::CloseWindow(const std::string& name) {
  if (UIWindow* window = GetUIWindowByType(name)) {
    CloseWindow(window);
  }
}

void UIManager::CloseWindow(UIWindow* window) {
  // Closing twice does nothing, which lets a handler close a window that another has just closed.
  if (window == nullptr || window->IsFreed()) {
    return;
  }
  UIWindowStack& stack = GetUIWindowStack(*window);
  // Read before the window is destroyed, as Unregister takes its id off the list. Whatever lay
  // above slides down to this index, and sorting starts there.
  int32_t position = stack.FindIndex(window->WindowId());
  // A tap aimed at a window whose mask held the taps under it, made while its picture was still up (a notice that
  // closed by itself on a slow frame) or as the second of a double tap, does not land on what it uncovers.
  if (window->ModalMask() != nullptr) engine::ui::ShieldUncovered();
  DestroyWindowObject(window);
  ResortStackUI(stack, position);
  ShowTopUI(stack);
}

void UIManager::DestroyWindowObject(UIWindow* window) {
  ZLogger::Assert(!window->IsFreed(), "destroying a freed window: {0}", window->name());
  // Comes before Destroy, so that closing hooks no longer find this window and may open its class
  // again. The object outlives this call, since Unregister buries it instead of deleting it.
  Unregister(window);
  window->Destroy();
}

void UIManager::CloseAllWindow(bool isLogout) {
  for (auto& stack : m_listWindowStack) {
    stack.m_windowList.clear();
  }
  // A copy, because each destruction marks the cached list dirty and a closing hook may rebuild
  // it. Such a hook may also close a window further on, hence the IsFreed test in the loop.
  const auto windows = GetAllWindowList();
  for (UIWindow* window : windows) {
    // A window still loading goes too: it would otherwise appear after the logout.
    if (!window->IsFreed() && (isLogout || window->IsCanClear())) {
      DestroyWindowObject(window);
    }
  }
}

// ---- Queries ----

const std::vector<UIWindow*>& UIManager::GetAllWindowList() {
  // The result is a shared cache in ascending id order, rebuilt on the first call after a change.
  // A caller that runs window code while walking it must take a copy.
  if (m_tmpWindowListDirty) {
    m_tmpWindowList.clear();
    for (auto& [id, window] : m_allWindow) {
      m_tmpWindowList.push_back(window);
    }
    m_tmpWindowListDirty = false;
  }
  return m_tmpWindowList;
}

const std::vector<UIWindow*>& UIManager::GetSortWindowList() {
  if (m_tmpWindowSortListDirty) {
    m_sortWindowList = GetAllWindowList();
    // Windows with equal sorting orders keep their id order, so the result does not vary from one
    // rebuild to the next.
    std::stable_sort(m_sortWindowList.begin(), m_sortWindowList.end(),
                     [](const UIWindow* a, const UIWindow* b) { return a->SortingOrder() < b->SortingOrder(); });
    m_tmpWindowSortListDirty = false;
  }
  return m_sortWindowList;
}

UIWindow* UIManager::GetCurTopWindow() {
  const auto& sorted = GetSortWindowList();
  return sorted.empty() ? nullptr : sorted.back();
}

std::string UIManager::GetLogReportWindowName() {
  const auto& sorted = GetSortWindowList();
  std::string text;
  size_t count = sorted.size();
  for (size_t i = 0; i < 2 && i < count; ++i) {
    // The topmost window comes first: for A under B under C the text is "[C][B]".
    text += "[" + sorted[count - 1 - i]->name() + "]";
  }
  return text;
}

bool UIManager::GetMouseDownUiPos(engine::Vec3& position) const {
  bool down = false;
  glm::vec2 screen{0, 0};
  if (ZavPlatform::IsPcOrEditorPlatform()) {
    down = engine::Input::GetMouseButton(0);
    glm::vec3 mouse = engine::Input::MousePosition();
    screen = {mouse.x, mouse.y};
  } else {
    // Without a touch the screen point stays (0, 0) and is still mapped below, so `position` means
    // a touch only when the answer is true.
    down = engine::Input::TouchCount() > 0;
    if (down) {
      screen = engine::Input::GetTouch(0).position;
    }
  }
  engine::ui::RectTransform* rect = m_canvasRect.Get();
  engine::Vec2 local{0, 0};
  // If there is no canvas rectangle or the mapping fails, `position` keeps the caller's value,
  // even when the answer is true.
  if (rect != nullptr && rect->ScreenPointToLocal(screen, local)) {
    position = rect->GetNode().GetTransform().TransformPoint({local.x, local.y, 0});
  }
  return down;
}

// ---- Tips ----

void UIManager::ShowTipMsg(const std::string& text) {
  ZLogger::Log(ZLogLevel::INFO, "tip: {0}", {text});
  if (!UISys::HasMgr()) return;  // before the window system starts, or without one, a tip is only logged
  // The text is captured by value because the tip may open in a later frame. There is at most one
  // TipUI, so a further message goes to the same window.
  UISys::Mgr().ShowWindowAsync<TipUI>(lumo::Callback<void(TipUI*)>([text](TipUI* tip) {
                                        if (tip != nullptr) tip->ShowNewTip(text);
                                      }),
                                      false);
}

void UIManager::ShowTipMsg(int32_t textId) { ShowTipMsg(TextConfigMgr::Instance().GetText(textId)); }

void UIManager::ShowTipMsg(int32_t textId, const std::vector<std::string>& args) {
  std::vector<lumo::FormatArg> formatArgs(args.begin(), args.end());
  ShowTipMsg(TextConfigMgr::Instance().GetText(textId, formatArgs));
}

void UIManager::ShowTipMsg(const net::ProtoResult& result) {
  std::string text = TextConfigMgr::Instance().GetText(result);
  // Asked for before the tip and apart from it, so the sound does not depend on a window system
  // being there.
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundForbidden);
  ShowTipMsg(text);
}

void UIManager::ShowLogUI(const std::string& text) {
  if (!ZavPlatform::IsPcOrEditorPlatform() || !UISys::HasMgr()) return;
  UISys::Mgr().ShowWindowAsync<LogUI>(lumo::Callback<void(LogUI*)>([text](LogUI* log) {
    if (log != nullptr) log->Init(text);
  }));
}

void UIManager::ShowErrTips(const std::string& text) {
  // On other platforms the text is dropped altogether, without the log line that ShowTipMsg
  // writes.
  if (ZavPlatform::IsPcOrEditorPlatform()) {
    ShowTipMsg(text);
  }
}

}  // namespace LumoGame
