#pragma once

// Changing the role's body type, allowed for a while after the role was made; the time left counts down.

#include <cstdint>

#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace net {
struct CSRoleModifyBodyTypeRes;
}  // namespace net

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class ChangeSexUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChangeSexUI";

  RoleBodyType SelectBodyType() const { return m_selectBodyType; }
  float RecoverTime() const { return m_recoverTime; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnToggleMaleChange(bool isOn);
  void OnToggleFemaleChange(bool isOn);
  void OnClickCommit();
  void OnBodyTypeChanged(const net::CSRoleModifyBodyTypeRes& res);
  void UpdateCountdown();

  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Toggle* m_toggleMale = nullptr;
  engine::ui::Toggle* m_toggleFemale = nullptr;
  RoleBodyType m_selectBodyType = RoleBodyType::ROLE_BODY_NONE;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
  float m_recoverTime = 0;
};

}  // namespace LumoGame
