/*
 * Holds the official-account page's pushed configuration and answers whether its red point is due.
 * The net manager receives the push and hands it straight to the data manager, which keeps a copy
 * for readers.
 */
#pragma once

// The official-account page's configuration, pushed and kept until logout, and its once-a-day red point.

#include <optional>
#include <string>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventCommunity.h"

namespace LumoGame {

class OfficialWelfareDataMgr : public BaseLogicSys<OfficialWelfareDataMgr> {
 public:
  // Serves both as the activity asked about and as the key of the last-seen record, so the two
  // must stay the same.
  static constexpr int32_t kActivityType = 95;

  std::string SystemName() const override { return "OfficialWelfareDataMgr"; }
  void OnRoleLogout() override { m_gzhActCfg.reset(); }

  void OnNotifyGongZhongHaoActCfg(const net::CSNotifyGongZhongHaoCfg& cfg) { m_gzhActCfg = cfg; }
  // Null until the first push and again after logout. The pointer leads into m_gzhActCfg, so
  // callers must not keep it: a new push overwrites what it shows, and logout ends its life.
  const net::CSNotifyGongZhongHaoCfg* GongZhongHaoActCfg() const { return m_gzhActCfg ? &*m_gzhActCfg : nullptr; }
  bool CheckGongZhongHaoRedPoint() const;

 private:
  std::optional<net::CSNotifyGongZhongHaoCfg> m_gzhActCfg;
};

class OfficialWelfareNetMgr : public DataCenterModule<OfficialWelfareNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void OnCfg(const net::CSNotifyGongZhongHaoCfg& push) {
    OfficialWelfareDataMgr::Instance().OnNotifyGongZhongHaoActCfg(push);
  }
};

}  // namespace LumoGame
