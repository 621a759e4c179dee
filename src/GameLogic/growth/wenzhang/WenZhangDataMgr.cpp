/*
 * Turns each seal push into one entity per seal, with its table rows already resolved, and answers
 * from those entities whether a level, stage, awakening, talent or resonance step is open. The
 * checks change nothing and spend nothing; they compare the pushed state with the rows and with
 * what the player holds. The attribute preview works differently: RefreshBaseAttrInfoById fills
 * two collections shared by all seals, so it must run for a seal before the current and next lists
 * are read.
 */
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IWenZhangUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kSpecialTalent = 2;
constexpr uint32_t kNoTalent = 3;

WenZhangConfigMgr& Cfg() { return WenZhangConfigMgr::Instance(); }

}  // namespace

// ---- WenZhangEntity ----

void WenZhangEntity::RefreshData(const net::CSSealEntry& entry) {
  id = entry.SealID;
  curLevel = entry.Level;
  curFightVal = entry.FightVal;
  curAwakeLevel = entry.AwakeLevel;
  curStage = entry.Stage;
  csSealData = entry;
  baseCfg = Cfg().GetSealBaseConfigByID(id);
  curSealAwakeCfgList = Cfg().GetCurAwakeLevelSealAwakeCfgListByID(id, curAwakeLevel);
  levelCfg = Cfg().GetCurLevelSealLevelConfigByID(id, curLevel);
  // Needs levelCfg and curStage from the lines above, so it cannot move up.
  isCurStageMaxLevel = WenZhangDataMgr::CheckCurStageIsLevelMax(levelCfg, curStage);
  StageCfg = Cfg().GetCurSealStageConfigByID(id, curStage);
  // Runs last because it may replace both the awakening level and the talent list set above.
  HandleAwakeLevel();
}

// Steps down once only. If level 5 is pushed and has one talent or none, the entity keeps level 4
// with that level's talents, while csSealData still holds the pushed 5. A seal without awakening
// rows is left as it is. Afterwards a list on a seal not marked as fully awakened has at least two
// talents.
void WenZhangEntity::HandleAwakeLevel() {
  if (!curSealAwakeCfgList || curSealAwakeCfgList->size() > 1) return;
  --curAwakeLevel;
  curSealAwakeCfgList = Cfg().GetCurAwakeLevelSealAwakeCfgListByID(id, curAwakeLevel);
  isMaxAwakeUp = true;
}

// ---- WenZhangDataMgr ----

void WenZhangDataMgr::OnRoleLogout() {
  m_dicCSSealEntry.clear();
  m_dicwzEntity.clear();
  m_activeResonanceList.clear();
  m_baseCfgNum = 0;
  // These collections do not depend on the entities, so without clearing them GetCurAttrInfo and
  // GetNextAttrInfo would still return the previous role's last seal.
  m_curWZCurBaseAttrMgr.ClearImpact();
  m_curWZNextBaseAttrMgr.ClearImpact();
}

void WenZhangDataMgr::UpdateWenZhangNotifyData(const net::CSNotifySealData& push) {
  const net::CSNotifySealData copy = push;
  // A full push replaces everything. Any other push merges: the seals it names are overwritten,
  // the rest stay, and resonances are only added, each id once.
  if (copy.IsAll == 1) {
    m_dicCSSealEntry.clear();
    m_activeResonanceList.clear();
    m_dicwzEntity.clear();
  }
  for (const net::CSSealEntry& entry : copy.SealList) {
    m_dicCSSealEntry[entry.SealID] = entry;
    m_dicwzEntity[entry.SealID].RefreshData(m_dicCSSealEntry[entry.SealID]);
  }
  for (int32_t id : copy.ResonanceList) {
    if (std::find(m_activeResonanceList.begin(), m_activeResonanceList.end(), id) == m_activeResonanceList.end()) {
      m_activeResonanceList.push_back(id);
    }
  }
  // Counts the seals held, not the rows of the base table.
  m_baseCfgNum = static_cast<int32_t>(m_dicwzEntity.size());
  // Sent last, so a listener that reads back sees all entities and resonances of the push in
  // place.
  if (auto* ui = GameEvent::Get<IWenZhangUI>()) ui->RefreshSealDataInfo();
}

// The pointer survives a partial push, since map nodes do not move, but a full push or a logout
// destroys the entity behind it. Look it up again rather than keeping it.
WenZhangEntity* WenZhangDataMgr::GetWenZhangEntityById(int32_t sealId) {
  auto found = m_dicwzEntity.find(sealId);
  return found == m_dicwzEntity.end() ? nullptr : &found->second;
}

