#pragma once

// The window that a formation position's add button opens: every spirit of the role, of which one is chosen and
// placed into the position, replacing the spirit that the position held. It closes on the server's acceptance.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class EquipItem;
class SpiritInfo;

class SpiritFormatChooseSpiritItem : public UIEventItem<SpiritFormatChooseSpiritItem> {
 public:
  static constexpr const char* kName = "SpiritFormatChooseSpiritItem";

  void Init(const SpiritInfo* info);
  void Refresh(uint32_t spiritId);
  uint32_t SpiritID() const { return m_spiritID; }

 protected:
  void ScriptGenerator() override;

 private:
  EquipItem* m_equipItem = nullptr;
  uint32_t m_spiritID = 0;
  engine::Node* m_goSelect = nullptr;
};

class SpiritFormatChoseUI : public UIWindowTpl<SpiritFormatChoseUI> {
 public:
  static constexpr const char* kName = "SpiritFormatChoseUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t formatID, uint32_t spiritID);
  void RefreshItem();
  uint32_t CurSelectSpiritId() const { return m_curSelectSpiritId; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { RefreshItem(); }

 private:
  void OnClickItem(SpiritFormatChooseSpiritItem& item);
  void RefreshClickItem(uint32_t spiritId);
  void OnClickBreakBtn();
  void OnShowChoose(bool isShow);

  int32_t m_formatID = 0;
  uint32_t m_orgSpiritID = 0;
  uint32_t m_curSelectSpiritId = 0;
  std::vector<SpiritFormatChooseSpiritItem*> m_spiritItems;
  engine::Node* m_rectSpiritItem = nullptr;
};

}  // namespace LumoGame
