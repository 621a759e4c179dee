/*
 * Turns method calls into typed server requests and decides what each reply does on screen. Pushed
 * messages take a separate path, straight into TribalCarnivalDataMgr, while reply callbacks either
 * show the awards they carry or raise an event for an open page or window. Because no callback
 * writes to the data manager, a caller must not expect changed carnival data as soon as a reply
 * has been handled.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"

#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

// The prize choice window, closed once a purchase is made.
constexpr const char* kSelectWindow = "TribalCarnivalSelectUI";

ITribalCarnivalUI& Ui() { return *GameEvent::Get<ITribalCarnivalUI>(); }

// Shared by the sign-in, gift, task, exchange and milestone replies, so changing an argument here
// alters the reward window for all five. Draw results do not pass through it.
void ShowReward(const net::CSBootyAwardList& list) {
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(list, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace

void TribalCarnivalNetMgr::Init() {
  // The message type selects the handler; until Init has run, neither push reaches this class.
  OnPush<net::CSNotifyTribalCarnivalCfg>(&TribalCarnivalNetMgr::NotifyTribalCarnivalCfg);
  OnPush<net::CSNotifyTribalCarnivalData>(&TribalCarnivalNetMgr::NotifyTribalCarnivalData);
}

void TribalCarnivalNetMgr::NotifyTribalCarnivalCfg(const net::CSNotifyTribalCarnivalCfg& cfg) {
  TribalCarnivalDataMgr::Instance().UpdateTribalCarnivalCfg(cfg);
}

void TribalCarnivalNetMgr::NotifyTribalCarnivalData(const net::CSNotifyTribalCarnivalData& data) {
  TribalCarnivalDataMgr::Instance().UpdateTribalCarnivalData(data);
}

void TribalCarnivalNetMgr::TribalCarnivalSuppSignReq(int32_t loginDay) {
  // Unlike the sign-in claim below, this reply shows no awards and only raises an event for the
  // page to act on.
  Request<net::CSTribalCarnivalSuppSignRes>(net::CSTribalCarnivalSuppSignReq{.LoginDay = loginDay},
                                            {this, [](const auto&) { Ui().OnTribalCarnivalReLoginSuccess(); }});
}

void TribalCarnivalNetMgr::TribalCarnivalRecvSignReq(int32_t loginDay) {
  Request<net::CSTribalCarnivalRecvSignRes>(net::CSTribalCarnivalRecvSignReq{.LoginDay = loginDay},
                                            {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void TribalCarnivalNetMgr::TribalCarnivalSetBootyBoxReq(int32_t giftId, int32_t bootyBoxId, int32_t bootyId) {
  // The selection window listens for this event and closes on it. When several slots are
  // confirmed, one request goes out per slot, and the first reply to get here already raises the
  // event.
  Request<net::CSTribalCarnivalSetBootyBoxRes>(
      net::CSTribalCarnivalSetBootyBoxReq{.GiftID = giftId, .BootyBoxID = bootyBoxId, .BootyID = bootyId},
      {this, [](const auto&) { Ui().OnTribalCarnivalSelectUIClose(); }});
}

void TribalCarnivalNetMgr::TribalCarnivalBuyGiftReq(int32_t giftId) {
  Request<net::CSTribalCarnivalBuyGiftRes>(net::CSTribalCarnivalBuyGiftReq{.GiftID = giftId},
                                           {this, [](const net::CSTribalCarnivalBuyGiftRes& res) {
                                              ShowReward(res.BootyAwardList);
                                              // Closing by name spares this class a pointer to the
                                              // window, but the string has to match the name the
                                              // window is registered under.
                                              UISys::Mgr().CloseWindow(kSelectWindow);
                                            }});
}

// A draw's result goes to the lottery page, which shows its rewards; a refusal shows the server's text only.
void TribalCarnivalNetMgr::TribalCarnivalLotteryReq(uint32_t lotteryCnt) {
  // The count is sent as given, with no limit applied here, so the caller has to cap it to the
  // tickets held.
  Request<net::CSTribalCarnivalLotteryRes>(net::CSTribalCarnivalLotteryReq{.LotteryCnt = lotteryCnt},
                                           {this, [](const auto& res) { Ui().TurnWheelSucc(res); }});
}

void TribalCarnivalNetMgr::TribalCarnivalRecvTaskReq(int32_t taskId) {
  Request<net::CSTribalCarnivalRecvTaskRes>(net::CSTribalCarnivalRecvTaskReq{.TaskID = taskId},
                                            {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void TribalCarnivalNetMgr::TribalCarnivalExchangeReq(int32_t bootyId) {
  Request<net::CSTribalCarnivalExchangeRes>(net::CSTribalCarnivalExchangeReq{.iBootyID = bootyId},
                                            {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void TribalCarnivalNetMgr::TribalCarnivalMilestoneReq(int32_t milestone) {
  Request<net::CSTribalCarnivalMilestoneRes>(net::CSTribalCarnivalMilestoneReq{.Milestone = milestone},
                                             {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void TribalCarnivalNetMgr::SendTribalCarnivalGiftClickReq() {
  // Passes an empty callback, so nothing in this class reacts to the reply.
  Request<net::CSTribalCarnivalClickGiftRes>(net::CSTribalCarnivalClickGiftReq{}, {}, false);
}

}  // namespace LumoGame
