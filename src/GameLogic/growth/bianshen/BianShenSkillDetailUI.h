#pragma once

// A form skill's name and level, its effect now and, below its top level, at the next.

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/bianshen/BianShenSkillParam.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BianShenSkillDetailUI : public UIWindowTpl<BianShenSkillDetailUI> {
 public:
  static constexpr const char* kName = "BianShenSkillDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(const BianShenSkillParam* param);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goMaxLv = nullptr;
  engine::ui::Text* m_textCurEffect = nullptr;
  engine::ui::Text* m_textNextEffect = nullptr;
};

}  // namespace LumoGame