// Two kinds of nothing come back: a null pointer when the seal is not held, and an empty optional
// when it has no awakening rows. Callers must test both.
const std::optional<std::vector<const ResDef::SealAwakeConfig*>>* WenZhangDataMgr::GetCurWenZhangAwakeCfg(
    int32_t sealId) {
  WenZhangEntity* entity = GetWenZhangEntityById(sealId);
  return entity == nullptr ? nullptr : &entity->curSealAwakeCfgList;
}

// The special talent first, then by talent id: the first is the one drawn at the centre.
std::optional<std::vector<const ResDef::SealAwakeConfig*>> WenZhangDataMgr::GetCurWenZhangAwakeCfgIsSort(
    int32_t sealId) {
  const auto* list = GetCurWenZhangAwakeCfg(sealId);
  if (list == nullptr || !*list) return std::nullopt;
  // Sorts a copy, so the entity's own list keeps table order. Talents 11 (type 1), 15 (type 2) and
  // 10 (type 1) come out as 15, 10, 11.
  std::vector<const ResDef::SealAwakeConfig*> sorted = **list;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
    if (a->TalentType != b->TalentType) return a->TalentType > b->TalentType;
    return a->TalentID < b->TalentID;
  });
  return sorted;
}

bool WenZhangDataMgr::CheckCurLevelIsMaxLevel(int32_t sealId, int32_t level) {
  const ResDef::SealLevelConfig* top = Cfg().GetCurLevelMaxSealLevelConfigByID(sealId);
  return top != nullptr && static_cast<int64_t>(top->Level) == level;
}

// Tells whether the level can rise no further within this stage. If the row of level 11 needs
// stage 3, a seal at level 10 gets true at stage 2 and false at stage 3.
bool WenZhangDataMgr::CheckCurStageIsLevelMax(const ResDef::SealLevelConfig* levelCfg, int32_t stage) {
  if (levelCfg == nullptr) return false;
  const auto seal = static_cast<int32_t>(levelCfg->SealID);
  const ResDef::SealLevelConfig* top = Cfg().GetCurLevelMaxSealLevelConfigByID(seal);
  // The top level has to be caught first: looking up the level after it returns the top row again,
  // and the stage comparison below would then judge the seal against its own row.
  if (top != nullptr && top->Level == levelCfg->Level) return true;
  const ResDef::SealLevelConfig* next =
      Cfg().GetCurLevelSealLevelConfigByID(seal, static_cast<int32_t>(levelCfg->Level) + 1);
  return next != nullptr && stage < static_cast<int64_t>(next->NeedStage);
}

// Both the currency and the item must suffice, and holding exactly the cost is enough. Without a
// player nothing is affordable.
bool WenZhangDataMgr::HoldsCost(uint32_t currencyType, uint32_t currencyCnt, uint32_t itemId, uint32_t itemCnt) const {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  return player->GetMoney(static_cast<ResDef::CurrencyType>(currencyType)) >= currencyCnt &&
         player->GetItemNum(itemId) >= itemCnt;
}

bool WenZhangDataMgr::CheckWenZhangIsCanLevelUp(int32_t sealId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || e->levelCfg == nullptr) return false;
  const ResDef::SealLevelConfig& level = *e->levelCfg;
  // Uses the level of the resolved row, not the pushed one, so a pushed level unknown to the
  // table, which resolves to the last row, counts as the maximum.
  if (CheckCurLevelIsMaxLevel(sealId, static_cast<int32_t>(level.Level))) return false;
  if (e->curStage < static_cast<int64_t>(level.NeedStage) || e->isCurStageMaxLevel) return false;
  return HoldsCost(level.CurrencyType, level.CurrencyCnt, level.ConsumeItemID, level.ConsumeItemCnt);
}

// The cost is the current stage's; the role level is the next stage's.
bool WenZhangDataMgr::CheckWenZhangIsCanStageUp(int32_t sealId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || e->StageCfg == nullptr) return false;
  // The first test is also true at the top level, where no stage is needed for further levels; the
  // second rules that case out.
  if (!CheckCurStageIsLevelMax(e->levelCfg, e->curStage) || CheckCurLevelIsMaxLevel(sealId, e->curLevel)) return false;
  if (e->curLevel < static_cast<int64_t>(e->StageCfg->NeedSealLv) || !e->isCurStageMaxLevel) return false;
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  // Past the last stage this gives the last row, so null means a stage missing in between.
  const ResDef::SealStageConfig* next = Cfg().GetCurSealStageConfigByID(sealId, e->curStage + 1);
  if (next == nullptr || player->Level() < next->NeedPlayerLv) return false;
  const ResDef::SealStageConfig& stage = *e->StageCfg;
  return HoldsCost(stage.CurrencyType, stage.CurrencyCnt, stage.ConsumeItemID, stage.ConsumeItemCnt);
}

