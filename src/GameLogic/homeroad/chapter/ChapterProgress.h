#pragma once

// The player's progress in one chapter, read apart from the level tables (their headers cannot meet in one file).

#include <cstdint>
#include <optional>

namespace LumoGame {

struct ChapterProgress {
  int32_t finished = 0;  // levels finished in order, up to the first unfinished one
  int32_t unlocked = 0;  // levels the player holds progress for
  int32_t wins = 0;      // the wins of all its levels, which only a won battle changes
};

// Nothing, after the warning "Not find chapterId : {0}", when the player holds no progress in the chapter.
std::optional<ChapterProgress> GetChapterProgress(int32_t chapterId);

}  // namespace LumoGame
