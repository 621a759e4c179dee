#pragma once

// Two small formation dialogs: the attributes a held formation gives now with its fight value, and the rules.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipDesItem;

class ZhenFaPropertyDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaPropertyDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t zhenFaId);
  const std::vector<EquipDesItem*>& Rows() const { return m_attrList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ShowList();

  uint32_t m_zhenFaId = 0;
  std::vector<EquipDesItem*> m_attrList;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemProperty = nullptr;
};

class ZhenFaRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaRuleUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // 1: the list's rules, 2: the enhance window's, 3: the wake-up's; another type keeps the text.
  void Init(uint32_t ruleType);
  std::string Text() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
};

}  // namespace LumoGame
