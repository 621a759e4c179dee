#pragma once

// Opens windows by class, at most one of each, on three stacks (low, normal, top) whose windows get sorting
// orders in steps of 50 from 1000, 2000 and 3000: a later or re-shown window lies above the earlier ones of its
// stack, and every window of a higher stack above every window of a lower one. A full-screen window hides the
// windows under it in its stack.
//
// The manager owns its windows. A closed window is destroyed at once (its hooks run, its callbacks stop) and
// freed at the end of the frame, so a window may close itself, or another, from any of its handlers.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameLogic/framework/ui/ActingWindow.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Camera;
}

namespace net {
struct ProtoResult;
}
namespace ResDef {
enum class TextDefine : int32_t;
}

namespace LumoGame {

class MouseEffectInputMgr;
class UIActorCameraMgr;
class UIActorWidget;

// Whether the UI dependency service wants this window class loaded synchronously.
bool ZUIDependForceSync(const std::string& name);

enum class WindowStackIndex : int32_t { StackLow = 0, StackNormal = 1, StackTop = 2, StackMax = 3 };

class UIWindowStack {
 public:
  int32_t FindIndex(uint32_t windowId) const;

  WindowStackIndex m_stackIndex = WindowStackIndex::StackNormal;
  int32_t m_baseOrder = 2000;
  std::vector<uint32_t> m_windowList;  // bottom first
  // Where its windows' nodes go (the canvas for all three); null once the UI root is gone.
  engine::Transform* ParentTrans() const;
  lumo::Ref<engine::Node> m_parentNode;
};

class UIManager : public lumo::Tracked {
 public:
  UIManager();
  ~UIManager() override;
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

  // Makes the UI root ("UIRoot": a camera child and a canvas) and the stacks.
  void Create();
  void Update();

  // A window's key in the manager: its class's `kName`, else its simple class name.
  template <class T>
  static std::string GetWindowTypeName() {
    return UIClassName<T>();
  }
  // Refreshes the model widgets' registry when a registration marked it.
  void LateUpdate();

  // Opens or re-shows window T, loading it in a later frame when it is new. `onOpened` gets the window after
  // its creation hooks (before it is first sorted and shown when it is new), or null when it could not be made.
  template <class T>
  void ShowWindowAsync(lumo::Callback<void(T*)> onOpened = {}, bool showWait = false);
  // Opens or re-shows window T now; null when it could not be made.
  template <class T>
  T* ShowWindow();
  template <class T>
  T* GetWindow() const {
    return dynamic_cast<T*>(GetUIWindowByType(GetWindowTypeName<T>()));
  }
  // Calls back at once when T is loaded, after its load when loading, never when there is none.
  template <class T>
  void GetWindowAsync(lumo::Callback<void(T*)> onLoaded);
  template <class T>
  bool CheckWindowValid() const {
    UIWindow* window = GetUIWindowByType(GetWindowTypeName<T>());
    return window != nullptr && window->IsCreated() && !window->IsInLoading();
  }
  template <class T>
  void CloseWindow() {
    CloseWindow(GetWindowTypeName<T>());
  }
  void CloseWindow(const std::string& name);
  void CloseWindow(UIWindow* window);
  // Puts an open window under every other window of its stack, the windows above it each one step lower: a screen
  // that the others are opened over, as a battle's HUD is, though one of them came first.
  void LowerToBottom(UIWindow& window);
  UIWindow* GetUIWindowByType(const std::string& name) const;
  UIWindowStack& GetUIWindowStack(const UIWindow& window);
  const UIWindowStack& Stack(WindowStackIndex index) const { return m_listWindowStack[static_cast<size_t>(index)]; }
  void CloseAllWindow(bool isLogout);
  // Windows need a running world; without one nothing opens.
  static bool CanOpen();
  UIWindow* GetCurTopWindow();
  std::string GetLogReportWindowName();
  const std::vector<UIWindow*>& GetAllWindowList();
  const std::vector<UIWindow*>& GetSortWindowList();
  // Whether the pointer is down, and where, in the canvas's space.
  bool GetMouseDownUiPos(engine::Vec3& position) const;

  static void ShowTipMsg(const std::string& text);
  static void ShowTipMsg(int32_t textId);
  static void ShowTipMsg(ResDef::TextDefine textId) { ShowTipMsg(static_cast<int32_t>(textId)); }
  static void ShowTipMsg(int32_t textId, const std::vector<std::string>& args);
  static void ShowTipMsg(const net::ProtoResult& result);
  static void ShowErrTips(const std::string& text);
  // Opens the client error window with the text, on a PC or in the editor only.
  static void ShowLogUI(const std::string& text);

  engine::Transform* CanvasTrans() const;
  engine::Node* Root() const { return m_uiManagerGo.Get(); }
  engine::ui::Canvas* RootCanvas() const { return m_canvas.Get(); }
  engine::Camera* Camera() const { return m_uiCamera.Get(); }
  UIActorCameraMgr* ActorCamMgr() const { return m_actorCamMgr.get(); }
  void RegUIActorModel(UIActorWidget* widget);
  void UnRegUIActorModel(UIActorWidget* widget);
  lumo::Ref<engine::Node> HpRootTransform;

