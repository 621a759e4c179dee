#pragma once

// The waiting overlay: blocks touches while named asynchronous jobs run. After a second a spinner and an
// optional text show; after ten seconds the overlay gives up and closes, even with jobs still recorded.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class AsyncWaitingUI : public UIWindow {
 public:
  static constexpr const char* kName = "AsyncWaitingUI";
  static constexpr float kGiveUpSeconds = 10.0f;
  static constexpr int32_t kLevelTransitionSpeedParam = 115;

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::TransparentType; }
  bool IsSpecUI() const override { return true; }
  bool IsFixedUI() const override { return true; }
  bool IsOverlayUI() const override { return true; }

  void RecordAsyncUI(const std::string& className, const std::string& showTip);
  void RemoveRecordName(const std::string& className);
  const std::vector<std::string>& RecordNames() const { return m_recordNameList; }
  bool IsSpinning() const { return m_tweenR != 0; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void StartSpinner();

  engine::Node* m_goTips = nullptr;
  engine::Node* m_goImage = nullptr;
  engine::ui::Text* m_textShowTip = nullptr;
  std::vector<std::string> m_recordNameList;
  double m_uiLastShowTime = 0;
  float m_waitShowElemTime = 1.0f;
  float m_speed = 0;
  float m_speedOut = 0;
  GameTimerPtr m_timer;
  int m_tweenR = 0;
};

}  // namespace LumoGame
