/*
 * Lists the role's skill bag and equips the chosen skill into the slot given to Init. Refresh
 * rebuilds the rows from SpiritData on opening and at each SpiritDataChange, then puts the
 * highlight back. A tap copies the row's entry into the window, and the equip button sends that
 * copy's skill id with the slot. Init should run before the button is used, since it sets the
 * slot.
 */
#include "GameLogic/growth/spirit/SpiritSkillChooseUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {
constexpr float kSpiritChooseSkillScale = 0.85f;
}

// ---- SpiritSkillChooseItem ----

void SpiritSkillChooseItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  m_goSelect->SetActive(false);
  m_skillItem = CreateWidgetByType<SpiritSkillItem>(&Require("m_tfItem").GetTransform(), true);
}

void SpiritSkillChooseItem::Init(const net::CSSpiritSkillEntry* entry) {
  // A null entry or skill id 0 hides the row, so a shown row has a nonzero id.
  const bool shown = entry != nullptr && entry->SkillID != 0;
  gameObject()->SetActive(shown);
  if (!shown) return;
  // A copy, so a later tap does not depend on the bag's storage.
  m_skillEntry = *entry;
  if (m_skillItem != nullptr) m_skillItem->Init(m_skillEntry.SkillID, m_skillEntry.Level);
}

void SpiritSkillChooseItem::RefreshSelect(uint32_t skillId) { m_goSelect->SetActive(m_skillEntry.SkillID == skillId); }

void SpiritSkillChooseItem::SetSkillScale(float factor) {
  if (m_skillItem != nullptr) m_skillItem->SetSkillItemScale(factor);
}

// ---- SpiritSkillChooseUI ----

void SpiritSkillChooseUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &SpiritSkillChooseUI::Close);
  Bind(m_rectSpiritItem, "m_rectSpiritItem");
  Bind(m_itemSkillChoose, "m_itemSkillChoose");
  Bind(m_textDesc, "m_textDesc");
  OnClick("bottomNode/m_btnEquip", &SpiritSkillChooseUI::OnClickEquipBtn);
  // The window's own row node stays hidden; the rows in the list turn visible through their Init.
  m_itemSkillChoose->SetActive(false);
}

void SpiritSkillChooseUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritSkillChooseUI::Refresh);
}

void SpiritSkillChooseUI::Init(int32_t skillSlot) {
  m_skillSlot = skillSlot;
  Refresh();
}

void SpiritSkillChooseUI::Refresh() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const auto& bag = player->SpiritData().GetSpiritSkillBagEntries();
  FillList(m_skillChooseItems, bag.size(), &m_rectSpiritItem->GetTransform(), m_itemSkillChoose,
           [&](SpiritSkillChooseItem& row, size_t i) {
             row.Init(&bag[i]);
             row.BindClickEvent([this](SpiritSkillChooseItem& tapped) { OnClickSkillItem(tapped); });
             row.SetSkillScale(kSpiritChooseSkillScale);
           });
  // Refilled rows need the highlight set again. With nothing chosen, 0 is passed, which matches no
  // visible row.
  RefreshSelect(m_curSelectEntry ? m_curSelectEntry->SkillID : 0);
}

void SpiritSkillChooseUI::OnClickSkillItem(SpiritSkillChooseItem& item) {
  m_curSelectEntry = item.Entry();
  const auto* row =
      SpiritConfigMgr::Instance().GetSpiritSkillLvUpConfig(m_curSelectEntry->SkillID, m_curSelectEntry->Level);
  // A skill level without a config row clears the text, so the description of the skill tapped
  // before does not linger.
  m_textDesc->SetText(row == nullptr ? std::string() : row->SKillDesc);
  RefreshSelect(m_curSelectEntry->SkillID);
}

void SpiritSkillChooseUI::RefreshSelect(uint32_t skillId) {
  // Rows are matched by skill id and not by position, so the highlight follows the skill when the
  // bag's order changes.
  for (SpiritSkillChooseItem* row : m_skillChooseItems) row->RefreshSelect(skillId);
}

void SpiritSkillChooseUI::OnClickEquipBtn() {
  if (!m_curSelectEntry) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_CHOOSE_EQUIP_SKILL);
    return;
  }
  // The reply is handled by SpiritNetMgr, so the window can close without waiting for it.
  SpiritNetMgr::Instance().SpiritEquipSkillReq(m_curSelectEntry->SkillID, m_skillSlot);
  Close();
}

}  // namespace LumoGame
