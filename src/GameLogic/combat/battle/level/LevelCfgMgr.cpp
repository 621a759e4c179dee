/*
 * Answers queries on the level tables and keeps the list of battle expressions a role has
 * unlocked. The constructor gives the keyed tables their key functions, and a getter must build
 * its key the same way. Rows come back as pointers into the tables, with null when no row matches.
 * Two answers are worked out once and kept: the chapter lists per type without locked rows, and
 * the first chapter found of type 2. The expression list stands apart: a net message adds to it
 * and logout empties it.
 */
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"

#include <algorithm>
#include <set>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameProto/net/Level.h"

namespace LumoGame {

LevelCfgMgr::LevelCfgMgr() {
  m_dictChapterCfg.Init([](const ResDef::ChapterConfig& row) { return row.ChapterID; });
  // The type goes first and the difficulty second, so type 2 with difficulty 1 is Make64Key(2, 1).
  // GetDiffcultAllChapterCfgs takes its arguments the other way round and must swap them to hit
  // this key.
  m_dictChapterCfgList.Init([](const ResDef::ChapterConfig& row) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(row.ChapterType), static_cast<uint32_t>(row.Difficult));
  });
  m_dictChapterListByType.Init([](const ResDef::ChapterConfig& row) { return row.ChapterType; });
  m_levelWaveDicList.Init([](const ResDef::LevelWaveConfig& row) { return row.LevelID; });
  // This table groups the level rows by chapter, while the next one holds the same row type under
  // the level's own id.
  m_dictListRoomCfg.Init([](const ResDef::LevelBaseConfig& row) { return row.ChapterID; });
  m_listLevelBaseCfg.Init([](const ResDef::LevelBaseConfig& row) { return row.LevelID; });
  m_dictMapGroupCfg.Init([](const ResDef::MapGroupConfig& row) { return row.MapGroupId; });
  m_dictLevelCfg.Init([](const ResDef::MapConfig& row) { return row.MapID; });
  m_dictBattleLvUpCfg.Init([](const ResDef::BattleLvUpConfig& row) { return row.UpLevelID; },
                           [](const ResDef::BattleLvUpConfig& row) { return row.Lv; });
  m_dictReliveCostCfg.Init([](const ResDef::ReliveCostConfig& row) { return row.ReliveCnt; });
  m_listTongRenRankBootyConfig.Init();
  m_listWuGuanRankBootyConfig.Init();
  m_tongRenZhenParamConfig.Init(
      [](const ResDef::TongRenZhenParamConfig& row) { return static_cast<uint32_t>(row.ParamID); });
  m_tongRenZhenBaseConfig.Init([](const ResDef::TongRenBaseConfig& row) { return row.WaveID; });
}

const ResDef::ChapterConfig* LevelCfgMgr::GetChapterCfg(int32_t chapterId) { return m_dictChapterCfg.Find(chapterId); }

std::vector<const ResDef::ChapterConfig*> LevelCfgMgr::GetAllChapterConfig() {
  std::vector<const ResDef::ChapterConfig*> all;
  for (const auto& [id, row] : m_dictChapterCfg.Data()) all.push_back(row);
  return all;
}

const std::vector<const ResDef::ChapterConfig*>* LevelCfgMgr::GetDiffcultAllChapterCfgs(int32_t difficult,
                                                                                        int32_t chapterType) {
  return m_dictChapterCfgList.Find(
      ResBinUtil::Make64Key(static_cast<uint32_t>(chapterType), static_cast<uint32_t>(difficult)));
}

// A type with no rows gives null and is not remembered, while a type whose rows are all locked
// gives an empty list. The returned pointer stays valid as other types are added, since std::map
// does not move its elements.
const std::vector<const ResDef::ChapterConfig*>* LevelCfgMgr::GetChaptersByType(int32_t chapterType) {
  if (auto found = m_chaptersByType.find(chapterType); found != m_chaptersByType.end()) return &found->second;
  const auto* rows = m_dictChapterListByType.Find(chapterType);
  if (!rows) return nullptr;
  auto& unlocked = m_chaptersByType[chapterType];
  std::copy_if(rows->begin(), rows->end(), std::back_inserter(unlocked),
               [](const ResDef::ChapterConfig* row) { return row->IsLocked != 1; });
  return &unlocked;
}

