/*
 * Connects the welfare activities to the server in two directions. Init installs handlers that
 * pass incoming records to the data managers and, for some, then raise a UI event. The request
 * methods build a record from their arguments and send it, either with a success callback, which
 * mostly opens the reward window, or with none, leaving the outcome to a registered handler. The
 * activity state itself lives in the data managers; the one value kept here is the day of the last
 * daily sign-in request, which its reply reads back.
 */
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAstrologyActUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

// Declared without its enumerators, which is enough for the cast in ShowReward. The underlying
// type has to stay the same as in the full definition, or the two declarations conflict.
enum class AdType : int32_t;

namespace {

// Goes out with every reward window, even when withAd is false; the flag, not this value, tells
// the two cases apart.
constexpr int32_t kAdTypeSign = 9;
constexpr int32_t kPlatformSignInDay2 = 28;
constexpr int32_t kPlatformFirstCharge = 27;

WelfareDataMgr& Data() { return WelfareDataMgr::Instance(); }
// Looks the interface up on each call and keeps no reference between calls. The result is
// dereferenced at once, so the interface must be available whenever a handler runs.
IWelfareUI& Ui() { return *GameEvent::Get<IWelfareUI>(); }

void ShowReward(const net::CSBootyAwardList& list, bool withAd = false) {
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(list, false, withAd, static_cast<AdType>(kAdTypeSign));
}

// A push for the data manager: a failed outcome, a missing record or an error result changes nothing.
template <class Rec, class Fn>
void Subscribe(NetMgrBase* owner, Fn fn) {
  // fn is captured by copy because the delegate outlives this call; a reference would dangle as
  // soon as Subscribe returned.
  GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(owner, [fn](int32_t result, net::CSPkg* msg) {
                                        Rec* record = CheckedRecord<Rec>(result, msg);
                                        // The null test must come first, as HasResultError takes
                                        // the dereferenced record. Handlers can therefore use
                                        // their argument without checking for a missing record or
                                        // an error result.
                                        if (record != nullptr && !HasResultError(*record)) fn(*record);
                                      }));
}

template <class Rec>
void Forward(NetMgrBase* owner, void (WelfareDataMgr::*update)(const Rec&)) {
  Subscribe<Rec>(owner, [update](const Rec& record) { (Data().*update)(record); });
}

template <class Rec>
void Forward(NetMgrBase* owner, void (WelfareDataMgr::*update)(const Rec&), void (IWelfareUI::*event)()) {
  Subscribe<Rec>(owner, [update, event](const Rec& record) {
    (Data().*update)(record);
    (Ui().*event)();
  });
}

}  // namespace

// The five groups pass nothing to one another; the split only keeps related activities together. A
// new push needs an entry in one of them.
void WelfareNetMgr::Init() {
  RegisterChargePushes();
  RegisterEventPushes();
  RegisterFundPushes();
  RegisterCarnivalPushes();
  RegisterDiyPushes();
}

// Apart from the first-charge configuration, the entries use the form of Forward without an event,
// so nothing is raised on IWelfareUI from here when these records arrive.
void WelfareNetMgr::RegisterChargePushes() {
  Forward(this, &WelfareDataMgr::UpdateSignInData);
  Forward(this, &WelfareDataMgr::UpdateLimitChargeData);
  Forward(this, &WelfareDataMgr::UpdateCumuConsumeData);
  // This update takes a pointer, which Forward cannot bind, hence the lambda. The pointer is never
  // null, because Subscribe has already filtered out a missing record.
  Subscribe<net::CSNotifyFirstChargeActCfg>(this, [](const auto& cfg) { Data().UpdataFirstChargeCfg(&cfg); });
  Forward(this, &WelfareDataMgr::UpdataFirstChargeData);
  Forward(this, &WelfareDataMgr::UpdataLianXuChargeCfg);
  Forward(this, &WelfareDataMgr::UpdataLianXuChargeData);
  Forward(this, &WelfareDataMgr::UpdataLianXuChargeAwardData);
  Forward(this, &WelfareDataMgr::UpdataLevelLimitGiftRes);
  Forward(this, &WelfareDataMgr::HandLevelLimitGiftData);
}

