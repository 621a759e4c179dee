/*
 * Declares a dialog in three layers: the window chooses the page and makes the rows, a row spreads
 * its records over its cells, and a cell shows one slot. ZhenFaSlotData is the record handed down
 * through the Init methods. The window keeps the three arguments of its own Init so that Refresh
 * can replay them when data changes.
 */
#pragma once

// The one-key inlay page (every empty slot of the step, with the chips that composing the missing volumes takes)
// and the compose page (the one volume a slot needs), each with its confirm button.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/MartialArt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ItemConfigData;
class RewardItemNew;

// One slot to show. The window builds it afresh for each drawing, and a cell keeps only the volume
// config it finds through it.
struct ZhenFaSlotData {
  uint32_t ZhenFaId = 0;
  uint32_t Slot = 0;
  uint32_t VolumeId = 0;
  // Set for the record of the compose page, and lets the cell show its compose mark.
  bool IsComposeTipUi = false;
};

class ZhenFaInlayAndComposeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaInlayAndComposeItem";
  void Init(const ZhenFaSlotData& slotData);
  // 0 covers both a cell that was not filled yet and one whose volume id has no config.
  uint32_t VolumeId() const { return m_volumeConfig == nullptr ? 0 : m_volumeConfig->VolumeID; }
  bool NeedComposeShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // Not owned by the cell. It is null until Init finds a config row, so the click handler tests
  // it.
  const ResDef::ZhenFaVolumeBaseConfig* m_volumeConfig = nullptr;
  RewardItemNew* m_equipItem = nullptr;
  engine::ui::Text* m_textStar = nullptr;
  engine::Node* m_goNeedCompose = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

// A row of cells, one per child of its "ItemRoot" node.
class ZhenFaInlayAndComposeItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaInlayAndComposeItemGroup";
  void Init(const std::vector<ZhenFaSlotData>& slots);
  int32_t Count() const { return static_cast<int32_t>(m_volumeItemList.size()); }
  ZhenFaInlayAndComposeItem* GetItem(int32_t i) const;

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<ZhenFaInlayAndComposeItem*> m_volumeItemList;
};

class ZhenFaInlayAndComposeUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaInlayAndComposeUI";
  // Must not exceed the cells under "ItemRoot" in the row template: with 3 cells there, the fourth
  // slot of a full row would be dropped without notice.
  static constexpr int32_t kCellsPerRow = 4;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t zhenFaId, uint32_t pageType, uint32_t slot);
  const std::vector<ZhenFaInlayAndComposeItemGroup*>& Rows() const { return m_volumeGroupList; }
  std::string MaterialText() const;
  bool SureRedShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // Replays the stored arguments, so an event redraws the same page for the same slot.
  void Refresh() { Init(m_curZhenFaId, m_curPageType, m_curSlot); }
  void ShowOneKeyPage();
  void ShowComposePage();
  void ShowRows(const std::vector<ZhenFaSlotData>& slots);
  void ShowMaterial(uint32_t needChips);
  void OnClickSure();

  uint32_t m_curZhenFaId = 0;
  // The default equals the one-key page, so a Refresh before the first Init would draw that page
  // for formation 0.
  uint32_t m_curPageType = 0;
  uint32_t m_curSlot = 0;
  std::vector<ZhenFaInlayAndComposeItemGroup*> m_volumeGroupList;
  // Shared ownership keeps the item data alive for a later click on the icon. It stays null until
  // ShowMaterial has found an item.
  std::shared_ptr<ItemConfigData> m_materialConfig;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfVolumeContent = nullptr;
  engine::Node* m_itemVolumeGroup = nullptr;
  engine::Node* m_goMaterial = nullptr;
  engine::ui::Image* m_imgMaterialIcon = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Text* m_textSure = nullptr;
  engine::Node* m_tfSureBtnRedNode = nullptr;
};

}  // namespace LumoGame
