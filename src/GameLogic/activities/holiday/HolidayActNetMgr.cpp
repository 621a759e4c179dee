/*
 * Ties the festival pushes to the HolidayActDataMgr methods that store them, and sends the role's
 * requests, claims, purchases and exchanges. Init must run first, because it registers both the
 * push handlers and the handler for the gift purchase reply. Claims and exchanges show their
 * rewards straight from their own reply. Nothing here writes to the stored state except those
 * pushes and the reset at logout.
 */
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"

#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/EventFestival.h"

namespace LumoGame {

// An opaque declaration with a fixed underlying type is enough for the cast in ShowHolidayReward,
// so the enumerators are not needed here. The underlying type has to match the one in the full
// definition.
enum class AdType : int32_t;

namespace {

constexpr int32_t kAdTypeSign = 9;

void ShowHolidayReward(const net::CSBootyAwardList& list) {
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(list, false, false, static_cast<AdType>(kAdTypeSign));
}

// A push for the data manager: a failed outcome or a missing record changes nothing.
template <class Rec>
void ForwardHoliday(NetMgrBase* owner, void (HolidayActDataMgr::*update)(const Rec&)) {
  // Rec is deduced from the parameter of the method passed in, and the command number comes from
  // Rec, so the two cannot be paired wrongly. The lambda copies the member pointer because it runs
  // long after this call has returned.
  GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(owner, [update](int32_t result, net::CSPkg* msg) {
                                        Rec* record = CheckedRecord<Rec>(result, msg);
                                        if (record != nullptr) (HolidayActDataMgr::Instance().*update)(*record);
                                      }));
}

}  // namespace

void HolidayActNetMgr::Init() {
  using D = HolidayActDataMgr;
  ForwardHoliday(this, &D::UpdateLimitChargeData);
  ForwardHoliday(this, &D::UpdateCumuConsumeData);
  ForwardHoliday(this, &D::UpdataLianXuChargeCfg);
  ForwardHoliday(this, &D::UpdataLianXuChargeData);
  ForwardHoliday(this, &D::UpdataLianXuChargeAwardData);
  ForwardHoliday(this, &D::UpdataLevelLimitGiftRes);
  ForwardHoliday(this, &D::HandLevelLimitGiftData);
  ForwardHoliday(this, &D::UpdataFestivalExchangeCfg);
  ForwardHoliday(this, &D::UpdataFestivalExchangeData);
  ForwardHoliday(this, &D::UpdataCumuChargeActEntry);
  ForwardHoliday(this, &D::UpdataCumuChargeActData);
  ForwardHoliday(this, &D::UpdateFestActCfg);
  // The purchase reply brings rewards to show and not state to store, so it goes to a method of
  // this class instead of the data manager.
  OnPush<net::CSFestLevelLimitGiftBuyRes>(&HolidayActNetMgr::OnLevelLimitGiftBuy);
}

void HolidayActNetMgr::OnLevelLimitGiftBuy(const net::CSFestLevelLimitGiftBuyRes& res) {
  ShowHolidayReward(res.BootyAwardList);
}

// The singleton is reset in place by assignment from a fresh object. References to the manager
// stay valid, but references to elements of its lists do not.
void HolidayActNetMgr::OnRoleLogout() { HolidayActDataMgr::Instance().OnRoleLogout(); }

void HolidayActNetMgr::SendGetCumuChargeConfReq() { Send(net::CSGetFestCumuChargeConfReq{}); }

void HolidayActNetMgr::SendGetCumuChargeDataReq() { Send(net::CSGetFestCumuChargeDataReq{}); }

// Returns at once, and the rewards appear only when the reply arrives. Nothing is marked as
// claimed here.
void HolidayActNetMgr::SendGetCumuChargeAwardReq(int32_t money) {
  Request<net::CSGetFestCumuChargeAwardRes>(net::CSGetFestCumuChargeAwardReq{.CumuMoney = money},
                                            {this, [](const auto& res) { ShowHolidayReward(res.BootyAwardList); }});
}

void HolidayActNetMgr::CumuConsumeAwardReq(int32_t costLevel) {
  Request<net::CSGetFestCumuConsumeAwardRes>(net::CSGetFestCumuConsumeAwardReq{.CumuMoneyLevel = costLevel},
                                             {this, [](const auto& res) { ShowHolidayReward(res.BootyAwardList); }});
}

// The reply goes to the handler registered for it in Init; the request only waits for it.
void HolidayActNetMgr::SendLevelLimitGiftBuyReq(uint32_t dangwei) {
  auto pkg = ProtoUtil::BuildCSMsg(net::CSFestLevelLimitGiftBuyReq{.DangWei = dangwei});
  // The callback is empty because OnLevelLimitGiftBuy shows the rewards. Showing them here too
  // would risk a second reward window.
  GameClient::Instance().SendCSMsg(pkg, net::CSFestLevelLimitGiftBuyRes::kCmd,
                                   CSMsgDelegate(this, [](int32_t, net::CSPkg*) {}), true);
}

// One request covers exchangeCnt exchanges of the tier, and its reply is shown as a single reward
// list.
void HolidayActNetMgr::SendFestivalExchangeExchangeReq(uint32_t dangwei, uint32_t exchangeCnt) {
  Request<net::CSFestivalJiziExchangeRes>(
      net::CSFestivalJiziExchangeReq{.DangWei = dangwei, .ExchangeCnt = exchangeCnt},
      {this, [](const auto& res) { ShowHolidayReward(res.BootyAwardList); }});
}

}  // namespace LumoGame
