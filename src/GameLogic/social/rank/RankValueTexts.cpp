/*
 * Turns board numbers and raw ranked values into the titles, texts and field visibility of the
 * ranking rows. The RankBoards functions keep no state and look things up in the config managers,
 * while RankValueTexts holds the bound nodes of one owner. Bind has to run first, since the other
 * methods use the nodes without a null check. ShowFor then picks the fields of a board, and the
 * owner writes the texts, with SetChapter doing so for the boards ranked by level.
 */
#include "GameLogic/social/rank/RankValueTexts.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/UIBase.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace RankBoards {

std::string ServerName(int32_t worldId) {
  const WorldInfo* world = DataCenterSys::Instance().DirMgr().GetWorldInfo(worldId);
  return world ? world->name : std::to_string(worldId);
}

// Both ends belong to the range: 155 and 200 are team boards, 154 and 201 are not. Titles, the
// first-pass field and the team heads all depend on this test, so a team board numbered outside it
// would get none of them.
bool IsTeamBoard(int32_t board) { return board >= 155 && board <= 200; }

std::string TitleText(int32_t board) {
  // ID_LABEL_NONE marks a board without a title; the last line turns it into an empty string
  // instead of looking it up.
  TextDefine id = TextDefine::ID_LABEL_NONE;
  switch (board) {
    case 101:
      id = TextDefine::ID_LABEL_RANK_LV;
      break;
    case 102:
    case 114:
      id = TextDefine::ID_LABEL_RANK_FIGHTVALUE;
      break;
    case 103:
      id = TextDefine::ID_LABEL_HUNT_HUNT;
      break;
    case 104:
    case 105:
      id = TextDefine::ID_LABEL_RANK_TITLE_PROGRESS;
      break;
    case 106:
      id = TextDefine::ID_LABEL_RANK_TAB_CHANGE_LEVEL;
      break;
    case 107:
      id = TextDefine::ID_LABEL_QYL_YUANFENSCORE;
      break;
    case 108:
      id = TextDefine::ID_LABEL_RANK_TITLE_TOTAL_ATK;
      break;
    case 109:
      id = TextDefine::ID_LABEL_RANK_TITLE_HORSE_FIGHT;
      break;
    case 110:
      id = TextDefine::ID_LABEL_PVP_DUANWEI_SCORE;
      break;
    case 112:
      id = TextDefine::ID_LABEL_RANK_TITLE_MIJING_TOTAL_SCORE;
      break;
    case 115:
      id = TextDefine::ID_LABEL_RANK_SHOUWEISHANJI_RANK;
      break;
    case 118:
      id = TextDefine::ID_LABEL_RANK_SUMMON_FIGHT_VALUE;
      break;
    case 119:
      id = TextDefine::ID_LABEL_PPTT_RANK_VALUE;
      break;
    case 120:
    case 121:
    case 122:
    case 123:
      id = TextDefine::ID_LABEL_ELEMENT_TEAM_RANK_VALUE;
      break;
    case 128:
      id = TextDefine::ID_LABEL_MYSTICALGROTTO_TIER;
      break;
    case 130:
      id = TextDefine::ID_LABEL_GODTREE_RANK;
      break;
    default:
      // Team boards form a range, so they are tested here rather than listed as cases. Other
      // numbers keep ID_LABEL_NONE.
      if (IsTeamBoard(board)) id = TextDefine::ID_TIPS_TEAM_FIRST_PASS_TIME;
  }
  return id == TextDefine::ID_LABEL_NONE ? std::string() : G::R(id);
}

std::string TimeText(uint32_t seconds, const std::string& breakText) {
  // Each separator is named for the part it belongs to. The caller's break goes with the day,
  // between date and clock, so the same format serves a one-line and a two-line text.
  DateFormatParam param{
      .mask = 63, .strYear = "/", .strMonth = "/", .strDay = breakText, .strHour = ":", .strMin = ":"};
  return TimeUtil::GetDateFormat(seconds, &param, true).value_or("");
}

// With a unit of 1000, the values {3, 250} give 3 * 1000 + 250 = 3250. The first value is widened
// to 64 bits before the multiplication, because the product can exceed the int32 range.
uint64_t WorldBossDamage(const std::vector<int32_t>& values) {
  auto perRecord = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage));
  return static_cast<uint64_t>(static_cast<int64_t>(AtOrEmpty(values, 0)) * perRecord + AtOrEmpty(values, 1));
}

std::string ChapterNameOfLevel(int32_t levelId) {
  auto& levels = LevelCfgMgr::Instance();
  const auto* level = levels.GetLevelCfg(static_cast<uint32_t>(levelId));
  // A level without a config row skips the chapter lookup, and a miss at either step ends in the
  // empty name.
  const auto* chapter = level != nullptr ? levels.GetChapterCfg(level->ChapterID) : nullptr;
  return chapter != nullptr ? chapter->Name : std::string();
}

}  // namespace RankBoards

void RankValueTexts::Bind(UIWindowBase& owner) {
  owner.Bind(m_textLevel, "m_textLevel");
  owner.Bind(m_goChapter, "m_goChapter");
  owner.Bind(m_textLevelName, "m_textLevelName");
  owner.Bind(m_textLevelNum, "m_textLevelNum");
  owner.Bind(m_textJingJie, "m_textJingJie");
  owner.Bind(m_textFightValue, "m_textFightValue");
  owner.Bind(m_textXY, "m_textXY");
  owner.Bind(m_textFirstPass, "m_textFirstPass");
}

// Switches fields off as well as on, since rows are reused. Going from board 104 to 101 hides the
// chapter node and the level number and shows the level text.
void RankValueTexts::ShowFor(int32_t board, const std::vector<int32_t>& valueBoards) {
  bool chapter = board == 104 || board == 105;
  m_textLevel->GetNode().SetActive(board == 101);
  m_goChapter->SetActive(chapter);
  m_textLevelNum->GetNode().SetActive(chapter);
  m_textJingJie->GetNode().SetActive(board == 103);
  // The list comes from the caller, so different owners can show this text on different boards.
  m_textFightValue->GetNode().SetActive(std::find(valueBoards.begin(), valueBoards.end(), board) != valueBoards.end());
  m_textXY->GetNode().SetActive(board == 106 || (board >= 120 && board <= 123));
  m_textFirstPass->GetNode().SetActive(RankBoards::IsTeamBoard(board));
}

// For a known level this shows the chapter's name, blank if the chapter is missing, and the
// level's Sort within it. Otherwise it shows the no-rank label with the raw id as the number, so
// id 0 appears with a 0.
void RankValueTexts::SetChapter(int32_t levelId) {
  auto& levels = LevelCfgMgr::Instance();
  // Id 0 counts as no level and is not looked up.
  const ResDef::LevelBaseConfig* level = levelId != 0 ? levels.GetLevelCfg(static_cast<uint32_t>(levelId)) : nullptr;
  const ResDef::ChapterConfig* chapter = level != nullptr ? levels.GetChapterCfg(level->ChapterID) : nullptr;
  if (level != nullptr) {
    m_textLevelName->SetText(chapter != nullptr ? chapter->Name : std::string());
    m_textLevelNum->SetText(G::R(TextDefine::ID_LABEL_RANK_NUM_LEVEL, level->Sort));
    return;
  }
  m_textLevelName->SetText(G::R(TextDefine::ID_LABEL_XY_NO_RANK));
  m_textLevelNum->SetText(G::R(TextDefine::ID_LABEL_RANK_NUM_LEVEL, levelId));
}

}  // namespace LumoGame
