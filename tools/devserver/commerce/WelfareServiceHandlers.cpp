// The welfare's side services: the VIP service's notices, and the store-review reward, claimed once per role.

#include <ctime>
#include <mutex>

#include "GameProto/net/EventStoreReview.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"

namespace devserver {

namespace {

// Sends the welfare service notices and handles the review claim; the claim gives
// ChangeWelfareState one callback that checks and credits the role and another that pushes its
// award time.
const int32_t kErrClaimed = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_FB_ALREADY_GET);

// Built at the first call and shared by the notice and the claim, so the reward announced is the
// reward credited.
const net::CSNotifyPingLunActCfg& ReviewConfig() {
  static const net::CSNotifyPingLunActCfg cfg{.IsOpen = 1, .OpenLv = 1, .BootyLists = WelfareAwards(20000, 100)};
  return cfg;
}

void PushReview(GameContext& context, const WelfareRoleState& s) {
  context.Push(net::CSNotifyPingLunActData{.AwardTime = static_cast<int32_t>(s.reviewAwardTime)});
}

void ClaimReview(GameContext& c) {
  ChangeWelfareState(
      c, net::CSGetPingLunActAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        // The claim time doubles as the claimed flag: 0 means unclaimed, and a repeat request
        // returns here before anything is credited.
        if (s.reviewAwardTime != 0) return kErrClaimed;
        s.reviewAwardTime = Now();
        out.BootyAwardList = ReviewConfig().BootyLists;
        // Credits from the reply's own list, so the copy above must come first.
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushReview(c, s); });
}

}  // namespace

void PushWelfareServices(GameContext& context, const WelfareRoleState& state) {
  context.Push(VipServiceConfig());
  context.Push(ReviewConfig());
  PushReview(context, state);
}

void AddWelfareServiceHandlers(GameService& service) {
  service.Handle(net::CSGetPingLunActAwardReq::kCmd, ClaimReview);
}

}  // namespace devserver
