#pragma once

// The battle's start data and its result snapshot: one entry per player with the values the server re-computes
// when it re-runs the battle from its recorded input, and the number of monsters still alive.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "BattleCore/kernel/BattleTypes.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Booty.h"

namespace BattleCore {

class Battle;
struct GodTreeParam;
struct MysticalGrottoCsParam;
struct PlayerCreateParam;
struct SkillData;
struct SkillEditorRunParam;
struct WorldBossParam;
struct WuGuanBattleUnitEntry;
struct WuGuanZhengBaParam;
struct WuJingParam;

struct LevelBoxSkillData {
  int32_t SkillID = 0;
  int32_t SkillLv = 0;
  bool operator==(const LevelBoxSkillData&) const = default;
};

// Built by the host; the mode records exist only when the level-start message carries them.
struct StartLevelParam {
  void AddPlayerCreateParam(std::shared_ptr<PlayerCreateParam> build) { m_playerCreateParam.push_back(build); }
  int32_t GetPlayerCnt() const { return static_cast<int32_t>(m_playerCreateParam.size()); }
  std::shared_ptr<PlayerCreateParam> GetPlayerParam(int32_t index) const { return m_playerCreateParam.at(index); }

  LevelLogicType LevelType = LevelLogicType::BaseType;
  uint32_t m_levelID = 0;
  bool m_needRecordInputSet = false;
  bool m_isAutoFinish = false;
  std::vector<std::shared_ptr<PlayerCreateParam>> m_playerCreateParam;
  std::shared_ptr<WuJingParam> m_WuJingParam;
  std::shared_ptr<WorldBossParam> m_worldBossParam;
  std::shared_ptr<WuGuanZhengBaParam> m_wuGuanZhengBaParam;
  std::shared_ptr<MysticalGrottoCsParam> m_mysticalGrottoCsParam;
  std::shared_ptr<GodTreeParam> m_godTreeParam;
  std::shared_ptr<SkillEditorRunParam> SkillEditorParam;
};

struct ZhaoShiEntry {
  int32_t m_id = 0;
  int32_t m_level = 0;
  uint32_t m_skillID = 0;
};

// A random skill a PvP player learnt, and the level at which it was learnt.
struct PlayerLvUpSkillRecore {
  int32_t SkillID = 0;
  int32_t LearnLevel = 0;
};

// How often a PvP player collected an item kind, against its limit.
struct PlayerCollectItemRecore {
  uint32_t ItemId = 0;
  uint32_t TimesLimit = 0;
  uint32_t CollectTimes = 0;
};

struct PvpPlayerBattleRecore {
  int32_t KillCnt = 0;
  int32_t DiedCnt = 0;
  int32_t KeepKillCnt = 0;
  int32_t KeepDieCnt = 0;
  FP LastKillTime;
  int32_t AssistKillCnt = 0;
};

struct BattlePvpPlayerInfo {
  uint64_t RoleId = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  PvpPlayerBattleRecore BattleRecore;
  std::vector<PlayerLvUpSkillRecore> LvUpSkillRecoreList;
  std::array<ZhaoShiEntry, 2> CurEquipZhaoShi{};
  int32_t KeepDieBuffId = 0;
  std::vector<PlayerCollectItemRecore> CollectItemRecore;
};

struct BattlePvpLevelData {
  const BattlePvpPlayerInfo* GetPlayerBattleInfo(uint64_t roleId) const;
  void Reset() { PlayerBattleInfos.clear(); }
  std::vector<BattlePvpPlayerInfo> PlayerBattleInfos;
};

struct BattleLogicData {
  void Reset() {
    HavePvpLevelData = false;
    m_battlePvpLevelData.Reset();
  }
  bool HavePvpLevelData = false;
  BattlePvpLevelData m_battlePvpLevelData;
};

struct BattlePlayRuntimePvpExtraData {
  int32_t KillCnt = 0, DiedCnt = 0, Level = 0, LastKillTime = 0, AssistCnt = 0;
};
struct BattleWuJinExtraData {
  int32_t Wave = 0, ReRandomSkillCount = 0, CurLevelPlayerWaveCount = 0;
};
struct BattleWorldBossExtraData {
  std::vector<LevelBoxSkillData> m_skillDatas;
};
struct BattleWuGuanExtraData {
  uint64_t RivalRoleID = 0;
  int32_t BattleUnitNum = 0;
  std::shared_ptr<std::vector<WuGuanBattleUnitEntry>> BattleUnitList;
  FP AtkAddRatio, HPAddRatio, ReduceDamageRatio;
};
struct BattleMysticalGrottoExtraData {};
struct BattleXianDaoXunDanExtraData {
  int32_t StageID = 0;
};

// The item of one booty row of a player's result.
struct BattleBootyInfo {
  int32_t itemId = 0;
  int32_t count = 0;
  int32_t type = 0;
  std::array<int32_t, 3> param{};
};

// One player's result.
struct BattlePlayRuntimeData {
  int32_t GetBootyCnt() const { return m_bootAwardCfgs ? static_cast<int32_t>(m_bootAwardCfgs->size()) : 0; }
  // Nothing when the index is negative or not below the count.
  std::optional<BattleBootyInfo> GetBootyInfo(int32_t index) const {
    if (index < 0 || index >= GetBootyCnt()) return std::nullopt;
    const BootyConfig& row = (*m_bootAwardCfgs)[static_cast<size_t>(index)];
    return BattleBootyInfo{row.ItemID, row.ItemCnt, row.ItemType, row.ItemParam};
  }

  uint64_t m_roleID = 0;
  uint32_t m_actorID = 0;
  int32_t m_HP = 0;
  FP m_MP;
  int32_t m_autoReliveNum = 0;
  int32_t m_totalReliveNum = 0;
  int32_t Shield = 0;
  int32_t NoDeathCount = 0;
  int32_t m_maxDamageCount = 0;
  int32_t m_damage = 0;
  uint64_t m_gold = 0;
  uint64_t m_killMonsterNum = 0;
  int32_t TotalUseZhaoShiNum = 0;
  std::shared_ptr<std::vector<BootyConfig>> m_bootAwardCfgs;
  std::shared_ptr<std::vector<SkillData>> m_levelSkillParam;
  bool HavePvpExtraData = false;
  BattlePlayRuntimePvpExtraData m_pvpExtraData;
  bool HaveWuJinLevelData = false;
  BattleWuJinExtraData m_wujinExtraData;
  bool HaveWorldBossLevelData = false;
  BattleWorldBossExtraData m_worldBossExtraData;
  bool HaveWuGuanLevelData = false;
  BattleWuGuanExtraData m_wuGuanExtraData;
  bool HaveMysticalGrottoData = false;
  BattleMysticalGrottoExtraData m_mysticalGrottoExtraData;
  bool HaveXianDaoLevelData = false;
  BattleXianDaoXunDanExtraData m_XianDaoXunDanExtraData;
};

struct BattleRuntimeCheckSnap {
  static constexpr int32_t kMaxPlayers = 6;

  // Fills the snapshot from the battle's current state; reads the battle and changes nothing in it.
  void Refresh(Battle& battle);

  int32_t m_monsterCount = 0;
  int32_t m_playerCount = 0;
  std::array<BattlePlayRuntimeData, kMaxPlayers> m_playerData;
};

struct BattleEndReasonParam;

}  // namespace BattleCore