std::vector<const ResDef::ChapterConfig*> LevelCfgMgr::GetChaptersByChapterNum(int32_t chapterType,
                                                                               int32_t chapterNum) {
  std::vector<const ResDef::ChapterConfig*> found;
  for (const auto& [id, row] : m_dictChapterCfg.Data()) {
    if (row->ChapterNum == chapterNum && row->ChapterType == chapterType) found.push_back(row);
  }
  // Ordering by id makes the result independent of the order in which the table hands out its
  // rows.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto* a, const auto* b) { return a->ChapterID < b->ChapterID; });
  return found;
}

const ResDef::ChapterConfig* LevelCfgMgr::GetPreviousChapterCfg(int32_t chapterId) {
  for (const auto& [id, row] : m_dictChapterCfg.Data()) {
    // Looks at the first entry of the next list alone, so a chapter named in a later entry is not
    // matched.
    if (row->NextChapterList[0] == chapterId) return row;
  }
  return nullptr;
}

int32_t LevelCfgMgr::XYChapterID() {
  // 0 means not searched yet or not found, so a failed search runs again on the next call.
  if (m_xyChapterID != 0) return m_xyChapterID;
  for (const auto& [id, row] : m_dictChapterCfg.Data()) {
    if (row->ChapterType == 2) return m_xyChapterID = row->ChapterID;
  }
  return 0;
}

const ResDef::LevelBaseConfig* LevelCfgMgr::GetLevelCfg(uint32_t levelId) { return m_listLevelBaseCfg.Find(levelId); }

const std::vector<const ResDef::LevelBaseConfig*>* LevelCfgMgr::GetLevelCfgs(int32_t chapterId) {
  return m_dictListRoomCfg.Find(chapterId);
}

const ResDef::LevelBaseConfig* LevelCfgMgr::GetLevelBaseCfgByChapterID(int32_t chapterId) {
  const auto* rows = m_dictListRoomCfg.Find(chapterId);
  return rows && !rows->empty() ? rows->front() : nullptr;
}

const ResDef::LevelWaveConfig* LevelCfgMgr::GetLevelWaves(uint32_t levelID, uint32_t waveID) {
  const auto* rows = m_levelWaveDicList.Find(levelID);
  if (!rows) return nullptr;
  for (const auto* row : *rows) {
    if (row->WaveID == waveID) return row;
  }
  return nullptr;
}

const std::vector<const ResDef::LevelWaveConfig*>* LevelCfgMgr::GetLevelWaveList(uint32_t levelID) {
  return m_levelWaveDicList.Find(levelID);
}

const std::vector<const ResDef::MapGroupConfig*>* LevelCfgMgr::GetMapGroupList(uint32_t mapGroupId) {
  return m_dictMapGroupCfg.Find(mapGroupId);
}

const ResDef::MapConfig* LevelCfgMgr::GetMapCfg(uint32_t mapId) { return m_dictLevelCfg.Find(mapId); }

// The sign is tested before the cast, which would turn -1 into a huge index. With three paths,
// variant 2 takes paths[2], while 3 and -1 take paths[0]. The result refers into the caller's
// array and lives no longer than it.
const std::string& LevelCfgMgr::PackageVariantPath(const std::array<std::string, 3>& paths, int32_t variant) {
  const bool within = variant >= 0 && static_cast<size_t>(variant) < paths.size();
  return paths[within ? static_cast<size_t>(variant) : 0];
}

