// The open game functions: only those whose features the client has built. Each feature adds its function ids
// to kBuiltFunctions when it lands.

#include <array>

#include "GameProto/net/Bag.h"
#include "devserver/GameService.h"

namespace devserver {

namespace {
// 3: the home screen's level page.
// 7, 308, 310, 358: the play page, the rankings icon, the tour and the beginner tasks.
// 311: the battle HUD's skill buttons.
// 382, 383: the skill catalogue and its customisable sets.
// 2, 105, 210: the role page with the worn equipment and the bag, the forge and its star-up page.
// 213: equipment decomposition.
constexpr std::array<uint32_t, 12> kBuiltFunctions{3, 7, 308, 310, 358, 311, 382, 383, 2, 105, 210, 213};
}  // namespace

void AddFeatureHandlers(GameService& service) {
  service.Handle(net::CSGuideFuncOpenedReq::kCmd, [](GameContext& context) {
    net::CSGuideFuncOpenedRes res;
    res.FuncOpenedList.assign(kBuiltFunctions.begin(), kBuiltFunctions.end());
    context.Reply(std::move(res));
  });
}

}  // namespace devserver
