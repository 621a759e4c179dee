/*
 * Turns treasure pushes into two lists kept side by side: the raw net entries, and info objects
 * that add the quality looked up in the tables. FaBaoNetMgr receives a push, finds the current
 * player and hands it to that player's FaBaoData, which merges treasures by type and souls by GID.
 * A full push clears the matching lists first, while a partial one overwrites or appends. Both
 * lists of a pair must change together, because the getters read one or the other. The pointers
 * they return point into vectors, so they last only until the next update.
 */
#include "GameLogic/growth/treasure/FaBaoData.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFaBaoUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

// Quality comes from the goods row of the activating item, not from the treasure row. A missing
// treasure row or goods row gives 0.
int32_t ActivateItemQuality(const ResDef::FaBaoBaseConfig* row) {
  if (row == nullptr) return 0;
  const ResDef::GoodsConfig* goods =
      ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row->ActivateItemID));
  return goods == nullptr ? 0 : static_cast<int32_t>(goods->Quality);
}

}  // namespace

// ---- FaBaoConfigMgr ----

FaBaoConfigMgr::FaBaoConfigMgr() {
  m_faBaoBaseCfgDic.Init([](const ResDef::FaBaoBaseConfig& row) { return row.FaBaoType; });
  m_faBaoHunLingCfgDic.Init([](const ResDef::FaBaoSpiritConfig& row) { return row.ID; });
}

const ResDef::FaBaoBaseConfig* FaBaoConfigMgr::GetFBBaseCfgByActItemID(uint32_t actItemID) {
  for (const ResDef::FaBaoBaseConfig& row : GetFaBaoBaseConfigs()) {
    // Several rows may be passed before the item matches; the scan is linear because the
    // dictionary is keyed by type, not by item.
    if (row.ActivateItemID == actItemID) return GetFaBaoBaseConfig(row.FaBaoType);
  }
  return GetFaBaoBaseConfig(1);
}

// ---- FaBaoInfo ----

const ResDef::FaBaoBaseConfig* FaBaoInfo::GetFaBaoBaseConfig() const {
  return FaBaoConfigMgr::Instance().GetFaBaoBaseConfig(m_faBaoType);
}

// The type must be stored before the quality is worked out, since GetFaBaoBaseConfig looks the row
// up by m_faBaoType.
void FaBaoInfo::Update(const net::CSFaBaoEntry& entry) {
  m_faBaoType = entry.FaBaoType;
  m_isWear = entry.IsWear != 0;
  m_level = entry.Level;
  m_faBaoSkillList = entry.FaBaoSkillList;
  m_faBaoHunLingList = entry.FaBaoSpiritList;
  m_faBaoBreakLevel = entry.BreakLevel;
  m_faBaoQuenchAttrEntry = entry.TemperAttrList;
  // Having a server entry is what makes a treasure active; a placeholder that receives its first
  // entry turns active here.
  m_isActive = true;
  m_quality = ActivateItemQuality(GetFaBaoBaseConfig());
}

void FaBaoInfo::SetPlaceholder(uint32_t faBaoType) {
  *this = FaBaoInfo{};
  // The reset above leaves level 1, not worn and not active. Type and quality are then filled in,
  // so a treasure the role lacks can still be listed with its quality.
  m_faBaoType = faBaoType;
  m_quality = ActivateItemQuality(GetFaBaoBaseConfig());
}

// ---- FaBaoHunLingInfo ----

const ResDef::FaBaoSpiritConfig* FaBaoHunLingInfo::GetFaBaoSpiritConfig() const {
  return FaBaoConfigMgr::Instance().GetFaBaoHunLingConfig(static_cast<int32_t>(m_faBaoSpiritID));
}

void FaBaoHunLingInfo::Update(const net::CSFaBaoSpiritEntry& entry) {
  m_GID = entry.GID;
  m_faBaoSpiritID = entry.FaBaoSpiritID;
  m_level = entry.Level;
  m_quilification = entry.Quilification;
  m_echoAttrList = entry.EchoAttrList;
  m_exclusiveAttrList = entry.ExclusiveAttrList;
  m_score = entry.Score;
  const ResDef::FaBaoSpiritConfig* row = GetFaBaoSpiritConfig();
  // Depends on m_faBaoSpiritID set above; a soul id without a row gets quality 0.
  m_quality = row == nullptr ? 0 : row->Quality;
}

// ---- FaBaoData ----

