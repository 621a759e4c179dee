/*
 * Holds the role's ShenJi state and derives attributes and red points from it. Each server push
 * rebuilds the objects from the tables, lays the received entries over them, computes the
 * inherited attributes, sums the fetter bonuses and finally tells the UI. The checks read this
 * state together with the tables, the held items and the player data, and change none of it.
 * Logout clears everything for the next role.
 */
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

#include <cmath>

#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::ShenJiFuncID;

constexpr int32_t kAttrMaxHp = 1;
constexpr int32_t kAttrDamage = 2;
constexpr int32_t kAttrDamageReduce = 10;
constexpr auto kAbsolute = static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL);

bool CostCovered(uint32_t itemId, uint32_t itemCnt, uint32_t currencyType, uint32_t currencyCnt) {
  // The item goes first; when it is short, the currency is not looked at.
  if (ActorHelper::GetItemNum(itemId) < itemCnt) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(currencyType), currencyCnt, false);
}

// The product is taken in single precision as the server takes it, then rounded to two places (ties to even)
// before the cut to a whole number, so 12996 x 0.001 inherits 13.
float InheritedHp(float fraction, int32_t maxHp) {
  const float product = fraction * static_cast<float>(maxHp);
  // The rounding absorbs a product that falls just under a whole number. A true fraction is still
  // cut: 12994 x 0.001 is 12.994, rounds to 12.99 and inherits 12.
  const double rounded = std::nearbyint(static_cast<double>(product) * 100.0) / 100.0;
  return static_cast<float>(std::trunc(rounded));
}

}  // namespace

// ---- ShenJiData ----

std::string ShenJiData::ShowName() const {
  // A worn refit replaces the base look as a whole; the name, both icons and the model follow the
  // same order, with an empty string or 0 when neither row is there.
  if (CurRefitCfg != nullptr) return CurRefitCfg->RefitName;
  return BaseCfg == nullptr ? std::string() : BaseCfg->ShenJiName;
}

std::string ShenJiData::UiIcon() const {
  if (CurRefitCfg != nullptr) return CurRefitCfg->RefitIcon;
  return BaseCfg == nullptr ? std::string() : BaseCfg->Icon;
}

std::string ShenJiData::BattleIcon() const {
  if (CurRefitCfg != nullptr) return CurRefitCfg->RefitBattleIcon;
  return BaseCfg == nullptr ? std::string() : BaseCfg->BattleIcon;
}

uint32_t ShenJiData::ModelID() const {
  if (CurRefitCfg != nullptr) return CurRefitCfg->ModelID;
  return BaseCfg == nullptr ? 0 : BaseCfg->ModelID;
}

uint32_t ShenJiData::StarNum() const { return CurRefitStarUpCfg == nullptr ? 0 : CurRefitStarUpCfg->RefitStar; }

std::string ShenJiData::UnLockDesc() const {
  return BaseCfg == nullptr ? std::string() : G::R(ResDef::TextDefine::LabelId21180216, BaseCfg->UnLockLv);
}

// ---- ShenJiDataMgr ----

ShenJiDataMgr::ShenJiDataMgr() : m_tempImpactMgr("ShenJiCalAttrMgr"), m_jiBanBaseAttrMgr("jiBanBaseAttrMgr") {}

void ShenJiDataMgr::OnRoleLogout() { Clear(); }

void ShenJiDataMgr::Clear() {
  m_dictShenJiData.clear();
  m_shenJiDataList.clear();
  m_unLockShenJiDataList.clear();
  m_dictRefitEntry.clear();
  m_dictFetterEntry.clear();
  m_tempImpactMgr.ClearImpact();
  m_jiBanBaseAttrMgr.ClearImpact();
  m_shenJiCnt = 0;
  m_totalFight = 0;  // else the next role's window shows this role's total until its push
}

