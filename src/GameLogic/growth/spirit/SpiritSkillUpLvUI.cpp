/*
 * Shows the skill worn in a slot with its present and next effect, and offers to level it up or
 * take it off. Refresh copies the slot's entry from SpiritData, looks up the config rows of this
 * level and the next, and notes whether the role holds enough material. The buttons act on that
 * copy and that flag, so both are renewed on spirit data and equipment changes. Init must supply a
 * nonzero slot before there is anything to show.
 */
#include "GameLogic/growth/spirit/SpiritSkillUpLvUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {
constexpr float kSpiritUpLvSkillScale = 0.9f;
constexpr int32_t kSpiritUpLvGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS
}  // namespace

void SpiritSkillUpLvUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &SpiritSkillUpLvUI::Close);
  Bind(m_textCur, "m_vlayCur/m_textCur");
  Bind(m_textNext, "m_vlayNext/m_textNext");
  Bind(m_textMaterialName, "m_goMaterialNode/m_textMaterialName");
  Bind(m_textMaterialNum, "m_goMaterialNode/m_textMaterialName/m_textMaterialNum");
  OnClick("btnNode/m_btnUpLv", &SpiritSkillUpLvUI::OnClickUpLvBtn);
  OnClick("btnNode/m_btnUnWear", &SpiritSkillUpLvUI::OnClickUnWearBtn);
  m_spiritSkillItem = CreateWidgetByType<SpiritSkillItem>(&Require("topNode/m_tfSkillItem").GetTransform(), true);
  m_materialItem = CreateWidgetByType<EquipItem>(&Require("m_goMaterialNode").GetTransform(), true);
  // Makes the material cell the first child of its node, ahead of the name text.
  if (m_materialItem != nullptr) m_materialItem->transform()->SetSiblingIndex(0);
}

void SpiritSkillUpLvUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritSkillUpLvUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritSkillUpLvUI::Refresh);
}

void SpiritSkillUpLvUI::Init(int32_t skillSlot) {
  // 0 counts as no slot here and in OnClickUnWearBtn, so the window keeps the slot it had.
  if (skillSlot == 0) return;
  m_skillSlot = skillSlot;
  Refresh();
}

void SpiritSkillUpLvUI::Refresh() {
  const PlayerData* player = CurPlayerData();
  const auto* entry = player == nullptr ? nullptr : player->SpiritData().GetSpiritSkillSlotEntry(m_skillSlot);
  // Without a role or an entry, whatever was last drawn stays.
  if (entry == nullptr) return;
  // Kept as a copy because the level-up button needs it after this call has ended.
  m_skillSlotEntry = *entry;
  const uint32_t skillId = entry->Skill.SkillID;
  const uint32_t level = entry->Skill.Level;
  if (m_spiritSkillItem != nullptr) {
    m_spiritSkillItem->Init(skillId, level);
    m_spiritSkillItem->SetSkillItemScale(kSpiritUpLvSkillScale);
  }
  SpiritConfigMgr& cfg = SpiritConfigMgr::Instance();
  const auto* now = cfg.GetSpiritSkillLvUpConfig(skillId, level);
  // A missing row for the next level is what marks the top level: at level 5 with no row for 6,
  // the text says so.
  const auto* next = cfg.GetSpiritSkillLvUpConfig(skillId, level + 1);
  m_textCur->SetText(now == nullptr ? std::string() : now->SKillDesc);
  m_textNext->SetText(next == nullptr ? G::R(TextDefine::ID_LABEL_BIANSHEN_MAX_SKILL_LV) : next->SKillDesc);
  // The cost of a step stands in the row being left, so going from level 4 to 5 reads row 4.
  // Without that row there is no material to show.
  if (now == nullptr) return;
  const uint32_t itemId = now->NeedItemID;
  if (m_materialItem != nullptr) {
    m_materialItem->RefreshDataByItemId(itemId, 0, kSpiritUpLvGoodsKind);
    // The id is captured by value, since the click comes long after this local is gone.
    m_materialItem->BindClickEvent(
        [itemId](UILoopItemWidget&) { EquipItem::SimpleClickFunc(itemId, 0, true, 0, true); });
  }
  m_textMaterialName->SetText(GoodsName(itemId));
  // Holding exactly the amount needed is enough: 5 held for a cost of 5 allows the step.
  m_canUpLv = ActorHelper::GetItemNum(itemId) >= now->NeedItemCnt;
  m_textMaterialNum->SetText(HeldOfNeeded(itemId, now->NeedItemCnt));
}

void SpiritSkillUpLvUI::OnClickUpLvBtn() {
  if (!m_skillSlotEntry) return;
  const auto& skill = m_skillSlotEntry->Skill;
  // Tested before the material, so at the top level the player is told that and not that items are
  // lacking.
  if (SpiritConfigMgr::Instance().GetSpiritSkillLvUpConfig(skill.SkillID, skill.Level + 1) == nullptr) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR);
  } else if (!m_canUpLv) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ITEM_NOT_ENOUGH);
  } else {
    SpiritNetMgr::Instance().SpiritSkillUpLvReq(skill.SkillID);
  }
}

void SpiritSkillUpLvUI::OnClickUnWearBtn() {
  if (m_skillSlot == 0) return;
  // Only the slot number is sent, and the window closes without waiting for the reply.
  SpiritNetMgr::Instance().SpiritUnEquipSkillReq(m_skillSlot);
  Close();
}

}  // namespace LumoGame
