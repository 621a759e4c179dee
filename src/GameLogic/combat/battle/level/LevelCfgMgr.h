#pragma once

// The game side's level tables: chapters, levels, maps and map groups, waves, relive costs and the in-battle
// level-up rows, with the chapter queries of the home screen, the mode windows and the battle session. Every
// table loads on its first lookup. (The kernel keeps its own level tables.)

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/BattleNum.h"
#include "GameLogic/framework/tables/Chapter.h"
#include "GameLogic/framework/tables/Level.h"
#include "GameLogic/framework/tables/MartialHall.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"
#include "GameProto/res/PlayerLevel.h"

namespace net {
struct CSNotifyGifData;
}

namespace LumoGame {

class LevelCfgMgr : public Singleton<LevelCfgMgr> {
 public:
  LevelCfgMgr();

  const ResDef::ChapterConfig* GetChapterCfg(int32_t chapterId);
  std::vector<const ResDef::ChapterConfig*> GetAllChapterConfig();
  const std::vector<const ResDef::ChapterConfig*>* GetDiffcultAllChapterCfgs(int32_t difficult, int32_t chapterType);
  // Locked rows are dropped from the stored list of the type for good.
  const std::vector<const ResDef::ChapterConfig*>* GetChaptersByType(int32_t chapterType);
  std::vector<const ResDef::ChapterConfig*> GetChaptersByChapterNum(int32_t chapterType, int32_t chapterNum);
  const ResDef::ChapterConfig* GetPreviousChapterCfg(int32_t chapterId);
  int32_t XYChapterID();
  int32_t WorldBossChapterID() const { return 0; }
  int32_t MiJingChapterID() const { return 0; }
  int32_t MiJingChapterDifType() const { return 0; }
  int32_t CustomWuXingBossChapterID() const { return 0; }
  int32_t WuXingDifType() const { return 0; }
  const std::vector<int32_t>& ElementTeamChapterID() const { return m_elementTeamChapterID; }

  const ResDef::LevelBaseConfig* GetLevelCfg(uint32_t levelId);
  const std::vector<const ResDef::LevelBaseConfig*>* GetLevelCfgs(int32_t chapterId);
  const ResDef::LevelBaseConfig* GetLevelBaseCfgByChapterID(int32_t chapterId);
  const ResDef::LevelWaveConfig* GetLevelWaves(uint32_t levelID, uint32_t waveID);
  const std::vector<const ResDef::LevelWaveConfig*>* GetLevelWaveList(uint32_t levelID);
  const std::vector<const ResDef::MapGroupConfig*>* GetMapGroupList(uint32_t mapGroupId);
  const ResDef::MapConfig* GetMapCfg(uint32_t mapId);
  const ResDef::MapConfig* GetMapLoopScenePath(uint32_t mapGroupId);
  // The package's map variant (BattleSys.GetPackageMapResIndex) of a map's per-variant paths; a variant past the
  // list takes the first.
  static const std::string& PackageVariantPath(const std::array<std::string, 3>& paths, int32_t variant);
  const ResDef::ReliveCostConfig* GetReliveCostCfg(int32_t reliveCnt);
  const ResDef::BattleLvUpConfig* GetBattleLvUpConfig(uint32_t pool, int32_t lv);
  bool IsMaxInsideLv(uint32_t pool, int32_t lv);
  const ResDef::BattleLvUpConfig* GetMaxBattleLvUpConfig();
  static std::string GetChapterDifficultBkgName(int32_t difficultType);
  std::span<const ResDef::TongRenRankBootyConfig> GetAllTongRenRankBootyConfig();
  std::span<const ResDef::WuGuanRankBootyConfig> GetAllWuGuanRankBootyConfig();
  const ResDef::TongRenZhenParamConfig* GetTongRenZhenParamConfig(int32_t paramID);
  int32_t GetTongRenZhenParam(int32_t paramID);
  ResDictionary<int32_t, ResDef::TongRenBaseConfig>& GetTongRenBaseConfig() { return m_tongRenZhenBaseConfig; }

  // Written when world-boss data arrives; read by the world-boss window when it starts a fight.
  int32_t CurWorldBossLevelID = 0;

 private:
  ResDictionary<int32_t, ResDef::ChapterConfig> m_dictChapterCfg;
  ResDictionaryList<uint64_t, ResDef::ChapterConfig> m_dictChapterCfgList;
  ResDictionaryList<int32_t, ResDef::ChapterConfig> m_dictChapterListByType;
  ResDictionaryList<uint32_t, ResDef::LevelWaveConfig> m_levelWaveDicList;
  ResDictionaryList<int32_t, ResDef::LevelBaseConfig> m_dictListRoomCfg;
  ResDictionary<uint32_t, ResDef::LevelBaseConfig> m_listLevelBaseCfg;
  ResDictionaryList<uint32_t, ResDef::MapGroupConfig> m_dictMapGroupCfg;
  ResDictionary<uint32_t, ResDef::MapConfig> m_dictLevelCfg;
  ResDictionary2<uint32_t, int32_t, ResDef::BattleLvUpConfig> m_dictBattleLvUpCfg;
  ResDictionary<int32_t, ResDef::ReliveCostConfig> m_dictReliveCostCfg;
  ResList<ResDef::TongRenRankBootyConfig> m_listTongRenRankBootyConfig;
  ResList<ResDef::WuGuanRankBootyConfig> m_listWuGuanRankBootyConfig;
  ResDictionary<uint32_t, ResDef::TongRenZhenParamConfig> m_tongRenZhenParamConfig;
  ResDictionary<int32_t, ResDef::TongRenBaseConfig> m_tongRenZhenBaseConfig;
  // The chapter rows of each type without the locked ones, filtered once per type.
  std::map<int32_t, std::vector<const ResDef::ChapterConfig*>> m_chaptersByType;
  int32_t m_xyChapterID = 0;
  std::vector<int32_t> m_elementTeamChapterID;
};

// Which battle expressions the role has unlocked.
class LevelEmjioDataMgr : public BaseLogicSys<LevelEmjioDataMgr> {
 public:
  void UpdataEmjioList(const net::CSNotifyGifData& data);
  bool IsUnLockEmojio(const ResDef::MultiplayerExpressionConfig& emjio) const;
  void OnRoleLogout() override;
  const std::vector<uint32_t>& UnlockList() const { return m_unlockEmjioList; }

 private:
  std::vector<uint32_t> m_unlockEmjioList;
};

// A level id with how often it was finished.
// Two process-wide values of the current level.
struct LevelHelper {
  static inline uint32_t MapHeight = 0;
  static constexpr float ActorPosScale = 1.0f;
};

}  // namespace LumoGame
