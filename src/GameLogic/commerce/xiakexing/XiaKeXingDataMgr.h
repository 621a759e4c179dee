#pragma once

// The season pass as the server last pushed it: the round, the pass level and points, the token, the claimed
// awards (push 18201) and the round's level list with the awards of each level (push 18204). Every question
// treats a missing data push and a closed pass alike.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventRecall.h"

namespace LumoGame {

class XiaKeXingDataMgr : public BaseLogicSys<XiaKeXingDataMgr> {
 public:
  // Drops the role's data; the level list is the round's and stays until the next list replaces it.
  void OnRoleLogout() override { ClearData(); }
  void ClearData() { m_svrXiaKeXingData.reset(); }

  void NotifyXiaKeXingData(const net::CSNotifyXiaKeXingData& data);
  void NotifyXiaKeXingCfg(const net::CSNotifyXiaKeXingCfg& cfg);

  bool IsXiaKeXingOpen() const { return m_svrXiaKeXingData && m_svrXiaKeXingData->IsSysOpen == 1; }
  uint32_t GetSelfXiaKeXingLv() const { return IsXiaKeXingOpen() ? m_svrXiaKeXingData->XiaKeLevel : 1; }
  bool HaveBuyXiaKeLing() const { return IsXiaKeXingOpen() && m_svrXiaKeXingData->IsCurrRoundBought == 1; }
  uint32_t GetEndTime() const { return IsXiaKeXingOpen() ? m_svrXiaKeXingData->CurrRoundEndTime : 0; }
  uint32_t GetXiaKeStma() const { return IsXiaKeXingOpen() ? m_svrXiaKeXingData->XiaKeStma : 0; }

  const net::CSXiaKeAwardEntry* GetXiaKeAwardEntryData(uint32_t lv, net::XiaKeXingAwardType awardType) const;
  // Claimed: the award's entry has a claim time; level 1's token award stands for the token itself.
  bool CheckHadGetAward(uint32_t lv, net::XiaKeXingAwardType awardType) const;
  // The index into the level list of the first reached level with an award left to claim, or -1.
  int32_t GetFristCanGet() const;
  bool HaveAward() const { return GetFristCanGet() != -1; }
  const net::CSXiaKeXingConfigEntry* GetXiaKeXingConfigEntry(uint32_t level) const;
  const std::vector<net::CSXiaKeXingConfigEntry>& GetXiaKeXingConfigEntries() const { return m_xiaKeXingCfg; }
  bool CheckDataValid(bool showTips) const;

 private:
  static void RaiseDataChange();

  std::optional<net::CSNotifyXiaKeXingData> m_svrXiaKeXingData;
  std::vector<net::CSXiaKeXingConfigEntry> m_xiaKeXingCfg;
};

}  // namespace LumoGame
