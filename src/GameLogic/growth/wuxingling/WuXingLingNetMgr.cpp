/*
 * Takes token pushes into the player's data and sends level-up requests.
 */
#include "GameLogic/growth/wuxingling/WuXingLingNetMgr.h"

#include "GameLogic/framework/events/IWuXingLingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"

namespace LumoGame {

void WuXingLingNetMgr::Init() { OnPush<net::CSNotifyFiveElemTokenData>(&WuXingLingNetMgr::NotifyFiveElemTokenData); }

void WuXingLingNetMgr::NotifyFiveElemTokenData(const net::CSNotifyFiveElemTokenData& push) {
  // The data is stored before the event goes out because listeners read the levels back from the
  // player; the other way round they would redraw the old ones.
  if (PlayerData* player = CurPlayerData()) player->WuXingLingData().UpdateData(push);
  if (auto* ui = GameEvent::Get<IWuXingLingUI>()) ui->OnWuXingLingDataChange();
}

void WuXingLingNetMgr::ReqFiveElemTokenUpLevel(int32_t type) {
  // Changes nothing locally; a new level arrives by push.
  Request<net::CSFiveElemTokenUpLevelRes>(net::CSFiveElemTokenUpLevelReq{.Type = type});
}

}  // namespace LumoGame
