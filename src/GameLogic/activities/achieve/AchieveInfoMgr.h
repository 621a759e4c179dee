#pragma once

// The role's achievements: one entry per row of the achievement table, the server's progress copied into it,
// and per class the achievements shown (the first unclaimed of each sub-type chain, or its last when all are
// claimed). It is cleared at logout, so a new role never sees the previous role's progress.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Achieve.h"

namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

class AchieveInfo {
 public:
  explicit AchieveInfo(const ResDef::AchieveBaseConfig& row);

  // Looked up at each call: a reloaded table moves its rows.
  const ResDef::AchieveBaseConfig& BaseConfig() const;
  std::vector<const ResDef::BootyConfig*> Booties() const;
  const std::optional<net::CSAchieveEntry>& Entry() const { return m_achieveEntry; }
  void SetEntry(const net::CSAchieveEntry& entry) { m_achieveEntry = entry; }
  void ClearEntry() { m_achieveEntry.reset(); }

  int32_t Progress() const { return m_achieveEntry ? m_achieveEntry->Progress : 0; }
  bool HaveDrawn() const { return m_achieveEntry && m_achieveEntry->HaveDrawn != 0; }
  bool Unlock() const;
  // Claimable: full progress, not claimed and unlocked.
  bool IsDone() const;
  // The display order: unclaimed, unlocked, claimable first, then by SortNO.
  static bool Before(const AchieveInfo* a, const AchieveInfo* b);

 private:
  uint32_t m_id;
  std::optional<net::CSAchieveEntry> m_achieveEntry;
};

class AchieveInfoMgr : public Singleton<AchieveInfoMgr> {
 public:
  AchieveInfoMgr();

  void Update(std::span<const net::CSAchieveEntry> entries);
  void UpdateIncrement(std::span<const net::CSAchieveEntry> entries);
  void OnRoleLogout();

  // The shown list of the class, or null when the class shows none.
  std::vector<AchieveInfo*>* AchieveInfos(ResDef::ResAchieveClassType type);
  bool IsQuickGetAward() const;
  bool IsCanGetAward(ResDef::ResAchieveClassType type) const;
  AchieveInfo* Find(uint32_t id);

 private:
  void RefreshAchieve();

  // Built once in table order and never resized, so the shown lists may point into it.
  std::vector<AchieveInfo> m_achieveInfos;
  std::unordered_map<uint32_t, size_t> m_indexById;
  std::map<ResDef::ResAchieveClassType, std::vector<AchieveInfo*>> m_achievesDic;
};

}  // namespace LumoGame
