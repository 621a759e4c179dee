/*
 * Passes the hero road pushes to XiaKeRoadDataMgr and sends the switch request. The request never
 * writes the stored state itself, so the data manager changes through pushes alone.
 */
#include "GameLogic/modes/xiakeroad/XiaKeRoadNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"

namespace LumoGame {

// Handlers must be registered before the first push arrives, or that push finds no receiver here.
void XiaKeRoadNetMgr::Init() {
  OnPush<net::CSNotifyXiaKeRoadData>(&XiaKeRoadNetMgr::OnNotifyXiaYiRoadData);
  OnPush<net::CSNotifyXiaKeRoadValueConfig>(&XiaKeRoadNetMgr::OnNotifyXiaYiRoadConfig);
}

void XiaKeRoadNetMgr::OnNotifyXiaYiRoadData(const net::CSNotifyXiaKeRoadData& push) {
  XiaKeRoadDataMgr::Instance().UpdateXiaKeRoldData(push);
}

void XiaKeRoadNetMgr::OnNotifyXiaYiRoadConfig(const net::CSNotifyXiaKeRoadValueConfig& push) {
  XiaKeRoadDataMgr::Instance().UpdateXiaKeRoldCfgData(push);
}

void XiaKeRoadNetMgr::SetXiaKeRoadStateReq(bool isXieKe) {
  Request<net::CSSetXiaKeStateRes>(net::CSSetXiaKeStateReq{.IsXiaKe = static_cast<uint8_t>(isXieKe ? 1 : 0)},
                                   {this, &XiaKeRoadNetMgr::OnSetXiaKeStateRes}, true,
                                   {this, [] {
                                      // Raising the data-change event makes an open window redraw
                                      // from the stored state, which the request left untouched,
                                      // and so undoes the player's flip of the toggle.
                                      if (auto* ui = GameEvent::Get<IXiaKeRoadUI>()) ui->OnXiaKeRoadDataChange();
                                    }});
}

}  // namespace LumoGame
