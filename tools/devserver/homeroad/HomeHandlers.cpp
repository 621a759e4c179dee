// The home screen's requests: the end of the opening guide.

#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"

namespace devserver {

void AddHomeHandlers(GameService& service) {
  // Whether a role still watches the opening follows from the login itself, so passing it only needs the answer.
  service.Handle(net::CSFinGuideReq::kCmd, [](GameContext& context) { context.Reply(net::CSFinGuideRes{}); });
}

}  // namespace devserver
