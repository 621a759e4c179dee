#pragma once

// A scrolling rules text: one of the fixed rules texts or one the caller gives.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class CommonRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "CommonRuleUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void InitContent(const std::string& content);
  void InitXiangYangRule();
  void InitWorldBossRule();
  void InitExperienceHell();
  void InitMysticalGrotto();
  void InitGreatAdventureRule();
  void InitThreeDayActRule();
  void InitWuGuanRule();
  void InitXianDaoRule();
  void InitGodTreeRule();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
};

}  // namespace LumoGame
