#pragma once

// The gathering of heroes' window: four tabs (picture repair, scratch tickets, gifts, sign-in) with their red
// points, the time left and the rules button; and the controller that opens the event's windows.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

enum class QYSHTab : int32_t { Picture = 0, GuaGuaLe = 1, Gift = 2, Sign = 3 };

class QYSHTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "QYSHTabItem";
};

class QYSHMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "QYSHMainUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  SwitchPageMgr* PageMgr() const { return m_pageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshPictureRed();
  void RefreshGuaGuaLeRed();
  void RefreshGiftRed();
  void RefreshSignRed();
  void StartCountdown();
  void Tick();

  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfAcitivityNode = nullptr;
  engine::Node* m_goLeftTime = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  std::unique_ptr<SwitchPageMgr> m_pageMgr;
  std::vector<QYSHTab> m_tabs;
  GameTimerPtr m_timer;
  // Whole seconds left: counted in a float it would lose seconds at present-day times.
  int64_t m_activityTime = 0;
};

class QYSHUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
