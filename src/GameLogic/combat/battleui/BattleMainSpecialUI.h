#pragma once

// The slim HUD of a totem battle, opened in place of the common one: the move stick, pause and give-up, the
// totem page with its clock and score, and the hero's level-up burst.

#include <cstdint>

#include "GameLogic/combat/battleui/pages/BattleClockPage.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Node;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class AddExpParam;
class TouchMove;

// The totem page: time left and score. When its clock runs out it ends the battle itself.
class BattlePPTuTengPage : public BattleClockPage {
 public:
  static constexpr const char* kName = "BattlePPTuTengPage";

  void RefreshScore(int32_t score);

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  engine::ui::Text& TimeText() override { return *m_textTime; }

 private:
  engine::ui::Text* m_textTimeDice = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textScore = nullptr;
};

class BattleMainSpecialUI : public UIWindowTpl<BattleMainSpecialUI> {
 public:
  static constexpr const char* kName = "BattleMainSpecialUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool NeedBlur() const override { return false; }
  bool IsFixedUI() const override { return true; }

  void OnStartLevel(int32_t progress);
  void OnGetInsideExp(const AddExpParam& param);
  void OnUILevelUp();

  BattlePPTuTengPage* TuTengPage() const { return m_battlePPTuTengPage; }
  int32_t HeroLevel() const { return m_level; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnDestroy() override;

 private:
  TouchMove* m_touchView = nullptr;
  BattlePPTuTengPage* m_battlePPTuTengPage = nullptr;
  int32_t m_level = 0;
  uint64_t m_lvUpEffectGoId = 0;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_itemtTouch = nullptr;
  engine::Node* m_btnPause = nullptr;
  engine::Node* m_tfBattlePageNode = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

}  // namespace LumoGame
