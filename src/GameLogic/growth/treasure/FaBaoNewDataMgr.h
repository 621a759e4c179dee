#pragma once

// The role's magic treasures as the server last told them: every treasure with its chips, level, star and
// resonance, the battle slots, the suits, the recent draw records and the draw guarantee counter, with the checks
// behind the treasure windows' buttons and red points and the filters and orders of their lists.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Treasure.h"

namespace ResDef {
struct FaBaoNewSuitConfig;
}

namespace LumoGame {

class ActorAttrImpactMgr;

class FaBaoNewDataMgr : public BaseLogicSys<FaBaoNewDataMgr> {
 public:
  static constexpr size_t kMaxRecords = 30;
  static constexpr uint32_t kBattleSlots = 4;  // slots are numbered from 1

  std::string SystemName() const override { return "FaBaoNewDataMgr"; }
  // A role's treasures and its queued activation windows are its own.
  void OnRoleLogout() override;

  void UpdateFaBaoData(const net::CSNotifyFaBaoNewData* svrData);
  void UpdateFaBaoRecord(const net::CSNotifyFaBaoNewRecord* svrData);
  void UpdateXunBaoEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& svrData);

  const std::vector<net::CSFaBaoNewEntry>& GetFaBaoNewDataList() const { return m_faBaoNewList; }
  const std::vector<net::CSFaBaoNewBattleEntry>& FaBaoNewBattleList() const { return m_faBaoNewBattleList; }
  const std::vector<net::CSFaBaoNewSuitEntry>& FaBaoNewSuitList() const { return m_faBaoNewSuitList; }
  const std::vector<net::CSFaBaoNewRecordEntry>& FaBaoNewRecordList() const { return m_faBaoNewRecordList; }
  uint32_t FaBaoFightVal() const { return m_faBaoFightVal; }
  uint32_t SuitFightVal() const { return m_suitFightVal; }
  int32_t XunBaoEnsureCount() const { return m_xunBaoEnsureCount; }

  // The ids whose activation window is still to show, first in line first.
  std::vector<uint32_t> ActiveFaBaoIdList;
  // The list the develop window's arrows walk, as the page that opened it last set it.
  std::vector<net::CSFaBaoNewEntry> FaBaoNewDevelopUiList;
  // The treasure picked in the battle-slot window; 0: none.
  uint32_t SelectBattleFaBaoId = 0;

  const net::CSFaBaoNewEntry* GetFaBaoNewData(uint32_t faBaoId) const;
  const net::CSFaBaoNewBattleEntry* GetFaBaoNewBattleData(uint32_t faBaoId) const;
  const net::CSFaBaoNewBattleEntry* GetFaBaoBattleDataBySlot(uint32_t slot) const;
  const net::CSFaBaoNewSuitEntry* GetFaBaoNewSuitData(uint32_t suitId) const;
  // A treasure the role has no entry for is shown through this: only its id, not active.
  static net::CSFaBaoNewEntry Placeholder(uint32_t faBaoId) { return net::CSFaBaoNewEntry{.FaBaoID = faBaoId}; }

  bool IsBattle(uint32_t faBaoId) const { return GetFaBaoNewBattleData(faBaoId) != nullptr; }
  bool SlotIsOpen(uint32_t slot) const;
  bool HasFaBaoCanBattle() const;
  bool CanActive(uint32_t faBaoId) const;
  bool IsLevelMax(uint32_t faBaoId) const;
  bool IsStarMax(uint32_t faBaoId) const;
  bool CanLvUp(uint32_t faBaoId) const;
  bool CanStarUp(uint32_t faBaoId) const;
  bool HasGongMing(uint32_t faBaoId) const;
  uint32_t GetCurFaBaoSuitStar(uint32_t suitId) const;
  const ResDef::FaBaoNewSuitConfig* GetCurFaBaoSuitConfig(uint32_t suitId) const;
  std::vector<net::CSFaBaoNewEntry> GetFaBaoNewEntryListBySuitId(uint32_t suitId) const;
  bool CheckHasSuit(uint32_t faBaoId) const;
  // The star skill text of a resonance treasure at the role's star, or at the default star when not owned.
  std::optional<std::string> GetActiveGongMingDescribe(uint32_t resonanceId) const;
  std::optional<std::string> GetGongMingDescribe(uint32_t resonanceId, uint32_t star) const;
  // The description of a treasure's star skill at a star; empty when there is none.
  static std::optional<std::string> StarSkillDescribe(uint32_t faBaoId, uint32_t star);
  uint32_t GetXunBaoItemCount() const;
  uint32_t GetActiveFaBaoCount() const;
  std::unique_ptr<ActorAttrImpactMgr> GetActiveFaBaoAttrList() const;

  void FilterMyFaBao(std::vector<net::CSFaBaoNewEntry>& list, int32_t dropDownValue) const;
  void SortMyFaBao(std::vector<net::CSFaBaoNewEntry>& list) const;
  void GetFaBaoSuiPianData(std::vector<net::CSFaBaoNewEntry>& waitActiveList,
                           std::vector<net::CSFaBaoNewEntry>& allList, int32_t filterType) const;
  void SortFaBaoSuiPian(std::vector<net::CSFaBaoNewEntry>& waitActiveList,
                        std::vector<net::CSFaBaoNewEntry>& allList) const;

  bool IsMyFaBaoRedShow() const;
  bool IsXunBaoRedShow() const;
  bool IsXunBaoTenLotteryRedShow() const;
  bool IsSuiPianRedShow() const;
  bool IsSuitRedShow() const { return false; }
  bool IsBattleRedShow() const;
  bool IsFaBaoFuncRedShow() const;

 private:
  void Clear();
  bool MergeFaBao(const net::CSFaBaoNewEntry& entry);
  void MergeSuit(const net::CSFaBaoNewSuitEntry& entry);

  std::vector<net::CSFaBaoNewEntry> m_faBaoNewList;
  std::vector<net::CSFaBaoNewBattleEntry> m_faBaoNewBattleList;
  std::vector<net::CSFaBaoNewSuitEntry> m_faBaoNewSuitList;
  std::vector<net::CSFaBaoNewRecordEntry> m_faBaoNewRecordList;
  uint32_t m_faBaoFightVal = 0;
  uint32_t m_suitFightVal = 0;
  int32_t m_xunBaoEnsureCount = 0;
};

}  // namespace LumoGame
