/*
 * Holds the role's chapter progress and finds how far it has come. InitData resets the held levels
 * and then fills them from the server's unlock list, while chapter rows come from one shared table
 * that is set up on first use. GetCurrentMaxChapterId joins the two: the table gives the order of
 * the chapters and the held progress says which are open.
 */
#include "GameLogic/player/PlayerLevelData.h"

#include <algorithm>
#include <vector>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

namespace {

// TODO(levels): LevelCfgMgr answers the chapter rows (GetChapterCfg, GetDiffcultAllChapterCfgs).
class ChapterRows : public Singleton<ChapterRows> {
 public:
  ChapterRows() {
    m_rows.Init([](const ResDef::ChapterConfig& r) { return r.ChapterID; });
  }
  const ResDef::ChapterConfig* Find(int32_t chapterId) { return m_rows.Find(chapterId); }
  // Rows come back in the table's own order, so a caller that needs chapter order has to sort
  // them.
  std::vector<const ResDef::ChapterConfig*> OfKind(int32_t difficulty, int32_t chapterType) {
    std::vector<const ResDef::ChapterConfig*> rows;
    for (const auto& [id, row] : m_rows.Data()) {
      if (row->Difficult == difficulty && row->ChapterType == chapterType) rows.push_back(row);
    }
    return rows;
  }

 private:
  ResDictionary<int32_t, ResDef::ChapterConfig> m_rows;
};

}  // namespace

const ResDef::ChapterConfig* PlayerLevelData::GetChapterCfg(int32_t chapterId) {
  return ChapterRows::Instance().Find(chapterId);
}

// Creates the level on first sight and overwrites its count after that.
void ChapterGroupInfo::AddLevel(int32_t levelId, int32_t finCount) {
  LevelInfo& info = m_levels[levelId];
  info.LevelID = levelId;
  info.FinLevelCnt = finCount;
}

// Counts the finished levels before the first unfinished one, in the container's order. Finish
// counts of 3, 1, 0, 2 give 2: the level after the gap is not counted.
int32_t ChapterGroupInfo::GetFinMaxLevelCount() const {
  int32_t count = 0;
  for (const auto& [id, info] : m_levels) {
    if (info.FinLevelCnt == 0) break;
    ++count;
  }
  return count;
}

void ChapterGroupInfo::ResetData() {
  for (auto& [id, info] : m_levels) info.Reset();
}

void PlayerLevelData::InitData(const net::CSLevelData& data) {
  ResetData();
  m_leadStudentBootyCount = 0;
  for (const auto& chapter : data.UnlockList) {
    const auto* row = GetChapterCfg(chapter.ChapterID);
    // A chapter without a table row, or one whose row is locked, gets no group.
    if (!row || row->IsLocked == 1) continue;
    auto* held = m_allChapters.Find(chapter.ChapterID);
    // An existing group is kept, since a new one would drop its levels.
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
  auto rows = ChapterRows::Instance().OfKind(difficulty, chapterType);
  if (rows.empty()) return 0;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
  int32_t last = 0;
  // Stops at the first chapter that is not unlocked. With chapters 1, 2 and 4 open the answer is
  // chapter 2.
  for (const auto* row : rows) {
    if (!GetChapterIsUnlock(row->ChapterID)) break;
    last = row->ChapterID;
  }
  if (last == 0 && needDefault) return rows.front()->ChapterID;
  return last;
}

}  // namespace LumoGame
