#pragma once

// The role's talents as the server's pushes last told them: every QiYuan and QiHun entry, the pieces in the bag,
// the worn ones and those gained since the talent window opened, the two collect-track positions, the summed
// attributes of the worn pieces, and the one-key level-up plan with the checks behind the buttons and red points.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"
#include "GameProto/net/Talent.h"

namespace LumoGame {

class TianFuDataMgr : public BaseLogicSys<TianFuDataMgr> {
 public:
  static constexpr uint32_t kQiHunPos = 1;
  static constexpr uint32_t kFirstQiYuanPos = 2;
  static constexpr uint32_t kLastQiYuanPos = 13;
  static constexpr size_t kMaxRefineIds = 64;

  std::string SystemName() const override { return "TianFuDataMgr"; }
  // A role's talents are its own: the next role starts with none until its first pushes.
  void OnRoleLogout() override;

  void UpdateQiYuanBagData(const net::CSNotifyQiYuanData& push);
  void UpdateQiHunBagData(const net::CSNotifyQiHunData& push);
  void UpdateCollectData(const net::CSNotifyQiYuanCollectData& push);
  void ClearData();

  const net::CSQiYuanEntry* GetQiYuanDataEntry(uint32_t gid) const;
  const net::CSQiHunEntry* GetQiHunDataEntry(uint32_t gid) const;
  TianFuInfo* GetTianFuInfo(uint32_t gid) const;
  TianFuInfo* GetEquipTianFuInfo(uint32_t gid) const;
  TianFuInfo* GetRecordTianFuInfo(uint32_t gid) const;
  TianFuInfo* GetEquipInfoByPos(uint32_t pos) const;
  UpLvNeedData* GetUpLvNeedQiYuanData(uint32_t gid);

  std::vector<TianFuInfoPtr>& GetAllBagInfos() { return m_allBagInfos; }
  const std::vector<TianFuInfoPtr>& GetEquipInfos() const { return m_equipInfos; }
  const std::vector<TianFuInfoPtr>& GetRecordBagInfos() const { return m_recordBagInfos; }
  // Null until the first collect push.
  const net::CSNotifyQiYuanCollectData* GetCollectData() const { return m_collectData.get(); }
  const ActorAttrImpactMgr& AttrImpactMgr() const { return m_impcatMgr; }
  void ClearRecordTianFuInfo() { m_recordBagInfos.clear(); }

  std::vector<TianFuInfo*> GetEquipInfoByQiYuanType(uint32_t qiYuanType) const;
  std::vector<uint32_t> GetRemainPosList() const;
  uint32_t GetRandomCanEquipPos(uint32_t qiYuanType) const;

  bool CheckOpen(uint32_t pos) const;
  bool CheckEquipPosIsMax() const;
  bool IsBagFull() const;
  bool CheckCanUpLv(const TianFuInfo* info) const;
  bool CheckQiYuanPageRed() const;
  bool CheckQiHunPageRed() const;
  bool CheckCanOperate(TianFuPageType pageType) const;

  float GetQiHunAddRate(uint32_t qiYuanType) const;
  void RefreshAttrData();
  uint32_t GetEquipFight() const;

  uint32_t GetUpLvNeedNumFromNLv(const TianFuInfo* info, uint32_t nLv) const;
  // Builds the one-key plan from the player's two true-qi amounts: the QiYuan part into m_upLvQiYuanDatas and
  // m_needQiYuanCnt, the QiHun part into m_upLvQiHunData, whose cost it answers.
  uint32_t BuildUpLvPlan();
  void GetAllUpLvNeedQiYuan();
  uint32_t GetAllUpLvNeedQiHun();
  const UpLvNeedData& UpLvQiHunData() const { return m_upLvQiHunData; }
  const std::vector<UpLvNeedData>& UpLvQiYuanDatas() const { return m_upLvQiYuanDatas; }
  uint32_t NeedQiYuanCnt() const { return m_needQiYuanCnt; }

  static void SortTianFuPageUI(std::vector<TianFuInfoPtr>& list);

  int32_t CurChooseQuality() const { return m_curChooseQuality; }
  void SetCurChooseQuality(int32_t quality) { m_curChooseQuality = quality; }

 private:
  template <class Entry>
  void AddInfo(std::vector<TianFuInfoPtr>& list, const std::shared_ptr<Entry>& entry, bool atFront);
  template <class Entry>
  void AddTianFuInfo(const std::shared_ptr<Entry>& entry) {
    AddInfo(m_allBagInfos, entry, false);
  }
  template <class Entry>
  void AddEquipTianFuInfo(const std::shared_ptr<Entry>& entry) {
    AddInfo(m_equipInfos, entry, false);
    RefreshAttrData();
  }
  template <class Entry>
  void AddRecordTianFuInfo(const std::shared_ptr<Entry>& entry) {
    AddInfo(m_recordBagInfos, entry, true);
  }
  void DeleteTianFuInfo(uint32_t gid);
  void DeleteEquipTianFuInfo(uint32_t gid);
  template <class Entry>
  void ApplyEntry(const std::shared_ptr<Entry>& entry, uint32_t gid, bool worn);
  void RemoveQiHunPart();

  std::vector<std::shared_ptr<net::CSQiYuanEntry>> m_qiYuanBagEntries;
  std::vector<std::shared_ptr<net::CSQiHunEntry>> m_qiHunBagEntries;
  std::unique_ptr<net::CSNotifyQiYuanCollectData> m_collectData;
  std::vector<TianFuInfoPtr> m_allBagInfos;
  std::vector<TianFuInfoPtr> m_equipInfos;
  std::vector<TianFuInfoPtr> m_recordBagInfos;
  ActorAttrImpactMgr m_impcatMgr{"TianFuDataMgr"};
  UpLvNeedData m_upLvQiHunData;
  std::vector<UpLvNeedData> m_upLvQiYuanDatas;
  uint32_t m_needQiYuanCnt = 0;
  uint32_t m_remainQiYuanCnt = 0;
  int32_t m_curChooseQuality = 0;
};

}  // namespace LumoGame
