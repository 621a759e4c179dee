#pragma once

// The gathering of heroes protocol: thirteen pushes handed to the data manager, and the eight requests of the
// windows. Only the scratch reply changes the data here; everything else changes with the server's pushes.

#include <cstdint>
#include <memory>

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
  // Whether a scratch of this role is still out: sent and neither answered nor given up for good. A scratch timed
  // out is still out, as its answer may yet come with the card of the ticket it spent.
  bool ScratchOut() const;
  void ScratchTicketChargeAwardReq(uint32_t money);
  void ScratchCardCntAwardReq(uint32_t count);
  void GatheringOfHeroesBuyGiftReq(int32_t giftId);
  void GatheringOfHeroesSignReq(int32_t day);
  void GetGlobalDrawFragmentAwardReq(int32_t stage);

 private:
  // Lives as long as the last scratch's answer handler, which the session drops once it is answered or forgotten.
  std::weak_ptr<const bool> m_scratchOut;
  uint32_t m_scratchGeneration = 0;
};

}  // namespace LumoGame
