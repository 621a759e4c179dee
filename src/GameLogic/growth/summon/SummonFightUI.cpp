/*
 * Draws the four fight slots and sends the player's choice to the server. RefreshSummon reads the
 * fight list from SummonDataMgr and sets up each slot again; a tap comes back through the slot's
 * action to OnSelect, which stores the choice and redraws. The buttons only send requests and
 * never alter the list here. The push that follows reaches OnFightData, which redraws and closes
 * the pop-up.
 */
#include "GameLogic/growth/summon/SummonFightUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/summon/SummonNetMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- FightItem ----

void SummonFightUI::FightItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goFight, "m_goFight");
  Bind(m_imgSummonIcon, "m_imgSummonIcon");
  Bind(m_goNotFight, "m_goNotFight");
  Bind(m_goLock, "m_goLock");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_textUnlockTip, "m_textUnlockTip");
  OnClick("m_btnClick", &FightItem::OnClickSlot);
}

// Every caller passes exactly one true, so the three looks exclude each other.
void SummonFightUI::FightItem::ShowNodes(bool fight, bool notFight, bool lock) {
  m_goFight->SetActive(fight);
  m_goNotFight->SetActive(notFight);
  m_goLock->SetActive(lock);
}

// Slots are set up again on every refresh, so the selection mark, tip and background are reset
// before the state is chosen. A summon with a base row wins over the lock: its slot shows it
// whatever the role's level.
void SummonFightUI::FightItem::Init(uint32_t summonId, int32_t index, int32_t selectIndex, int32_t fightCount,
                                    Action action) {
  m_summonId = summonId;
  m_index = index;
  m_action = std::move(action);
  const ResDef::SummonBaseConfig* base = SummonCfgMgr::Instance().GetSummonBaseConfig(summonId);
  // The starting selection of -1 matches no slot, so nothing is marked until the first tap.
  m_goSelect->SetActive(selectIndex <= fightCount - 1 && index == selectIndex);
  m_textUnlockTip->GetNode().SetActive(false);
  UICommonCfg::SetSprite(*m_imgBg, index > fightCount - 1 ? "bs_frame_002" : "bs_frame_001");
  if (base != nullptr) {
    ShowNodes(true, false, false);
    UICommonCfg::SetSprite(*m_imgSummonIcon, base->BaseIcon);
    return;
  }
  if (index >= fightCount) return;
  // Slot k opens at row k's level; a slot without a row stays locked.
  const ResDef::SummonFightConfig* row = SummonCfgMgr::Instance().GetSummonFightConfig(static_cast<uint32_t>(index));
  const PlayerData* player = CurPlayerData();
  const uint32_t level = player == nullptr ? 0 : player->Level();
  // With row 2 at level 40, a role at level 30 sees slot 2 locked with 40 in the tip; from level
  // 40 on it is open and empty.
  if (row != nullptr && level >= row->PlayerLevel) {
    ShowNodes(false, true, false);
    return;
  }
  ShowNodes(false, false, true);
  if (row != nullptr) {
    m_textUnlockTip->GetNode().SetActive(true);
    m_textUnlockTip->SetText(G::R(TextDefine::ID_LABEL_SUMMON_FIGHT_UNLOCK_TIP, row->PlayerLevel));
  }
  UICommonCfg::SetSprite(*m_imgBg, "bs_frame_002");
}

void SummonFightUI::FightItem::OnClickSlot() {
  // The action is empty until Init sets it, and calling an empty std::function throws.
  if (m_action) m_action(m_summonId, m_index);
}

// ---- SummonFightUI ----

void SummonFightUI::ScriptGenerator() {
  OnClick("m_btnClose", &SummonFightUI::Close);
  OnClick("m_btnEquip", &SummonFightUI::OnEquip);
  OnClick("m_btnUnwear", &SummonFightUI::OnUnwear);
  Bind(m_rectSpiritItem, "m_rectSpiritItem");
  Bind(m_itemSummon, "m_itemSummon");
}

void SummonFightUI::RegisterEvent() { AddUIEvent(ISummonUI_Event::UpdateSummonFightData, &SummonFightUI::OnFightData); }

void SummonFightUI::OnCreate() {
  m_itemSummon->SetActive(false);
  RefreshSummon();
}

// Needs the item list brought to kSlotCount first, since the loop indexes it directly.
void SummonFightUI::RefreshSummon() {
  AdjustIconNum(fightItemList, kSlotCount, &m_rectSpiritItem->GetTransform(), m_itemSummon);
  const std::vector<uint32_t>& fight = SummonDataMgr::Instance().SummonFightList();
  for (int32_t i = 0; i < kSlotCount; ++i) {
    // Slots past the end of the list get id 0, which draws as empty or locked as long as the base
    // table has no row 0.
    const uint32_t id = static_cast<size_t>(i) < fight.size() ? fight[i] : 0;
    fightItemList[i]->Init(id, i, m_selectIndex, kSlotCount,
                           [this](uint32_t summonId, int32_t index) { OnSelect(summonId, index); });
  }
}

void SummonFightUI::OnSelect(uint32_t summonId, int32_t index) {
  m_selectSummonId = static_cast<int32_t>(summonId);
  m_selectIndex = index;
  // All slots are redrawn so that the mark also leaves the slot tapped before.
  RefreshSummon();
}

// Neither button checks on the client: the server answers for an untapped slot (-1).
void SummonFightUI::OnEquip() { SummonNetMgr::Instance().WearSummonReq(m_summonId, m_selectIndex); }

// Sends the summon of the tapped slot, not the one the pop-up was opened for: 0 for an empty slot,
// -1 before any tap.
void SummonFightUI::OnUnwear() { SummonNetMgr::Instance().UnWearSummonReq(m_selectSummonId); }

void SummonFightUI::OnFightData() {
  RefreshSummon();
  Close();
}

}  // namespace LumoGame
