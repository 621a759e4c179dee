/*
 * Stores pushed token data in the current player and tells the UI, and sends level-up requests.
 */
#include "GameLogic/wuxingling/WuXingLingNetMgr.h"

#include "GameLogic/events/IWuXingLingUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/wuxingling/WuXingLingData.h"

namespace LumoGame {

void WuXingLingNetMgr::Init() { OnPush<net::CSNotifyFiveElemTokenData>(&WuXingLingNetMgr::NotifyFiveElemTokenData); }

void WuXingLingNetMgr::NotifyFiveElemTokenData(const net::CSNotifyFiveElemTokenData& push) {
  // The data is updated before the event, so that listeners read the new values. Without a player
  // the update is skipped, but the event still goes out.
  if (PlayerData* player = CurPlayerData()) player->WuXingLingData().UpdateData(push);
  if (auto* ui = GameEvent::Get<IWuXingLingUI>()) ui->OnWuXingLingDataChange();
}

void WuXingLingNetMgr::ReqFiveElemTokenUpLevel(int32_t type) {
  Request<net::CSFiveElemTokenUpLevelRes>(net::CSFiveElemTokenUpLevelReq{.Type = type});
}

}  // namespace LumoGame
