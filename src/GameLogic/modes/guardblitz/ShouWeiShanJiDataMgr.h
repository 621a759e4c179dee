#pragma once

// The guard-blitz mode's configuration and the role's data, as the server last pushed them. The instance is made on
// the first push; ShouWeiShanJiNetMgr empties it at logout, so that no role sees another's copies.

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/GuardBlitz.h"

namespace LumoGame {

class ShouWeiShanJiDataMgr : public BaseLogicSys<ShouWeiShanJiDataMgr> {
 public:
  // Each keeps a copy of the push and raises IShouWeiShanJiUI::ShouWeiShanJiDataChange.
  void UpdtaShouWeiShanJiCfg(const net::CSNotifyGuardBlitzCfg& cfg);
  void UpdtaShouWeiShanJiData(const net::CSNotifyGuardBlitzData& data);
  // Back to the empty records of construction.
  void Clear();

  const net::CSNotifyGuardBlitzCfg& Config() const { return m_shouWeiShanJiCfg; }
  const net::CSNotifyGuardBlitzData& Data() const { return m_shouWeiShanJiData; }

 private:
  net::CSNotifyGuardBlitzCfg m_shouWeiShanJiCfg;
  net::CSNotifyGuardBlitzData m_shouWeiShanJiData;
};

}  // namespace LumoGame