void FaBaoData::UpdateFaBaoData(const net::CSNotifyFaBaoData* data) {
  if (data == nullptr) return;
  if (data->IsTotal != 0) {
    ClearData();
    for (const net::CSFaBaoEntry& entry : data->FaBaoList) MergeEntry(entry);
    // Raised after the merge, so a listener that asks for the worn treasures finds the new ones.
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
  } else {
    for (const net::CSFaBaoEntry& entry : data->FaBaoList) MergeEntry(entry);
  }
  // Holds the last push as it came, which after a partial push is only the changed part and not
  // the merged state.
  m_faBaoBagData = *data;
  for (const ResDef::FaBaoBaseConfig& row : FaBaoConfigMgr::Instance().GetFaBaoBaseConfigs()) {
    // Placeholders count as found, so later pushes add no second one. This must follow the merge:
    // with types 1 to 4 in the table and entries for 2 and 3, placeholders are made for 1 and 4.
    if (GetFaBaoInfo(row.FaBaoType) == nullptr) {
      m_faBaoBagInfos.emplace_back();
      m_faBaoBagInfos.back().SetPlaceholder(row.FaBaoType);
    }
  }
}

void FaBaoData::UpdateFaBaoData(const net::CSFaBaoData* data) {
  if (data == nullptr) return;
  // Nothing is cleared, so types absent from the data keep what they had.
  for (const net::CSFaBaoEntry& entry : data->FaBaoList) MergeEntry(entry);
}

// Writes the entry to the raw list and the info list. A placeholder of the same type is updated in
// place and keeps its position, which matters to the left and right choice.
void FaBaoData::MergeEntry(const net::CSFaBaoEntry& entry) {
  auto own = std::find_if(m_faBaoBagEntries.begin(), m_faBaoBagEntries.end(),
                          [&](const auto& e) { return e.FaBaoType == entry.FaBaoType; });
  if (own == m_faBaoBagEntries.end()) {
    m_faBaoBagEntries.push_back(entry);
  } else {
    *own = entry;
  }
  InfoOf(entry.FaBaoType).Update(entry);
}

FaBaoInfo& FaBaoData::InfoOf(uint32_t faBaoType) {
  auto found = std::find_if(m_faBaoBagInfos.begin(), m_faBaoBagInfos.end(),
                            [&](const auto& info) { return info.FaBaoType() == faBaoType; });
  if (found != m_faBaoBagInfos.end()) return *found;
  // The new info still carries the default type 1, so the caller must call Update before any other
  // lookup by type. The reference ends when the vector grows again.
  return m_faBaoBagInfos.emplace_back();
}

// Drops the treasures only; the souls and the stored pushes stay.
void FaBaoData::ClearData() {
  m_faBaoBagEntries.clear();
  m_faBaoBagInfos.clear();
}

// Left means first in list order, not a side named in the entry. Placeholders are passed over
// because they are not worn.
uint32_t FaBaoData::GetFightingFaBaoIDLeft() const {
  for (const FaBaoInfo& info : m_faBaoBagInfos) {
    if (info.IsWear()) return info.FaBaoType();
  }
  return 0;
}

uint32_t FaBaoData::GetFightingFaBaoIDRight() const {
  const uint32_t left = GetFightingFaBaoIDLeft();
  for (const FaBaoInfo& info : m_faBaoBagInfos) {
    // Worn types 5 and 3, in that list order, give left 5 and right 3; with only 5 worn the right
    // one is 0.
    if (info.IsWear() && info.FaBaoType() != left) return info.FaBaoType();
  }
  return 0;
}

// A non-null result may be a placeholder, so ask IsActive whether the role has the treasure.
const FaBaoInfo* FaBaoData::GetFaBaoInfo(uint32_t faBaoType) const {
  auto found = std::find_if(m_faBaoBagInfos.begin(), m_faBaoBagInfos.end(),
                            [&](const auto& info) { return info.FaBaoType() == faBaoType; });
  return found == m_faBaoBagInfos.end() ? nullptr : &*found;
}

// Raw entries have no placeholders, so null here means that no entry for the type has been merged.
const net::CSFaBaoEntry* FaBaoData::GetFaBaoDataEntry(uint32_t faBaoType) const {
  auto found = std::find_if(m_faBaoBagEntries.begin(), m_faBaoBagEntries.end(),
                            [&](const auto& e) { return e.FaBaoType == faBaoType; });
  return found == m_faBaoBagEntries.end() ? nullptr : &*found;
}