// Makes new objects instead of resetting the old ones, so a ShenJiDataPtr taken before a push
// keeps the old values and must be fetched again.
void ShenJiDataMgr::RebuildObjects() {
  m_dictShenJiData.clear();
  m_shenJiDataList.clear();
  m_unLockShenJiDataList.clear();
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  // Quality for a ShenJi without a refit; ApplyEntry overwrites it when a refit row is found.
  const int32_t noRefitQuality = cfg.GetShenJiFuncParamToInt(ShenJiFuncID::SHENJI_FUNC_NO_REFIT_QUALITY);
  int32_t position = 0;
  for (const ResDef::ShenJiBaseConfig& row : cfg.GetAllShenJiBaseCfg()) {
    auto data = std::make_shared<ShenJiData>();
    // Points into the table's own storage, so the object must not outlive the config rows.
    data->BaseCfg = &row;
    data->m_id = row.ShenJiID;
    data->m_quality = noRefitQuality;
    data->m_curEquipSkillIDs = {row.SkillID};
    // Uses the new object's initial level and stage, so a ShenJi that the push leaves out still
    // has rows to show.
    data->CurLvUpCfg = cfg.GetShenJiUpLvCfg(row.ShenJiID, data->m_strongLv);
    data->CurStarUpCfg = cfg.GetShenJiUpStageCfg(row.ShenJiID, data->m_stageLv);
    // Counts from 1 in table order, and this is the number the level page prints before the name.
    data->m_index = ++position;
    // The map takes its copy before the move below empties data; swapping the two lines would
    // store null.
    m_dictShenJiData[row.ShenJiID] = data;
    m_shenJiDataList.push_back(std::move(data));
  }
}

void ShenJiDataMgr::ApplyEntry(const net::CsShenJiEntry& entry) {
  auto found = m_dictShenJiData.find(entry.ShenJiID);
  // An entry whose id has no base row is dropped, since no object was built for it.
  if (found == m_dictShenJiData.end()) return;
  ShenJiData& data = *found->second;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  data.m_isLock = false;
  data.m_strongLv = entry.Level;
  data.m_stageLv = entry.StarLevel;
  data.m_refitId = entry.RefitID;
  data.CurLvUpCfg = cfg.GetShenJiUpLvCfg(data.m_id, data.m_strongLv);
  data.CurStarUpCfg = cfg.GetShenJiUpStageCfg(data.m_id, data.m_stageLv);
  // The refit's star is kept in the refit list and not in the ShenJi's entry. Without a refit
  // entry both refit rows stay null, and the base look, quality and skill remain.
  if (const net::CsShenJiRefitEntry* refit = GetRefitEntry(data.m_refitId)) {
    data.CurRefitCfg = cfg.GetRefitCfg(data.m_refitId);
    data.CurRefitStarUpCfg = cfg.GetRefitUpStarCfg(data.m_refitId, refit->StarLevel);
  }
  if (data.CurRefitCfg != nullptr) data.m_quality = data.CurRefitCfg->RefitQuality;
  // The refit's skill replaces the base skill set by RebuildObjects; it is not added to it.
  if (data.CurRefitStarUpCfg != nullptr) data.m_curEquipSkillIDs = {data.CurRefitStarUpCfg->SkillID};
  // Shares the object with the map and the full list, so the order here is that of the push.
  m_unLockShenJiDataList.push_back(found->second);
}

// The push is a full state, not a change: whatever it leaves out falls back to the defaults of
// RebuildObjects.
void ShenJiDataMgr::HandelShenJiData(const net::CSNotifyShenJiData& push) {
  RebuildObjects();
  m_totalFight = push.FightVal;
  m_dictRefitEntry.clear();
  // Must be filled before the ShenJi entries are applied, because ApplyEntry looks up the refit's
  // star in this map.
  for (const net::CsShenJiRefitEntry& refit : push.RefitList) m_dictRefitEntry[refit.RefitID] = refit;
  for (const net::CsShenJiEntry& entry : push.ShenJiList) ApplyEntry(entry);
  m_shenJiCnt = push.ShenJiCnt();
  m_dictFetterEntry.clear();
  for (const net::CsShenJiFetterEntry& fetter : push.FetterList) m_dictFetterEntry[fetter.FetterID] = fetter;
  for (const ShenJiDataPtr& data : m_shenJiDataList) {
    data->m_curAttrDatas.clear();
    if (const auto* attrs = CalCurShenJiAttrInfo(data->m_id)) {
      // Cloned because the returned list belongs to m_tempImpactMgr, which the next pass of the
      // loop clears.
      for (const ActorAttrImpactPtr& attr : *attrs) data->m_curAttrDatas.push_back(attr->Clone());
    }
  }
  UpdateAttrData();
  // Comes last so that a window refreshing in response reads finished attributes and bonuses.
  if (auto* ui = GameEvent::Get<IShenJiUI>()) ui->UpdateShenJiData();
}

// The pointer is borrowed: the next push or logout drops the manager's hold on the object.
ShenJiData* ShenJiDataMgr::GetShenJiData(uint32_t id) const {
  auto found = m_dictShenJiData.find(id);
  return found == m_dictShenJiData.end() ? nullptr : found->second.get();
}