void WelfareNetMgr::RegisterEventPushes() {
  Forward(this, &WelfareDataMgr::UpdtaFestivalSignActCfg);
  Forward(this, &WelfareDataMgr::UpdtaFestivalSignActData);
  Forward(this, &WelfareDataMgr::UpdataFestivalExchangeCfg);
  Forward(this, &WelfareDataMgr::UpdataFestivalExchangeData);
  Forward(this, &WelfareDataMgr::UpdataCumuChargeActEntry);
  Forward(this, &WelfareDataMgr::UpdataCumuChargeActData);
  Forward(this, &WelfareDataMgr::UpdataIslandGiftCfg);
  Forward(this, &WelfareDataMgr::UpdataIslandGiftData);
  // Bound to a method of this class because the draw's result goes to the UI as well as to the
  // data manager, and the UI call needs the record itself, which the events that Forward raises do
  // not carry.
  OnPush<net::CSIslandGiftDrawRes>(&WelfareNetMgr::OnIslandGiftDraw);
  Forward(this, &WelfareDataMgr::HandChaoZhiGifts);
  Forward(this, &WelfareDataMgr::UpdateMergeServerActCfg);
  // This entry and the target gift's below name an event, so the UI is told after each of their
  // updates.
  Forward(this, &WelfareDataMgr::UpdateMergeServerData, &IWelfareUI::UpdataMergeServerData);
  Forward(this, &WelfareDataMgr::UpdateTargetGiftData, &IWelfareUI::TargetGiftDataChange);
  Forward(this, &WelfareDataMgr::UpdateSecondChargeCfg);
  Forward(this, &WelfareDataMgr::UpdateSecondChargeData);
  Forward(this, &WelfareDataMgr::HandFreeBuyCfg);
  Forward(this, &WelfareDataMgr::HandFreeBuyData);
  Forward(this, &WelfareDataMgr::HandQuestionCfg);
  Forward(this, &WelfareDataMgr::HandQuestionData);
}

void WelfareNetMgr::RegisterFundPushes() {
  Forward(this, &WelfareDataMgr::UpdataNewLianXuChargeCfg);
  Forward(this, &WelfareDataMgr::UpdataNewLianXuChargeData);
  // Only the one field is handed on, not the record, so Forward does not fit; the H5 address below
  // is treated the same way.
  Subscribe<net::CSNotifyJoinGroupActCfg>(this, [](const auto& cfg) { Data().UpdateQQGroupString(cfg.QQ); });
  Subscribe<net::CSNotifyJoinGroupActData>(this, [](const auto& data) {
    // The mark is on until the player has clicked: IsClick 0 gives true, IsClick 1 gives false.
    // The flag is stored before the refresh event so that the redraw sees it.
    Data().UpdateJoinQQGroupRed(data.IsClick == 0);
    Ui().RefreshJoinQQGroupRed();
  });
  Subscribe<net::CSNotifyH5GameCfg>(this, [](const auto& cfg) { Data().UpdateH5GameUrl(cfg.Url); });
  Forward(this, &WelfareDataMgr::UpdateDailySuperValueGiftCfg);
  Forward(this, &WelfareDataMgr::UpdateDailySuperValueGiftData);
  // The purchase result arrives as a push that no request in this class waits for, so the reward
  // window has to be opened from here.
  Subscribe<net::CSDailySuperValueGiftBuySuccRes>(this, [](const auto& res) { ShowReward(res.BootyAwardList); });
  Forward(this, &WelfareDataMgr::UpdateSuperValueFundCfg);
  Forward(this, &WelfareDataMgr::UpdateSuperValueFundData);
  Forward(this, &WelfareDataMgr::UpdateGrowFundCfg);
  Forward(this, &WelfareDataMgr::UpdateGrowFundData);
  OnPush<net::CSNotifyChargeBooty>(&WelfareNetMgr::OnChargeBooty);
  Forward(this, &WelfareDataMgr::UpdateSpecialSaleData);
  Forward(this, &WelfareDataMgr::UpdateLuckyWeekCardCfg);
  Forward(this, &WelfareDataMgr::UpdateLuckyWeekCardData);
  // The astrology and rice activities keep their state in objects of their own behind
  // WelfareDataMgr. Their updates are not WelfareDataMgr methods, so each needs a lambda to reach
  // the right object.
  Subscribe<net::CSNotifyAstrologyActCfg>(this, [](const auto& cfg) { Data().Astrology().UpdateActCfg(cfg); });
  Subscribe<net::CSNotifyAstrologyActData>(this, [](const auto& data) { Data().Astrology().UpdateActData(data); });
  Subscribe<net::CSNotifyAstrologyActDrawnRecord>(this,
                                                  [](const auto& rec) { Data().Astrology().UpdateDrawnRecord(rec); });
  Subscribe<net::CSNotifyRiceFullActCfg>(this, [](const auto& cfg) { Data().FullRiceAct().UpdateActCfg(cfg); });
  Subscribe<net::CSNotifyRiceFullActData>(this, [](const auto& data) { Data().FullRiceAct().UpdateActData(data); });
}

