/*
 * Keeps the role's chapter progress and answers which chapters are unlocked and how far each has
 * been played. InitData takes a network block, filters it through the chapter table and fills one
 * ChapterGroupInfo per chapter; the queries then read those. A chapter counts as unlocked simply
 * because it has an entry, and resetting clears numbers without removing entries.
 */
#include "GameLogic/framework/player/PlayerLevelData.h"

#include <algorithm>
#include <vector>

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

const ResDef::ChapterConfig* PlayerLevelData::GetChapterCfg(int32_t chapterId) {
  return LevelCfgMgr::Instance().GetChapterCfg(chapterId);
}

void ChapterGroupInfo::AddLevel(int32_t levelId, int32_t finCount) {
  // Creates the level on first sight and overwrites it afterwards, so a repeated id does not add a
  // second entry.
  LevelInfo& info = m_levels[levelId];
  info.LevelID = levelId;
  info.FinLevelCnt = finCount;
}

int32_t ChapterGroupInfo::GetWinCount() const {
  int32_t wins = 0;
  for (const auto& [id, info] : m_levels) wins += info.FinLevelCnt;
  return wins;
}

int32_t ChapterGroupInfo::GetFinMaxLevelCount() const {
  int32_t count = 0;
  for (const auto& [id, info] : m_levels) {
    // Stops at the first gap: finish counts of 3, 1, 0, 2 give 2, although three levels have wins.
    if (info.FinLevelCnt == 0) break;
    ++count;
  }
  return count;
}

void ChapterGroupInfo::ResetData() {
  // The entries stay in place with zeroed fields, so GetUnlockMaxLevelCount still counts them.
  for (auto& [id, info] : m_levels) info.Reset();
}

void PlayerLevelData::InitData(const net::CSLevelData& data) {
  ResetData();
  m_leadStudentBootyCount = 0;
  for (const auto& chapter : data.UnlockList) {
    const auto* row = GetChapterCfg(chapter.ChapterID);
    // Chapters without a table row, or locked by the table, are skipped even if the block lists
    // them.
    if (!row || row->IsLocked == 1) continue;
    auto* held = m_allChapters.Find(chapter.ChapterID);
    if (!held) held = &m_allChapters.Set(chapter.ChapterID, std::make_unique<ChapterGroupInfo>(chapter.ChapterID));
    (*held)->UnlockChapterID = chapter.ChapterID;
    for (const auto& level : chapter.UnlockLevelList) (*held)->AddLevel(level.LevelID, level.FinLevelCnt);
    m_leadStudentBootyCount = data.LeadStudentBootyCount;
  }
}

void PlayerLevelData::ResetData() {
  for (auto& [id, chapter] : m_allChapters) chapter->ResetData();
}

ChapterGroupInfo* PlayerLevelData::GetChapterGroupInfo(int32_t chapterId) {
  auto* held = m_allChapters.Find(chapterId);
  return held ? held->get() : nullptr;
}

int32_t PlayerLevelData::GetCurrentMaxChapterId(int32_t difficulty, int32_t chapterType, bool needDefault) {
  const auto* kind = LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficulty, chapterType);
  if (kind == nullptr || kind->empty()) return 0;
  // Sorting works on a copy of the pointers, which leaves the config manager's own list in its
  // order.
  std::vector<const ResDef::ChapterConfig*> rows = *kind;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
  int32_t last = 0;
  for (const auto* row : rows) {
    // A locked chapter ends the search: with numbers 1, 2 and 4 unlocked but 3 locked, chapter 2
    // is the answer.
    if (!GetChapterIsUnlock(row->ChapterID)) break;
    last = row->ChapterID;
  }
  if (last == 0 && needDefault) return rows.front()->ChapterID;
  return last;
}

}  // namespace LumoGame
