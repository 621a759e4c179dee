#pragma once

// The role's progress on the main road and its experience: which stages it has won, how often, what that unlocks,
// and the role levels its experience has bought. Read from the client's own chapter, level and experience tables.

#include <cstdint>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

struct RoleStateKeeper;

// The chapter progress as the role login and the role data pushes carry it: every stage won, with its count, and
// the first stage not yet won, chapter by chapter along the main road, and then along the elite chapters, the
// road played in a team, once their function is open.
net::CSLevelData LevelDataOf(const StoredRole& role);
// The main road's chapters of that progress alone, without the elite chapters.
net::CSLevelData MainRoadDataOf(const StoredRole& role);
// The team battles won today in which the role taught a much weaker teammate and was paid for it, as the server
// counts them for the day.
uint32_t TaughtToday(const StoredRole& role);
// Counts one more such battle for the role today.
void CountTaught(const StoredRole& role);
// Sets the role's count of the day, as a test starts it.
void SetTaughtToday(const StoredRole& role, uint32_t count, uint32_t day);
// Keeps the day's count with the role, so that a restart pays no more of the day's teaching awards than it allows.
RoleStateKeeper KeepTaughtDays();

// The refusal of a start of a stage not reached: the text asking to finish the stage before it.
inline constexpr int32_t kErrStageLocked = static_cast<int32_t>(ResDef::TextDefine::LabelId21180031);
// The refusal of a start without the stamina the stage costs.
inline constexpr int32_t kErrNoStamina = static_cast<int32_t>(ResDef::TextDefine::LabelId21180032);

// Whether the role may start the level: a stage of the main road only once the progress lists it (won, or the
// first not yet won); a level of another mode is the business of its own feature.
bool StageReached(const StoredRole& role, uint32_t levelId);

// Gives every stage of the main road and of the elite chapters that the role has not won one win, without its
// experience: the developers' way to open the whole road.
void OpenAllStages(StoredRole& role);

// The stages of the main road at the normal difficulty, in the order a player meets them.
std::vector<uint32_t> MainRoadStages();

// Whether every stage of the chapter has been won at least once (false for a chapter without stages).
bool ChapterCleared(const StoredRole& role, int32_t chapterId);

// The open chapters of the main road, normal and elite, whose every stage the role has won.
uint32_t ClearedChapterCount(const StoredRole& role);

// Whether the role has won the stage at least once.
bool StageWon(const StoredRole& role, uint32_t levelId);

// The stages of the main road's first chapter that the role has won at least once.
uint32_t FirstChapterStagesWon(const StoredRole& role);

// The stamina that entering the level costs: its OpenConsumeTiLi on the main road and the team boss's
// chapters, nothing elsewhere.
uint32_t StageStaminaCost(uint32_t levelId);

// Counts a won stage and pays its experience (with the first clear's extra); answers the experience paid.
uint32_t WinStage(StoredRole& role, uint32_t levelId);

// After a stage's win is counted: when it was the stage's first and it cleared the chapter, pays the rewards
// that the chapter window lists for the chapter and answers them; otherwise answers none.
net::CSBootyAwardList PayChapterClear(StoredRole& role, uint32_t levelId);

// Adds experience, raising the role's level while it fills a level's row and the next level has one; at the top
// level the experience stops at that level's full bar. Each level left pays the booty of its row, the rewards the
// level-up window lists.
void AddExp(StoredRole& role, uint32_t exp);

}  // namespace devserver
