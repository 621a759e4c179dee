/*
 * Keeps the chosen level of three kinds of chapter side by side; the active chapter type decides
 * which one GetSelectLevel returns. The first level-data event restores the choice from the client
 * save or falls back to the normal frontier, and later events may move it to a newer frontier. The
 * win count of the chosen chapter is remembered whenever the choice is set or moved on the road,
 * so that a later event can tell whether anything was won since.
 */
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"

#include <algorithm>

#include "GameLogic/homeroad/chapter/ChapterProgress.h"

#include "Engine/core/Log.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameProto/res/Chapter.h"
#include "Support/Format.h"

namespace LumoGame {
namespace {

constexpr int32_t kNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
constexpr int32_t kHell = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultHell);
constexpr int32_t kTypeNormal = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL);
constexpr int32_t kTypeTeamBoss = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS);
constexpr int32_t kTypeGodTree = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_GODTREE);

ActorSaveData& SaveRecord() { return ClientSaveData::Instance().GetSaveData<ActorSaveData>(); }

}  // namespace

void SelectChapterDataMgr::Init() {
  CurChapterType = kTypeNormal;
  GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelDataChange.Id(), this,
                         &SelectChapterDataMgr::OnMainPlayerLevelDataChange);
}

void SelectChapterDataMgr::OnRoleLogout() {
  // Clearing the flag makes the next level-data event run InitData again, instead of refreshing a
  // choice left by the previous role.
  m_bInit = false;
  CurChapterType = kTypeNormal;
  CurSelectLevelId = kDefaultLevelId;
  CurSelectDiffcult = kNormal;
  m_winsSeen.reset();
}

// The difficulty of the chapter the road's choice lies in (the normal road's when it names no chapter).
int32_t SelectChapterDataMgr::SelectedDifficulty() const {
  const auto* chapter = LevelCfgMgr::Instance().GetChapterCfg(SelectedChapter());
  return chapter != nullptr && chapter->ChapterType == kTypeNormal ? chapter->Difficult : kNormal;
}

int32_t SelectChapterDataMgr::SelectedChapter() const {
  const auto* row = LevelCfgMgr::Instance().GetLevelCfg(CurSelectLevelId);
  return row ? static_cast<int32_t>(row->ChapterID) : 0;
}

uint32_t SelectChapterDataMgr::GetSelectLevel() const {
  if (CurChapterType == kTypeTeamBoss) return CurSelectHellLevelId;
  if (CurChapterType == kTypeGodTree) return CurSelectGodTreeLevelId;
  return CurSelectLevelId;
}

uint32_t SelectChapterDataMgr::GetInviteLevel() const {
  const uint32_t level = GetSelectLevel();
  if (CurChapterType != kTypeTeamBoss) return level;
  const auto* row = LevelCfgMgr::Instance().GetLevelCfg(level);
  const auto frontier = row != nullptr ? GetFrontierLevel(static_cast<int32_t>(row->ChapterID)) : std::nullopt;
  // An empty frontier (no progress held) and a frontier of 0 (no level rows) both fall back to the
  // chosen level.
  return frontier.value_or(0) != 0 ? *frontier : level;
}

std::optional<int32_t> SelectChapterDataMgr::SelectLevelStaminaCost() const {
  const auto* row = LevelCfgMgr::Instance().GetLevelCfg(GetSelectLevel());
  if (row == nullptr) return std::nullopt;
  return row->OpenConsumeTiLi;
}

std::optional<uint32_t> SelectChapterDataMgr::GetFrontierLevel(int32_t chapterId) {
  auto progress = GetChapterProgress(chapterId);
  if (!progress) return std::nullopt;
  const auto* rows = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
  if (rows == nullptr || rows->empty()) return 0u;
  // The finished count is also the index of the first unfinished level: with 10 rows, 3 finished
  // gives index 3, and 10 finished is held at 9. The inner max turns a negative count into 0
  // before the cast to an unsigned type.
  size_t index = std::min(static_cast<size_t>(std::max(progress->finished, 0)), rows->size() - 1);
  return (*rows)[index]->LevelID;
}

std::optional<uint32_t> SelectChapterDataMgr::GetNormalFrontierLevel() {
  auto level = GetFrontierLevel(ActorHelper::GetCurUnlockChapterID(kNormal, kTypeNormal));
  // An empty result passes through unchanged; only an id without a row is replaced by the default
  // level.
  if (level && LevelCfgMgr::Instance().GetLevelCfg(*level) == nullptr) level = kDefaultLevelId;
  return level;
}

void SelectChapterDataMgr::OnMainPlayerLevelDataChange() {
  if (m_bInit) {
    RefreshData();
    return;
  }
  InitData();
  m_bInit = true;
}

void SelectChapterDataMgr::InitData() {
  const ActorSaveData& save = SaveRecord();
  auto savedLevel = static_cast<uint32_t>(save.LastSelectLevelID);
  const auto* row = save.LastSelectLevelID > 0 ? LevelCfgMgr::Instance().GetLevelCfg(savedLevel) : nullptr;
  const auto* chapter = row ? LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(row->ChapterID)) : nullptr;
  bool teamBoss = chapter != nullptr && chapter->ChapterType == kTypeTeamBoss;
  // The saved level is taken only if it still has a row, lies outside the team-boss chapters and
  // was not saved with hell difficulty. Otherwise the choice starts at the normal frontier.
  if (row != nullptr && !teamBoss && save.LastSelectDifficult != kHell) {
    CurSelectLevelId = savedLevel;
    CurSelectDiffcult = save.LastSelectDifficult;
  } else {
    auto frontier = GetNormalFrontierLevel();
    if (!frontier) return;
    CurSelectLevelId = *frontier;
    CurSelectDiffcult = kNormal;
  }
  CurSelectHellLevelId = static_cast<uint32_t>(std::max(save.LastSelectHellLevelID, 0));
  CurChapterType = kTypeNormal;
  // Has to follow the assignment of CurSelectLevelId, from which the chapter to remember is
  // derived.
  RememberWins();
  TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(CurSelectLevelId, kNormal);
}

