#pragma once

// The hero cards' link to the game server: the bag, bond and chip pushes and the draw state, handed to
// QunYingDataMgr, and the draw, bond activation and resolve requests. A reply shows its result; the new counts
// arrive by push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/HeroCard.h"

namespace LumoGame {

class QunYingNetMgr : public DataCenterModule<QunYingNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // Asks for the draw state; the answer 5102 comes as a push.
  void SendCardDataReq();
  void SendCardTakeReq(uint8_t drawType, uint32_t count);
  void SendCardActivateReq(uint32_t bondId);
  void SendCardResolveReq(const net::CSBagCardData& cards);

 private:
  void NotifyBagCardData(const net::CSNotifyCardBagCardData& push);
  void NotifyActivatedYuanFenData(const net::CSNotifyCardActivatedData& push);
  void NotifyCardChipData(const net::CSNotifyCardChip& push);
  void HandCardDataRes(const net::CSTakeCardDataRes& push);
  void HandCardTakeRes(const net::CSTakeCardTakeRes& res);
};

}  // namespace LumoGame
