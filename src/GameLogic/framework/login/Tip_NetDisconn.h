#pragma once

// The prompt after the automatic reconnection attempts are used up: try once more, or return to the login
// screen. Its content hides under a loading screen and comes back after it.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Task;
}

namespace LumoGame {

class Tip_NetDisconn : public UIWindow {
 public:
  static constexpr const char* kName = "Tip_NetDisconn";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalType; }
  // Only its buttons answer the question: the back key leaves it open, since a closed prompt would leave the game
  // standing unconnected with nothing left to reconnect it.
  bool IsFixedUI() const override { return true; }
  bool CloseTopPart() override { return true; }
  // For the same reason it outlasts the closing of the windows that a battle's start or a new content version makes;
  // a logout, which stops the watcher, closes it with the rest.
  bool IsCanClear() const override { return false; }

  // The reason of the loss; kept for the record, the window does not show it.
  void SetErrCode(int32_t code) { m_errCode = code; }
  int32_t ErrCode() const { return m_errCode; }

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;

 private:
  void OnClickReconnect();
  void OnClickRelogin();
  static engine::Task StartReconnect(lumo::Ref<Tip_NetDisconn> window);

  engine::Node* m_goContanier = nullptr;
  engine::Node* m_btnReconnect = nullptr;
  engine::Node* m_btnRelogin = nullptr;
  engine::ui::Text* m_text = nullptr;
  int32_t m_errCode = 0;
};

}  // namespace LumoGame
