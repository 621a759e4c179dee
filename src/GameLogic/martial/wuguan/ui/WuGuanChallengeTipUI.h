#pragma once

// The quick-battle offer, shown in place of the battle when the role clearly outmatches the rival: settle it at
// once, or fight it anyway.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WuGuanChallengeTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanChallengeTipUI";

  void Init(uint64_t roleId) { m_roleId = roleId; }
  void OnClickQuickBtn();
  void OnClickFightBtn();

  uint64_t m_roleId = 0;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textQuick = nullptr;
  engine::ui::Text* m_textFight = nullptr;
};

}  // namespace LumoGame
