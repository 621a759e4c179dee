#pragma once

// How far the role has come through the chapters: the unlocked chapters and, per chapter, the unlocked levels and
// how often each was finished.

#include <cstdint>
#include <memory>

#include "GameProto/res/Chapter.h"
#include "Support/OrderedMap.h"

namespace net {
struct CSLevelData;
}

namespace LumoGame {

struct LevelInfo {
  int32_t LevelID = 0;
  int32_t FinLevelCnt = 0;
  void Reset() { LevelID = FinLevelCnt = 0; }
};

class ChapterGroupInfo {
 public:
  explicit ChapterGroupInfo(int32_t chapterId) : UnlockChapterID(chapterId) {}

  void AddLevel(int32_t levelId, int32_t finCount);
  int32_t GetUnlockMaxLevelCount() const { return static_cast<int32_t>(m_levels.Size()); }
  // The levels before the first unfinished one, in the order they were first listed.
  int32_t GetFinMaxLevelCount() const;
  // The wins of all the levels listed.
  int32_t GetWinCount() const;
  void ResetData();
  const LevelInfo* GetLevelInfo(int32_t levelId) const { return m_levels.Find(levelId); }

  int32_t UnlockChapterID = 0;

 private:
  lumo::OrderedMap<int32_t, LevelInfo> m_levels;
};

class PlayerLevelData {
 public:
  void InitData(const net::CSLevelData& data);
  void ResetData();
  ChapterGroupInfo* GetChapterGroupInfo(int32_t chapterId);
  ChapterGroupInfo* GetChapterGroupInfoEx(int32_t chapterId) { return GetChapterGroupInfo(chapterId); }
  bool GetChapterIsUnlock(int32_t chapterId) { return GetChapterGroupInfo(chapterId) != nullptr; }
  // The last unlocked chapter of the type and difficulty, by chapter number; when the first is locked, that one
  // with needDefault, else 0.
  int32_t GetCurrentMaxChapterId(int32_t difficulty, int32_t chapterType, bool needDefault);
  int32_t LeadStudentBootyCount() const { return m_leadStudentBootyCount; }
  // The chapter table's row, or null.
  static const ResDef::ChapterConfig* GetChapterCfg(int32_t chapterId);

 private:
  lumo::OrderedMap<int32_t, std::unique_ptr<ChapterGroupInfo>> m_allChapters;
  int32_t m_leadStudentBootyCount = 0;
};

}  // namespace LumoGame
