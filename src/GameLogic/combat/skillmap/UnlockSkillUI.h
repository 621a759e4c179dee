#pragma once

// The home pop-up of a newly unlocked skill group: its three skills as large cards and again as the catalogue's
// cards. Closing it ends the pop-up queue's skill-group step.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class ItemBigSkill;
class ItemSkill;

class UnlockSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "UnlockSkillUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void Init(uint32_t groupid);
  const std::vector<ItemBigSkill*>& BigCards() const { return m_bigSkills; }
  const std::vector<ItemSkill*>& Cards() const { return m_skills; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemBigSkill = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  std::vector<ItemBigSkill*> m_bigSkills;
  std::vector<ItemSkill*> m_skills;
};

}  // namespace LumoGame
