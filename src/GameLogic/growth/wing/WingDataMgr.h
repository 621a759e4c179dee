#pragma once

// The wing: its level inside stages, the break into the next stage, awakening, whether it is worn and its skin.
// The server owns every value; `WingNetMgr` hands the pushes to `WingDataMgr`, which answers what the wing
// window offers and the red points of its four pages.

#include <cstdint>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Wing.h"

namespace ResDef {
struct WingAwakeConfig;
struct WingLevelConfig;
struct WingStageConfig;
}  // namespace ResDef

namespace LumoGame {

// The pages of the wing window; the skill tab has no page.
enum class EnumWingMainUITabType : int32_t {
  TYPE_BASE_INFO = 0,
  TYPE_SOUL = 1,
  TYPE_FASHION = 2,
  TYPE_WAKE_UP = 3,
  TYPE_SKILL = 4,
  TYPE_MAX = 5,
};

class WingDataMgr : public BaseLogicSys<WingDataMgr> {
 public:
  // A role's wing is its own: the next role starts from level 0 of stage 1, not worn, until its pushes arrive.
  void OnRoleLogout() override;

  void HandWingData(const net::CSWingData& res);
  void HandWingIsEquip(const net::CSNotifyHorseIsEquip& res);

  uint32_t CurWingLevel() const { return m_curWingLevel; }
  uint32_t CurWingStage() const { return m_curWingStage; }
  int32_t CurWingFight() const { return m_curWingFight; }
  bool IsWearWing() const { return m_isWearWing; }
  uint32_t CurWingWakeUpLv() const { return m_curWingWakeUpLv; }
  // A worn wing costume, else the current stage's default skin; kept in the player model for its widget.
  uint32_t CurWingFashionId() const;

  const ResDef::WingLevelConfig* GetCurWingLvCfg() const;
  const ResDef::WingLevelConfig* GetNextWingLvCfg() const;
  const ResDef::WingStageConfig* GetCurWingStageCfg() const;
  const ResDef::WingStageConfig* GetNextWingStageCfg() const;
  const ResDef::WingAwakeConfig* GetCurWingWakeUpCfg() const;

  bool IsMaxLv() const { return GetNextWingLvCfg() == nullptr; }
  bool IsLvLimit(bool isLvUp) const;
  bool IsWingLvLimitStage() const;
  bool IsStageLimitLvUp() const;
  bool CheckLvUpCost(bool showTip) const;
  bool CheckStageUpCost() const;
  bool IsCanLvUp() const;
  bool IsCanStageUp() const;

  bool CheckPageRedPoint(EnumWingMainUITabType tabType) const;
  bool CheckBaseInfoPageRedPoint() const;
  bool CheckSoulPageRedPoint() const;
  bool CheckFashionPageRedPoint() const;
  bool CheckWakeUpPageRedPoint() const;
  bool CheckAllPageRed() const;

 private:
  uint32_t m_curWingLevel = 0;
  uint32_t m_curWingStage = 1;
  int32_t m_curWingFight = 0;
  uint32_t m_curWingWakeUpLv = 0;
  bool m_isWearWing = false;
};

class WingNetMgr : public DataCenterModule<WingNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SendWingEquipReq();
  void SendWingEquipUnloadReq();
  void SendWingLevelUpReq();
  void SendWingStageUpReq();
  void WingAwakeLevelUpReq();

 private:
  void HandWingData(const net::CSWingData& push);
  void HandWingIsEquipData(const net::CSNotifyHorseIsEquip& push);
};

}  // namespace LumoGame
