#pragma once

// The role's ShenJi as the server last pushed them: one ShenJiData per row of the collection, the activated
// refits and the fetters, with the attributes each ShenJi inherits from the role and the checks behind every
// ShenJi button and red point. Every push rebuilds the objects, so windows fetch them again after the event.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ShenJi.h"

namespace ResDef {
struct ShenJiBaseConfig;
struct ShenJiUpLvConfig;
struct ShenJiUpStarConfig;
struct ShenJiRefitConfig;
struct ShenJiRefitUpStarConfig;
}  // namespace ResDef

namespace LumoGame {

// The pages of the ShenJi window.
enum class ShenJiTabType : int32_t { Base = 0, Stage = 1, Refit = 2 };

// One ShenJi of the collection.
class ShenJiData {
 public:
  uint32_t ID() const { return m_id; }
  uint32_t StrongLv() const { return m_strongLv; }
  uint32_t StageLv() const { return m_stageLv; }
  int32_t Quality() const { return m_quality; }
  uint32_t CurRefitId() const { return m_refitId; }
  bool IsLock() const { return m_isLock; }
  uint32_t CurSkillId() const { return m_curEquipSkillIDs.empty() ? 0 : m_curEquipSkillIDs.front(); }
  int32_t Index() const { return m_index; }
  const std::vector<ActorAttrImpactPtr>& CurAttrDatas() const { return m_curAttrDatas; }

  // The worn refit's look when it has a row, else the base row's.
  std::string ShowName() const;
  std::string UiIcon() const;
  std::string BattleIcon() const;
  uint32_t ModelID() const;
  uint32_t StarNum() const;
  std::string UnLockDesc() const;

  const ResDef::ShenJiBaseConfig* BaseCfg = nullptr;
  const ResDef::ShenJiUpLvConfig* CurLvUpCfg = nullptr;
  const ResDef::ShenJiUpStarConfig* CurStarUpCfg = nullptr;
  const ResDef::ShenJiRefitConfig* CurRefitCfg = nullptr;
  const ResDef::ShenJiRefitUpStarConfig* CurRefitStarUpCfg = nullptr;

 private:
  friend class ShenJiDataMgr;

  uint32_t m_id = 0;
  uint32_t m_strongLv = 0;
  uint32_t m_stageLv = 0;
  int32_t m_quality = 0;
  uint32_t m_refitId = 0;
  bool m_isLock = true;
  int32_t m_index = 0;
  std::vector<uint32_t> m_curEquipSkillIDs;
  std::vector<ActorAttrImpactPtr> m_curAttrDatas;
};

using ShenJiDataPtr = std::shared_ptr<ShenJiData>;

class ShenJiDataMgr : public BaseLogicSys<ShenJiDataMgr> {
 public:
  ShenJiDataMgr();
  std::string SystemName() const override { return "ShenJiDataMgr"; }
  // A role's ShenJi are its own: the next role sees none, and no total, until its first push.
  void OnRoleLogout() override;

  void HandelShenJiData(const net::CSNotifyShenJiData& push);

  uint32_t TotalFightVal() const { return m_totalFight; }
  int32_t ShenJiCnt() const { return m_shenJiCnt; }
  ShenJiData* GetShenJiData(uint32_t id) const;
  const std::vector<ShenJiDataPtr>& GetAllShenJiData() const { return m_shenJiDataList; }
  const std::vector<ShenJiDataPtr>& GetAllShenJiUnLockData() const { return m_unLockShenJiDataList; }
  ShenJiData* GetUnLockShenJiDataByIndex(int32_t index) const;
  const net::CsShenJiRefitEntry* GetRefitEntry(uint32_t refitId) const;
  bool CheckCurRefitIsActive(uint32_t refitId) const { return GetRefitEntry(refitId) != nullptr; }
  uint32_t GetShenJiFetterLv(uint32_t fetterId) const;

  // The inherited attributes of one ShenJi; overwritten by the next call, so callers copy them.
  const std::vector<ActorAttrImpactPtr>* CalCurShenJiAttrInfo(uint32_t id);
  void UpdateAttrData();
  uint32_t GetYuanFenFightVal() const { return m_jiBanBaseAttrMgr.GetFightScore(); }
  int32_t GetYuanFenCount() const { return static_cast<int32_t>(m_dictFetterEntry.size()); }

  bool CheckCurShenJiCanStrongUp(uint32_t id) const;
  bool CheckCurShenJiCanStageUp(uint32_t id) const;
  bool CheckHaveShenJiCanStrongUp() const;
  bool CheckHaveShenJiCanStageUp() const;
  bool CheckCurRefitCanActive(const ResDef::ShenJiRefitConfig* refit) const;
  bool CheckCurRefitIsMaxStar(uint32_t refitId) const;
  bool CheckCurRefitCanStarUp(uint32_t refitId) const;
  bool CheckWhichRefitHaveRedPoint() const;
  bool CheckYuanFenElemRed(uint32_t fetterId) const;
  bool CheckJiBanRedPoint() const;
  bool CheckHaveShenJiInfoRedPonit() const;

 private:
  void RebuildObjects();
  void ApplyEntry(const net::CsShenJiEntry& entry);
  void Clear();

  uint32_t m_totalFight = 0;
  int32_t m_shenJiCnt = 0;
  std::map<uint32_t, ShenJiDataPtr> m_dictShenJiData;
  std::vector<ShenJiDataPtr> m_shenJiDataList;
  std::vector<ShenJiDataPtr> m_unLockShenJiDataList;
  std::map<uint32_t, net::CsShenJiRefitEntry> m_dictRefitEntry;
  std::map<uint32_t, net::CsShenJiFetterEntry> m_dictFetterEntry;
  ActorAttrImpactMgr m_tempImpactMgr;
  ActorAttrImpactMgr m_jiBanBaseAttrMgr;
};

}  // namespace LumoGame
