/*
 * Works out what a role has reached from the win counts kept on it and the chapter and level
 * tables. The list of unlocked stages is not stored: LevelDataOf derives it at each call, and
 * StageReached searches that same list. A won stage has to pass through WinStage first, which
 * counts it, and then through PayChapterClear, which reads the new count. The day's teaching count
 * lives apart, in a map by role id behind its own mutex.
 */
#include "devserver/rules/StageProgress.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/PlayerLevel.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/ShopRules.h"

namespace devserver {

namespace {

constexpr int32_t kNormalDifficulty = 1;
constexpr int32_t kEliteDifficulty = 2;
constexpr int32_t kMainRoad = 1;
constexpr int32_t kTeamBoss = 4;
constexpr uint32_t kEliteFunction = 302;

// The open chapters of the main road at one difficulty, in chapter number order.
std::vector<const ResDef::ChapterConfig*> RoadChapters(int32_t difficulty = kNormalDifficulty) {
  std::vector<const ResDef::ChapterConfig*> chapters;
  for (const ResDef::ChapterConfig& row : ClientTable<ResDef::ChapterConfig>()) {
    if (row.Difficult == difficulty && row.ChapterType == kMainRoad && row.IsLocked != 1) chapters.push_back(&row);
  }
  // The sort is stable, so chapters that share a number keep their table order.
  std::stable_sort(chapters.begin(), chapters.end(),
                   [](const auto* a, const auto* b) { return a->ChapterNum < b->ChapterNum; });
  return chapters;
}

// A chapter's stages in table order, the order of the level page's row.
std::vector<uint32_t> StagesOf(int32_t chapterId) {
  std::vector<uint32_t> stages;
  for (const ResDef::LevelBaseConfig& row : ClientTable<ResDef::LevelBaseConfig>()) {
    if (row.ChapterID == chapterId) stages.push_back(row.LevelID);
  }
  return stages;
}

uint32_t WinsOf(const StoredRole& role, uint32_t levelId) {
  // A lookup with find adds no entry, so asking about a stage never won leaves the role's map as
  // it is.
  auto found = role.stageWins.find(levelId);
  return found == role.stageWins.end() ? 0 : found->second;
}

const ResDef::PlayerExpConfig* ExpRow(uint32_t level) {
  return FindRow<ResDef::PlayerExpConfig>([level](const auto& row) { return row.Level == level; });
}

// Adds one difficulty's chapters to the progress: the first stage not won is open, those after it only once won.
void AddRoad(const StoredRole& role, int32_t difficulty, net::CSLevelData& data) {
  // Declared outside the chapter loop, so one difficulty has a single open unwon stage in all, not
  // one in each chapter.
  bool nextOpened = false;
  for (const ResDef::ChapterConfig* chapter : RoadChapters(difficulty)) {
    net::CSUnLockChapterInfo info;
    info.ChapterID = chapter->ChapterID;
    for (uint32_t stage : StagesOf(chapter->ChapterID)) {
      const uint32_t wins = WinsOf(role, stage);
      // With wins of 3, 1, 0, 0 the first three stages are listed, the third with a count of 0,
      // and the fourth is skipped. A stage won beyond the gap is still listed.
      if (wins == 0 && nextOpened) continue;
      nextOpened = nextOpened || wins == 0;
      info.UnlockLevelList.push_back(
          {.LevelID = static_cast<int32_t>(stage), .FinLevelCnt = static_cast<int32_t>(wins)});
    }
    // A chapter without a listed stage is left out whole, so finding a chapter in the list means
    // it has a stage to play.
    if (!info.UnlockLevelList.empty()) data.UnlockList.push_back(std::move(info));
  }
}

}  // namespace

namespace {

struct TaughtDay {
  uint32_t day = 0;
  uint32_t count = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaughtDay, day, count)
std::mutex g_taughtMutex;
std::map<uint64_t, TaughtDay> g_taught;  // by role id

}  // namespace

namespace {

// The role's count as of today: a later day starts it again, an earlier one (the clock set back) goes on with it.
TaughtDay TaughtDayOf(const StoredRole& role) {
  // Takes no lock itself: the caller must hold g_taughtMutex while this reads the map.
  const uint32_t today = DayOf(Now());
  const auto found = g_taught.find(role.roleId);
  if (found == g_taught.end() || IsLaterDay(found->second.day, today)) return {.day = today};
  return found->second;
}

}  // namespace

uint32_t TaughtToday(const StoredRole& role) {
  std::lock_guard lock(g_taughtMutex);
  return TaughtDayOf(role).count;
}

void CountTaught(const StoredRole& role) {
  std::lock_guard lock(g_taughtMutex);
  // Reading, raising and storing happen under one lock, so two battles that end together both
  // count. The first battle of a new day stores a count of 1 under that day.
  TaughtDay taught = TaughtDayOf(role);
  ++taught.count;
  g_taught[role.roleId] = taught;
}

void SetTaughtToday(const StoredRole& role, uint32_t count, uint32_t day) {
  std::lock_guard lock(g_taughtMutex);
  g_taught[role.roleId] = {.day = day, .count = count};
}

RoleStateKeeper KeepTaughtDays() { return KeepStates("taughtToday", g_taughtMutex, g_taught); }

net::CSLevelData LevelDataOf(const StoredRole& role) {
  net::CSLevelData data;
  AddRoad(role, kNormalDifficulty, data);
  // The elite chapters, the road played in a team, open with their function.
  if (IsFeatureOpen(role, kEliteFunction, Now())) AddRoad(role, kEliteDifficulty, data);
  // TaughtToday locks g_taughtMutex, which is not recursive, so this must not be called with that
  // mutex held.
  data.LeadStudentBootyCount = static_cast<int32_t>(TaughtToday(role));
  return data;
}

net::CSLevelData MainRoadDataOf(const StoredRole& role) {
  net::CSLevelData data;
  AddRoad(role, kNormalDifficulty, data);
  return data;
}

bool StageReached(const StoredRole& role, uint32_t levelId) {
  const ResDef::LevelBaseConfig* level =
      FindRow<ResDef::LevelBaseConfig>([levelId](const auto& row) { return row.LevelID == levelId; });
  // A level or chapter the tables do not know is let through here, as is one off the main road or
  // in a locked chapter.
  if (!level) return true;
  const int32_t chapterId = level->ChapterID;
  const ResDef::ChapterConfig* chapter =
      FindRow<ResDef::ChapterConfig>([chapterId](const auto& row) { return row.ChapterID == chapterId; });
  if (!chapter || chapter->ChapterType != kMainRoad || chapter->IsLocked == 1) return true;
  // The list holds elite chapters only while their function is open, so before that an elite stage
  // counts as not reached.
  for (const net::CSUnLockChapterInfo& info : LevelDataOf(role).UnlockList) {
    for (const auto& stage : info.UnlockLevelList) {
      if (static_cast<uint32_t>(stage.LevelID) == levelId) return true;
    }
  }
  return false;
}

std::vector<uint32_t> MainRoadStages() {
  std::vector<uint32_t> stages;
  for (const ResDef::ChapterConfig* chapter : RoadChapters()) {
    for (uint32_t stage : StagesOf(chapter->ChapterID)) stages.push_back(stage);
  }
  return stages;
}

bool ChapterCleared(const StoredRole& role, int32_t chapterId) {
  const std::vector<uint32_t> stages = StagesOf(chapterId);
  // The empty check is needed because all_of answers true for an empty list.
  return !stages.empty() &&
         std::all_of(stages.begin(), stages.end(), [&](uint32_t stage) { return WinsOf(role, stage) > 0; });
}

uint32_t ClearedChapterCount(const StoredRole& role) {
  uint32_t cleared = 0;
  // Elite chapters count here whether or not their function is open, unlike in LevelDataOf.
  for (int32_t difficulty : {kNormalDifficulty, kEliteDifficulty}) {
    for (const ResDef::ChapterConfig* chapter : RoadChapters(difficulty)) {
      if (ChapterCleared(role, chapter->ChapterID)) ++cleared;
    }
  }
  return cleared;
}

bool StageWon(const StoredRole& role, uint32_t levelId) { return WinsOf(role, levelId) > 0; }

uint32_t FirstChapterStagesWon(const StoredRole& role) {
  const std::vector<const ResDef::ChapterConfig*> chapters = RoadChapters();
  if (chapters.empty()) return 0;
  const std::vector<uint32_t> stages = StagesOf(chapters.front()->ChapterID);
  return static_cast<uint32_t>(
      std::count_if(stages.begin(), stages.end(), [&](uint32_t stage) { return WinsOf(role, stage) > 0; }));
}

uint32_t StageStaminaCost(uint32_t levelId) {
  const ResDef::LevelBaseConfig* level =
      FindRow<ResDef::LevelBaseConfig>([levelId](const auto& row) { return row.LevelID == levelId; });
  // Leaving on a negative cost keeps the cast below from turning it into a huge unsigned one.
  if (level == nullptr || level->OpenConsumeTiLi <= 0) return 0;
  const int32_t chapterId = level->ChapterID;
  const ResDef::ChapterConfig* chapter =
      FindRow<ResDef::ChapterConfig>([chapterId](const auto& row) { return row.ChapterID == chapterId; });
  // The team boss's window shows its level's cost on the fight button, as the road's stage does.
  if (chapter == nullptr || (chapter->ChapterType != kMainRoad && chapter->ChapterType != kTeamBoss)) return 0;
  return static_cast<uint32_t>(level->OpenConsumeTiLi);
}

void OpenAllStages(StoredRole& role) {
  for (int32_t difficulty : {kNormalDifficulty, kEliteDifficulty}) {
    for (const ResDef::ChapterConfig* chapter : RoadChapters(difficulty)) {
      for (uint32_t stage : StagesOf(chapter->ChapterID)) {
        // Counts already there are kept. A stage opened this way has a win, so its next win in
        // WinStage pays no first-clear extra.
        if (WinsOf(role, stage) == 0) role.stageWins[stage] = 1;
      }
    }
  }
}

uint32_t WinStage(StoredRole& role, uint32_t levelId) {
  const ResDef::LevelBaseConfig* row =
      FindRow<ResDef::LevelBaseConfig>([levelId](const auto& level) { return level.LevelID == levelId; });
  // Read before the increment below, which would make it false for good. With AddExp 50 and
  // ExtraExp 100, the first win pays 150 and later ones 50.
  const bool first = WinsOf(role, levelId) == 0;
  ++role.stageWins[levelId];
  if (!row) return 0;
  const int32_t exp = row->AddExp + (first ? row->ExtraExp : 0);
  if (exp <= 0) return 0;
  AddExp(role, static_cast<uint32_t>(exp));
  return static_cast<uint32_t>(exp);
}

net::CSBootyAwardList PayChapterClear(StoredRole& role, uint32_t levelId) {
  const ResDef::LevelBaseConfig* level =
      FindRow<ResDef::LevelBaseConfig>([levelId](const auto& row) { return row.LevelID == levelId; });
  // A count of exactly 1 marks the stage's first win, so WinStage must have run already. Replaying
  // a stage of a cleared chapter gives 2 or more and pays nothing again.
  if (level == nullptr || WinsOf(role, levelId) != 1 || !ChapterCleared(role, level->ChapterID)) return {};
  const int32_t chapterId = level->ChapterID;
  const ResDef::ChapterConfig* chapter =
      FindRow<ResDef::ChapterConfig>([chapterId](const auto& row) { return row.ChapterID == chapterId; });
  if (chapter == nullptr || chapter->BootyID == 0) return {};
  net::CSBootyAwardList awards = BootyAwards(static_cast<int32_t>(chapter->BootyID));
  CreditAwards(role, awards);
  return awards;
}

void AddExp(StoredRole& role, uint32_t exp) {
  const ResDef::PlayerExpConfig* row = ExpRow(role.level);
  if (!row) return;  // a level the table does not know keeps its experience as it is
  // Summed in 64 bits. If level 1 needs 100 and level 2 needs 200, a role at level 1 with 50 that
  // gains 270 has 320: it leaves level 1 with 220, leaves level 2 with 20, and stands at level 3
  // with 20, owed the booty of rows 1 and 2.
  uint64_t total = uint64_t{role.exp} + exp;
  std::vector<int32_t> levelAwards;
  while (total >= row->Exp) {
    const ResDef::PlayerExpConfig* next = ExpRow(role.level + 1);
    if (!next) {
      total = row->Exp;
      break;
    }
    total -= row->Exp;
    ++role.level;
    if (row->BootyAward != 0) levelAwards.push_back(static_cast<int32_t>(row->BootyAward));
    row = next;
  }
  // Level and experience are stored before the gathered bootys are paid, so a reward that touches
  // either works on the finished values.
  role.exp = static_cast<uint32_t>(total);
  // Each level left behind pays the rewards that the level-up window lists for it.
  for (int32_t booty : levelAwards) CreditAwards(role, BootyAwards(booty));
}

}  // namespace devserver
