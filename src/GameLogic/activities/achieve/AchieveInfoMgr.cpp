/*
 * Joins the achievement table with the server's progress and picks what the windows show. Pushes
 * enter through Update or UpdateIncrement, which store entries and then call RefreshAchieve to
 * rebuild the lists per class and announce the change. The claim checks look only at those lists,
 * so they are right only after a rebuild.
 */
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"

#include <algorithm>

#include "GameLogic/activities/achieve/AchieveConfigMgr.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAchieveUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

using ResDef::ResAchieveClassType;

AchieveInfo::AchieveInfo(const ResDef::AchieveBaseConfig& row) : m_id(row.ID) {}

const ResDef::AchieveBaseConfig& AchieveInfo::BaseConfig() const {
  return AchieveConfigMgr::Instance().AchieveBaseConfig(m_id);
}

// Returns a copy of the list, empty when the table has no rewards under the BootyID.
std::vector<const ResDef::BootyConfig*> AchieveInfo::Booties() const {
  const auto* booties = BootyConfigMgr::Instance().GetBootyConfigByBootyID(BaseConfig().BootyID);
  return booties != nullptr ? *booties : std::vector<const ResDef::BootyConfig*>{};
}

// A level achievement unlocks once the player's highest normal chapter is at least the rule's chapter.
bool AchieveInfo::Unlock() const {
  if (static_cast<ResAchieveClassType>(BaseConfig().Classify) != ResAchieveClassType::ACHIEVE_CLASS_LEVEL) {
    return true;
  }
  const int32_t current =
      ActorHelper::GetCurUnlockChapterID(static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal),
                                         static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL));
  const ResDef::ChapterConfig* reached = LevelCfgMgr::Instance().GetChapterCfg(current);
  const ResDef::ChapterConfig* needed = LevelCfgMgr::Instance().GetChapterCfg(BaseConfig().Behavior.Param[0]);
  // Chapters are compared by ChapterNum, not by id: a rule for number 5 stays locked at 4 and
  // opens at 5. If either chapter is missing from the table, the achievement stays locked.
  return reached != nullptr && needed != nullptr && reached->ChapterNum >= needed->ChapterNum;
}

bool AchieveInfo::IsDone() const {
  // Both sides are widened to signed 64 bits, so a negative progress cannot turn into a huge
  // unsigned number and pass.
  return int64_t{Progress()} >= int64_t{BaseConfig().MaxProgress} && !HaveDrawn() && Unlock();
}

// Each test decides only when the two differ. Claimed achievements are never done, so among
// themselves they are ordered by unlock state and then SortNO.
bool AchieveInfo::Before(const AchieveInfo* a, const AchieveInfo* b) {
  if (a->HaveDrawn() != b->HaveDrawn()) return !a->HaveDrawn();
  const bool aUnlock = a->Unlock();
  const bool bUnlock = b->Unlock();
  if (aUnlock != bUnlock) return aUnlock;
  const bool aDone = a->IsDone();
  const bool bDone = b->IsDone();
  if (aDone != bDone) return aDone;
  return a->BaseConfig().SortNO < b->BaseConfig().SortNO;
}

AchieveInfoMgr::AchieveInfoMgr() {
  const auto rows = AchieveConfigMgr::Instance().AchieveBaseConfigs();
  m_achieveInfos.reserve(rows.size());
  for (const ResDef::AchieveBaseConfig* row : rows) {
    // The size is read before the row is appended, so the first row gets index 0. For a repeated
    // ID, emplace keeps the first index.
    m_indexById.emplace(row->ID, m_achieveInfos.size());
    m_achieveInfos.emplace_back(*row);
  }
}

AchieveInfo* AchieveInfoMgr::Find(uint32_t id) {
  auto found = m_indexById.find(id);
  return found == m_indexById.end() ? nullptr : &m_achieveInfos[found->second];
}

// Each achievement takes the last matching entry of the push; one the push leaves out starts over.
void AchieveInfoMgr::Update(std::span<const net::CSAchieveEntry> entries) {
  std::vector<net::CSAchieveEntry> live(entries.begin(), entries.end());
  size_t liveCount = live.size();
  for (AchieveInfo& info : m_achieveInfos) {
    const uint32_t id = info.BaseConfig().ID;
    std::optional<net::CSAchieveEntry> match;
    for (size_t i = 0; i < liveCount;) {
      if (live[i].AchieveID != id) {
        ++i;
        continue;
      }
      match = live[i];
      // Taken entries are swapped behind the live range, so later achievements scan fewer. The
      // index stays put because the entry swapped in has not been looked at yet.
      std::swap(live[i], live[liveCount - 1]);
      --liveCount;
    }
    info.SetEntry(match.value_or(net::CSAchieveEntry{.AchieveID = id}));
  }
  RefreshAchieve();
}

// Achievements not named here keep their entry, unlike in Update. Unknown ids are skipped, and an
// empty push raises no event.
void AchieveInfoMgr::UpdateIncrement(std::span<const net::CSAchieveEntry> entries) {
  if (entries.empty()) return;
  for (const net::CSAchieveEntry& entry : entries) {
    if (AchieveInfo* info = Find(entry.AchieveID)) info->SetEntry(entry);
  }
  RefreshAchieve();
}

// Clears the lists too, so AchieveInfos returns null until the next push; no event is raised.
void AchieveInfoMgr::OnRoleLogout() {
  for (AchieveInfo& info : m_achieveInfos) info.ClearEntry();
  m_achievesDic.clear();
}

// Each sub-type chain shows its first unclaimed achievement in table order, or its last when all are claimed.
void AchieveInfoMgr::RefreshAchieve() {
  m_achievesDic.clear();
  for (AchieveInfo& info : m_achieveInfos) {
    // Without an entry nothing is known of the achievement yet, as when an increment comes before
    // the first full list.
    if (!info.Entry()) continue;
    std::vector<AchieveInfo*>& shown = m_achievesDic[static_cast<ResAchieveClassType>(info.BaseConfig().Classify)];
    auto same = std::find_if(shown.begin(), shown.end(), [&](const AchieveInfo* other) {
      return other->BaseConfig().ClassifySubType == info.BaseConfig().ClassifySubType;
    });
    if (same == shown.end()) {
      shown.push_back(&info);
    } else if ((*same)->HaveDrawn()) {
      *same = &info;
    }
  }
  if (auto* ui = GameEvent::Get<IAchieveUI>()) ui->OnAchieveChanged();
}

// The list is valid only until the next rebuild, so fetch it again after each change. It is not
// empty when first built, as a class gets its key together with its first achievement.
std::vector<AchieveInfo*>* AchieveInfoMgr::AchieveInfos(ResAchieveClassType type) {
  auto found = m_achievesDic.find(type);
  return found == m_achievesDic.end() ? nullptr : &found->second;
}

bool AchieveInfoMgr::IsQuickGetAward() const {
  return std::any_of(m_achievesDic.begin(), m_achievesDic.end(), [](const auto& pair) {
    return std::any_of(pair.second.begin(), pair.second.end(), [](const AchieveInfo* info) { return info->IsDone(); });
  });
}

bool AchieveInfoMgr::IsCanGetAward(ResAchieveClassType type) const {
  auto found = m_achievesDic.find(type);
  if (found == m_achievesDic.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [](const AchieveInfo* info) { return info->IsDone(); });
}

}  // namespace LumoGame
