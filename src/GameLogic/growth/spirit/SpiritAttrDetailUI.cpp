/*
 * Lists a spirit's attributes by source and shows their total and the spirit's power. A
 * SetCurSelectSpirit event looks the spirit up and runs Init, which fills the level, star and
 * formation groups in turn and then the total. The star and formation groups add each listed row
 * to m_allAttrMgr as they draw it, so drawing and summing happen in one pass.
 */
#include "GameLogic/growth/spirit/SpiritAttrDetailUI.h"

#include <cmath>
#include <span>
#include <string>

#include "BattleCore/actors/ActorAttr.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/AttrListRules.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/spirit/SpiritData.h"

namespace LumoGame {

void SpiritAttrDetailUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SetCurSelectSpirit, &SpiritAttrDetailUI::RefreshCurSpiritInfo);
}

void SpiritAttrDetailUI::RefreshCurSpiritInfo(uint32_t spiritId) {
  PlayerData* player = CurPlayerData();
  SpiritInfo* info = player ? player->SpiritData().GetSpiritInfo(spiritId) : nullptr;
  if (info == nullptr) return;
  // The pointer is borrowed from the player's spirit data; this window does not own it.
  m_spiritInfo = info;
  Init();
}

void SpiritAttrDetailUI::Init() {
  // The total is emptied first, or a second Init would add the same attributes again. ShowAllAttr
  // has to follow the groups, since they are what feeds the total.
  m_allAttrMgr.ClearImpact();
  ShowLvAttr();
  ShowStepAttr();
  ShowFormatAttr();
  ShowAllAttr();
  const float fight = m_spiritInfo ? m_spiritInfo->GetFight() : 0;
  // Power is rounded down to a whole number, so 1234.9 shows as 1234; without a spirit it is 0.
  m_textPower->SetText(std::to_string(static_cast<int64_t>(std::floor(fight))));
  RebuildLayout();
}

void SpiritAttrDetailUI::ShowLvAttr() {
  const auto* level = m_spiritInfo ? m_spiritInfo->GetSpiritLevelConfig() : nullptr;
  // The span stays empty when there is no spirit or no level row, and the group is then filled
  // from an empty list.
  std::span<const ResDef::ResAttrImpactData> list;
  if (level != nullptr) list = level->AttrList;
  ShowPlainGroup(m_lvRows, m_gridLvAttr, list);
}

// Star attributes are shares of the player's own attributes: each becomes an amount of the player's value.
void SpiritAttrDetailUI::ShowStepAttr() {
  const auto* star = m_spiritInfo ? m_spiritInfo->GetSpiritUpStarLvConfig() : nullptr;
  // A missing star row gives a count of 0, so there is no row for which `star` would be read.
  const size_t count = star ? star->AttrList.size() : 0;
  ShowRows(m_stepRows, m_gridStepAttr, count, [&](size_t i, EquipDesItem& row) {
    const ResDef::ResAttrImpactData& e = star->AttrList[i];
    const ResDef::AttrDataConfig* def = AttrListRules::Def(e.DataType);
    float value = AttrListRules::ShownValue(e.Value, def, false);
    int32_t addType = 0;
    if (const BattleCore::ActorAttrImpactData* player = AttrListRules::PlayerAttr(e.DataType)) {
      // A share of 0.1 on a player value of 2000 becomes 200. The amount also takes the add type
      // of the player's attribute; when the player lacks that attribute, the share itself is kept
      // with add type 0.
      value *= player->m_value.AsFloat();
      addType = static_cast<int32_t>(player->m_addType);
    }
    row.gameObject()->SetActive(AttrListRules::Listed(def, value));
    // The definition is used only after Listed has accepted the row. A rejected row is hidden and
    // also stays out of the total.
    if (!AttrListRules::Listed(def, value)) return;
    row.Init(def->AttrName, value, def->IsShowPercent == 1, true);
    m_allAttrMgr.AddAttrImpact(e.DataType, addType, value);
  });
}

void SpiritAttrDetailUI::ShowFormatAttr() {
  const PlayerData* player = CurPlayerData();
  // Formation bonuses belong to the fighting spirit alone, so for another spirit, or without
  // player data, the list is null and the group gets no rows.
  const bool fighting =
      player && m_spiritInfo && player->SpiritData().GetFightingSpiritId() == m_spiritInfo->SpiritId();
  const auto* list = fighting ? &player->SpiritData().GetAttrFormatAdditionImpactMgr().listEffect() : nullptr;
  ShowRows(m_formatRows, m_gridFormatAttr, list ? list->size() : 0, [&](size_t i, EquipDesItem& row) {
    const ActorAttrImpactData& e = *(*list)[i];
    const ResDef::AttrDataConfig* def = AttrListRules::Def(e.m_dataType);
    const float value = AttrListRules::ShownValue(e.m_value, def, true);
    row.gameObject()->SetActive(AttrListRules::Listed(def, value));
    if (!AttrListRules::Listed(def, value)) return;
    row.Init(def->AttrName, value, def->IsShowPercent == 1, true);
    m_allAttrMgr.AddAttrImpact(e.m_dataType, e.m_addType, value);
  });
}

}  // namespace LumoGame
