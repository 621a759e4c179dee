/*
 * Connects the dice board to the server: Init registers the pushes, and the request methods send
 * the player's actions. Configuration pushes go to GreatAdventureConfigMgr and state pushes to
 * GreatAdventureDataMgr, so this class keeps no board state of its own. Replies to claims and
 * purchases only open the reward window; the counts and taken flags behind them change through the
 * state pushes. A dice roll is the exception, since its reward is handed to the data manager,
 * which decides when to show it.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"

#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

namespace {

GreatAdventureDataMgr& NetData() { return GreatAdventureDataMgr::Instance(); }
GreatAdventureConfigMgr& NetCfg() { return GreatAdventureConfigMgr::Instance(); }

// The reward window, experience left out; nothing opens for an empty list.
void ShowReward(const net::CSBootyAwardList& awards) {
  if (awards.AwardItem.empty()) return;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(awards, false, false, AdType::AD_TYPE_SIGN);
}

// Builds the reply handler shared by claims and purchases. It fits any reply type with a BootyList
// that ShowReward accepts; one that has to update state as well needs a handler of its own.
template <class Res>
NetMgrBase::Reply<Res> RewardReply(NetMgrBase* owner) {
  return {owner, [](const Res& res) { ShowReward(res.BootyList); }};
}

}  // namespace

void GreatAdventureNetMgr::Init() {
  // Each push type is tied to one handler, and a new push has to be added here before its handler
  // can be reached.
  OnPush<net::CSJiangHuChessboardData>(&GreatAdventureNetMgr::NotifyBoard);
  OnPush<net::CSSendJHExchangeShopCfg>(&GreatAdventureNetMgr::NotifyShopCfg);
  OnPush<net::CSSendJHEachBootyCfg>(&GreatAdventureNetMgr::NotifyLapCfg);
  OnPush<net::CSSendJHExchangeShopUnlockCfg>(&GreatAdventureNetMgr::NotifyUnlockCfg);
  OnPush<net::CSSendJHActivityGiftCfg>(&GreatAdventureNetMgr::NotifyGiftCfg);
  OnPush<net::CSSendJHActivityTaskCfg>(&GreatAdventureNetMgr::NotifyTaskCfg);
  OnPush<net::CSJiangHuExchangeShopData>(&GreatAdventureNetMgr::NotifyShopData);
  OnPush<net::CSJiangHuActivityGiftData>(&GreatAdventureNetMgr::NotifyGiftData);
  OnPush<net::CSJiangHuTaskData>(&GreatAdventureNetMgr::NotifyTaskData);
  OnPush<net::CSNotifyEachAwardData>(&GreatAdventureNetMgr::NotifyLapData);
  // 5921 is a reply and a push alike; both show the same list in the one reward window.
  OnPush<net::CSUseCurrencyBuyGiftRes>(&GreatAdventureNetMgr::NotifyGiftBought);
  OnPush<net::CSSendJiangHuAdventureParamCfg>(&GreatAdventureNetMgr::NotifyParamCfg);
  OnPush<net::CSNotifyCurrencyChange>(&GreatAdventureNetMgr::NotifyCurrency);
}

void GreatAdventureNetMgr::NotifyBoard(const net::CSJiangHuChessboardData& push) {
  NetData().UpadateGreatAdventureData(push);
}

void GreatAdventureNetMgr::NotifyShopCfg(const net::CSSendJHExchangeShopCfg& push) {
  NetCfg().UpdateSendJHExchangeShopCfg(push);
}

void GreatAdventureNetMgr::NotifyLapCfg(const net::CSSendJHEachBootyCfg& push) {
  NetCfg().UpdateSendJHEachBootyCfg(push);
}

void GreatAdventureNetMgr::NotifyUnlockCfg(const net::CSSendJHExchangeShopUnlockCfg& push) {
  NetCfg().UpdateSendJHExchangeShopUnlockCfg(push);
}

void GreatAdventureNetMgr::NotifyGiftCfg(const net::CSSendJHActivityGiftCfg& push) {
  NetCfg().UpdateSendJHActivityGiftCfg(push);
}

void GreatAdventureNetMgr::NotifyTaskCfg(const net::CSSendJHActivityTaskCfg& push) {
  NetCfg().UpdateSendJHActivityTaskCfg(push);
  // The shown activity tasks are built from the configured ones, so a new task table calls for a
  // redraw even when no progress has changed.
  if (auto* ui = GameEvent::Get<IGreatAdventureUI>()) ui->RefreshTaskShow();
}

void GreatAdventureNetMgr::NotifyShopData(const net::CSJiangHuExchangeShopData& push) {
  NetData().UpadateGreatAdventureShopData(push);
}

void GreatAdventureNetMgr::NotifyGiftData(const net::CSJiangHuActivityGiftData& push) {
  NetData().UpadateGreatAdventureGiftData(push);
}

void GreatAdventureNetMgr::NotifyTaskData(const net::CSJiangHuTaskData& push) {
  NetData().UpadateGreatAdventureTaskData(push);
}

void GreatAdventureNetMgr::NotifyLapData(const net::CSNotifyEachAwardData& push) {
  NetData().UpadateGreatAdventureRoundAwardData(push);
}

// Opens the window only. The purchases left are updated by the gift data push, not here.
void GreatAdventureNetMgr::NotifyGiftBought(const net::CSUseCurrencyBuyGiftRes& push) { ShowReward(push.BootyList); }

void GreatAdventureNetMgr::NotifyParamCfg(const net::CSSendJiangHuAdventureParamCfg& push) {
  NetCfg().UpdateSendJHParamCfg(push);
}

void GreatAdventureNetMgr::NotifyCurrency(const net::CSNotifyCurrencyChange& push) {
  // The message carries its currency type, and any type other than the board's own is ignored;
  // otherwise another currency's amount would overwrite the board's.
  if (push.CurrencyType != static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GREAT_ADVENTURE_REEL)) return;
  NetData().UpdateCurrency(push.CurrencyCnt);
}

// ---- requests ----

void GreatAdventureNetMgr::DiceRollReq(int32_t count, lumo::Callback<void()> onRefused) {
  // The reward is not shown straight from the reply. UpadateAwardData keeps it and opens the
  // window at once only if the skip or the five-dice toggle is on, so that the marker's move can
  // come first. The caller's onRefused is moved into the request and must not be used here
  // afterwards.
  Request<net::CSDiceRollRes>(net::CSDiceRollReq{.Cnt = count},
                              {this, [](const net::CSDiceRollRes& res) { NetData().UpadateAwardData(res.BootyList); }},
                              true, std::move(onRefused));
}

void GreatAdventureNetMgr::GetRoundAwardReq(int32_t laps) {
  // The number is the CompleteCnt of the lap award's row, not the player's current laps. The award
  // counts as taken once the lap data push has arrived, so its red point may stay on until then.
  Request<net::CSGetRoundAwardRes>(net::CSGetRoundAwardReq{.Round = laps}, RewardReply<net::CSGetRoundAwardRes>(this));
}

void GreatAdventureNetMgr::JhExchangeCommodityReq(int32_t exchangeId, int32_t count) {
  // Limits and prices are not checked here; a caller that wants to hold back a hopeless request
  // asks the data manager first.
  Request<net::CSJHExchangeCommodityRes>(net::CSJHExchangeCommodityReq{.ExchangeID = exchangeId, .ExchangeCnt = count},
                                         RewardReply<net::CSJHExchangeCommodityRes>(this));
}

void GreatAdventureNetMgr::JhExchangeExtarCommodityReq(uint32_t tier) {
  // Tiers are unsigned on the client but signed in the message, hence the cast.
  Request<net::CSGetJHShopExtraAwardRes>(net::CSGetJHShopExtraAwardReq{.Floos = static_cast<int32_t>(tier)},
                                         RewardReply<net::CSGetJHShopExtraAwardRes>(this));
}

void GreatAdventureNetMgr::GreatAdventureGetTaskAwardReq(uint32_t taskId) {
  // Serves daily and activity tasks alike, since the request carries only the task id and no type.
  Request<net::CSGetJHTaskAwardRes>(net::CSGetJHTaskAwardReq{.TaskID = taskId},
                                    RewardReply<net::CSGetJHTaskAwardRes>(this));
}

void GreatAdventureNetMgr::GreatAdventureGetGiftAwardReq(int32_t giftId) {
  // The gift page uses this request for its free gifts, too. Its reply type is also registered as
  // a push in Init, so a grant the server sends unasked ends in the same reward window.
  Request<net::CSUseCurrencyBuyGiftRes>(net::CSUseCurrencyBuyGiftReq{.GiftID = giftId},
                                        RewardReply<net::CSUseCurrencyBuyGiftRes>(this));
}

}  // namespace LumoGame
