#pragma once

// The mount: its level inside stages, the break into the next stage, awakening, riding, skins and learnt skills.
// The server owns every value; `HorseDataMgr` copies the pushes and `HorseSys` answers what the windows offer:
// the current rows, whether a step is possible now, and the red points of the mount window's five pages.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Mount.h"
#include "Support/OrderedMap.h"

namespace ResDef {
struct HorseAwakeConfig;
struct HorseLevelConfig;
struct HorseStageConfig;
}  // namespace ResDef

namespace LumoGame {

class GoodsInfo;

// The pages of the mount window, also the page index of the red points.
enum class EnumHorseMainUITabType : int32_t {
  TYPE_BASE_INFO = 0,
  TYPE_SOUL = 1,
  TYPE_STONE = 2,
  TYPE_CHANGE = 3,
  TYPE_WAKEUP = 4,
  TYPE_MAX = 5,
};

// One learnt skill.
class HorseSkillData {
 public:
  explicit HorseSkillData(const net::CSHorseSkillEntry& entry);

  uint32_t m_skillGid = 0;
  uint32_t m_skillID = 0;
  uint32_t m_activeGroupID = 0;  // 0 when the skill has no row

  // Whether the skill can be upgraded now: a next skill, its cost held and the role's level reached.
  bool CheckCanUp() const;
};

// The mount's state as the last pushes left it.
class HorseDataMgr : public NetMgrBase {
 public:
  using SkillDic = lumo::OrderedMap<uint32_t, HorseSkillData>;

  // Subscribes the three pushes, once for the life of the process.
  void OnInit();
  void OnRoleLogout() { ClearData(); }
  void ClearData();

  uint32_t GetHorseLv() const { return m_svrHorseData ? m_svrHorseData->Level : 0; }
  uint32_t GetHorseStage() const { return m_svrHorseData ? m_svrHorseData->Stage : 1; }
  int32_t GetHorseFight() const { return m_svrHorseData ? m_svrHorseData->FightVal : 0; }
  uint32_t GetHorseWakeUpLv() const { return m_svrHorseData ? m_svrHorseData->AwakeLevel : 0; }
  bool HasHorseData() const { return m_svrHorseData.has_value(); }
  bool IsRiding() const { return m_svrIsRidingData && m_svrIsRidingData->IsRiding == 1; }
  uint32_t GetSkillID(uint32_t skillGid) const;
  const HorseSkillData* GetSkillData(uint32_t skillGid) const { return m_horseSkillDataDic.Find(skillGid); }
  const SkillDic& GetSkillDic() const { return m_horseSkillDataDic; }
  bool HasSkillCanUpLevel() const;
  // Fewer skills of the group learnt than its CanActiveNum (0 for a group without an activation row).
  bool CanActiveSkillByGroup(uint32_t groupID) const;

  void HandleHorseData(const net::CSNotifyHorseData& push);
  void HandleRidingData(const net::CSNotifyHorseIsRiding& push);
  void HandleSkillData(const net::CSHorseSkillData& push);

 private:
  std::optional<net::CSNotifyHorseData> m_svrHorseData;
  std::optional<net::CSNotifyHorseIsRiding> m_svrIsRidingData;
  SkillDic m_horseSkillDataDic;
  lumo::OrderedMap<uint32_t, uint32_t> m_groupActiveNumDic;
};

class HorseSys : public BaseLogicSys<HorseSys> {
 public:
  bool OnInit() override;
  void OnRoleLogout() override { m_dataMgr.OnRoleLogout(); }

  HorseDataMgr& GetDataMgr() { return m_dataMgr; }
  const ResDef::HorseLevelConfig* GetCurHorseLvCfg() const;
  const ResDef::HorseLevelConfig* GetNextHorseLvCfg() const;
  const ResDef::HorseStageConfig* GetCurHorseStageCfg() const;
  const ResDef::HorseStageConfig* GetNextHorseStageCfg() const;
  const ResDef::HorseAwakeConfig* GetCurHorseWakeUpCfg() const;
  // A worn mount costume, else the current stage's default skin; 0 without either.
  uint32_t GetCurHorseFashionId() const;
  uint32_t GetCurCanLearnSkillNum() const;

  bool IsMaxLv() const { return GetNextHorseLvCfg() == nullptr; }
  // Blocked by the role's level: the current stage's MinPlayerLv to level, the next stage's to break.
  bool IsLvLimit(bool isLvUp) const;
  // The next level belongs to a later stage: a break comes first.
  bool IsStageLimitLvUp() const;
  bool CheckLvUpCost() const;
  bool CheckStageUpCost() const;
  bool IsCanLvUp() const;
  // The mount's level is below the next stage's BreakLevel.
  bool IsHorseLvLimitStageUp() const;
  bool IsCanStageUp() const;
  bool CheckBookCanLearn(uint32_t itemID) const;
  // The bag's mount skill books in bag order; with needCompound, the books that a compose group takes.
  static std::vector<std::shared_ptr<GoodsInfo>> GetAllHorseSkillItemInfos(bool needCompound);
  // Three or more compoundable books of one quality are in the bag.
  static bool CanCompoundSkillBooks();

  bool CheckAllPageRed() const;
  bool CheckPageRedPoint(EnumHorseMainUITabType tabType) const;
  bool CheckBaseInfoPageRedPoint() const;
  bool CheckSoulPageRedPoint() const;
  bool CheckSkillRed() const;
  bool CheckFashionPageRedPoint() const;
  bool CheckWakeUpPageRedPoint() const;

 private:
  HorseDataMgr m_dataMgr;
};

}  // namespace LumoGame