bool WenZhangDataMgr::CheckWenZhangIsCanAwake(int32_t sealId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  // A fully awakened seal must leave here, because CheckTalentIsActive answers true for all its
  // talents and the test below would offer another awakening.
  if (e == nullptr || e->isMaxAwakeUp || !e->curSealAwakeCfgList) return false;
  const auto list = *e->curSealAwakeCfgList;
  return std::all_of(list.begin(), list.end(),
                     [&](const auto* row) { return CheckTalentIsActive(sealId, static_cast<int32_t>(row->TalentID)); });
}

bool WenZhangDataMgr::CheckTalentIsActive(int32_t sealId, int32_t talentId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr) return false;
  // Once fully awakened, any talent id reads as active, without a look at the table or the pushed
  // list.
  if (e->isMaxAwakeUp) return true;
  // Searches the current awakening level only, so an id from another level is inactive even if the
  // pushed list names it.
  const ResDef::SealAwakeConfig* row = Cfg().GetSealAwakeCfgByTalentId(talentId, sealId, e->curAwakeLevel);
  if (row == nullptr || row->TalentType == kNoTalent) return false;
  const auto& talents = e->csSealData.TalentList;
  return std::find(talents.begin(), talents.end(), talentId) != talents.end();
}

// Open when the talent is inactive, belongs to the current awakening level and its cost is held.
// It does not look at the other talents, so the special one needs CheckSpecialTalentCanActive.
bool WenZhangDataMgr::CheckTalentCanActive(int32_t sealId, int32_t talentId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || CheckTalentIsActive(sealId, talentId) || !e->curSealAwakeCfgList) return false;
  for (const auto* row : *e->curSealAwakeCfgList) {
    if (static_cast<int64_t>(row->TalentID) == talentId) {
      return HoldsCost(row->CurrencyType, row->CurrencyCnt, row->ActiveItemID, row->ActiveItemCnt);
    }
  }
  return false;
}

// The special talent opens only once every other talent of its level is active.
bool WenZhangDataMgr::CheckSpecialTalentCanActive(int32_t sealId, int32_t talentId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || !e->curSealAwakeCfgList || e->curSealAwakeCfgList->empty()) return false;
  const ResDef::SealAwakeConfig* self = nullptr;
  // One pass checks both conditions, whatever the row order: the asked talent must be inactive and
  // all others active. An id that is not in the list leaves self null and fails at the end.
  for (const auto* row : *e->curSealAwakeCfgList) {
    const bool active = CheckTalentIsActive(sealId, static_cast<int32_t>(row->TalentID));
    if (static_cast<int64_t>(row->TalentID) == talentId) {
      if (active) return false;
      self = row;
    } else if (!active) {
      return false;
    }
  }
  return self != nullptr && HoldsCost(self->CurrencyType, self->CurrencyCnt, self->ActiveItemID, self->ActiveItemCnt);
}

bool WenZhangDataMgr::CheckCurTalentGroupHaveCanActive(int32_t sealId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || !e->curSealAwakeCfgList) return false;
  const auto list = *e->curSealAwakeCfgList;
  return std::any_of(list.begin(), list.end(), [&](const auto* row) {
    const auto id = static_cast<int32_t>(row->TalentID);
    if (row->TalentType == kNoTalent) return false;
    // The special talent takes the stricter check; the plain one would report it open as soon as
    // its cost is held, with other talents still inactive.
    return row->TalentType == kSpecialTalent ? CheckSpecialTalentCanActive(sealId, id)
                                             : CheckTalentCanActive(sealId, id);
  });
}

bool WenZhangDataMgr::CheckGongMingIsActive(int32_t resonanceId) const {
  return std::find(m_activeResonanceList.begin(), m_activeResonanceList.end(), resonanceId) !=
         m_activeResonanceList.end();
}

bool WenZhangDataMgr::CheckGongMingCanActive(int32_t resonanceId) {
  if (CheckGongMingIsActive(resonanceId)) return false;
  const ResDef::SealResonanceConfig* row = Cfg().GetSealResonanceCfgByID(resonanceId);
  if (row == nullptr) return false;
  uint32_t count = 0;
  for (const ResDef::SealBaseConfig& seal : Cfg().dicSealBaseCfg()) {
    const WenZhangEntity* e = GetWenZhangEntityById(static_cast<int32_t>(seal.SealID));
    // Compares the raw stage, not the one from ShownStage. A resonance needing two seals at stage
    // 3 opens with raw stages 3, 4 and 1, since two of them reach it. Seals not held do not count.
    if (e != nullptr && e->curStage >= static_cast<int64_t>(row->NeedSealStage)) ++count;
  }
  return count >= row->NeedSealCnt;
}