// The first row of the group stands for the whole group. Null comes back if the group is unknown
// or empty, or if that row's map is not in the table.
const ResDef::MapConfig* LevelCfgMgr::GetMapLoopScenePath(uint32_t mapGroupId) {
  const auto* group = GetMapGroupList(mapGroupId);
  if (!group || group->empty()) return nullptr;
  return GetMapCfg(group->front()->MapId);
}

const ResDef::ReliveCostConfig* LevelCfgMgr::GetReliveCostCfg(int32_t reliveCnt) {
  return m_dictReliveCostCfg.Find(reliveCnt);
}

const ResDef::BattleLvUpConfig* LevelCfgMgr::GetBattleLvUpConfig(uint32_t pool, int32_t lv) {
  return m_dictBattleLvUpCfg.Find(pool, lv);
}

// A level counts as the maximum when it has no row: if a pool has rows for 1 to 9, level 9 is not
// yet the maximum and 10 is. An unknown pool is at its maximum at every level.
bool LevelCfgMgr::IsMaxInsideLv(uint32_t pool, int32_t lv) { return GetBattleLvUpConfig(pool, lv) == nullptr; }

const ResDef::BattleLvUpConfig* LevelCfgMgr::GetMaxBattleLvUpConfig() {
  std::set<uint32_t> pools;
  std::vector<const ResDef::BattleLvUpConfig*> rows;
  for (const auto& [pool, levels] : m_dictBattleLvUpCfg.Data()) {
    pools.insert(pool);
    for (const auto& [lv, row] : levels) rows.push_back(row);
  }
  const ResDef::BattleLvUpConfig* last = nullptr;
  for (const auto* row : rows) {
    if (row->Lv == static_cast<int32_t>(pools.size())) last = row;
  }
  return last;
}

std::string LevelCfgMgr::GetChapterDifficultBkgName(int32_t difficultType) {
  return difficultType >= 1 && difficultType <= 3 ? "chapter/zjm_bg" : "";
}

std::span<const ResDef::TongRenRankBootyConfig> LevelCfgMgr::GetAllTongRenRankBootyConfig() {
  return m_listTongRenRankBootyConfig.Data();
}

std::span<const ResDef::WuGuanRankBootyConfig> LevelCfgMgr::GetAllWuGuanRankBootyConfig() {
  return m_listWuGuanRankBootyConfig.Data();
}

const ResDef::TongRenZhenParamConfig* LevelCfgMgr::GetTongRenZhenParamConfig(int32_t paramID) {
  return m_tongRenZhenParamConfig.Find(static_cast<uint32_t>(paramID));
}

// A missing row reads as 0, the same as a row whose value is 0; GetTongRenZhenParamConfig tells
// the two apart.
int32_t LevelCfgMgr::GetTongRenZhenParam(int32_t paramID) {
  const auto* row = GetTongRenZhenParamConfig(paramID);
  return row ? row->ParamValue : 0;
}

// Merges the message into the list: inactive entries are skipped and remove nothing, known ids are
// not added twice, and the window is told even when nothing changed.
void LevelEmjioDataMgr::UpdataEmjioList(const net::CSNotifyGifData& data) {
  for (const auto& entry : data.GifList) {
    if (entry.IsActive != 1) continue;
    if (std::find(m_unlockEmjioList.begin(), m_unlockEmjioList.end(), entry.GifID) == m_unlockEmjioList.end())
      m_unlockEmjioList.push_back(entry.GifID);
  }
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->UpdateLevelEmjioData();
}

bool LevelEmjioDataMgr::IsUnLockEmojio(const ResDef::MultiplayerExpressionConfig& emjio) const {
  // Type 0 needs no unlocking, so the list is not consulted.
  if (emjio.ActiveType == 0) return true;
  return std::find(m_unlockEmjioList.begin(), m_unlockEmjioList.end(), static_cast<uint32_t>(emjio.GifID)) !=
         m_unlockEmjioList.end();
}

// Keeps one role's unlocks from carrying over to the next.
void LevelEmjioDataMgr::OnRoleLogout() { m_unlockEmjioList.clear(); }

}  // namespace LumoGame
