#pragma once

// The floating tip of one random skill in battle: its icon widget and its description.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class SkillItem;

class SkillTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "SkillTipUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

  void Init(int32_t librarySkillId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSkillNode = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_itemSkill = nullptr;
  SkillItem* m_skillItem = nullptr;
};

}  // namespace LumoGame
