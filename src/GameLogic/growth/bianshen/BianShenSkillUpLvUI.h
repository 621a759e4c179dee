#pragma once

// The window that raises one skill of a form: its effect now and at the next level, and the item it costs. It stays
// open after a request and shows the new level when the form push arrives.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/bianshen/BianShenSkillParam.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BianShenInfo;
class EquipItem;

class BianShenSkillUpLvUI : public UIWindowTpl<BianShenSkillUpLvUI> {
 public:
  static constexpr const char* kName = "BianShenSkillUpLvUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(const BianShenSkillParam& param, uint32_t bianShenType);
  void ShowInfo();
  const BianShenSkillParam& Param() const { return m_param; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  const BianShenInfo* Form() const;
  void OnDataChange();
  void OnClickUpLv();

  BianShenSkillParam m_param;
  bool m_hasParam = false;
  uint32_t m_bianShenType = 0;
  EquipItem* m_materialItem = nullptr;
  bool m_canUpLv = false;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
};

}  // namespace LumoGame
