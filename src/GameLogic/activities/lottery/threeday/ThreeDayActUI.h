#pragma once

// The three-day event's window: the tabs tasks, charge (only while the charge activity is open or in its delay
// when the window is made) and exchange over their pages, each tab with its red point, the time left of the
// shown tab's activity and the rules button. Its controller opens it on the home icon's event.

#include <cstdint>
#include <memory>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class ThreeDayActTab : int32_t { Task = 0, Charge = 1, Exchange = 2 };

// A tab whose two backgrounds are the event's own frame sprites.
class ThreeDayActTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ThreeDayActTabItem";

 protected:
  void BindMemberProperty() override;
};

class ThreeDayActUI : public UIWindow {
 public:
  static constexpr const char* kName = "ThreeDayActUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  bool HasChargeTab() const { return m_hasChargeTab; }
  bool CountdownRunning() const { return m_inited; }
  int64_t RecoverTime() const { return m_recoverTime; }
  void UpdateTime();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override { StopTimer(); }

 private:
  void OnClickViewRuleBtn();
  void InitUI();
  void CreateSwitch();
  void SwitchAction(int32_t oldIndex, int32_t newIndex);
  void StartTimer(int32_t type);
  void StopTimer();
  void ShowTime();
  void RefreshTabRed();

  engine::ui::Image* m_imgBG = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfAcitivityNode = nullptr;
  engine::ui::Text* m_textActTime = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
  bool m_inited = false;
  bool m_hasChargeTab = false;
};

class ThreeDayActUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowThreeDayActUI();
};

}  // namespace LumoGame
