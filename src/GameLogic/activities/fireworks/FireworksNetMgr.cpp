/*
 * Passes server messages into FireworksDataMgr and sends the player's requests. Pushes are routed
 * by the handlers registered in Init, which must run before any of them can be received. Requests
 * carry their own reply callback: claims and purchases open the reward window directly, while a
 * draw only stores its rewards, leaving their display to the lottery window.
 */
#include "GameLogic/activities/fireworks/FireworksNetMgr.h"

#include <algorithm>

#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFireworksUI.h"

namespace LumoGame {

// The fixed underlying type makes this declaration complete enough for the cast below without the
// enum's header.
enum class AdType : int32_t;

namespace {

constexpr int32_t kFireworksAdTypeSign = 9;

void ShowFireworksReward(const net::CSBootyAwardList& list) {
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(list, false, false, static_cast<AdType>(kFireworksAdTypeSign));
}

FireworksDataMgr& Data() { return FireworksDataMgr::Instance(); }

}  // namespace

void FireworksNetMgr::Init() {
  // Each handler's parameter type tells which message it takes, so a new push needs both a handler
  // and a line here.
  OnPush(&FireworksNetMgr::HandleFireworksActCfg);
  OnPush(&FireworksNetMgr::QueryYanHuaActSvrItemCntRes);
  OnPush(&FireworksNetMgr::NotifyPlayerGetYanHuaItemCnt);
  OnPush(&FireworksNetMgr::NotifyPlayerStageBootyRecord);
  OnPush(&FireworksNetMgr::NotifyGetYanHuaItemCondition);
}

void FireworksNetMgr::HandleFireworksActCfg(const net::CSNotifyYanHuaActCfg& cfg) { Data().UpdateFireworksActCfg(cfg); }

void FireworksNetMgr::QueryYanHuaActSvrItemCntRes(const net::CSQueryYanHuaActSvrItemCntRes& res) {
  Data().UpdateTotalItemCnt(res.SvrTotalItemCnt);
}

void FireworksNetMgr::NotifyPlayerGetYanHuaItemCnt(const net::CSNotifyPlayerGetYanHuaItemCnt& push) {
  Data().UpdateTotalItemCnt(push.SvrTotalItemCnt);
  // The count arrives signed and is stored unsigned. Without the clamp, -1 would become 4294967295
  // and seem to meet every personal target.
  Data().UpdatePlayerItemCnt(static_cast<uint32_t>(std::max(0, push.PlayerGetItemCnt)));
}

void FireworksNetMgr::NotifyPlayerStageBootyRecord(const net::CSNotifyPlayerStageBootyRecord& push) {
  Data().UpdatePlayerBootyRecord(push);
}

void FireworksNetMgr::NotifyGetYanHuaItemCondition(const net::CSNotifyGetYanHuaItemCondition& push) {
  Data().UpdateFireworksItemConData(push);
}

// Sent without a callback: the answer comes back through the QueryYanHuaActSvrItemCntRes handler
// registered in Init.
void FireworksNetMgr::QueryYanHuaActSvrItemCntReq() { Send(net::CSQueryYanHuaActSvrItemCntReq{}); }

void FireworksNetMgr::YanHuaActStageAwardReq(uint32_t stage) {
  Request<net::CSYanHuaActStageAwardRes>(net::CSYanHuaActStageAwardReq{.Stage = stage},
                                         {this, [](const auto& res) { ShowFireworksReward(res.BootyList); }});
}

void FireworksNetMgr::YanHuaActChouJiangReq(uint32_t count) {
  // No reward window opens here, as it would reveal the result before the eggs have finished their
  // animation.
  Request<net::CSYanHuaActChouJiangRes>(net::CSYanHuaActChouJiangReq{.ChouJiangCnt = count},
                                        {this, [](const auto& res) { Data().UpdateBootyAward(res.BootyList); }});
}

void FireworksNetMgr::YanHuaActBuyItemReq(uint32_t buyCnt) {
  Request<net::CSYanHuaActBuyItemRes>(net::CSYanHuaActBuyItemReq{.BuyItemCnt = buyCnt},
                                      {this, [](const auto& res) { ShowFireworksReward(res.BootyList); }});
}

void FireworksNetMgr::YanHuaActGetItemReq(bool total, uint32_t getType) {
  Request<net::CSYanHuaActGetItemRes>(
      net::CSYanHuaActGetItemReq{.Total = static_cast<uint8_t>(total ? 1 : 0), .GetType = getType},
      {this, [](const auto& res) {
         // Listeners redraw first, so rows and red notes are refreshed before the reward window is
         // requested.
         GameEvent::Get<IFireworksUI>()->FireworksDataChange();
         ShowFireworksReward(res.BootyList);
       }});
}

}  // namespace LumoGame