const FaBaoHunLingInfo* FaBaoData::GetFaBaoHunLingInfo(uint32_t gid) const {
  auto found = std::find_if(m_faBaoHunLingBagInfos.begin(), m_faBaoHunLingBagInfos.end(),
                            [&](const auto& info) { return info.GID() == gid; });
  return found == m_faBaoHunLingBagInfos.end() ? nullptr : &*found;
}

const net::CSFaBaoSpiritEntry* FaBaoData::GetFaBaoBagHunLingEntryByGID(uint32_t gid) const {
  auto found = std::find_if(m_faBaoHunLingBagEntries.begin(), m_faBaoHunLingBagEntries.end(),
                            [&](const auto& e) { return e.GID == gid; });
  return found == m_faBaoHunLingBagEntries.end() ? nullptr : &*found;
}

void FaBaoData::UpdateFaBaoHunLingBagData(const net::CSNotifyFaBaoSpiritBagData* data) {
  if (data == nullptr) return;
  if (data->IsTotal != 0) {
    m_faBaoHunLingBagEntries.clear();
    m_faBaoHunLingBagInfos.clear();
    for (const net::CSFaBaoSpiritEntry& entry : data->FaBaoSpiritList) MergeSoul(entry);
  } else {
    for (const net::CSFaBaoSpiritEntry& entry : data->FaBaoSpiritList) MergeSoul(entry);
    // Deletions come after the merge, so a GID present in both lists ends up removed. A full push
    // does not read the delete list.
    for (uint32_t gid : data->DelFaBaoSpiritGidList) RemoveSoul(gid);
  }
  m_faBaoHunLingBagData = *data;
  if (auto* ui = GameEvent::Get<IFaBaoUI>()) ui->UpdateFaBaoHunLingData();
}

void FaBaoData::MergeSoul(const net::CSFaBaoSpiritEntry& entry) {
  auto own = std::find_if(m_faBaoHunLingBagEntries.begin(), m_faBaoHunLingBagEntries.end(),
                          [&](const auto& e) { return e.GID == entry.GID; });
  if (own == m_faBaoHunLingBagEntries.end()) {
    m_faBaoHunLingBagEntries.push_back(entry);
  } else {
    *own = entry;
  }
  // A GID seen before is updated in place; a new one is appended to both lists, which keeps them
  // in step.
  auto info = std::find_if(m_faBaoHunLingBagInfos.begin(), m_faBaoHunLingBagInfos.end(),
                           [&](const auto& i) { return i.GID() == entry.GID; });
  (info == m_faBaoHunLingBagInfos.end() ? m_faBaoHunLingBagInfos.emplace_back() : *info).Update(entry);
}

void FaBaoData::RemoveSoul(uint32_t gid) {
  const auto had = std::erase_if(m_faBaoHunLingBagEntries, [&](const auto& e) { return e.GID == gid; });
  // An unknown GID changes nothing, and the second pass is skipped.
  if (had != 0) std::erase_if(m_faBaoHunLingBagInfos, [&](const auto& i) { return i.GID() == gid; });
}

// ---- FaBaoNetMgr ----

void FaBaoNetMgr::Init() {
  OnPush<net::CSNotifyFaBaoData>(&FaBaoNetMgr::NotifyFaBaoData);
  OnPush<net::CSNotifyFaBaoSpiritBagData>(&FaBaoNetMgr::NotifyFaBaoSpiritBagData);
}

void FaBaoNetMgr::NotifyFaBaoData(const net::CSNotifyFaBaoData& push) {
  PlayerData* player = CurPlayerData();
  // Without a current player the push is dropped, not kept for later.
  if (player == nullptr) return;
  player->FaBaoData().UpdateFaBaoData(&push);
  if (auto* ui = GameEvent::Get<IFaBaoUI>()) ui->UpdateFaBaoData();
}

void FaBaoNetMgr::NotifyFaBaoSpiritBagData(const net::CSNotifyFaBaoSpiritBagData& push) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // A negative count becomes 0; cast directly, -1 would turn into 4294967295. The count is stored
  // first because the bag update ends by telling the UI to refresh.
  player->UpdateHunLingJieJing(static_cast<uint32_t>(std::max(push.SpiritCrystal, 0)));
  player->FaBaoData().UpdateFaBaoHunLingBagData(&push);
}

}  // namespace LumoGame
