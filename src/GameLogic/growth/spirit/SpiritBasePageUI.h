#pragma once

// The spirit window's base page: the chosen spirit's level attributes and what it adds to the role, each with its
// next level's value, the material and currency that activating or the next level takes, and the activate,
// level-up and fight buttons with their red points.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class EquipItem;
class EquipProTipItem;
struct EquipProTipItemParam;
class SpiritInfo;

// An attribute row of the spirit pages: the attribute's name after `namePrefix` and a full-width colon, its value
// and whether it reads as a percentage; the change is the caller's.
EquipProTipItemParam SpiritAttrRowParam(const ResDef::ResAttrImpactData& entry, const std::string& namePrefix);

class SpiritBasePageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpiritBasePageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void Refresh(uint32_t spiritId);
  void Refresh();
  const SpiritInfo* ShownSpirit() const { return m_spiritInfo; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ShowAttrInfo();
  void ShowAddInfo();
  void ShowAttrRows(std::vector<EquipProTipItem*>& rows, engine::Node* group, bool roleList);
  void ShowMaterialInfo();
  void ShowBtnInfo();
  void RefreshRed();
  void OnSpiritDataChange();
  void OnSelectSpirit(uint32_t spiritId) { Refresh(spiritId); }
  void OnEquipChange() { Refresh(); }
  void OnGoldChange(uint32_t oldValue, uint32_t newValue) { Refresh(); }
  void OnClickActive();
  void OnClickLevelUp();
  void OnClickFight();

  const SpiritInfo* m_spiritInfo = nullptr;
  uint32_t m_spiritId = 0;
  std::vector<EquipProTipItem*> m_attrItems;
  std::vector<EquipProTipItem*> m_addItems;
  EquipItem* m_materialItem = nullptr;

  engine::Node* m_vlayRoot = nullptr;
  engine::Node* m_vlayAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_vlayAdd = nullptr;
  engine::Node* m_goMaterialNode = nullptr;
  engine::Node* m_transMaterialName = nullptr;
  engine::ui::Text* m_textMaterial = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::ui::Text* m_textGetTipDesc = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_itemRedActive = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::Node* m_goNotMaxLv = nullptr;
  engine::Node* m_goMaxLv = nullptr;
  engine::Node* m_itemRedLevelUp = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_itemRedFight = nullptr;
};

}  // namespace LumoGame
