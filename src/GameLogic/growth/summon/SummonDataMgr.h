#pragma once

// The role's summons: each owned summon's level, awakenings and skills, the fight list and the furnace, as the
// server's pushes last told them, and the checks behind the summon window's buttons and red points.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Summon.h"

namespace ResDef {
struct SummonLevelConfig;
}

namespace LumoGame {

// The summon window's pages; the furnace has no tab.
enum class EnumSummonUITabType : int32_t {
  TYPE_NONE = 0,
  TYPE_BASE_INFO = 1,
  TYPE_WAKE_UP = 2,
  TYPE_SKILL = 3,
  TYPE_FAIRT_FURNACE = 4,
  TYPE_MAX = 5,
};

// One owned summon.
class SummonInfo {
 public:
  void UpdateInfo(const net::CSSummonEntry* entry);

  uint32_t ID() const { return m_id; }
  uint32_t Level() const { return m_level; }
  uint32_t AwakeType() const { return m_awakeType; }
  int32_t FightVal() const { return m_fightVal; }
  bool IsFight() const { return m_isFight; }
  const std::vector<net::CSSummonAwakeEntry>& AwakeList() const { return m_awakeList; }
  const std::vector<net::CSSummonSkillEntry>& SkillList() const { return m_skillList; }

  const ResDef::SummonLevelConfig* GetSummonLevelConfig() const;
  const ResDef::SummonLevelConfig* GetSummonNextLevelConfig() const;
  bool IsMaxLv() const { return GetSummonNextLevelConfig() == nullptr; }
  // MinPlayerLv of the next level; 0 at the last level.
  uint32_t LvUpNeedPlayerLv() const;
  // True at the last level, or when the role's level reaches the next level's MinPlayerLv.
  bool CheckLvUpNeedLv() const;
  // 0 for an awake type the summon has not activated.
  uint32_t GetAwakeUpLevel(uint32_t awakeType) const;
  // -1 for a skill type the summon has not been given.
  int32_t GetSkillEntryLevel(uint32_t skillType) const;

 private:
  uint32_t m_id = 0;
  bool m_isFight = false;
  uint32_t m_level = 1;
  uint32_t m_awakeType = 0;
  int32_t m_fightVal = 0;
  std::vector<net::CSSummonAwakeEntry> m_awakeList;
  std::vector<net::CSSummonSkillEntry> m_skillList;
};

class SummonDataMgr : public BaseLogicSys<SummonDataMgr> {
 public:
  std::string SystemName() const override { return "SummonDataMgr"; }
  // A role's summons are its own: the next role starts with none until its first pushes.
  void OnRoleLogout() override { Clear(); }

  int32_t FightVal() const { return m_fightVal; }
  const std::vector<uint32_t>& SummonFightList() const { return m_summonFightList; }
  const net::CSNotifySummonStoveData& SummonStoveData() const { return m_summonStoveData; }
  const std::vector<std::unique_ptr<SummonInfo>>& SummonInfoList() const { return m_summonInfoList; }

  SummonInfo* GetSummonInfoById(uint32_t id) const;
  void AddSummonInfo(const net::CSSummonEntry& entry);
  void UpdateSummonData(const net::CSNotifySummonData& record);
  void UpdateSummonFightData(const net::CSNotifySummonFightData& record);
  void UpdateSummonStoveData(const net::CSNotifySummonStoveData& record);
  void Clear();

  bool CheckSummonCanActive(uint32_t id) const;
  bool CheckSummonCanFight(uint32_t id) const;
  // The number of fight slots the role's level opens, as the red point counts them.
  int32_t CheckCanFightCount() const;
  bool CheckSummonCanLvUp(uint32_t id) const;
  bool CheckSummonsAwakeUpCanLvUp(uint32_t id) const;
  bool CheckSummonAwakeUpCanLvUp(uint32_t id, uint32_t awakeType) const;
  bool CheckSummonsSkillsCanLvUp(uint32_t id) const;
  bool CheckSummonsSkillCanLvUp(uint32_t id, uint32_t skillType) const;
  // The furnace shows no red point.
  bool CheckSummonStoveCanLvUp(uint32_t) const { return false; }
  bool CheckPageRedPoint(EnumSummonUITabType tabType, uint32_t id) const;

 private:
  bool IsInFightList(uint32_t id) const;

  int32_t m_fightVal = 0;
  std::vector<std::unique_ptr<SummonInfo>> m_summonInfoList;
  std::vector<uint32_t> m_summonFightList;
  net::CSNotifySummonStoveData m_summonStoveData;
};

}  // namespace LumoGame
