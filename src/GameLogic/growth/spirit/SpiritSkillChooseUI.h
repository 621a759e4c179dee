/*
 * Declares the row and the window of the skill choice. The row owns a copy of its bag entry and
 * reports taps through its event base; the window keeps the rows and a second copy of the entry
 * last tapped. Both copies outlive a refill of the list, so the choice survives a redraw.
 */
#pragma once

// The window that an open skill slot opens: the role's skill bag, a row per skill; the chosen skill's description
// and the button that equips it into the slot.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Spirit.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SpiritSkillItem;

class SpiritSkillChooseItem : public UIEventItem<SpiritSkillChooseItem> {
 public:
  static constexpr const char* kName = "SpiritSkillChooseItem";

  void Init(const net::CSSpiritSkillEntry* entry);
  void RefreshSelect(uint32_t skillId);
  void SetSkillScale(float factor);
  const net::CSSpiritSkillEntry& Entry() const { return m_skillEntry; }

 protected:
  void ScriptGenerator() override;

 private:
  SpiritSkillItem* m_skillItem = nullptr;
  // Zeroed until Init gets an entry with a nonzero skill id.
  net::CSSpiritSkillEntry m_skillEntry{};
  engine::Node* m_goSelect = nullptr;
};

class SpiritSkillChooseUI : public UIWindowTpl<SpiritSkillChooseUI> {
 public:
  static constexpr const char* kName = "SpiritSkillChooseUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t skillSlot);
  void Refresh();
  // Empty until the first tap, so callers must test it before reading.
  const std::optional<net::CSSpiritSkillEntry>& CurSelectEntry() const { return m_curSelectEntry; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickSkillItem(SpiritSkillChooseItem& item);
  void RefreshSelect(uint32_t skillId);
  void OnClickEquipBtn();

  // The slot the equip request names; it stays 0 until Init.
  int32_t m_skillSlot = 0;
  std::vector<SpiritSkillChooseItem*> m_skillChooseItems;
  std::optional<net::CSSpiritSkillEntry> m_curSelectEntry;
  engine::Node* m_rectSpiritItem = nullptr;
  engine::Node* m_itemSkillChoose = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

}  // namespace LumoGame
