#pragma once

// Picks the pet for one of the two battle cards: every owned pet, four a row, with its battle mark. Choosing the
// card's own pet again takes it off the card.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SelectChongWuFightItem : public UIEventItem<SelectChongWuFightItem> {
 public:
  static constexpr const char* kName = "SelectChongWuFightItem";

  void Init(const ChongWuInfo* info);
  void RefreshData();
  void SetState();
  void IsOnSelecet(uint32_t petId);
  const ChongWuInfo* Info() const { return m_info; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  const ChongWuInfo* m_info = nullptr;
  engine::ui::Image* m_imgQualityIcon = nullptr;
  engine::ui::Image* m_imgPetIcon = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goFight = nullptr;
};

class SelectChongWuFightUI : public UIWindowTpl<SelectChongWuFightUI> {
 public:
  static constexpr const char* kName = "SelectChongWuFightUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t slot);
  const std::vector<SelectChongWuFightItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshBtnName();
  void OnClickMakeSureBtn();

  uint32_t m_slot = 0;
  std::vector<ChongWuInfoPtr> m_allPetsInfos;
  std::vector<SelectChongWuFightItem*> m_items;
  engine::Node* m_gridPet = nullptr;
  engine::ui::Text* m_textBtnName = nullptr;
};

}  // namespace LumoGame
