#pragma once

// The window that a locked skill slot opens: the slot's unlock progress, the unlock items that the role holds, of
// which one may be chosen, a preview of the progress it would bring, and the button that feeds it. The window
// closes itself once the slot's progress reaches its need.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct SpiritSkillSlotUnlockConfig;
}

namespace LumoGame {

class EquipItem;
class SpiritSkillItem;

class SpiritSkillUnlockItem : public UIEventItem<SpiritSkillUnlockItem> {
 public:
  static constexpr const char* kName = "SpiritSkillUnlockItem";

  void Init(const ResDef::SpiritSkillSlotUnlockConfig* config);
  void RefreshSelect(bool isSelect);
  uint32_t GetItemID() const { return m_itemId; }

 protected:
  void ScriptGenerator() override;

 private:
  EquipItem* m_equipItem = nullptr;
  uint32_t m_itemId = 0;
  engine::Node* m_goSelect = nullptr;
};

class SpiritSkillUnlockUI : public UIWindowTpl<SpiritSkillUnlockUI> {
 public:
  static constexpr const char* kName = "SpiritSkillUnlockUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t skillSlot);
  void Refresh();
  void RefreshPreview();
  const std::vector<uint32_t>& SelectedItems() const { return m_curSelectItemIds; }
  float PreviewOriLength() const { return m_preViewOriLength; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void OnClickSkillItem(SpiritSkillUnlockItem& item);
  void AddSelectItemList(uint32_t itemId);
  void RemoveSelectItemList(uint32_t itemId);
  void RefreshSelect();
  void OnClickOkBtn();

  int32_t m_skillSlot = 0;
  std::vector<uint32_t> m_curSelectItemIds;
  std::vector<SpiritSkillUnlockItem*> m_skillUnlockItems;
  SpiritSkillItem* m_spiritSkillItem = nullptr;
  float m_preViewOriLength = 450;
  engine::ui::Slider* m_sliderProcess = nullptr;
  engine::Node* m_imgPreview = nullptr;
  engine::ui::Text* m_textSliderNum = nullptr;
  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemSkill = nullptr;
};

}  // namespace LumoGame
