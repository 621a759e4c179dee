#pragma once

// The platform SDK's answers, as static events of the game logic. Handlers run in the order they were added; an
// answer that arrives while no handler is attached is dropped.

#include <string>
#include <vector>

#include "Support/Callback.h"

namespace LumoGame {

template <class... A>
class SdkEvent {
 public:
  using Handler = lumo::Callback<void(A...)>;
  void Add(Handler handler) { m_handlers.push_back(std::move(handler)); }
  void Remove(const Handler& handler) { std::erase(m_handlers, handler); }
  void Clear() { m_handlers.clear(); }
  bool Empty() const { return m_handlers.empty(); }
  void Raise(A... args) const {
    // Copied: a handler may add or remove handlers.
    const std::vector<Handler> handlers = m_handlers;
    for (const Handler& handler : handlers) handler.Invoke(args...);
  }

 private:
  std::vector<Handler> m_handlers;
};

class SDKCallback {
 public:
  static inline SdkEvent<const std::string&> LoginSuccessAction;
  static inline SdkEvent<const std::string&> LoginCancelAction;
  static inline SdkEvent<> GameLogoutAction;
  static inline SdkEvent<bool> ExitAction;
  static inline SdkEvent<> BackBtnClickAction;
  static inline SdkEvent<> UpgradeAction;
  static inline SdkEvent<> UpgradeSucAction;
  static inline SdkEvent<> BindAccountSuccessAction;
  static inline SdkEvent<const std::string&> FBShareAndThumbUpAction;
  static inline SdkEvent<bool> IsShowActEntranceAction;
  static inline SdkEvent<const std::string&> IphoneSuccessAction;

  static void OnLoginSuccess(const std::string& msg) { LoginSuccessAction.Raise(msg); }
  // Also reports the failed SDK login to analytics, with or without handlers.
  static void OnLoginCancel(const std::string& msg);
  static void PlatformToGameLogout(const std::string&) { GameLogoutAction.Raise(); }
  static void OnExit(bool showGameExit) { ExitAction.Raise(showGameExit); }
  static void OnBackBtnClick() { BackBtnClickAction.Raise(); }
  static void OnUpgrade() { UpgradeAction.Raise(); }
  static void OnUpgradeSuc() { UpgradeSucAction.Raise(); }
  static void OnBindAccountSuccess() { BindAccountSuccessAction.Raise(); }
  static void OnFBShareAndThumbUp(const std::string& msg) { FBShareAndThumbUpAction.Raise(msg); }
  static void OnIsShowActEntranceAction(bool showEntrance) { IsShowActEntranceAction.Raise(showEntrance); }

  static void ClearForTest();
};

}  // namespace LumoGame
