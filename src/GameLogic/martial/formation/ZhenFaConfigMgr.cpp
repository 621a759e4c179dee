/*
 * Indexes four formation tables and answers questions about single steps, maxima and summed
 * attributes. Enhance and wake-up rows are grouped by formation, and each query scans that one
 * group in a line, giving null or 0 when nothing matches. GetAttrList sorts a formation's rows
 * into completed, current and future steps, merges their bonuses through AddAttrToList, and
 * applies the wake-up ratio last.
 */
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"

#include <algorithm>

namespace LumoGame {

// Each lambda picks the key of its table. Enhance and wake-up rows share a ZhenFaID, so those two
// tables keep a list per key instead of one row.
ZhenFaConfigMgr::ZhenFaConfigMgr() {
  m_zhenFaVolumeBaseDic.Init([](const ResDef::ZhenFaVolumeBaseConfig& row) { return row.VolumeID; });
  m_zhenFaBaseDic.Init([](const ResDef::ZhenFaBaseConfig& row) { return row.ZhenFaID; });
  m_zhenFaEnhanceConfigsDic.Init([](const ResDef::ZhenFaEnhanceConfig& row) { return row.ZhenFaID; });
  m_zhenFaWakeUpConfigsDic.Init([](const ResDef::ZhenFaWakeUpConfig& row) { return row.ZhenFaID; });
}

std::vector<const ResDef::ZhenFaBaseConfig*> ZhenFaConfigMgr::ZhenFaBaseConfigs() {
  std::vector<const ResDef::ZhenFaBaseConfig*> rows;
  // The result is dropped: the call makes sure the table has been read before RawList is walked,
  // since no lookup may have come first.
  m_zhenFaBaseDic.Data();
  // Iterating by reference matters: the addresses must be those of the table's own rows, not of a
  // loop copy.
  for (const ResDef::ZhenFaBaseConfig& row : m_zhenFaBaseDic.RawList()) rows.push_back(&row);
  return rows;
}

const ResDef::ZhenFaEnhanceConfig* ZhenFaConfigMgr::GetZhenFaEnhanceConfig(uint32_t zhenFaId, uint32_t star,
                                                                           uint32_t level) {
  const auto* rows = GetZhenFaEnhanceConfigs(zhenFaId);
  if (rows == nullptr) return nullptr;
  // Enhance levels repeat under each star, so both numbers must match.
  auto found =
      std::ranges::find_if(*rows, [&](const auto* r) { return r->StarLevel == star && r->EnhanceLevel == level; });
  return found == rows->end() ? nullptr : *found;
}

const ResDef::ZhenFaWakeUpConfig* ZhenFaConfigMgr::GetZhenFaWakeUpConfig(uint32_t zhenFaId, uint32_t wakeUpLevel) {
  const auto* rows = GetZhenFaWakeUpConfigs(zhenFaId);
  if (rows == nullptr) return nullptr;
  auto found = std::ranges::find_if(*rows, [&](const auto* r) { return r->WakeUpLevel == wakeUpLevel; });
  return found == rows->end() ? nullptr : *found;
}

uint32_t ZhenFaConfigMgr::GetMaxStar(uint32_t zhenFaId) {
  uint32_t most = 0;
  if (const auto* rows = GetZhenFaEnhanceConfigs(zhenFaId)) {
    for (const auto* r : *rows) most = std::max(most, r->StarLevel);
  }
  return most;
}

// The top level is counted within one star. With rows (1,1), (1,2) and (2,1), star 1 gives 2, star
// 2 gives 1 and star 3 gives 0.
uint32_t ZhenFaConfigMgr::GetMaxLevel(uint32_t zhenFaId, uint32_t star) {
  uint32_t most = 0;
  if (const auto* rows = GetZhenFaEnhanceConfigs(zhenFaId)) {
    for (const auto* r : *rows) {
      if (r->StarLevel == star) most = std::max(most, r->EnhanceLevel);
    }
  }
  return most;
}

uint32_t ZhenFaConfigMgr::GetMaxWakeUp(uint32_t zhenFaId) {
  uint32_t most = 0;
  if (const auto* rows = GetZhenFaWakeUpConfigs(zhenFaId)) {
    for (const auto* r : *rows) most = std::max(most, r->WakeUpLevel);
  }
  return most;
}

uint32_t ZhenFaConfigMgr::GetNeedVolumeId(uint32_t zhenFaId, uint32_t star, uint32_t level, int32_t slot) {
  const ResDef::ZhenFaEnhanceConfig* row = GetZhenFaEnhanceConfig(zhenFaId, star, level);
  // The sign is tested before the cast, so a negative slot is never turned into a huge index.
  if (row == nullptr || slot < 0 || static_cast<size_t>(slot) >= row->Slot.size()) return 0;
  return row->Slot[static_cast<size_t>(slot)];
}

void ZhenFaConfigMgr::AddAttrToList(const ResDef::ResAttrImpactData& impactData,
                                    std::vector<ResDef::ResAttrImpactData>& attrList) {
  // Sums by DataType, so a list built from empty holds each type once: 10 of type 1 plus 5 of type
  // 1 becomes 15, and 3 of type 2 is then appended as a new entry. Type 0 is never appended.
  bool matched = false;
  for (ResDef::ResAttrImpactData& attr : attrList) {
    if (attr.DataType != impactData.DataType) continue;
    attr.Value += impactData.Value;
    matched = true;
  }
  if (!matched && impactData.DataType != 0) attrList.push_back(impactData);
}

void ZhenFaConfigMgr::AddVolumeAttrToList(uint32_t volumeId, std::vector<ResDef::ResAttrImpactData>& attrList) {
  const ResDef::ZhenFaVolumeBaseConfig* row = GetZhenFaVolumeBaseConfig(volumeId);
  if (row != nullptr && row->VolumeAttr.DataType != 0) AddAttrToList(row->VolumeAttr, attrList);
}

// Counts every volume the row lists, whether or not the caller has it inset, so it suits only
// steps already completed.
void ZhenFaConfigMgr::AddAttrToListByEnhanceConfig(const ResDef::ZhenFaEnhanceConfig& config,
                                                   std::vector<ResDef::ResAttrImpactData>& attrList) {
  for (uint32_t volume : config.Slot) AddVolumeAttrToList(volume, attrList);
  for (const ResDef::ResAttrImpactData& attr : config.EnhanceAttr) AddAttrToList(attr, attrList);
}

std::vector<ResDef::ResAttrImpactData> ZhenFaConfigMgr::GetAttrList(uint32_t zhenFaId, uint32_t star, uint32_t level,
                                                                    uint32_t wakeUpLevel,
                                                                    std::span<const uint32_t> unlockSlots) {
  std::vector<ResDef::ResAttrImpactData> attrs;
  if (const auto* rows = GetZhenFaEnhanceConfigs(zhenFaId)) {
    for (const ResDef::ZhenFaEnhanceConfig* row : *rows) {
      // Steps are ordered by star, then by level. At star 2 level 3, rows (1,9) and (2,2) are
      // completed and added in full, (2,3) is the current step, and (2,4) and (3,1) are skipped.
      if (row->StarLevel > star || (row->StarLevel == star && row->EnhanceLevel > level)) continue;
      if (row->StarLevel < star || row->EnhanceLevel < level) {
        AddAttrToListByEnhanceConfig(*row, attrs);
        continue;
      }
      // The current step gives its own bonuses in full, but only the volumes passed in count, not
      // all those its row lists.
      for (const ResDef::ResAttrImpactData& attr : row->EnhanceAttr) AddAttrToList(attr, attrs);
      for (uint32_t volume : unlockSlots) AddVolumeAttrToList(volume, attrs);
    }
  }
  // Scaling after the sum applies the ratio once to each total: a ratio of 1 turns 100 into 200. A
  // wake-up level without a row leaves the totals as they are.
  if (const ResDef::ZhenFaWakeUpConfig* wake = GetZhenFaWakeUpConfig(zhenFaId, wakeUpLevel)) {
    for (ResDef::ResAttrImpactData& attr : attrs) attr.Value *= 1 + wake->WakeUpRatio;
  }
  return attrs;
}

}  // namespace LumoGame
