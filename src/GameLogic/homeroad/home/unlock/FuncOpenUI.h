#pragma once

// The feature-opened pop-up: the feature's icon, name and description, then a copy of the icon that flies to the
// button where the feature lives and closes the pop-up. A feature without such a button closes it at once.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/FuncOpen.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FuncOpenUI : public UIWindow {
 public:
  static constexpr const char* kName = "FuncOpenUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalType; }

  // The feature must have a row: the unlock queue asks only for those.
  void InitUI(int32_t type);
  bool Flying() const { return m_flying; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowIcon();
  void StartFly();
  void OnFlyFrame();
  void OnClickBkg();

  const ResDef::FuncOpenConfig* m_cfgCache = nullptr;
  GameTimerPtr m_showGameTimer;
  GameTimerPtr m_onceGameTimer;
  GameTimerPtr m_frameGameTimer;
  bool m_flying = false;
  engine::Node* m_flyTrf = nullptr;
  float m_beginTime = 0;
  float m_endTime = 0;
  engine::Vec3 m_beginPos{0, 0, 0};
  engine::Vec3 m_targetPos{0, 0, 0};
  engine::Vec3 m_targetScale{0.3f, 0.3f, 0.3f};

  engine::Node* m_btnBkg = nullptr;
  engine::Node* m_tfEffect = nullptr;
  engine::Node* m_goImage = nullptr;
  engine::Node* m_goItem = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goText = nullptr;
};

// Opens the feature-opened pop-up on its event.
class FuncOpenUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowFuncOpenUI(ResDef::FuncType type);
};

}  // namespace LumoGame
