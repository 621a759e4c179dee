#pragma once

// The dice board's link to the game server: the configuration and state pushes, handed to the configuration and
// data managers, and the page's requests. Apart from the roll's pending reward a reply changes nothing: the server
// follows a success with the state pushes.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace net {
struct CSNotifyCurrencyChange;
}

namespace LumoGame {

class GreatAdventureNetMgr : public DataCenterModule<GreatAdventureNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // `onRefused` runs when the server refuses the roll or no answer comes, so the page can roll again.
  void DiceRollReq(int32_t count, lumo::Callback<void()> onRefused = {});
  void GetRoundAwardReq(int32_t laps);
  void JhExchangeCommodityReq(int32_t exchangeId, int32_t count);
  void JhExchangeExtarCommodityReq(uint32_t tier);
  void GreatAdventureGetTaskAwardReq(uint32_t taskId);
  void GreatAdventureGetGiftAwardReq(int32_t giftId);

 private:
  void NotifyBoard(const net::CSJiangHuChessboardData& push);
  void NotifyShopCfg(const net::CSSendJHExchangeShopCfg& push);
  void NotifyLapCfg(const net::CSSendJHEachBootyCfg& push);
  void NotifyUnlockCfg(const net::CSSendJHExchangeShopUnlockCfg& push);
  void NotifyGiftCfg(const net::CSSendJHActivityGiftCfg& push);
  void NotifyTaskCfg(const net::CSSendJHActivityTaskCfg& push);
  void NotifyShopData(const net::CSJiangHuExchangeShopData& push);
  void NotifyGiftData(const net::CSJiangHuActivityGiftData& push);
  void NotifyTaskData(const net::CSJiangHuTaskData& push);
  void NotifyLapData(const net::CSNotifyEachAwardData& push);
  void NotifyGiftBought(const net::CSUseCurrencyBuyGiftRes& push);
  void NotifyParamCfg(const net::CSSendJiangHuAdventureParamCfg& push);
  void NotifyCurrency(const net::CSNotifyCurrencyChange& push);
};

}  // namespace LumoGame