void WelfareNetMgr::RegisterDiyPushes() {
  Forward(this, &WelfareDataMgr::HandPersonalCfg);
  Forward(this, &WelfareDataMgr::HandPersonalData);
  Subscribe<net::CSNotifyCustomBagBuySuccAward>(this, [](const auto& push) { ShowReward(push.BootyAwardList); });
  Forward(this, &WelfareDataMgr::HandleDiamondGiftsCfg);
  Forward(this, &WelfareDataMgr::HandleDiamondData);
  // Registered with the raw result and message rather than through Subscribe, which would drop a
  // refusal. OnDiamondChange has to hear of refusals too, in order to undo the choice.
  OnCmd(net::CSChangeDiamondDiyRes::kCmd, &WelfareNetMgr::OnDiamondChange);
  Subscribe<net::CSNotifyDiamondDiyBuySuccAward>(this, [](const auto& push) { ShowReward(push.BootyAwardList); });
  // Shows the reward for DiamondDiyFreeDataReq, which sends its request with no callback of its
  // own.
  Subscribe<net::CSGetDiamondDiyAwardRes>(this, [](const auto& res) { ShowReward(res.BootyAwardList); });
}

// A refused change shows the server's text and puts the box's previous choice back.
void WelfareNetMgr::OnDiamondChange(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSChangeDiamondDiyRes>(result, msg);
  // Without a usable record there is no answer to pass on, so the data manager is not called and
  // the pick stays as it was.
  if (res == nullptr) return;
  // The argument means "refused": true when the record carries an error, false when the change was
  // accepted. OnPersonalPickAnswered is called with the same sense.
  Data().OnDiamondPickAnswered(HasResultError(*res));
}

// Each carnival push goes to its update, and then its event.
void WelfareNetMgr::RegisterCarnivalPushes() {
  // The carnival's state belongs to SevenDayHappyDataMgr, which Forward cannot target, so each
  // pair of update and event is written out. Each record has its own event, so a window can redraw
  // just the part that changed.
  Subscribe<net::CSNotifyCarnivalTaskData>(this, [](const auto& data) {
    SevenDayHappyDataMgr::Instance().UpdateTaskData(data);
    Ui().OnSevenDayDataChange();
  });
  Subscribe<net::CSNotifyCarnivalSubTaskCfg>(this, [](const auto& cfg) {
    SevenDayHappyDataMgr::Instance().UpdateSubTaskCfg(cfg);
    Ui().OnSevenDaySubTaskCfgChange();
  });
  Subscribe<net::CSNotifyCarnivalTaskCfg>(this, [](const auto& cfg) {
    SevenDayHappyDataMgr::Instance().UpdateTaskCfg(cfg);
    Ui().OnSevenDayTaskCfgChange();
  });
  Subscribe<net::CSNotifyCarnivalTaskCntAwardCfg>(this, [](const auto& cfg) {
    SevenDayHappyDataMgr::Instance().UpdateTaskAwardCfg(cfg);
    Ui().OnSevenDayTaskCntAwardCfgChange();
  });
  Subscribe<net::CSNotifyCarnivalIconCfg>(this, [](const auto& cfg) {
    SevenDayHappyDataMgr::Instance().UpdateIconCfg(cfg);
    Ui().OnSevenDayIconCfgChange();
  });
}

// A refused draw is shown by the push subscription and neither animates nor is kept.
void WelfareNetMgr::OnIslandGiftDraw(const net::CSIslandGiftDrawRes& res) {
  // The UI call comes before the data update, the reverse of the order in Forward. A listener that
  // reads the data manager during this call still finds the state from before the draw, so it
  // should take the result from the record it is given.
  Ui().SendTruningGiftData(res);
  Data().HandIslandGiftDrawRes(res);
}

