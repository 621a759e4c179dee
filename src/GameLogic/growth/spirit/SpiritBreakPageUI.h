#pragma once

// The spirit window's break page: the chosen spirit's gift now and after the next star, four attribute rows with
// the next star's values, the two materials either of which pays for the break, and the break button.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class EquipProTipItem;
class SpiritInfo;

class SpiritBreakPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpiritBreakPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void Refresh(uint32_t spiritId);
  void Refresh();
  void ShowMaterialInfo();

  // A gift text is written in segments split by "|": the change shows the second, the gift all of them joined.
  static std::string GetValFromString(std::string_view str);
  static std::string GetValFromString2(std::string_view str);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ShowSpecialGiftInfo();
  void ShowAttrInfo();
  void ShowSpecItem();
  void ShowNormalItem();
  void ShowItem(EquipItem* cell, engine::ui::Text* name, engine::ui::Text* num, uint32_t itemId, uint32_t need);
  void ShowBtnInfo();
  void RefreshBreakRed();
  void OnSpiritDataChange();
  void OnSelectSpirit(uint32_t spiritId) { Refresh(spiritId); }
  void OnEquipChange() { Refresh(); }
  void OnGoldChange(uint32_t oldValue, uint32_t newValue) { Refresh(); }
  void OnClickBreakBtn();

  const SpiritInfo* m_spiritInfo = nullptr;
  uint32_t m_spiritId = 0;
  std::vector<EquipProTipItem*> m_attrItems;
  EquipItem* m_materialSpecItem = nullptr;
  EquipItem* m_materialNormalItem = nullptr;
  engine::ui::Image* m_imgBtnBreak = nullptr;

  engine::ui::Text* m_textGiftName = nullptr;
  engine::ui::Text* m_textGiftValue = nullptr;
  engine::Node* m_imgGiftArrow = nullptr;
  engine::ui::Text* m_textGiftChange = nullptr;
  engine::Node* m_vlayAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_tfSpecItem = nullptr;
  engine::Node* m_tfNormalItem = nullptr;
  engine::ui::Text* m_textSpecMaterialName = nullptr;
  engine::ui::Text* m_textSpecMaterialNum = nullptr;
  engine::ui::Text* m_textNormalMaterialName = nullptr;
  engine::ui::Text* m_textNormalMaterialNum = nullptr;
  engine::Node* m_btnBreak = nullptr;
  engine::Node* m_itemRedBreak = nullptr;
  engine::ui::Text* m_textNeedLv = nullptr;
};

}  // namespace LumoGame
