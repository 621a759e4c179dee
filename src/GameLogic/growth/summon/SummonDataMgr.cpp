/*
 * Holds the role's summon state as the server's pushes deliver it and answers whether a summon can
 * be activated, fielded or raised. Pushes come in through the Update methods, which store the
 * record first and then raise the UI event, so a listener that reads back sees the new values. The
 * checks change nothing: they combine that state with the config tables, the role's level and its
 * items. Levelling checks share one rule: the row of the current level holds the cost, and the row
 * one level higher must exist.
 */
#include "GameLogic/growth/summon/SummonDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

namespace {

// Gives 0 while there is no current player, so a requirement above 0 counts as unmet.
uint32_t PlayerLevel() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->Level();
}

// A need of 0 is met even when none of the item is held.
bool HasItems(uint32_t itemId, uint32_t need) { return ActorHelper::GetItemNum(itemId) >= need; }

}  // namespace

// The awake and skill lists are replaced, not merged, so the entry must carry the summon's full
// state. A null entry leaves the old state in place.
void SummonInfo::UpdateInfo(const net::CSSummonEntry* entry) {
  if (entry == nullptr) return;
  m_id = entry->SummonID;
  m_isFight = entry->IsFight != 0;
  m_level = entry->Level;
  m_awakeType = entry->AwakeType;
  m_fightVal = entry->FightVal;
  m_awakeList = entry->AwakeList;
  m_skillList = entry->SkillList;
}

const ResDef::SummonLevelConfig* SummonInfo::GetSummonLevelConfig() const {
  return SummonCfgMgr::Instance().GetSummonLevelConfig(m_id, m_level);
}

// Null means the table ends at the current level; IsMaxLv() rests on that alone.
const ResDef::SummonLevelConfig* SummonInfo::GetSummonNextLevelConfig() const {
  return SummonCfgMgr::Instance().GetSummonLevelConfig(m_id, m_level + 1);
}

uint32_t SummonInfo::LvUpNeedPlayerLv() const {
  const ResDef::SummonLevelConfig* next = GetSummonNextLevelConfig();
  return next == nullptr ? 0 : next->MinPlayerLv;
}

bool SummonInfo::CheckLvUpNeedLv() const {
  const ResDef::SummonLevelConfig* next = GetSummonNextLevelConfig();
  return next == nullptr || PlayerLevel() >= next->MinPlayerLv;
}

// Unlike a skill, an awakening has config rows at level 0, so 0 can be used directly as the key
// for the first step's cost.
uint32_t SummonInfo::GetAwakeUpLevel(uint32_t awakeType) const {
  for (const net::CSSummonAwakeEntry& e : m_awakeList) {
    if (e.AwakeType == awakeType) return e.Level;
  }
  return 0;
}

// The -1 keeps a missing skill apart from one at level 0. Callers must test it before casting to
// unsigned.
int32_t SummonInfo::GetSkillEntryLevel(uint32_t skillType) const {
  for (const net::CSSummonSkillEntry& e : m_skillList) {
    if (e.SkillType == skillType) return static_cast<int32_t>(e.Level);
  }
  return -1;
}

// The list keeps ownership. The pointer survives later additions because each summon has its own
// allocation, but a full push or Clear() destroys it, so do not keep it across pushes.
SummonInfo* SummonDataMgr::GetSummonInfoById(uint32_t id) const {
  for (const auto& info : m_summonInfoList) {
    if (info->ID() == id) return info.get();
  }
  return nullptr;
}

// Updates in place or appends, so an id never appears twice; if one push names it twice, the later
// entry wins.
void SummonDataMgr::AddSummonInfo(const net::CSSummonEntry& entry) {
  SummonInfo* info = GetSummonInfoById(entry.SummonID);
  if (info == nullptr) info = m_summonInfoList.emplace_back(std::make_unique<SummonInfo>()).get();
  info->UpdateInfo(&entry);
}

// A non-zero IsAll drops summons missing from the push. Holding 1 and 2, a push of 2 and 3 leaves
// 1, 2 and 3 when IsAll is 0, and only 2 and 3 otherwise.
void SummonDataMgr::UpdateSummonData(const net::CSNotifySummonData& record) {
  m_fightVal = record.FightVal;
  if (record.IsAll != 0) m_summonInfoList.clear();
  for (const net::CSSummonEntry& entry : record.SummonList) AddSummonInfo(entry);
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->SummonDataChange();
}

// The first event serves the fight pop-up, the second the main window, whose red points depend on
// the list too.
void SummonDataMgr::UpdateSummonFightData(const net::CSNotifySummonFightData& record) {
  m_summonFightList = record.FightList;
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->UpdateSummonFightData();
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->SummonDataChange();
}

void SummonDataMgr::UpdateSummonStoveData(const net::CSNotifySummonStoveData& record) {
  m_summonStoveData = record;
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->UpdateSummonStoveData();
}

// Raises no event, so an open window is not redrawn by it.
void SummonDataMgr::Clear() {
  m_fightVal = 0;
  m_summonInfoList.clear();
  m_summonFightList.clear();
  m_summonStoveData = {};
}

bool SummonDataMgr::IsInFightList(uint32_t id) const {
  return std::find(m_summonFightList.begin(), m_summonFightList.end(), id) != m_summonFightList.end();
}