void WelfareNetMgr::OnChargeBooty(const net::CSNotifyChargeBooty& push) { ShowReward(push.BootyList); }

// ---- Requests ----

void WelfareNetMgr::SignInDailyReq(int32_t signDay) {
  // Stored before the request goes out, because the reply callback reads the day from this member
  // rather than from its own capture.
  m_singDay = signDay;
  Request<net::CSDailySignActSignRes>(net::CSDailySignActSignReq{.SignDay = signDay},
                                      {this, [this](const net::CSDailySignActSignRes& res) {
                                         // The one reward window opened with withAd set; every
                                         // other call leaves it false.
                                         ShowReward(res.BootyAwardList, true);
                                         // Both conditions must hold: in the TW area a sign-in for
                                         // day 2 sends the platform message, while day 3 there, or
                                         // day 2 in another area, shows the reward alone.
                                         if (BaseConfigInfo::localAreaType == LocalAreaType::TW && m_singDay == 2) {
                                           ZZavLib::DealMessage(kPlatformSignInDay2, "");
                                         }
                                       }});
}

void WelfareNetMgr::SignInTotalReq(int32_t signDay) {
  Request<net::CSSignTotalLoginAwardRes>(net::CSSignTotalLoginAwardReq{.Day = signDay},
                                         {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::CumuConsumeAwardReq(int32_t cumuMoneyLevel) {
  Request<net::CSGetCumuConsumeAwardRes>(net::CSGetCumuConsumeAwardReq{.CumuMoneyLevel = cumuMoneyLevel},
                                         {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendFirstChargeGiftAwardReq() {
  // The platform message follows each successful claim in every area, unlike the sign-in one,
  // which depends on area and day. It sits in the success callback, so a refused claim does not
  // report a first charge.
  Request<net::CSFirstChargeGiftAwardRes>(net::CSFirstChargeGiftAwardReq{}, {this, [](const auto& res) {
                                                                               ShowReward(res.BootyAwardList);
                                                                               ZZavLib::DealMessage(
                                                                                   kPlatformFirstCharge, "");
                                                                             }});
}

// A refused claim shows the server's text only: no success event and no reward window.
void WelfareNetMgr::LianXuAwardReq(bool isDaily, int32_t day, int32_t diamond) {
  // The flag travels as a byte, 1 for daily and 0 otherwise. Day and Diamond are sent as given in
  // both cases: (true, 3, 0) becomes IsDaily 1, Day 3, Diamond 0.
  Request<net::CSGetLianXuChargeAwardRes>(
      net::CSGetLianXuChargeAwardReq{.IsDaily = static_cast<uint8_t>(isDaily ? 1 : 0), .Day = day, .Diamond = diamond},
      {this, [](const auto& res) {
         // Raised before the reward window opens, so listeners hear of the success first.
         Ui().GetLianXuAwardSucc();
         ShowReward(res.BootyAwardList);
       }});
}

void WelfareNetMgr::SendLevelLimitGiftBuyReq(uint32_t dangWei) {
  Request<net::CSLevelLimitGiftBuyRes>(net::CSLevelLimitGiftBuyReq{.DangWei = dangWei},
                                       {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendGetDailySuperValueFreeGiftReq() {
  Request<net::CSGetDailySuperValueFreeGiftRes>(net::CSGetDailySuperValueFreeGiftReq{},
                                                {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendFestivalSignActSignReq(int32_t day) {
  Request<net::CSFestivalSignActSignRes>(net::CSFestivalSignActSignReq{.SignDay = day},
                                         {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendFestivalExchangeExchangeReq(uint32_t dangWei) {
  Request<net::CSFestivalExchangeExchangeRes>(net::CSFestivalExchangeExchangeReq{.DangWei = dangWei},
                                              {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

// Send takes no callback, so this call changes nothing by itself; what the server returns is seen
// only through the registered handlers. The same holds for the other methods here that use Send.
void WelfareNetMgr::SendGetCumuChargeConfReq() { Send(net::CSGetCumuChargeConfReq{}); }

void WelfareNetMgr::SendGetCumuChargeDataReq() { Send(net::CSGetCumuChargeDataReq{}); }

void WelfareNetMgr::SendGetCumuChargeAwardReq(int32_t cumuMoney) {
  Request<net::CSGetCumuChargeAwardRes>(net::CSGetCumuChargeAwardReq{.CumuMoney = cumuMoney},
                                        {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

// The answer comes back as CSIslandGiftDrawRes and is handled in OnIslandGiftDraw.
void WelfareNetMgr::IslandGiftDrawReq() { Send(net::CSIslandGiftDrawReq{}); }

void WelfareNetMgr::ReqMergeServerUnlockFudai() {
  // The reply's content is not used: success only raises the event, and no data manager is updated
  // here.
  Request<net::CSFuDaiActUnlockRes>(net::CSFuDaiActUnlockReq{},
                                    {this, [](const auto&) { Ui().UnLockMergeServerData(); }});
}

void WelfareNetMgr::ReqMergeServerGetAward(uint8_t day) {
  // Records name their reward list differently (Booty here, BootyList or BootyAwardList
  // elsewhere), so each callback picks out the field itself.
  Request<net::CSFuDaiActAwardRes>(net::CSFuDaiActAwardReq{.Day = day},
                                   {this, [](const auto& res) { ShowReward(res.Booty); }});
}

void WelfareNetMgr::BuyTargetGiftReq(uint32_t giftId) {
  Request<net::CSBuyTargetGiftRes>(net::CSBuyTargetGiftReq{.GiftID = giftId},
                                   {this, [](const auto& res) { ShowReward(res.BootyList); }});
}

void WelfareNetMgr::SendSecondChargeGiftAwardReq() {
  Request<net::CSSecondChargeGiftAwardRes>(net::CSSecondChargeGiftAwardReq{},
                                           {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

// A refused claim shows the server's text only: no success event and no reward window.
void WelfareNetMgr::GetNewLianXuChargeDayRewardReq(int32_t day) {
  Request<net::CSGetNewLianXuChargeAwardRes>(net::CSGetNewLianXuChargeAwardReq{.Day = day},
                                             {this, [](const auto& res) {
                                                Ui().GetNewLianXuAwardSucc();
                                                ShowReward(res.BootyAwardList);
                                              }});
}

// Success has no callback. In this class the red mark changes only when CSNotifyJoinGroupActData
// arrives with the new IsClick.
void WelfareNetMgr::ReqJoinGroupActClick() { Request<net::CSJoinGroupActClickRes>(net::CSJoinGroupActClickReq{}); }

void WelfareNetMgr::SendGetSuperValueFundAwardReq(int32_t loginDay) {
  Request<net::CSReceiveSuperValueFundAwardRes>(net::CSReceiveSuperValueFundAwardReq{.LoginDay = loginDay},
                                                {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendGetGrowFundAwardReq(int32_t roleLevel) {
  Request<net::CSReceiveGrowFundAwardRes>(net::CSReceiveGrowFundAwardReq{.RoleLevel = roleLevel},
                                          {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::SendSpecialSaleGiftBuyReq() {
  Request<net::CSResSpecialSaleBuyRes>(net::CSResSpecialSaleBuyReq{}, {this, [](const auto& res) {
                                                                         // Closed on success only, so a refused purchase
                                                                         // leaves the window open for another try. It goes
                                                                         // before the reward window is shown, and the string
                                                                         // must match the name the window is known by in
                                                                         // UISys.
                                                                         UISys::Mgr().CloseWindow("SpecialSaleGiftUI");
                                                                         ShowReward(res.BootyAwardList);
                                                                       }});
}

void WelfareNetMgr::ChangeLuckyWeekCardReq(uint32_t day, uint32_t bootyId) {
  // No success callback is given, so an accepted change is not written to the data manager here.
  Request<net::CSChangeLuckyWeekCardRes>(net::CSChangeLuckyWeekCardReq{.Day = day, .BootyID = bootyId});
}

void WelfareNetMgr::LuckyWeekCardAwardReq(int32_t day) {
  Request<net::CSLuckyWeekCardAwardRes>(net::CSLuckyWeekCardAwardReq{.Day = day},
                                        {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::ReqDrawnCarnivalTaskAward(uint32_t taskID, uint32_t taskSubID) {
  Request<net::CSDrawnCarnivalTaskAwardRes>(net::CSDrawnCarnivalTaskAwardReq{.TaskID = taskID, .TaskSubID = taskSubID},
                                            {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::ReqDrawnCarnivalTaskCntAward(int32_t taskCnt) {
  Request<net::CSDrawnCarnivalTaskCntAwardRes>(net::CSDrawnCarnivalTaskCntAwardReq{.TaskCnt = taskCnt},
                                               {this, [](const auto& res) { ShowReward(res.BootyList); }});
}

void WelfareNetMgr::ReqBuyCarnivalGift(uint32_t taskID, uint32_t taskSubID, uint32_t giftID) {
  // GiftID is signed in the record, and braces reject an implicit unsigned-to-signed conversion of
  // a variable, hence the cast. The designators follow the record's field order, as the language
  // demands, not the order of the parameters.
  Request<net::CSBuyCarnivalGiftRes>(
      net::CSBuyCarnivalGiftReq{.GiftID = static_cast<int32_t>(giftID), .TaskID = taskID, .TaskSubID = taskSubID},
      {this, [](const auto& res) { ShowReward(res.BootyList); }});
}

void WelfareNetMgr::CustomBagDataReq() { Send(net::CSCustomBagDataReq{}); }

void WelfareNetMgr::ChangeCustomBagReq(uint32_t bag, uint32_t box, uint32_t booty, int32_t boxType) {
  // Both outcomes must reach the data manager, so a callback for failure is passed as well: false
  // reports an accepted pick, true a refused one. Note that boxType is the last parameter but the
  // third field: a call with (1, 2, 700, 3) sends ItemBoxType 3 and BootyID 700.
  Request<net::CSChangeCustomBagRes>(
      net::CSChangeCustomBagReq{.BagID = bag, .ItemBoxID = box, .ItemBoxType = boxType, .BootyID = booty},
      {this, [](const auto&) { Data().OnPersonalPickAnswered(false); }}, true,
      {this, [] { Data().OnPersonalPickAnswered(true); }});
}

void WelfareNetMgr::GetFreeReq(uint32_t giftId) {
  // The gift id is sent as the bag's id; DiamondDiyFreeDataReq does the same.
  Request<net::CSGetCustomBagFreeAwardRes>(net::CSGetCustomBagFreeAwardReq{.BagID = giftId},
                                           {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::DiamondDiyConfigReq() { Send(net::CSGetDiamondDiyCfgReq{}); }

void WelfareNetMgr::DiamondDiyDataReq() { Send(net::CSDiamondDiyDataReq{}); }

void WelfareNetMgr::DiamondDiyChangeReq(uint32_t bag, uint32_t box, uint32_t booty, int32_t boxType) {
  // Unlike ChangeCustomBagReq, this passes no callbacks: accepted or refused, the answer is
  // handled in OnDiamondChange. Adding one here would process the same answer twice.
  Send(net::CSChangeDiamondDiyReq{.BagID = bag, .ItemBoxID = box, .ItemBoxType = boxType, .BootyID = booty});
}

void WelfareNetMgr::DiamondDiyFreeDataReq(uint32_t giftId) { Send(net::CSGetDiamondDiyAwardReq{.BagID = giftId}); }

void WelfareNetMgr::RiceFullActCellReq(uint32_t cellId) {
  Request<net::CSRiceFullActCellRes>(net::CSRiceFullActCellReq{.CellID = cellId},
                                     {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::RiceFullActCumuBoxReq(uint32_t noid) {
  Request<net::CSRiceFullActCumuBoxRes>(net::CSRiceFullActCumuBoxReq{.NOID = noid},
                                        {this, [](const auto& res) { ShowReward(res.BootyAwardList); }});
}

void WelfareNetMgr::ClickLuckyWeekReq(uint8_t reserve) {
  Request<net::CSClickLuckyWeekRes>(net::CSClickLuckyWeekReq{.Reserve = reserve}, {this, [](const auto&) {
                                                                                     // Success updates the local click state directly
                                                                                     // instead of waiting for a push. The event comes
                                                                                     // second so that a window redrawing on it reads the
                                                                                     // new state.
                                                                                     Data().UpdateClickState();
                                                                                     Ui().OnLuckyWeekCardChange();
                                                                                   }});
}

}  // namespace LumoGame
