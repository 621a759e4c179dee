#pragma once

// The mini-game edition's group buying: the pushed parameters and invitation cards, and the role's group (bought,
// claimed, its captain, its members), which the server owns; the net module sends the claim and the data request
// and clears everything at logout.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class WeChatGroupBuyDataMgr {
 public:
  static WeChatGroupBuyDataMgr& Instance();
  // The members needed, which is also the number of seats.
  static constexpr uint32_t kNeedPersonCntParam = 3;
  // The shop goods bought to take part.
  static constexpr uint32_t kGoodsIdParam = 7;

  void UpdateCfg(const net::CSNotifyGroupBuyingCfg& cfg);
  void UpdateData(const net::CSNotifyGroupBuyingData& data);
  void ClearCfg();
  void ClearData();
  void ClearAllData() {
    ClearCfg();
    ClearData();
  }

  const net::CSGroupBuyingParamCfgEntry* GetParamCfgEntry(uint32_t paramId) const;
  std::optional<net::CSGroupBuyingShowCfgEntry> GetRandomGroupBuyShowCfg(uint32_t type) const;
  std::vector<net::CSGroupBuyingPlayerEntry> GetGroupBuyDataList() const;
  bool CheckCanReceiveReward() const;
  bool CheckRoleInGroup(uint64_t roleId) const { return m_groupBuyPlayerDataDict.Contains(roleId); }

  bool IsBuy() const { return m_isBuy; }
  bool IsReceive() const { return m_isReceive; }
  uint64_t CaptainRoleId() const { return m_captainRoleId; }
  bool IsFull() const { return m_isFull; }
  // Open the window when the next state push arrives.
  bool IsBtnClickOpenUI = false;

 private:
  std::map<uint32_t, net::CSGroupBuyingParamCfgEntry> m_groupBuyParamCfgDict;
  std::map<int32_t, net::CSGroupBuyingShowCfgEntry> m_groupBuyShowCfgDict;
  std::map<uint32_t, std::vector<net::CSGroupBuyingShowCfgEntry>> m_typeGroupBuyShowCfgDict;
  bool m_isBuy = false;
  bool m_isReceive = false;
  uint64_t m_captainRoleId = 0;
  bool m_isFull = false;
  lumo::OrderedMap<uint64_t, net::CSGroupBuyingPlayerEntry> m_groupBuyPlayerDataDict;
};

class WeChatGroupBuyNetMgr : public DataCenterModule<WeChatGroupBuyNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { WeChatGroupBuyDataMgr::Instance().ClearAllData(); }

  void GroupBuyDataReq();
  void GroupBuyReceiveReq();

 private:
  void OnCfg(const net::CSNotifyGroupBuyingCfg& push) { WeChatGroupBuyDataMgr::Instance().UpdateCfg(push); }
  void OnData(const net::CSNotifyGroupBuyingData& push) { WeChatGroupBuyDataMgr::Instance().UpdateData(push); }
  // A refused join shows its tip through the push guard; an accepted one has nothing to add.
  void OnJoin(const net::CSGroupBuyingJoinGroupRes&) {}
};

}  // namespace LumoGame