// The index counts from 0 among unlocked ShenJi only, unlike m_index, which counts from 1 over all
// of them.
ShenJiData* ShenJiDataMgr::GetUnLockShenJiDataByIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_unLockShenJiDataList.size()) return nullptr;
  return m_unLockShenJiDataList[static_cast<size_t>(index)].get();
}

const net::CsShenJiRefitEntry* ShenJiDataMgr::GetRefitEntry(uint32_t refitId) const {
  auto found = m_dictRefitEntry.find(refitId);
  return found == m_dictRefitEntry.end() ? nullptr : &found->second;
}

uint32_t ShenJiDataMgr::GetShenJiFetterLv(uint32_t fetterId) const {
  auto found = m_dictFetterEntry.find(fetterId);
  return found == m_dictFetterEntry.end() ? 0 : found->second.Level;
}

// The result points at a scratch list that the next call empties, so a caller that keeps values
// must copy them. The list is cleared before the tests, so a null result leaves no old values
// behind.
const std::vector<ActorAttrImpactPtr>* ShenJiDataMgr::CalCurShenJiAttrInfo(uint32_t id) {
  m_tempImpactMgr.ClearImpact();
  const ShenJiData* data = GetShenJiData(id);
  const PlayerData* player = CurPlayerData();
  if (data == nullptr || player == nullptr) return nullptr;
  const ResDef::ShenJiUpStarConfig* stage = ShenJiCfgMgr::Instance().GetShenJiUpStageCfg(id, data->m_stageLv);
  // Without a stage row there are no inheritance fractions, hence no list at all.
  if (stage == nullptr) return nullptr;
  const GameActorAttrData& attr = player->AttrData();
  // Only hit points go through the rounding and cut of InheritedHp; damage and damage reduction
  // are passed on as plain products.
  m_tempImpactMgr.AddAttrImpact(kAttrMaxHp, kAbsolute, InheritedHp(stage->InheritHpVal, attr.MaxHP));
  m_tempImpactMgr.AddAttrImpact(kAttrDamage, kAbsolute, attr.Damage * stage->InheritAtkVal);
  m_tempImpactMgr.AddAttrImpact(kAttrDamageReduce, kAbsolute, attr.DamageReduce * stage->InheritDamageReduceVal);
  return &m_tempImpactMgr.listEffect();
}

void ShenJiDataMgr::UpdateAttrData() {
  // The bonuses are added up from nothing each time; without the clearing every push would stack
  // them again.
  m_jiBanBaseAttrMgr.ClearImpact();
  for (const auto& [id, entry] : m_dictFetterEntry) {
    if (const auto* row = ShenJiCfgMgr::Instance().GetShenJiFetterConfig(id, entry.Level))
      m_jiBanBaseAttrMgr.AddAttrImpact(row->FetterAttr, 1.0f);
  }
}

// ---- Checks ----

bool ShenJiDataMgr::CheckCurShenJiCanStrongUp(uint32_t id) const {
  const ShenJiData* data = GetShenJiData(id);
  const PlayerData* player = CurPlayerData();
  if (data == nullptr || data->m_isLock || data->CurLvUpCfg == nullptr || player == nullptr) return false;
  // The row of the current level holds the price of the step to the next, so the top level can
  // have a row too and needs this test.
  if (data->m_strongLv >= ShenJiCfgMgr::Instance().GetShenJiMaxStrongLv(id)) return false;
  const ResDef::ShenJiUpLvConfig& row = *data->CurLvUpCfg;
  if (player->Level() < row.NeedRoleLevel) return false;
  return CostCovered(row.CostItemID, row.CostItemCnt, row.CostCurrencyType, row.CostCurrencyCnt);
}

bool ShenJiDataMgr::CheckCurShenJiCanStageUp(uint32_t id) const {
  const ShenJiData* data = GetShenJiData(id);
  if (data == nullptr || data->m_isLock || data->CurStarUpCfg == nullptr || CurPlayerData() == nullptr) return false;
  if (data->m_stageLv >= ShenJiCfgMgr::Instance().GetShenJiMaxStageLv(id)) return false;
  const ResDef::ShenJiUpStarConfig& row = *data->CurStarUpCfg;
  // A stage is gated by the ShenJi's own level, where a level is gated by the role's level.
  if (data->m_strongLv < row.NeedShenJiLevel) return false;
  return CostCovered(row.CostItemID, row.CostItemCnt, row.CostCurrencyType, row.CostCurrencyCnt);
}

