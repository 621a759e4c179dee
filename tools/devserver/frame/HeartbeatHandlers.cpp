// The heartbeat: echoes the client's time and tells it the address the server sees; the tour's hourly push rides
// on it.

#include "GameProto/net/Heartbeat.h"
#include "devserver/frame/GameService.h"

namespace devserver {

void AddHeartbeatHandlers(GameService& service) {
  // The client beats from its account login on, its role login still to come.
  service.HandleBeforeRoleLogin(net::CSHeatBeatReq::kCmd, [](GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSHeatBeatReq>();
    // The echo tells of the connection, not of a change: it goes out at once, whatever the store does meanwhile.
    context.connection.SendAtOnce(
        MakePackage(net::CSHeatBeatRes{.HeatEchoTime = req ? req->HeatEchoTime : 0, .ClientIp = "127.0.0.1"},
                    context.request.Head.Echo));
    context.answered = true;
    context.answeredAtOnce = true;
    PushTourOnTheHour(context);
  });
}

}  // namespace devserver
