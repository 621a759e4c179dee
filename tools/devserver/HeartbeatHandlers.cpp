// The heartbeat: echoes the client's time and tells it the address the server sees; the tour's hourly push rides
// on it.

#include "GameProto/net/Heartbeat.h"
#include "devserver/GameService.h"

namespace devserver {

void AddHeartbeatHandlers(GameService& service) {
  service.Handle(net::CSHeatBeatReq::kCmd, [](GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSHeatBeatReq>();
    context.Reply(net::CSHeatBeatRes{.HeatEchoTime = req ? req->HeatEchoTime : 0, .ClientIp = "127.0.0.1"});
    PushTourOnTheHour(context);
  });
}

}  // namespace devserver
