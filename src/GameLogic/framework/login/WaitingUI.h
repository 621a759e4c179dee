#pragma once

// The wait overlay raised with an id while a request, a connection or a web request is outstanding: it blocks
// touches at once, shows its spinner after a second, and goes when the same id finishes or after ten seconds.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class UIEffectSortingLayer;

// Which responses raise the wait window.
struct WaitingCmd {
  static constexpr int32_t kHeartbeatRes = 2010;
  static bool IsWaittingCmd(int32_t resCmd) { return resCmd != kHeartbeatRes; }
};

class WaitingUI : public UIWindow {
 public:
  static constexpr const char* kName = "WaitingUI";
  // The relay connection of shared battles: its wait is never ended by the time limit.
  static constexpr uint32_t kRelayWaitId = 1000007;
  static constexpr float kAutoCloseSeconds = 10;

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::TransparentType; }
  bool IsSpecUI() const override { return true; }
  bool IsFixedUI() const override { return true; }
  bool IsOverlayUI() const override { return true; }

  // False while another id is awaited; id 0 ends any wait.
  bool FinWaitUI(uint32_t id);
  void ShowWaitUI(uint32_t id, const std::string& tip);
  uint32_t FuncId() const { return m_funcID; }
  bool SpinnerShown() const;

 protected:
  void ScriptGenerator() override;
  void OnVisible() override;
  void OnUpdate() override;
  void OnSortingOrderChg() override;

 private:
  engine::Node* m_tfEff = nullptr;
  // Keeps the spinner effect in the window's draw order.
  UIEffectSortingLayer* m_waitSortLayer = nullptr;
  engine::Node* m_tfGo = nullptr;
  float m_waitShowElemTime = 1;
  float m_uiLastShowTime = 0;
  uint32_t m_funcID = 0;
};

}  // namespace LumoGame
