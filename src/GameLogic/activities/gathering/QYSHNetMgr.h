#pragma once

// The gathering of heroes protocol: thirteen pushes handed to the data manager, and the eight requests of the
// windows. Only the scratch reply changes the data here; everything else changes with the server's pushes.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventGatheringOfHeroes.h"

namespace LumoGame {

class QYSHNetMgr : public DataCenterModule<QYSHNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void CommitDrawFragmentReq();
  void GetUseDrawFragmentCntAwardReq(int32_t stage);
  // `onRefused` runs after the tip of a refused scratch.
  void UseScratchCardReq(uint32_t count, lumo::Callback<void()> onRefused = {});
  void ScratchTicketChargeAwardReq(uint32_t money);
  void ScratchCardCntAwardReq(uint32_t count);
  void GatheringOfHeroesBuyGiftReq(int32_t giftId);
  void GatheringOfHeroesSignReq(int32_t day);
  void GetGlobalDrawFragmentAwardReq(int32_t stage);
};

}  // namespace LumoGame
