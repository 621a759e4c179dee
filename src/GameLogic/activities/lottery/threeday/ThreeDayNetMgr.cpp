/*
 * Connects the three-day event's server messages to the rest of the client. Init registers the two
 * push handlers, which pass each message whole to ThreeDayDataMgr. Every request method wraps its
 * arguments in a message and sends it without looking at the local state, so its callers decide
 * when a request makes sense. Where a reply carries rewards, a shared handler opens the reward
 * window with them.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayNetMgr.h"

#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

namespace {

// The reward window opens only for a list holding something other than experience.
template <class Res>
NetMgrBase::Reply<Res> ThreeDayShowReward(NetMgrBase* owner) {
  // One template serves six replies because each of their types has a BootyAwardList member;
  // instantiating it for a type without one does not compile.
  return {owner, [](const Res& res) {
            GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
          }};
}

}  // namespace

void ThreeDayNetMgr::Init() {
  // Until both handlers are registered, ThreeDayDataMgr receives nothing from this class, so
  // registration has to precede the first push.
  OnPush<net::CSNotifyThreeDayActConfig>(&ThreeDayNetMgr::NotifyThreeDayCfg);
  OnPush<net::CSNotifyThreeDayActData>(&ThreeDayNetMgr::NotifyThreeDayData);
}

void ThreeDayNetMgr::NotifyThreeDayCfg(const net::CSNotifyThreeDayActConfig& cfg) {
  ThreeDayDataMgr::Instance().UpdateThreeDayConfig(cfg);
}

void ThreeDayNetMgr::NotifyThreeDayData(const net::CSNotifyThreeDayActData& data) {
  ThreeDayDataMgr::Instance().UpdateThreeDayData(data);
}

void ThreeDayNetMgr::ThreeDayActLightGridReq(int32_t gridId) {
  Request<net::CSThreeDayActLightGridRes>(net::CSThreeDayActLightGridReq{.GridID = gridId},
                                          ThreeDayShowReward<net::CSThreeDayActLightGridRes>(this));
}

void ThreeDayNetMgr::ThreeDayActConnectAwardReq(int32_t displayId) {
  Request<net::CSThreeDayActConnectAwardRes>(net::CSThreeDayActConnectAwardReq{.DisplayID = displayId},
                                             ThreeDayShowReward<net::CSThreeDayActConnectAwardRes>(this));
}

void ThreeDayNetMgr::ThreeDayActTaskAwardReq(int32_t taskId) {
  Request<net::CSThreeDayActTaskAwardRes>(net::CSThreeDayActTaskAwardReq{.TaskID = taskId},
                                          ThreeDayShowReward<net::CSThreeDayActTaskAwardRes>(this));
}

void ThreeDayNetMgr::ThreeDayActQuickCompleteReq(int32_t taskId) {
  // Finishing a task this way shows rewards just as a normal claim does.
  Request<net::CSThreeDayActQuickCompleteRes>(net::CSThreeDayActQuickCompleteReq{.TaskID = taskId},
                                              ThreeDayShowReward<net::CSThreeDayActQuickCompleteRes>(this));
}

void ThreeDayNetMgr::ThreeDayActChargeAwardReq(int32_t dangWei) {
  Request<net::CSThreeDayActChargeAwardRes>(net::CSThreeDayActChargeAwardReq{.DangWei = dangWei},
                                            ThreeDayShowReward<net::CSThreeDayActChargeAwardRes>(this));
}

// The pick shows in its box with the next state push.
void ThreeDayNetMgr::ThreeDayActChangeBootyReq(int32_t dangWei, int32_t itemBoxId, int32_t bootyId) {
  // Sent without a reward handler, since this only changes which prize a box will give.
  Request<net::CSThreeDayActChangeBootyRes>(
      net::CSThreeDayActChangeBootyReq{.DangWei = dangWei, .ItemBoxID = itemBoxId, .BootyID = bootyId});
}

void ThreeDayNetMgr::ThreeDayActExchangeReq(int32_t dangWei, int32_t count) {
  // The count travels in a single message: tier 2 with count 3 sends one request and opens one
  // reward window, not three.
  Request<net::CSThreeDayActExchangeRes>(net::CSThreeDayActExchangeReq{.DangWei = dangWei, .Count = count},
                                         ThreeDayShowReward<net::CSThreeDayActExchangeRes>(this));
}

}  // namespace LumoGame