bool WenZhangDataMgr::HaveGongMingCanActive() {
  for (const ResDef::SealResonanceConfig& row : Cfg().GetSealResonanceCfgList()) {
    if (CheckGongMingCanActive(static_cast<int32_t>(row.ResonanceID))) return true;
  }
  return false;
}

// Sums the stage's and the level's attributes for now and for after the next step. On false the
// collections are untouched and still hold the seal shown before, so the result must be checked
// before reading them.
bool WenZhangDataMgr::RefreshBaseAttrInfoById(int32_t sealId) {
  const WenZhangEntity* e = GetWenZhangEntityById(sealId);
  if (e == nullptr || e->levelCfg == nullptr || e->StageCfg == nullptr) return false;
  m_curWZCurBaseAttrMgr.ClearImpact();
  m_curWZNextBaseAttrMgr.ClearImpact();
  m_curWZCurBaseAttrMgr.AddAttrImpact(e->StageCfg->AttrList, 1);
  m_curWZCurBaseAttrMgr.AddAttrImpact(e->levelCfg->AttrList, 1);
  // Only one of the two parts advances. A seal at level 10 and stage 2 that is full for its stage
  // previews stage 3 with level 10; otherwise it previews stage 2 with level 11.
  if (e->isCurStageMaxLevel) {
    // At the last stage the lookup returns that same stage's row, so the preview equals the
    // current values.
    if (const auto* next = Cfg().GetCurSealStageConfigByID(sealId, e->curStage + 1)) {
      m_curWZNextBaseAttrMgr.AddAttrImpact(next->AttrList, 1);
    }
    m_curWZNextBaseAttrMgr.AddAttrImpact(e->levelCfg->AttrList, 1);
  } else {
    m_curWZNextBaseAttrMgr.AddAttrImpact(e->StageCfg->AttrList, 1);
    if (const auto* next = Cfg().GetCurLevelSealLevelConfigByID(sealId, e->curLevel + 1)) {
      m_curWZNextBaseAttrMgr.AddAttrImpact(next->AttrList, 1);
    }
  }
  return true;
}

// How a seal kind's talents would sum is not settled: the collections stay empty.
void WenZhangDataMgr::RefreshWenZhangAllTalentAttrInfo() {
  if (CurPlayerData() == nullptr) return;
  m_skyWZTalentAttrMgr.ClearImpact();
  m_terraWZTalentAttrMgr.ClearImpact();
  m_oceanWZTalentAttrMgr.ClearImpact();
  m_chaosWZTalentAttrMgr.ClearImpact();
}

const std::vector<ActorAttrImpactPtr>* WenZhangDataMgr::GetCurWenZhangAllAttrInfo(int32_t sealId) {
  RefreshWenZhangAllTalentAttrInfo();
  if (GetWenZhangEntityById(sealId) == nullptr) return nullptr;
  // The id may match none of the four kinds; the switch then falls through to null. The returned
  // pointer refers to a member collection, which the next call refreshes.
  switch (static_cast<WenZhangType>(sealId)) {
    case WenZhangType::Sky:
      return &m_skyWZTalentAttrMgr.listEffect();
    case WenZhangType::Terra:
      return &m_terraWZTalentAttrMgr.listEffect();
    case WenZhangType::Ocean:
      return &m_oceanWZTalentAttrMgr.listEffect();
    case WenZhangType::Chaos:
      return &m_chaosWZTalentAttrMgr.listEffect();
  }
  return nullptr;
}

std::vector<float> WenZhangDataMgr::SetWenZhangJXAttrVal(int32_t, const std::vector<ActorAttrImpactPtr>*) const {
  return {0, 0, 0, 0};
}

// Picks the text by seal id alone, so the seal need not be held. An id outside the four kinds
// gives an empty string.
std::string WenZhangDataMgr::GetWenZhangHuntTextById(int32_t sealId, const std::string& hitRatio, int64_t hitValue) {
  switch (static_cast<WenZhangType>(sealId)) {
    case WenZhangType::Sky:
      return G::R(TextDefine::ID_TEXT_WZ_DESC_13, hitRatio, hitValue);
    case WenZhangType::Terra:
      return G::R(TextDefine::ID_TEXT_WZ_DESC_14, hitRatio, hitValue);
    case WenZhangType::Ocean:
      return G::R(TextDefine::ID_TEXT_WZ_DESC_15, hitRatio, hitValue);
    case WenZhangType::Chaos:
      return G::R(TextDefine::ID_TEXT_WZ_DESC_16, hitRatio, hitValue);
  }
  return {};
}

}  // namespace LumoGame
