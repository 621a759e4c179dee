/*
 * Carries the event's traffic both ways between the server and the windows. Init registers the
 * pushes, each checked and then handed on to one update method of QYSHDataMgr. The requests go out
 * with reply handlers that show the rewards received, except the hand-in, which has none, and the
 * scratch, whose reply is stored. The scratch also leaves a token behind, from which ScratchOut
 * tells whether its answer is still awaited.
 */
#include "GameLogic/activities/gathering/QYSHNetMgr.h"

#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

namespace {

// Fragments asked for in one hand-in while the ten-at-once switch is on.
constexpr uint32_t kTenAtOnce = 10;

// Builds a reply handler that opens the reward window with the answer's BootyList, which Res must
// therefore have. It stores nothing, and without a listener for the window it does nothing.
template <class Res>
NetMgrBase::Reply<Res> ShowAwards(NetMgrBase* owner) {
  return {owner, [](const Res& res) {
            if (auto* comm = GameEvent::Get<ICommUI>())
              comm->ShowGetRewardUI(res.BootyList, false, false, AdType::AD_TYPE_SIGN);
          }};
}

// One push handler per record, each handing the record to the data manager.
template <class Rec, void (QYSHDataMgr::*Update)(const Rec&)>
void Forward(const Rec& record) {
  (QYSHData().*Update)(record);
}

}  // namespace

void QYSHNetMgr::Init() {
  using D = QYSHDataMgr;
  // Takes the record type and its update method as template arguments, so a method that does not
  // accept the record fails to compile. The command to listen for comes from the record type
  // itself.
  auto subscribe = [this]<class Rec, void (D::*Update)(const Rec&)>() {
    // When CheckedRecord yields null the push is dropped and the stored data stays as it was.
    GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(this, [](int32_t result, net::CSPkg* msg) {
                                          if (Rec* record = CheckedRecord<Rec>(result, msg))
                                            Forward<Rec, Update>(*record);
                                        }));
  };
  // A further push needs one more line here, pairing its record with its update method.
  subscribe.template operator()<net::CSSendGlobalRepairProgressCfg, &D::UpdateQYSHAllSvrRepairStageCfg>();
  subscribe.template operator()<net::CSSendSelfRepairProgressCfg, &D::UpdateQYSHPerairProCfg>();
  subscribe.template operator()<net::CSSendGlobalDrawOfHeroesPrg, &D::UpdateGlobalDrawOfHeroseProgress>();
  subscribe.template operator()<net::CSSendDrawOfHeroesData, &D::UpdateQYSHPerairProData>();
  subscribe.template operator()<net::CSSendScratchTicketCfg, &D::UpdateQYSHScratchTicketCfg>();
  subscribe.template operator()<net::CSSendScratchTicketChargeCfg, &D::UpdateQYSHScratchTicketChargeCfg>();
  subscribe.template operator()<net::CSSendScratchTicketCntCfg, &D::UpdateQYSHScratchTicketCntCfg>();
  subscribe.template operator()<net::CSSendScratchTicketData, &D::UpdateQYSHScratchTicketData>();
  subscribe.template operator()<net::CSSendGatheringOfHeroesGiftCfg, &D::UpdateQYSHGiftCfg>();
  subscribe.template operator()<net::CSSendGatheringOfHeroesGiftData, &D::UpdateQYSHGiftData>();
  subscribe.template operator()<net::CSSendGatheringOfHeroesSignCfg, &D::UpdateQYSHSignCfg>();
  subscribe.template operator()<net::CSSendGatheringOfHeroesSignData, &D::UpdateQYSHSignData>();
  subscribe.template operator()<net::CSSendGatheringOfHeroesParamCfg, &D::UpdateQYSHParamCfg>();
}

