#pragma once

// One difficulty buff of the custom boss's preparation window: its name, what it does and the difficulty it
// adds, with a toggle that adds it to or removes it from the boss's chosen buffs.

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace ResDef {
struct CustomBossBuffConfig;
}  // namespace ResDef

namespace LumoGame {

class BossBuffItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BossBuffItem";

  void Init(const ResDef::CustomBossBuffConfig* cfg);
  const ResDef::CustomBossBuffConfig* Config() const { return m_curConfig; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnToggleCheckChange(bool isOn);
  void InitSelectState(bool isOn);

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNandu = nullptr;
  engine::ui::Text* m_textContent = nullptr;
  engine::ui::Toggle* m_toggleCheck = nullptr;
  const ResDef::CustomBossBuffConfig* m_curConfig = nullptr;
};

}  // namespace LumoGame
