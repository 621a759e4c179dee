#pragma once

// Souls: items fed to the mount, the wing or the spirit pool, each use adding its row's attributes once more up to
// a limit set by the owner's level. `SoulSys` owns the pushed use counts and answers the limit questions;
// `SoulNetMsgMgr` sends the two use requests.

#include <cstdint>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Soul.h"
#include "Support/OrderedMap.h"

namespace ResDef {
struct SoulBaseConfig;
}

namespace LumoGame {

// The use counts of the role's souls as the last pushes left them.
class SoulDataMgr : public NetMgrBase {
 public:
  // Subscribes the soul push, once for the life of the process.
  void OnInit();
  void OnNotifySoulData(const net::CSNotifySoulData& push);
  const net::CSSoulEntry* GetSoulData(int32_t soulId) const { return m_svrSoulData.Find(soulId); }
  int32_t GetSoulUsedItemCnt(int32_t soulId) const;
  void ClearData() { m_svrSoulData.Clear(); }
  void OnRoleLogout() { ClearData(); }

 private:
  // The push is applied whatever the transport reported, as the game has always done.
  void OnPushCmd(int32_t result, net::CSPkg* msg);

  lumo::OrderedMap<int32_t, net::CSSoulEntry> m_svrSoulData;
};

class SoulSys : public BaseLogicSys<SoulSys> {
 public:
  bool OnInit() override;
  void OnRoleLogout() override { m_dataMgr.ClearData(); }

  SoulDataMgr& GetDataMgr() { return m_dataMgr; }
  // The most items the soul may take now: by its owner's level, or an awakening soul's by the owner's awake row.
  int32_t GetSoulLimit(const ResDef::SoulBaseConfig& row) const;
  // True when the soul can take no more items; a soul without a row is full.
  bool IsCntLimit(int32_t soulId) const;
  // Not full, and at least one of its item held (asked quietly).
  bool CheckSoulCanUp(const ResDef::SoulBaseConfig* baseCfg) const;

 private:
  SoulDataMgr m_dataMgr;
};

}  // namespace LumoGame
