/*
 * Finds the trial's level by walking from the hell difficulty's normal chapters to the first one's
 * level row, then requests it. 0 stands for "no level" throughout.
 */
#include "GameLogic/modes/hell/HellTrial.h"

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"

namespace LumoGame::HellTrial {

namespace {

constexpr auto kHell = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultHell);
constexpr auto kNormalChapter = static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL);

}  // namespace

uint32_t FirstLevel() {
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const auto* chapters = levels.GetDiffcultAllChapterCfgs(kHell, kNormalChapter);
  // Guards the front() below, which is undefined on an empty list.
  if (chapters == nullptr || chapters->empty()) return 0;
  const ResDef::LevelBaseConfig* level = levels.GetLevelBaseCfgByChapterID(chapters->front()->ChapterID);
  return level != nullptr ? level->LevelID : 0;
}

void Enter() {
  // A level of 0 fails the condition, so no request goes out.
  if (const uint32_t level = FirstLevel()) LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level), kHell);
}

}  // namespace LumoGame::HellTrial
