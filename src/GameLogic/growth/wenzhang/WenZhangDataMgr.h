#pragma once

// The role's seals as the server's push last told them: one entity per seal with its rows, the activated
// resonances, the checks behind every button and red point of the seal window, and the attribute lists it shows.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Seal.h"
#include "GameProto/res/Seal.h"

namespace LumoGame {

// One seal's pushed state with the rows that belong to it.
struct WenZhangEntity {
  int32_t id = 0;
  int32_t curLevel = 0;
  uint32_t curFightVal = 0;
  int32_t curStage = 0;
  int32_t curAwakeLevel = 0;
  bool isCurStageMaxLevel = false;  // the stage allows no higher level: the next step raises the stage
  bool isMaxAwakeUp = false;
  const ResDef::SealBaseConfig* baseCfg = nullptr;
  const ResDef::SealLevelConfig* levelCfg = nullptr;
  const ResDef::SealStageConfig* StageCfg = nullptr;
  net::CSSealEntry csSealData;
  std::optional<std::vector<const ResDef::SealAwakeConfig*>> curSealAwakeCfgList;

  void RefreshData(const net::CSSealEntry& entry);
  // An awakening level with at most one talent is past the last: the seal shows the level below, fully awakened.
  void HandleAwakeLevel();
  // The stage shown to players: stages 1 and 2 both read 1.
  int32_t ShownStage() const { return curStage > 1 ? curStage - 1 : curStage; }
};

class WenZhangDataMgr : public BaseLogicSys<WenZhangDataMgr> {
 public:
  std::string SystemName() const override { return "WenZhangDataMgr"; }
  // A role's seals are its own: the next role starts with none until its first push.
  void OnRoleLogout() override;

  void UpdateWenZhangNotifyData(const net::CSNotifySealData& push);
  WenZhangEntity* GetWenZhangEntityById(int32_t sealId);
  const std::optional<std::vector<const ResDef::SealAwakeConfig*>>* GetCurWenZhangAwakeCfg(int32_t sealId);
  std::optional<std::vector<const ResDef::SealAwakeConfig*>> GetCurWenZhangAwakeCfgIsSort(int32_t sealId);
  int32_t BaseCfgNum() const { return m_baseCfgNum; }
  const std::vector<int32_t>& ActiveResonanceList() const { return m_activeResonanceList; }

  static bool CheckCurLevelIsMaxLevel(int32_t sealId, int32_t level);
  static bool CheckCurStageIsLevelMax(const ResDef::SealLevelConfig* levelCfg, int32_t stage);
  bool CheckWenZhangIsCanLevelUp(int32_t sealId);
  bool CheckWenZhangIsCanStageUp(int32_t sealId);
  bool CheckWenZhangIsCanAwake(int32_t sealId);
  bool CheckTalentIsActive(int32_t sealId, int32_t talentId);
  bool CheckTalentCanActive(int32_t sealId, int32_t talentId);
  bool CheckSpecialTalentCanActive(int32_t sealId, int32_t talentId);
  bool CheckCurTalentGroupHaveCanActive(int32_t sealId);
  bool CheckGongMingIsActive(int32_t resonanceId) const;
  bool CheckGongMingCanActive(int32_t resonanceId);
  bool HaveGongMingCanActive();

  bool RefreshBaseAttrInfoById(int32_t sealId);
  const std::vector<ActorAttrImpactPtr>& GetCurAttrInfo() const { return m_curWZCurBaseAttrMgr.listEffect(); }
  const std::vector<ActorAttrImpactPtr>& GetNextAttrInfo() const { return m_curWZNextBaseAttrMgr.listEffect(); }
  void RefreshWenZhangAllTalentAttrInfo();
  const std::vector<ActorAttrImpactPtr>* GetCurWenZhangAllAttrInfo(int32_t sealId);
  std::vector<float> SetWenZhangJXAttrVal(int32_t sealId, const std::vector<ActorAttrImpactPtr>* impacts) const;
  static std::string GetWenZhangHuntTextById(int32_t sealId, const std::string& hitRatio, int64_t hitValue);

 private:
  bool HoldsCost(uint32_t currencyType, uint32_t currencyCnt, uint32_t itemId, uint32_t itemCnt) const;

  std::map<int32_t, net::CSSealEntry> m_dicCSSealEntry;
  std::map<int32_t, WenZhangEntity> m_dicwzEntity;
  std::vector<int32_t> m_activeResonanceList;
  int32_t m_baseCfgNum = 0;
  ActorAttrImpactMgr m_curWZCurBaseAttrMgr{"curWZCurbaseAttrMgr"};
  ActorAttrImpactMgr m_curWZNextBaseAttrMgr{"curWZNextbaseAttrMgr"};
  ActorAttrImpactMgr m_skyWZTalentAttrMgr{"skyWZNextBaseAttrMgr"};
  ActorAttrImpactMgr m_terraWZTalentAttrMgr{"terraWZNextBaseAttrMgr"};
  ActorAttrImpactMgr m_oceanWZTalentAttrMgr{"oceanWZNextBaseAttrMgr"};
  ActorAttrImpactMgr m_chaosWZTalentAttrMgr{"chaosWZNextBaseAttrMgr"};
};

}  // namespace LumoGame
