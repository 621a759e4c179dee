#pragma once

// The money tree's protocol: the state, records and tier pushes, and the payment into the tree.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "Support/Callback.h"

namespace LumoGame {

class ZhaoCaiActNetMgr : public DataCenterModule<ZhaoCaiActNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // `onFailed` runs when no shake can follow: a refusal, or winnings in a currency without configuration.
  void ReqZhaoCaiActInput(lumo::Callback<void()> onFailed = {});

 private:
  void NotifyZhaoCaiActData(const net::CSNotifyZhaoCaiActData& data);
  void NotifyZhaoCaiActRecords(const net::CSNotifyZhaoCaiActRecords& records);
  void NotifyZhaoCaiActCfg(const net::CSNotifyZhaoCaiActCfg& cfg);
};

}  // namespace LumoGame
