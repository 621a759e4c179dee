#pragma once

// The window that an equipped skill slot opens: the skill, its effect now and at the next level, the item that the
// next level costs, and the buttons that level it up or take it out of the slot.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Spirit.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class SpiritSkillItem;

class SpiritSkillUpLvUI : public UIWindowTpl<SpiritSkillUpLvUI> {
 public:
  static constexpr const char* kName = "SpiritSkillUpLvUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t skillSlot);
  void Refresh();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickUpLvBtn();
  void OnClickUnWearBtn();

  int32_t m_skillSlot = 0;
  std::optional<net::CSSpiritSkillSlotEntry> m_skillSlotEntry;
  bool m_canUpLv = false;
  SpiritSkillItem* m_spiritSkillItem = nullptr;
  EquipItem* m_materialItem = nullptr;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNext = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
};

}  // namespace LumoGame
