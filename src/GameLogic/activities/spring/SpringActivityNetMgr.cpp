/*
 * Joins the festival's server messages to the data manager and the reward window. Init registers
 * the pushes; those with configuration or state go straight into an update method of the data
 * manager, which then tells the pages. Requests with a reply handler mostly show the rewards they
 * bring, while the plain configuration requests are only sent, and their answers come in as
 * pushes. Init therefore has to run before those requests, or nothing would take the answers.
 */
#include "GameLogic/activities/spring/SpringActivityNetMgr.h"

#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

// Naming the underlying type makes this declaration enough to cast to and pass by value, without
// the enumerators.
enum class AdType : int32_t;

namespace {

// Every reward window opened from here passes this same ad type, whichever activity the reward
// comes from.
constexpr int32_t kSpringAdTypeSign = 9;

void ShowSpringReward(const net::CSBootyAwardList& list) {
  if (auto* ui = GameEvent::Get<ICommUI>())
    ui->ShowGetRewardUI(list, false, false, static_cast<AdType>(kSpringAdTypeSign));
}

// A push for the data manager: a failed outcome or a missing record changes nothing.
template <class Rec>
void ForwardSpring(NetMgrBase* owner, void (SpringActivityDataMgr::*update)(const Rec&)) {
  // The record type is deduced from the update method, and the command is taken from the record
  // type, so a line in Init cannot pair a command with the wrong update.
  GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(owner, [update](int32_t result, net::CSPkg* msg) {
                                        Rec* record = CheckedRecord<Rec>(result, msg);
                                        if (record != nullptr) (SpringActivityDataMgr::Instance().*update)(*record);
                                      }));
}

}  // namespace

void SpringActivityNetMgr::Init() {
  using D = SpringActivityDataMgr;
  ForwardSpring(this, &D::UpdtaFestivalWishCfg);
  ForwardSpring(this, &D::UpdtaFestivalWishData);
  ForwardSpring(this, &D::UpdtaFestivalSignActCfg);
  ForwardSpring(this, &D::UpdtaFestivalSignActData);
  ForwardSpring(this, &D::UpdataFestivalExchangeCfg);
  ForwardSpring(this, &D::UpdateFestivalExchangeData);
  ForwardSpring(this, &D::HandChaoZhiGifts);
  // This push carries rewards and no state, so it goes to the reward window and leaves the data
  // manager alone.
  OnPush<net::CSNotifyXinChunGiftBuySuccAward>(&SpringActivityNetMgr::NotifyXinChunGiftBuySuccAward);
}

void SpringActivityNetMgr::NotifyXinChunGiftBuySuccAward(const net::CSNotifyXinChunGiftBuySuccAward& notify) {
  ShowSpringReward(notify.BootyAwardList);
}

void SpringActivityNetMgr::SendFestivalExchangeExchangeReq(uint32_t dangwei) {
  Request<net::CSXinChunJiziExchangeRes>(net::CSXinChunJiziExchangeReq{.DangWei = dangwei},
                                         {this, [](const auto& res) { ShowSpringReward(res.BootyAwardList); }});
}

void SpringActivityNetMgr::SendFestivalSignActSignReq(uint32_t day) {
  // The sign-in state counts days unsigned while the request field is signed, hence the cast.
  Request<net::CSXinChunWeekCardAwardRes>(net::CSXinChunWeekCardAwardReq{.SignDay = static_cast<int32_t>(day)},
                                          {this, [](const auto& res) { ShowSpringReward(res.BootyAwardList); }});
}

void SpringActivityNetMgr::SpringWishChangeReq(const std::vector<net::BootyEntry>& picks, int32_t day) {
  net::CSChangeWishAwardReq req{.Day = day};
  req.BootyList.assign(picks.begin(), picks.end());
  // A successful change has no reward to show, so the handler is empty. The request is moved
  // because the list of picks is not needed here afterwards.
  Request<net::CSChangeWishAwardRes>(std::move(req), {this, [](const auto&) {}});
}

void SpringActivityNetMgr::SpringWishRecRewardReq() {
  Request<net::CSReceiveWishAwardRes>(net::CSReceiveWishAwardReq{},
                                      {this, [](const auto& res) { ShowSpringReward(res.BootyAwardList); }});
}

void SpringActivityNetMgr::SpringWisCumuGiftCfgReq() {
  // The cumulative gift configuration comes as the reply to this request and not as a push, so the
  // handler itself passes it on; the data manager sorts it and raises the change event.
  Request<net::CSXinChunWishCumuGiftCfgRes>(
      net::CSXinChunWishCumuGiftCfgReq{},
      {this, [](const auto& res) { SpringActivityDataMgr::Instance().UpdtaFestivalWishGiftCfg(res); }});
}

void SpringActivityNetMgr::SpringWisGiftBuyReq(int32_t day) {
  Request<net::CSBuyXinChunWishCumuGiftRes>(net::CSBuyXinChunWishCumuGiftReq{.Day = day},
                                            {this, [](const auto& res) { ShowSpringReward(res.BootyAwardList); }});
}

// These four requests name no reply type: what they ask for arrives through the pushes registered
// in Init.
void SpringActivityNetMgr::XinChunWishAwardCfgReq() { Send(net::CSXinChunWishAwardCfgReq{}); }
void SpringActivityNetMgr::XinChunFestivalSignActCfgReq() { Send(net::CSXinChunWeekCardCfgReq{}); }
void SpringActivityNetMgr::XinChunLimitGiftCfgReq() { Send(net::CSXinChunLimitGiftCfgReq{}); }
void SpringActivityNetMgr::XinChunJiziCfgReq() { Send(net::CSXinChunJiziCfgReq{}); }

}  // namespace LumoGame