bool SummonDataMgr::CheckSummonCanActive(uint32_t id) const {
  if (GetSummonInfoById(id) != nullptr) return false;
  const ResDef::SummonBaseConfig* base = SummonCfgMgr::Instance().GetSummonBaseConfig(id);
  return base != nullptr && HasItems(base->ActivateItemID, base->ActivateItemCnt);
}

// Returns the number of the first row whose level the role has not reached. At role level 30, with
// row 1 at 20 and row 2 at 40, the result is 2. Missing rows are skipped.
int32_t SummonDataMgr::CheckCanFightCount() const {
  // Rows 1 to 4 are read although the fight window's slots use rows 0 to 3, and the fallback is 2, not 4: the
  // server counts the limit the same way.
  const uint32_t level = PlayerLevel();
  for (uint32_t i = 1; i <= 4; ++i) {
    const ResDef::SummonFightConfig* row = SummonCfgMgr::Instance().GetSummonFightConfig(i);
    if (row != nullptr && row->PlayerLevel > level) return static_cast<int32_t>(i);
  }
  return 2;
}

bool SummonDataMgr::CheckSummonCanFight(uint32_t id) const {
  if (GetSummonInfoById(id) == nullptr || IsInFightList(id)) return false;
  return static_cast<int32_t>(m_summonFightList.size()) < CheckCanFightCount();
}

// The role level needed comes from the next level's row, but the item and currency cost comes from
// the current one. Both costs must be covered.
bool SummonDataMgr::CheckSummonCanLvUp(uint32_t id) const {
  const SummonInfo* info = GetSummonInfoById(id);
  if (info == nullptr || info->IsMaxLv() || !info->CheckLvUpNeedLv()) return false;
  const ResDef::SummonLevelConfig* cur = info->GetSummonLevelConfig();
  if (cur == nullptr) return false;
  return HasItems(cur->NeedItemID, cur->NeedItemCnt) &&
         ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cur->NeedMoneyType), cur->NeedMoneyCnt,
                                          false);
}

// For a summon not owned the level counts as 0, so this answers for the first step without testing
// ownership; CheckSummonsAwakeUpCanLvUp tests that first.
bool SummonDataMgr::CheckSummonAwakeUpCanLvUp(uint32_t id, uint32_t awakeType) const {
  const SummonInfo* info = GetSummonInfoById(id);
  const uint32_t level = info == nullptr ? 0 : info->GetAwakeUpLevel(awakeType);
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  if (cfg.GetSummonAwakeConfig(id, awakeType, level + 1) == nullptr) return false;
  const ResDef::SummonAwakeConfig* cur = cfg.GetSummonAwakeConfig(id, awakeType, level);
  return cur != nullptr && HasItems(cur->NeedItemID, cur->NeedItemCnt);
}

bool SummonDataMgr::CheckSummonsAwakeUpCanLvUp(uint32_t id) const {
  if (GetSummonInfoById(id) == nullptr) return false;
  // Level 0 has one row per awake type, so each type is tried once, whatever level it has reached.
  for (const ResDef::SummonAwakeConfig* row : SummonCfgMgr::Instance().GetSummonAwakeAll(id, 0)) {
    if (CheckSummonAwakeUpCanLvUp(id, row->SummonAwakeType)) return true;
  }
  return false;
}

bool SummonDataMgr::CheckSummonsSkillCanLvUp(uint32_t id, uint32_t skillType) const {
  const SummonInfo* info = GetSummonInfoById(id);
  if (info == nullptr) return false;
  const int32_t level = info->GetSkillEntryLevel(skillType);
  // Must come before the cast below: -1 would become 4294967295, and adding 1 would wrap to 0.
  if (level < 1) return false;  // a skill the server has not given yet cannot be levelled
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const auto n = static_cast<uint32_t>(level);
  if (cfg.GetSummonSkillConfig(id, skillType, n + 1) == nullptr) return false;
  const ResDef::SummonSkillConfig* cur = cfg.GetSummonSkillConfig(id, skillType, n);
  return cur != nullptr && HasItems(cur->NeedItemID, cur->NeedItemCnt);
}

bool SummonDataMgr::CheckSummonsSkillsCanLvUp(uint32_t id) const {
  if (GetSummonInfoById(id) == nullptr) return false;
  for (const ResDef::SummonSkillConfig* row : SummonCfgMgr::Instance().GetSummonSkillConfig(id, 1)) {
    if (CheckSummonsSkillCanLvUp(id, row->SkillType)) return true;
  }
  return false;
}

bool SummonDataMgr::CheckPageRedPoint(EnumSummonUITabType tabType, uint32_t id) const {
  switch (tabType) {
    case EnumSummonUITabType::TYPE_SKILL:
      return CheckSummonsSkillsCanLvUp(id);
    case EnumSummonUITabType::TYPE_WAKE_UP:
      return CheckSummonsAwakeUpCanLvUp(id);
    // An unowned summon can only pass the first check, an owned one only the other two.
    case EnumSummonUITabType::TYPE_BASE_INFO:
      return CheckSummonCanActive(id) || CheckSummonCanLvUp(id) || CheckSummonCanFight(id);
    default:
      return false;
  }
}

}  // namespace LumoGame
