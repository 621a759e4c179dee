/*
 * Fills the attribute window of one summon, group by group, and then the total and the power.
 * RefreshCurSummonInfo sets the summon and calls Init, which clears the collectors and runs the
 * steps in a fixed order. Awakening entries go both into a collector of their own kind and into
 * the shared total m_allAttrMgr, so the total is drawn after the groups. A summon without data is
 * shown as a level 1 preview with no awakenings.
 */
#include "GameLogic/growth/summon/SummonAttrDetailUI.h"

#include <cmath>

#include "BattleCore/actors/ActorAttr.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/AttrListRules.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"

namespace LumoGame {

// The info pointer may be null, which the steps below accept. It is looked up again on each call,
// so call this and not just Init when the summon changes.
void SummonAttrDetailUI::RefreshCurSummonInfo(uint32_t summonId) {
  m_summonId = summonId;
  m_summonInfo = SummonDataMgr::Instance().GetSummonInfoById(summonId);
  Init();
}

void SummonAttrDetailUI::Init() {
  // The collectors add up what they are given, so a second Init without clearing would count the
  // awakening shares twice.
  m_allAttrMgr.ClearImpact();
  m_awakeSummonAttrMgr.ClearImpact();
  m_awakeInheritAttrMgr.ClearImpact();
  ShowLvAttr();
  // Must come before the summon rows, which are placed after the inherit rows in the same grid.
  ShowAwakeUpInheritAttr();
  ShowAwakeUpSummonAttr();
  ShowStovetAttr();
  ShowAllAttr();
  ShowPower();
  RebuildLayout();
}

void SummonAttrDetailUI::ShowLvAttr() {
  // Without data for the summon, its level 1 row is shown.
  const uint32_t level = m_summonInfo == nullptr ? 1 : m_summonInfo->Level();
  const ResDef::SummonLevelConfig* row = SummonCfgMgr::Instance().GetSummonLevelConfig(m_summonId, level);
  if (row != nullptr) ShowPlainGroup(m_lvRows, m_gridLvAttr, row->SummonAttrList);
}

void SummonAttrDetailUI::ShowStovetAttr() {
  // The furnace level belongs to the player's summon data as a whole, so this group is the same
  // whichever summon is chosen.
  const uint32_t level = SummonDataMgr::Instance().SummonStoveData().Level;
  const ResDef::SummonStoveConfig* row = SummonCfgMgr::Instance().GetSummonStoveConfig(level);
  if (row != nullptr) ShowPlainGroup(m_formatRows, m_gridFormatAttr, row->StoveAttrList);
}

// Walks the summon's awake types in table order and hands each owned awakening's row to `add`; a type whose row
// is missing ends the walk.
template <class Add>
static void WalkAwakenings(uint32_t summonId, const SummonInfo* info, Add add) {
  if (info == nullptr) return;
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  // The level 0 rows serve as the list of awake types; the row for the level actually reached is
  // fetched separately below.
  for (const ResDef::SummonAwakeConfig* type : cfg.GetSummonAwakeAll(summonId, 0)) {
    const uint32_t level = info->GetAwakeUpLevel(type->SummonAwakeType);
    // Level 0 means that this type has not been awakened, so it adds nothing.
    if (level == 0) continue;
    const ResDef::SummonAwakeConfig* row = cfg.GetSummonAwakeConfig(summonId, type->SummonAwakeType, level);
    if (row == nullptr) return;
    add(*row);
  }
}

// The add type an awakening's share joins the total with: the role's own for that attribute, else the entry's, so
// that the share merges with the level and furnace rows of the same attribute instead of standing as a row of
// its own.
static int32_t TotalAddType(const BattleCore::ActorAttrImpactData* player, const ResDef::ResAttrImpactData& entry) {
  return player == nullptr ? static_cast<int32_t>(entry.AddType) : static_cast<int32_t>(player->m_addType);
}

void SummonAttrDetailUI::addAwakeUpInheritAttr() {
  WalkAwakenings(m_summonId, m_summonInfo, [this](const ResDef::SummonAwakeConfig& row) {
    for (const ResDef::ResAttrImpactData& entry : row.InheritAttrList) {
      const ResDef::AttrDataConfig* def = AttrListRules::Def(entry.DataType);
      float value = AttrListRules::ShownValue(entry.Value, def, true);
      const BattleCore::ActorAttrImpactData* player = AttrListRules::PlayerAttr(entry.DataType);
      // An inherited entry is a share of the role's own attribute: a share of 0.1 with a role
      // value of 500 adds 50. If the role lacks the attribute, the share itself is kept.
      if (player != nullptr) value *= player->m_value.AsFloat();
      const int32_t addType = TotalAddType(player, entry);
      // Tested after the multiplication, so it judges the amount that would be shown and not the
      // configured share.
      if (!AttrListRules::Listed(def, value)) continue;
      m_awakeInheritAttrMgr.AddAttrImpact(entry.DataType, addType, value);
      m_allAttrMgr.AddAttrImpact(entry.DataType, addType, value);
    }
  });
}

void SummonAttrDetailUI::AddAwakeUpSummonAttr() {
  WalkAwakenings(m_summonId, m_summonInfo, [this](const ResDef::SummonAwakeConfig& row) {
    for (const ResDef::ResAttrImpactData& entry : row.SummonAttrList) {
      const ResDef::AttrDataConfig* def = AttrListRules::Def(entry.DataType);
      const int32_t addType = TotalAddType(AttrListRules::PlayerAttr(entry.DataType), entry);
      if (!AttrListRules::Listed(def, entry.Value)) continue;
      // The group keeps the entry's configured add type, while the total below uses the role's
      // where there is one. The same entry can therefore be filed under different add types in the
      // two collectors.
      m_awakeSummonAttrMgr.AddAttrImpact(entry.DataType, entry.AddType, entry.Value);
      m_allAttrMgr.AddAttrImpact(entry.DataType, addType, entry.Value);
    }
  });
}

void SummonAttrDetailUI::ShowAwakeUpInheritAttr() {
  addAwakeUpInheritAttr();
  ShowCollector(m_stepRows, m_gridStepAttr, m_awakeInheritAttrMgr);
}

void SummonAttrDetailUI::ShowAwakeUpSummonAttr() {
  AddAwakeUpSummonAttr();
  // The awakening summon rows follow the inherit rows in the same grid.
  const size_t inherit = m_awakeInheritAttrMgr.listEffect().size();
  const auto& list = m_awakeSummonAttrMgr.listEffect();
  // Extends the row list to hold both kinds. With 3 inherit rows and 2 summon rows there are 5,
  // and the summon rows take indices 3 and 4.
  AdjustIconNum(m_stepRows, inherit + list.size(), &m_gridStepAttr->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < list.size(); ++i) {
    const ResDef::AttrDataConfig* def = AttrListRules::Def(list[i]->m_dataType);
    m_stepRows[inherit + i]->gameObject()->SetActive(true);
    // An attribute without a definition is still listed, with an empty name and as a plain number.
    m_stepRows[inherit + i]->Init(def == nullptr ? std::string() : def->AttrName, list[i]->m_value,
                                  def != nullptr && def->IsShowPercent == 1, true);
  }
}

// Without data for the summon, the value of the first attribute in its level 1 row stands in for
// the power, or an empty text if that row is missing.
void SummonAttrDetailUI::ShowPower() {
  if (m_summonInfo != nullptr) {
    m_textPower->SetText(std::to_string(m_summonInfo->FightVal()));
    return;
  }
  const ResDef::SummonLevelConfig* first = SummonCfgMgr::Instance().GetSummonLevelConfig(m_summonId, 1);
  m_textPower->SetText(first == nullptr ? std::string() : G::R("{0}", first->SummonAttrList[0].Value));
}

}  // namespace LumoGame
