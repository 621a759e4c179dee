/*
 * Looks up a spirit's table rows by its id, level and star, and derives its costs, its
 * requirements and its fight value from them. No row is stored, so after UpdateInfo the next call
 * already answers for the new values. The cost getters turn a missing row into zeros, so callers
 * need no null check for them. One UpdateInfo takes over an owned spirit from the server, the
 * other sets up one that is not owned.
 */
#include "GameLogic/growth/spirit/SpiritInfo.h"

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/framework/player/AttrListRules.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"

namespace LumoGame {

namespace {

constexpr uint32_t kGold = 2;  // CURRENCY_GOLD
// The AddType whose value is a fraction of the player's attribute and not an amount.
constexpr int32_t kRelative = 2;

SpiritConfigMgr& Cfg() { return SpiritConfigMgr::Instance(); }

float Weight(int32_t type) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(type);
  // An attribute without a table row counts with its plain value.
  return def == nullptr ? 1.0f : def->FightValWeight;
}

}  // namespace

const ResDef::SpiritBaseConfig* SpiritInfo::GetSpiritBaseConfig() const {
  return Cfg().GetSpiritBaseConfig(m_spiritId);
}
const ResDef::SpiritLevelConfig* SpiritInfo::GetSpiritLevelConfig() const {
  return Cfg().GetSpiritLevelConfig(m_spiritId, m_level);
}
const ResDef::SpiritLevelConfig* SpiritInfo::GetNextSpiritLevelConfig() const {
  // Null when the table has no row for the next level, which is how IsMaxLv recognises the top.
  return Cfg().GetSpiritLevelConfig(m_spiritId, m_level + 1);
}
const ResDef::SpiritUpStarLvConfig* SpiritInfo::GetSpiritUpStarLvConfig() const {
  return Cfg().GetSpiritUpStarLvConfig(m_spiritId, m_starLv);
}
const ResDef::SpiritUpStarLvConfig* SpiritInfo::GetNextSpiritUpStarLvConfig() const {
  return Cfg().GetSpiritUpStarLvConfig(m_spiritId, m_starLv + 1);
}

std::string SpiritInfo::GetSpiritName() const {
  const auto* base = GetSpiritBaseConfig();
  return base ? base->Name : std::string();
}

std::string SpiritInfo::GetSpiritGetTipDesc() const {
  const auto* base = GetSpiritBaseConfig();
  return base ? base->GetTipDesc : std::string();
}

uint32_t SpiritInfo::ActiveOrLvUpItemID() const {
  if (!m_isActive) {
    const auto* base = GetSpiritBaseConfig();
    return base ? base->ActivateItemID : 0;
  }
  // The row of the current level, not of the next one, holds the cost of leaving that level.
  const auto* level = GetSpiritLevelConfig();
  return level ? level->NeedItemID : 0;
}

uint32_t SpiritInfo::ActiveOrLvUpItemNum() const {
  if (!m_isActive) {
    const auto* base = GetSpiritBaseConfig();
    return base ? base->ActivateItemCnt : 0;
  }
  const auto* level = GetSpiritLevelConfig();
  return level ? level->NeedItemCnt : 0;
}

bool SpiritInfo::CheckActiveOrLvUpNeedItem() const {
  const PlayerData* player = CurPlayerData();
  // Without a player nothing is held, so the check then passes only for a need of 0.
  const uint32_t held = player ? player->GetItemNum(ActiveOrLvUpItemID()) : 0;
  return held >= ActiveOrLvUpItemNum();
}

uint32_t SpiritInfo::LvUpNeedPlayerLv() const {
  const auto* level = GetSpiritLevelConfig();
  return level ? level->MinPlayerLv : 0;
}

bool SpiritInfo::CheckLvUpNeedLv() const {
  const PlayerData* player = CurPlayerData();
  return (player ? player->Level() : 0) >= LvUpNeedPlayerLv();
}

uint32_t SpiritInfo::LvUpItemMoneyType() const {
  const auto* level = GetSpiritLevelConfig();
  // The condition is (m_isActive && level) as a whole: a spirit not owned, or one without a level
  // row, answers gold, and LvUpItemMoneyNum pairs that with an amount of 0.
  return m_isActive && level ? level->NeedMoneyType : kGold;
}

uint32_t SpiritInfo::LvUpItemMoneyNum() const {
  const auto* level = GetSpiritLevelConfig();
  return m_isActive && level ? level->NeedMoneyCnt : 0;
}

ResDef::SpiritUpStarCostItemCfg SpiritInfo::BreakCost(size_t index) const {
  const auto* star = GetSpiritUpStarLvConfig();
  // The index is not checked; the header's getters pass 0 and 1. The result is a copy because the
  // fallback is a temporary.
  return star ? star->UpStarCostList[index] : ResDef::SpiritUpStarCostItemCfg{};
}

uint32_t SpiritInfo::BreakNeedLevel() const {
  const auto* star = GetSpiritUpStarLvConfig();
  return star ? star->MinSpiritLv : 0;
}

int32_t SpiritInfo::MaxFightSpiritCnt() {
  return Cfg().GetIntParam(static_cast<int32_t>(ResDef::SpiritFuncID::FightSpiritCnt));
}

float SpiritInfo::GetFight() const {
  float fight = 0;
  if (const auto* level = GetSpiritLevelConfig()) {
    for (const ResDef::ResAttrImpactData& e : level->AttrList) {
      // Zero and negative values add nothing: a value of 100 with weight 2 adds 200, one of -100
      // adds 0.
      if (e.DataType != 0 && e.Value > 0) fight += Weight(e.DataType) * e.Value;
    }
  }
  const PlayerData* player = CurPlayerData();
  if (const auto* star = GetSpiritUpStarLvConfig(); star != nullptr && player != nullptr) {
    for (const ResDef::ResAttrImpactData& e : star->AttrList) {
      if (e.DataType == 0 || e.Value <= 0) continue;
      const auto* shown = AttrListRules::PlayerAttr(e.DataType);
      if (shown == nullptr) continue;
      // A relative 0.1 on a player attribute of 500 counts as 50, and with weight 2 it adds 100
      // below. The result therefore moves with the player's attributes even when the spirit stays
      // the same.
      const float value = e.AddType == kRelative ? e.Value * shown->m_value.AsFloat() : e.Value;
      fight += Weight(e.DataType) * value;
    }
  }
  // The formation share goes only to the first worn spirit in the list's order. When none fights
  // the id is 0, so a spirit with a real id gets no share.
  if (player != nullptr && player->SpiritData().GetFightingSpiritId() == m_spiritId) {
    for (const auto& impact : player->SpiritData().GetAttrFormatAdditionImpactMgr().listEffect()) {
      if (impact->m_dataType != 0 && impact->m_addType >= 1) fight += Weight(impact->m_dataType) * impact->m_value;
    }
  }
  return fight;
}

void SpiritInfo::UpdateInfo(const net::CSSpiritEntry& entry) {
  m_spiritId = entry.SpiritID;
  m_isWear = entry.IsWear != 0;
  m_level = entry.Level;
  m_starLv = entry.StarLevel;
  // Being in the server's data is what makes a spirit owned.
  m_isActive = true;
}

void SpiritInfo::UpdateInfo(uint32_t spiritId) {
  // The check stands before the first write, so an unknown id cannot leave the spirit half reset.
  if (Cfg().GetSpiritBaseConfig(spiritId) == nullptr) return;
  m_spiritId = spiritId;
  m_isWear = false;
  m_level = 1;
  m_starLv = 1;
  m_isActive = false;
}

}  // namespace LumoGame