void QYSHNetMgr::CommitDrawFragmentReq() {
  // No reply handler: the page learns the outcome from the pushes. The count is 10 with the switch
  // on and 1 otherwise.
  Request<net::CSCommitDrawFragmentRes>(
      net::CSCommitDrawFragmentReq{.DrawFragmentCnt = QYSHData().IsTenCommit() ? kTenAtOnce : 1});
}

// Claims a personal milestone; GetGlobalDrawFragmentAwardReq takes a stage too, but claims the
// shared picture's box.
void QYSHNetMgr::GetUseDrawFragmentCntAwardReq(int32_t stage) {
  Request<net::CSGetSelfDrawFragmentAwardRes>(net::CSGetSelfDrawFragmentAwardReq{.Stage = stage},
                                              ShowAwards<net::CSGetSelfDrawFragmentAwardRes>(this));
}

// The answer's handlers hold the token: it ends with the last of them, when the session has delivered the answer or
// let the request go for good (a new connection, a logout).
void QYSHNetMgr::UseScratchCardReq(uint32_t count, lumo::Callback<void()> onRefused) {
  // Only the token's lifetime matters, its value is not read.
  auto out = std::make_shared<const bool>(true);
  // Held weakly, since a strong reference here would keep the token alive and ScratchOut true
  // after the answer. A further scratch replaces the token, so the latest one is what is tracked.
  m_scratchOut = out;
  // Remembered so that a scratch sent by one role does not count for the next.
  m_scratchGeneration = GameClient::Instance().RoleGeneration();
  // Both handlers capture the token, so it lives until the session has let go of the two; the
  // local reference ends with this call.
  Request<net::CSUseScratchCardRes>(
      net::CSUseScratchCardReq{.UseCnt = count},
      {this, [out](const net::CSUseScratchCardRes& res) { QYSHData().UpdateQYSHScratchTicketAwardData(res); }}, true,
      {this, [out, onRefused = std::move(onRefused)] { onRefused(); }});
}

bool QYSHNetMgr::ScratchOut() const {
  // Both tests are needed: a scratch sent in generation 4 may still hold its token when generation
  // 5 begins, yet it is not the new role's scratch.
  return !m_scratchOut.expired() && m_scratchGeneration == GameClient::Instance().RoleGeneration();
}

// The recharge tier is named by its amount of money, not by its position in the list.
void QYSHNetMgr::ScratchTicketChargeAwardReq(uint32_t money) {
  Request<net::CSScratchTicketChargeAwardRes>(net::CSScratchTicketChargeAwardReq{.TotalChargeMoney = money},
                                              ShowAwards<net::CSScratchTicketChargeAwardRes>(this));
}

// The box is named by the number of scratches it asks for.
void QYSHNetMgr::ScratchCardCntAwardReq(uint32_t count) {
  Request<net::CSScratchCardCntAwardRes>(net::CSScratchCardCntAwardReq{.Cnt = count},
                                         ShowAwards<net::CSScratchCardCntAwardRes>(this));
}

void QYSHNetMgr::GatheringOfHeroesBuyGiftReq(int32_t giftId) {
  Request<net::CSGatheringOfHeroesBuyGiftRes>(net::CSGatheringOfHeroesBuyGiftReq{.GiftID = giftId},
                                              ShowAwards<net::CSGatheringOfHeroesBuyGiftRes>(this));
}

// Takes the configured day number, not the index of the card.
void QYSHNetMgr::GatheringOfHeroesSignReq(int32_t day) {
  Request<net::CSGatheringOfHeroesSignRes>(net::CSGatheringOfHeroesSignReq{.Day = day},
                                           ShowAwards<net::CSGatheringOfHeroesSignRes>(this));
}

void QYSHNetMgr::GetGlobalDrawFragmentAwardReq(int32_t stage) {
  Request<net::CSGetGlobalDrawFragmentAwardRes>(net::CSGetGlobalDrawFragmentAwardReq{.Stage = stage},
                                                ShowAwards<net::CSGetGlobalDrawFragmentAwardRes>(this));
}

}  // namespace LumoGame
