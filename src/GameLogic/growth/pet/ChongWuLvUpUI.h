#pragma once

// The level page of the pet development window: activation of a pet still to own, levelling of an owned one with
// the cost of the next level, the pet's and the role's attribute gains, and the pet's skills with their locks.
// ChongWuLvQualityUI is the quality page: the step now and next, what a step raises, the skills with the grade that
// unlocks them, and the step's cost.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ChongWuDevelopSkillItem;
class ChongWuInfo;
class ChongWuInfoItem;
class ChongWuPropertyValueItem;
class ChongWuSkillItem;
class EquipItem;

// A page of one pet: it looks its pet up again on every pet push or change of the role's equipment, since a whole
// pet push makes the pet states anew, and draws it when the pet is known.
class ChongWuPetPage : public UIWindowWidget {
 public:
  void Init(const ChongWuInfo* info);
  void RefreshData();

 protected:
  void RegisterEvent() override;
  // Draws m_info, which is known.
  virtual void ShowPet() = 0;

  const ChongWuInfo* m_info = nullptr;

 private:
  uint32_t m_petId = 0;
};

class ChongWuLvUpUI : public ChongWuPetPage {
 public:
  static constexpr const char* kName = "ChongWuLvUpUI";

 protected:
  void ScriptGenerator() override;
  void ShowPet() override;

 private:
  void ShowSkills();
  void ShowAttrs();
  void ShowCost();
  void OnClickActive();
  void OnClickLvUp();

  ChongWuInfoItem* m_item = nullptr;
  EquipItem* m_rewardItem = nullptr;
  std::vector<ChongWuPropertyValueItem*> m_petProList;
  std::vector<ChongWuPropertyValueItem*> m_playerProList;
  std::vector<ChongWuDevelopSkillItem*> m_skillItemsList;

  engine::Node* m_tfPetPropertyRoot = nullptr;
  engine::Node* m_itemPetProperty = nullptr;
  engine::Node* m_tfPlayerPropertyRoot = nullptr;
  engine::Node* m_itemPlayerProperty = nullptr;
  engine::Node* m_tfMaterialNode = nullptr;
  engine::Node* m_itemChongWuInfo = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_goActive = nullptr;
  engine::Node* m_tfActiveRedNode = nullptr;
  engine::Node* m_goLvUp = nullptr;
  engine::Node* m_tfLvUpRedNode = nullptr;
  engine::ui::Text* m_textCurrencyNum = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::Node* m_goTips = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::Node* m_tfskillContent = nullptr;
  engine::Node* m_itemSkill = nullptr;
};

class ChongWuLvQualityUI : public ChongWuPetPage {
 public:
  static constexpr const char* kName = "ChongWuLvQualityUI";

 protected:
  void ScriptGenerator() override;
  void ShowPet() override;

 private:
  void ShowSteps();
  void ShowCoefficients();
  void ShowSkills();
  void ShowCost();

  ChongWuInfoItem* m_item = nullptr;
  ChongWuPropertyValueItem* m_playerProperty = nullptr;
  ChongWuPropertyValueItem* m_petProperty = nullptr;
  std::vector<ChongWuSkillItem*> m_skillItemsList;

  engine::Node* m_tfSkillItemContent = nullptr;
  engine::Node* m_itemSkillInfo = nullptr;
  engine::ui::Text* m_textCurName = nullptr;
  engine::ui::Text* m_textNextName = nullptr;
  engine::ui::Text* m_textCurQuality = nullptr;
  engine::ui::Text* m_textNextQuality = nullptr;
  engine::ui::Image* m_imgCurQualityNode = nullptr;
  engine::ui::Image* m_imgCurQualityIcon = nullptr;
  engine::ui::Image* m_imgNextQualityNode = nullptr;
  engine::ui::Image* m_imgNextQualityIcon = nullptr;
  engine::Node* m_tfMaterialNode = nullptr;
  engine::Node* m_tfLvQualityRedNode = nullptr;
  engine::Node* m_goQualityCurrency = nullptr;
  engine::ui::Image* m_imgQualityMaterialIcon = nullptr;
  engine::ui::Text* m_textQualityMaterialCnt = nullptr;
  engine::Node* m_goTips = nullptr;
};

}  // namespace LumoGame
