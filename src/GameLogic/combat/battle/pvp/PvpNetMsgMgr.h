#pragma once

// The PvP requests (confirming and cancelling a found match, relive, leaving or continuing a battle, claiming
// rewards) and the pushes of the PvP standing. The answers of the confirm and cancel requests come as the
// matching pushes that the PvP system follows.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"

namespace LumoGame {

enum class PvpAwardType : uint8_t;

class PvpNetMsgMgr : public DataCenterModule<PvpNetMsgMgr>, public NetMgrBase {
 public:
  void Init() override;

  bool PvpConfirmMatchReq();
  bool PvpCancelMatchReq();
  bool PvpReliveReq(std::function<void()> onRes);
  bool PvpBattleLeaveReq();
  bool ContinuePvpBattleReq();
  bool SendPvpGetAwardReq(PvpAwardType type, uint32_t param, uint32_t value);
  bool PvpAllAwardReq(const std::vector<PvpAwardType>& types);

 private:
  void OnPvpBattleLeaveRes(const net::CSPvpBattleLeaveRes& res);
  void OnPvpGetAwardRes(const net::CSPvpGetAwardRes& res);
  void OnPvpAllAwardRes(const net::CSPvpAllAwardRes& res);
  void OnPvpBattleFinRes(const net::CSPvpBattleFinRes& res);
  void OnPvpNotifyAwardCfg(const net::CSPvpNotifyAwardCfg& push);
  void OnPvpNotifyAwardData(const net::CSPvpNotifyAwardData& push);
  void OnPvpNotifyAreaInfo(const net::CSPvpNotifyAreaInfo& push);
  void OnPvpNotifyStatisticData(const net::CSPvpNotifyStatisticData& push);

  std::function<void()> m_onRelive;
};

}  // namespace LumoGame
