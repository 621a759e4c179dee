#pragma once

// Snatch treasure's state as the server last sent it: every cell's configuration and the ticket rates, the cells
// on offer with their round state, the prizes of the cells to come, the tickets waiting to be fetched, and the
// player's and the server's round records. Logout clears all of it.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/ActivitySnatchTreasure.h"

namespace LumoGame {

class SnatchTreasureDataMgr : public DataCenterModule<SnatchTreasureDataMgr> {
 public:
  static constexpr int32_t kActivityType = 26;

  void OnRoleLogout() override;
  // After login: asks for the state while the activity runs.
  void OnLoginData();

  void UpdateActCfg(const net::CSNotifyDuoBaoActCfg& msg);
  void UpdateActData(const net::CSNotifyDuoBaoActData& msg);
  void UpdateActPlayerData(const net::CSNotifyDuoBaoActPlayerData& msg);
  void UpdateActPlayerRecord(const net::CSNotifyDuoBaoActPlayerRecord& msg);
  void UpdateActSvrRecord(const net::CSNotifyDuoBaoActRecord& msg);

  const net::CSDuoBaoActCfgEntry* GetActCfgEntry(uint32_t cellId) const;
  const net::CSDuoBaoActCellDataEntry* GetCurCellDataEntry(uint32_t cellId) const;
  const std::vector<net::CSDuoBaoActCellDataEntry>& GetCurCellDataEntries() const { return m_curCellDataList; }
  const std::vector<int32_t>& GetNextCellIdList() const { return m_nextCellIdList; }
  const std::vector<net::CSBootyAwardItem>& GetNextCellAwardList() const { return m_nextCellAwardList; }
  const std::vector<net::CsDuoBaoPlayerRecordEntry>& GetPlayerRecordEntries() const { return m_playerRecordEntries; }
  const std::vector<net::CsDuoBaoRecordEntry>& GetSvrRecordEntries() const { return m_svrRecordEntries; }
  uint32_t GetSnatchTreasureToFetchTicket() const { return m_snatchTreasureToFetchTicket; }
  uint32_t ChargeToTicket() const { return m_chargeToTicket; }
  uint32_t ConsumToTicket() const { return m_consumToTicket; }
  // Tickets wait to be fetched.
  bool CheckCanOperate() const { return m_snatchTreasureToFetchTicket != 0; }

  // Open rounds before drawn ones, each group by cell id from high to low.
  static void SortPlayerRecords(std::vector<net::CsDuoBaoPlayerRecordEntry>& records);
  // The rounds left in a cell's cycle: with R rounds a cycle and c the round within it (R when it falls on the
  // cycle's end), R - c.
  static uint32_t RemainRounds(uint32_t curRound, const net::CSDuoBaoActCfgEntry* cfg);

 private:
  static void Changed();

  std::vector<net::CSDuoBaoActCfgEntry> m_actCfgEntries;
  uint32_t m_chargeToTicket = 0;
  uint32_t m_consumToTicket = 0;
  std::vector<net::CSDuoBaoActCellDataEntry> m_curCellDataList;
  std::vector<int32_t> m_nextCellIdList;
  std::vector<net::CSBootyAwardItem> m_nextCellAwardList;
  uint32_t m_snatchTreasureToFetchTicket = 0;
  std::vector<net::CsDuoBaoPlayerRecordEntry> m_playerRecordEntries;
  std::vector<net::CsDuoBaoRecordEntry> m_svrRecordEntries;
};

}  // namespace LumoGame