bool ShenJiDataMgr::CheckHaveShenJiCanStrongUp() const {
  for (const ShenJiDataPtr& data : m_shenJiDataList) {
    if (CheckCurShenJiCanStrongUp(data->m_id)) return true;
  }
  return false;
}

bool ShenJiDataMgr::CheckHaveShenJiCanStageUp() const {
  for (const ShenJiDataPtr& data : m_shenJiDataList) {
    if (CheckCurShenJiCanStageUp(data->m_id)) return true;
  }
  return false;
}

bool ShenJiDataMgr::CheckCurRefitCanActive(const ResDef::ShenJiRefitConfig* refit) const {
  // An active refit is ruled out first, as leftover activation items would otherwise keep its red
  // point lit.
  if (refit == nullptr || CurPlayerData() == nullptr || CheckCurRefitIsActive(refit->RefitID)) return false;
  return ActorHelper::GetItemNum(refit->ActiveItemID) >= refit->ActiveItemCnt;
}

bool ShenJiDataMgr::CheckCurRefitIsMaxStar(uint32_t refitId) const {
  const net::CsShenJiRefitEntry* entry = GetRefitEntry(refitId);
  // Compares the star with the number of distinct stars, which fits stars numbered from 1: with
  // rows 1 to 3 the top is 3. A refit without an entry is not at its top, so callers test the
  // entry themselves.
  return entry != nullptr && entry->StarLevel >= ShenJiCfgMgr::Instance().GetRefitUpStarNum(refitId, true);
}

// Either material of the star pays for it, so one covered slot is enough.
bool ShenJiDataMgr::CheckCurRefitCanStarUp(uint32_t refitId) const {
  const net::CsShenJiRefitEntry* entry = GetRefitEntry(refitId);
  if (CheckCurRefitIsMaxStar(refitId) || entry == nullptr || CurPlayerData() == nullptr) return false;
  const auto* row = ShenJiCfgMgr::Instance().GetRefitUpStarCfg(refitId, entry->StarLevel);
  if (row == nullptr) return false;
  for (size_t i = 0; i < row->CostItemID.size(); ++i) {
    // An empty slot has item id 0 and must be skipped, or its needed count of 0 would pass as
    // covered. With 4 of 10 held in one slot and 5 of 5 in the other, the result is true.
    if (row->CostItemID[i] != 0 && ActorHelper::GetItemNum(row->CostItemID[i]) >= row->CostItemCnt[i]) return true;
  }
  return false;
}

bool ShenJiDataMgr::CheckWhichRefitHaveRedPoint() const {
  for (const ResDef::ShenJiRefitConfig& refit : ShenJiCfgMgr::Instance().GetAllRefitCfg()) {
    if (CheckCurRefitCanActive(&refit) || CheckCurRefitCanStarUp(refit.RefitID)) return true;
  }
  return false;
}

bool ShenJiDataMgr::CheckYuanFenElemRed(uint32_t fetterId) const {
  // A fetter without an entry counts as level 0, so its first target is the row of level 1.
  const auto* next = ShenJiCfgMgr::Instance().GetShenJiFetterConfig(fetterId, GetShenJiFetterLv(fetterId) + 1);
  if (next == nullptr) return false;
  for (const ResDef::ShenJiFetterUpLvInfo& need : next->NeedUpLvInfo) {
    if (need.RefitID == 0) continue;
    const net::CsShenJiRefitEntry* entry = GetRefitEntry(need.RefitID);
    // Unlike the star materials, every named requirement must be met: star 2 where 3 is needed
    // fails the whole fetter.
    if (entry == nullptr || entry->StarLevel < need.RefitStar) return false;
  }
  return true;
}

bool ShenJiDataMgr::CheckJiBanRedPoint() const {
  // Only fetters that the window lists can light the point, so it never leads to a hidden one. No
  // list, which means no role, gives no point.
  const auto ids = ShenJiCfgMgr::Instance().GetFetterIDList();
  if (!ids) return false;
  for (uint32_t id : *ids) {
    if (CheckYuanFenElemRed(id)) return true;
  }
  return false;
}

bool ShenJiDataMgr::CheckHaveShenJiInfoRedPonit() const {
  // Stops at the first check that holds.
  return CheckHaveShenJiCanStrongUp() || CheckHaveShenJiCanStageUp() || CheckWhichRefitHaveRedPoint() ||
         CheckJiBanRedPoint();
}

}  // namespace LumoGame
