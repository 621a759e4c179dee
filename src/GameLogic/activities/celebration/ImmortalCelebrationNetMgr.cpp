/*
 * Links server messages to the data manager and to shared windows. Init ties each pushed record
 * type to one method of CelebrationData(), so a push arrives there as a typed record. The send
 * methods wrap their arguments in a request record and name the reply type they expect. Claim
 * replies go to the common reward window, the shot's reply to the data manager, and the
 * pre-purchase reply to the shop's charge check. No send method looks at the celebration data
 * first, so whether a claim makes sense is for the caller to decide.
 */
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"

#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace LumoGame {

namespace {

// Builds the reply handler that the sign, task and archery award claims share. All it asks of Res
// is a BootyAwardList member, so another claim can use it if its reply has one.
template <class Res>
NetMgrBase::Reply<Res> ShowAwards(NetMgrBase* owner) {
  return {owner, [](const Res& res) {
            // With no ICommUI to be had, the reply ends here and no window opens.
            if (auto* comm = GameEvent::Get<ICommUI>())
              comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
          }};
}

// One push handler per record, each handing a copy of the record to the data manager.
template <class Rec, void (ImmortalCelebrationDataMgr::*Update)(const Rec&)>
void Forward(const Rec& record) {
  (CelebrationData().*Update)(record);
}

}  // namespace

// The command number comes from the record type's own kCmd, so a further push takes one more
// subscribe line and a data manager method that accepts that record.
void ImmortalCelebrationNetMgr::Init() {
  using D = ImmortalCelebrationDataMgr;
  // Rec and Update are template arguments, which lets the inner handler name them without
  // capturing anything. Neither can be deduced from a call, hence the explicit operator() form in
  // the lines below.
  auto subscribe = [this]<class Rec, void (D::*Update)(const Rec&)>() {
    GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(this, [](int32_t result, net::CSPkg* msg) {
                                          // A null record means there is nothing usable to
                                          // forward; the push is dropped and the data manager is
                                          // not called.
                                          if (Rec* record = CheckedRecord<Rec>(result, msg))
                                            Forward<Rec, Update>(*record);
                                        }));
  };
  subscribe.template operator()<net::CSNotifyXianJieActSignCfg, &D::UpdateImmortalCelebrationSignCfg>();
  subscribe.template operator()<net::CSNotifyXianJieActSignData, &D::UpdateImmortalCelebrationSignData>();
  subscribe.template operator()<net::CSNotifyXianJieActTaskCfg, &D::UpdateImmortalCelebrationTaskCfg>();
  subscribe.template operator()<net::CSNotifyXianJieActTaskData, &D::UpdateImmortalCelebrationTaskData>();
  subscribe.template operator()<net::CSNotifyXianJieActArcheryCfg, &D::NotifyShotArrowCfg>();
  subscribe.template operator()<net::CSNotifyXianJieActArcheryData, &D::NotifyShotArrowData>();
  subscribe.template operator()<net::CSNotifyXianJieActGiftCfg, &D::UpdateGiftCfg>();
  subscribe.template operator()<net::CSNotifyXianJieActGiftData, &D::UpdateGiftData>();
}

void ImmortalCelebrationNetMgr::SendImmortalCelebrationSignReq(uint32_t day) {
  Request<net::CSXianJieActSignAwardRes>(net::CSXianJieActSignAwardReq{.SignDay = day},
                                         ShowAwards<net::CSXianJieActSignAwardRes>(this));
}

void ImmortalCelebrationNetMgr::SendImmortalCelebrationTaskReq(uint32_t taskId, uint32_t stage) {
  Request<net::CSXianJieActTaskAwardRes>(net::CSXianJieActTaskAwardReq{.TaskID = taskId, .Stage = stage},
                                         ShowAwards<net::CSXianJieActTaskAwardRes>(this));
}

// A refused shot shows the server's text only: nothing flies and no reward window opens.
void ImmortalCelebrationNetMgr::SendActArcheryReq() {
  Request<net::CSXianJieActArcheryRes>(net::CSXianJieActArcheryReq{.Reserved = 0},
                                       {this, [](const net::CSXianJieActArcheryRes& res) {
                                          // The awards go to the data manager together with the
                                          // new score, not through ShowAwards, so a successful
                                          // shot opens no reward window from here.
                                          CelebrationData().UpdateArcheryOneShot(res.BootyAwardList, res.Score);
                                        }});
}

void ImmortalCelebrationNetMgr::SendActArcheryAwardReq(uint32_t scoreCnt) {
  Request<net::CSXianJieActArcheryAwardRes>(net::CSXianJieActArcheryAwardReq{.ScoreCnt = scoreCnt},
                                            ShowAwards<net::CSXianJieActArcheryAwardRes>(this));
}

// A refusal opens the shop's quick buy first, then shows the server's text.
void ImmortalCelebrationNetMgr::SendImmortalCelebrationBuyGiftReq(uint32_t giftRank) {
  // Built and sent by hand instead of through Request, because a refusal here has to do more than
  // show a text.
  auto pkg = ProtoUtil::BuildCSMsg(net::CSXianJieActGiftAwardReq{.GiftRank = giftRank});
  // Taken at send time and compared when the reply comes: if the number has changed in between,
  // the reply belongs to an earlier role session and must neither open a window nor show a text.
  const uint32_t generation = GameClient::Instance().RoleGeneration();
  CSMsgDelegate handler(this, [generation](int32_t result, net::CSPkg* msg) {
    if (generation != GameClient::Instance().RoleGeneration()) return;
    // Checked before Result is read, since the pointer may be null.
    const auto* res = CheckedRecord<net::CSXianJieActGiftAwardRes>(result, msg);
    if (res == nullptr) return;
    if (res->Result.Ret != 0) {
      if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
      ShowResultError(res->Result);
      return;
    }
    if (auto* comm = GameEvent::Get<ICommUI>())
      comm->ShowGetRewardUI(res->BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
  });
  // The handler is registered under the reply's command, not the request's.
  GameClient::Instance().SendCSMsg(pkg, net::CSXianJieActGiftAwardRes::kCmd, std::move(handler), true);
}

void ImmortalCelebrationNetMgr::XianJieActGiftAwardPreReq(uint32_t giftRank) {
  // Success shows nothing here: the reply only supplies GiftID, and the purchase carries on in the
  // shop's own message manager.
  RequestBeforeSpend<net::CSXianJieActGiftAwardPreRes>(net::CSXianJieActGiftAwardPreReq{.GiftRank = giftRank},
                                                       {this, [](const net::CSXianJieActGiftAwardPreRes& res) {
                                                          ShopNetMsgMgr::Instance().ChargeCheckReq(res.GiftID);
                                                        }});
}

}  // namespace LumoGame