// Every push of the role's data carries the road's progress, so a refresh keeps the choice on the road it was made
// on: the normal road's moves to its newest frontier; a choice among the elite chapters stays in the chapter it was
// made in and moves to that chapter's frontier, never back to the normal road nor on to the newest elite chapter.
// A push that carries no new win there (a reconnection's, a purchase's) leaves an elite choice where the player put it.
void SelectChapterDataMgr::RefreshData() {
  if (SelectedDifficulty() != kNormal && WinsUnchanged()) return;
  auto frontier = SelectedDifficulty() == kNormal ? GetNormalFrontierLevel() : GetFrontierLevel(SelectedChapter());
  // Tested before anything is stored, so a frontier without a row leaves both the choice and the
  // save as they were.
  if (!frontier || LevelCfgMgr::Instance().GetLevelCfg(*frontier) == nullptr) return;
  CurSelectLevelId = *frontier;
  ActorSaveData& save = SaveRecord();
  save.LastSelectLevelID = static_cast<int32_t>(*frontier);
  save.Save();
  RememberWins();
}

void SelectChapterDataMgr::RememberWins() {
  const int32_t chapter = SelectedChapter();
  const auto progress = chapter != 0 ? GetChapterProgress(chapter) : std::nullopt;
  // The chapter is stored with the count so that equal wins in two different chapters are not
  // taken for the same state. Without progress the memory is cleared, which makes WinsUnchanged
  // return false.
  m_winsSeen = progress ? std::optional(std::pair(chapter, progress->wins)) : std::nullopt;
}

bool SelectChapterDataMgr::WinsUnchanged() const {
  const int32_t chapter = SelectedChapter();
  const auto progress = chapter != 0 ? GetChapterProgress(chapter) : std::nullopt;
  // With 12 wins remembered, 12 in the same chapter holds an elite choice in place, while 13 lets
  // RefreshData move it.
  return progress && m_winsSeen == std::pair(chapter, progress->wins);
}

// Unlike ChangeSelectLevel, this leaves the chapter type alone and raises no ILevelUI event
// itself; an id without a row is ignored.
void SelectChapterDataMgr::ChooseStage(uint32_t levelId) {
  if (LevelCfgMgr::Instance().GetLevelCfg(levelId) == nullptr) return;
  CurSelectLevelId = levelId;
  ActorSaveData& save = SaveRecord();
  save.LastSelectLevelID = static_cast<int32_t>(levelId);
  save.Save();
  RememberWins();
}

void SelectChapterDataMgr::ChangeSelectLevel(uint32_t levelId, int32_t parameter) {
  const auto* row = LevelCfgMgr::Instance().GetLevelCfg(levelId);
  if (row == nullptr) return;
  auto* ui = GameEvent::Get<ILevelUI>();
  if (const auto* chapter = LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(row->ChapterID))) {
    CurChapterType = chapter->ChapterType;
    ActorSaveData& save = SaveRecord();
    // A god-tree choice returns early: it is not written to the save here, it takes `parameter` as
    // its difficulty, and it raises an event of its own.
    if (CurChapterType == kTypeGodTree) {
      SetGodTreeLevelIdAndDiffcult(levelId, parameter);
      if (ui) {
        ui->OnSelectGodTreeChapter(levelId, static_cast<ResDef::LevelDifficultType>(CurSelectDiffcult),
                                   static_cast<ResDef::ChapterType>(CurChapterType), parameter);
      }
      return;
    }
    if (CurChapterType == kTypeTeamBoss) {
      CurSelectHellLevelId = levelId;
      save.LastSelectHellLevelID = static_cast<int32_t>(levelId);
    } else {
      CurSelectLevelId = levelId;
      save.LastSelectLevelID = static_cast<int32_t>(levelId);
    }
    save.Save();
    // SelectedChapter reads CurSelectLevelId, so after a team-boss choice this still records the
    // road's chapter, not the boss's.
    RememberWins();
  }
  if (ui) {
    ui->OnSelectChapter(levelId, static_cast<ResDef::LevelDifficultType>(CurSelectDiffcult),
                        static_cast<ResDef::ChapterType>(CurChapterType));
  }
}

void SelectChapterDataMgr::ChangeSelectDiffcultLevel(int32_t chapterId) {
  // Takes the same path as a confirmed choice, so the level is stored and announced; without
  // progress in the chapter nothing changes.
  if (auto frontier = GetFrontierLevel(chapterId)) ChangeSelectLevel(*frontier, 1);
}

void SelectChapterDataMgr::SetGodTreeLevelIdAndDiffcult(uint32_t levelId, int32_t difficult) {
  CurSelectGodTreeLevelId = levelId;
  CurSelectGodTreeLevelDiffcult = difficult;
}

}  // namespace LumoGame