 private:
  friend class UIWindow;

  // Makes a new window of a class, for the untyped members below.
  using WindowMaker = std::unique_ptr<UIWindow> (*)();
  template <class T>
  static std::unique_ptr<UIWindow> MakeWindow() {
    return std::unique_ptr<UIWindow>(new T());
  }
  // The work of ShowWindow, ShowWindowAsync and GetWindowAsync for a window's key, made by `make` when it is new:
  // the templates only name the class and cast the window back, so that opening a window compiles one call.
  UIWindow* ShowWindowByName(const std::string& name, WindowMaker make);
  void ShowWindowAsyncByName(const std::string& name, WindowMaker make, bool showWait,
                             lumo::Callback<void(UIWindow*)> onOpened);
  void GetWindowAsyncByName(const std::string& name, lumo::Callback<void(UIWindow*)> onLoaded);

  bool CreateWindowByType(UIWindow* window, const std::string& name);
  void CreateWindowByTypeAsync(UIWindow* window, const std::string& name, bool showWait,
                               std::function<void(UIWindow*)> onCreated);
  void ShowWindow(UIWindow* window);
  bool CreateOrForget(UIWindow* window, engine::Node* root);
  void ResortStackUI(UIWindowStack& stack, int32_t start);
  void ShowTopUI(UIWindowStack& stack);
  void DestroyWindowObject(UIWindow* window);
  // Takes a window out of every table (its name, its id, its stack); it is freed at the end of the frame. A
  // window that failed to load or be created goes this way too, so that its class can be opened again.
  void Unregister(UIWindow* window);
  // Called by a window whose Destroy ran, whoever called it.
  void OnWindowFreed(UIWindow* window);
  UIWindow* Register(std::unique_ptr<UIWindow> window, const std::string& name);
  // Makes the UI root again when its world went (a new world in tools and tests); the old windows go with it.
  void EnsureRoot();
  const std::string& PrefabPath(const std::string& name);
  void MarkDirty();
  void UpdateDesignScale();

  lumo::Ref<engine::Node> m_uiManagerGo;
  lumo::Ref<engine::Camera> m_uiCamera;
  lumo::Ref<engine::ui::Canvas> m_canvas;
  // The canvas's rectangle, where pointer positions are mapped, and its scaler: our canvas scales itself.
  lumo::Ref<engine::ui::RectTransform> m_canvasRect;
  lumo::Ref<engine::ui::Canvas> m_canvasScale;
  std::unique_ptr<MouseEffectInputMgr> m_mouseEffect;
  std::unique_ptr<UIActorCameraMgr> m_actorCamMgr;
  std::map<uint32_t, UIWindow*> m_allWindow;
  // Every window the manager made, registered or still to be freed at the end of the frame.
  std::vector<std::unique_ptr<UIWindow>> m_ownedWindows;
  std::array<UIWindowStack, 3> m_listWindowStack;
  std::unordered_map<std::string, UIWindow*> m_typeToInst;
  std::unordered_map<std::string, std::string> m_uiType2PrefabPath;
  float m_curDesignSceneScale = 0;
  bool m_DesignSceneChange = false;
  std::vector<UIWindow*> m_tmpWindowList;
  bool m_tmpWindowListDirty = true;
  std::vector<UIWindow*> m_sortWindowList;
  bool m_tmpWindowSortListDirty = true;
};

// ---- Template members ----

template <class T>
T* UIManager::ShowWindow() {
  return dynamic_cast<T*>(ShowWindowByName(GetWindowTypeName<T>(), &MakeWindow<T>));
}

template <class T>
void UIManager::ShowWindowAsync(lumo::Callback<void(T*)> onOpened, bool showWait) {
  ShowWindowAsyncByName(GetWindowTypeName<T>(), &MakeWindow<T>, showWait, [onOpened](UIWindow* window) {
    const ActingWindow acting(window);
    onOpened(dynamic_cast<T*>(window));
  });
}

template <class T>
void UIManager::GetWindowAsync(lumo::Callback<void(T*)> onLoaded) {
  GetWindowAsyncByName(GetWindowTypeName<T>(), [onLoaded](UIWindow* window) { onLoaded(dynamic_cast<T*>(window)); });
}

template <class T, class Self>
void UIWindow::OpenWindow(void (Self::*onOpened)(T*)) {
  if (UIManager* mgr = UIMgr()) {
    mgr->ShowWindowAsync<T>(lumo::Callback<void(T*)>(static_cast<Self*>(this), onOpened));
  }
}

template <class T>
void UIWindow::OpenWindow() {
  if (UIManager* mgr = UIMgr()) {
    mgr->ShowWindowAsync<T>();
  }
}

}  // namespace LumoGame
