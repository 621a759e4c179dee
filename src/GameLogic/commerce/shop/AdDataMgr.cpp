/*
 * Runs a rewarded advertisement from the request to the claim of its reward. ShowAd checks the
 * day's count and the cooling time, then goes to WatchAction or, when the player holds tickets and
 * chooses to spend one, to TicketAction. Both paths, and the library's own callback, meet in
 * OnSuccess, which reads the type and parameters back out of the JSON text and sends the claim.
 * Two members carry state between these steps: m_useTicket is set when the advertisement starts
 * and read when the claim is built, and m_par is set by the claim and read when the reward
 * arrives. Counts and configuration come from server pushes, and a logout empties them.
 */
#include "GameLogic/commerce/shop/AdDataMgr.h"

#include <exception>

#include "GameBase/json/ZJson.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavAdShare.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// WatchAction opens the wait window under this id and OnSuccess or OnError closes it; the ids have
// to match or the window stays open.
constexpr uint32_t kAdWaitId = 1000009;
constexpr int32_t kAdMessage = 1000;

}  // namespace

// Hands the library's callbacks to the manager.
class AdDataMgr::Callbacks : public ADCallbackInterface {
 public:
  // Keeps a plain reference, so the manager has to outlive the library's use of the callbacks.
  explicit Callbacks(AdDataMgr& owner) : m_owner(owner) {}
  void OnError(int code, const std::string& text) override { m_owner.OnError(code, text); }
  void OnSuccess(const std::string& text) override { m_owner.OnSuccess(text); }
  void OnClickAd() override { m_owner.OnClickAd(); }
  void OnCloseAd() override { m_owner.OnCloseAd(); }

 private:
  AdDataMgr& m_owner;
};

namespace {

// Builds the same two-level text that ClaimFromSuccess parses: "msg" holds JSON written as a
// string, not a nested object. An extraParam of {"Extra":"2"} becomes a table with ret "0" and
// that whole text under msg.
std::string SuccessText(const std::string& extraParam) {
  ZJsonData text;
  text.AddDictData("ret", "0");
  text.AddDictData("msg", extraParam);
  return ZJson::Serialize(text).value_or("");
}

void SendAdMessage(const char* type) {
  ZJsonData message;
  message.AddDictData("CustomDataType", type);
  ZZavLib::DealMessage(kAdMessage, ZJson::Serialize(message).value_or(""));
}

IADLogic* AdEvents() { return GameEvent::Get<IADLogic>(); }

// Accepts a number or a number written as text; a missing key or another kind of value gives 0.
// Text that is no number makes std::stoi throw, which drops the whole claim, since OnSuccess
// catches it.
int32_t ParamOf(const ZJsonData& msg, const std::string& key) {
  const ZJsonDict* dict = msg.DictData();
  const ZJsonValue* value = dict ? dict->Find(key) : nullptr;
  if (value == nullptr) return 0;
  if (const auto* v = std::get_if<int64_t>(value)) return static_cast<int32_t>(*v);
  if (const auto* v = std::get_if<int32_t>(value)) return *v;
  if (const auto* v = std::get_if<std::string>(value)) return std::stoi(*v);
  return 0;
}

}  // namespace

// The callbacks only store the reference here, so passing *this before construction has finished
// is allowed.
AdDataMgr::AdDataMgr() : m_callbacks(std::make_shared<Callbacks>(*this)) {}
AdDataMgr::~AdDataMgr() = default;

// A second call returns at once, so the handlers are not registered twice.
void AdDataMgr::Init() {
  if (std::exchange(m_initialised, true)) return;
  // This form passes on the raw result and package, which lets HandleNotifyAdData clear the counts
  // before it checks the push.
  OnCmd(net::CSNotifyAdData::kCmd, &AdDataMgr::HandleNotifyAdData);
  OnPush(&AdDataMgr::HandleNotifyAdConfigData);
  // Unasked grants are listened for in the CN area only. Answers to this client's own claims
  // arrive through Request in every area.
  if (BaseConfigInfo::localAreaType == LocalAreaType::CN)
    OnCmd(net::CSWatchAdRewardRes::kCmd, &AdDataMgr::OnADAwardShow);
  ZZavAdLib::Init(m_callbacks);
}

// The ticket choice and the last claim's parameter belong to the role too.
void AdDataMgr::OnRoleLogout() {
  m_dictAdData.clear();
  m_dictAdCfg.clear();
  m_dictAdLastTime.clear();
  m_useTicket = false;
  m_par = 0;
}

// Null for a type without a count. The pointer goes into the map, so the next count push or a
// logout ends its life; don't keep it.
const net::CSAdTypeDataEntry* AdDataMgr::GetAdData(AdType adType) const {
  auto found = m_dictAdData.find(static_cast<int32_t>(adType));
  return found == m_dictAdData.end() ? nullptr : &found->second;
}

// Null for a type that was not configured. A later configuration push overwrites the entry in
// place, so only a logout invalidates the pointer.
const net::CSAdConfigEntry* AdDataMgr::GetAdConfigDataEntry(AdType adType) const {
  auto found = m_dictAdCfg.find(static_cast<int32_t>(adType));
  return found == m_dictAdCfg.end() ? nullptr : &found->second;
}

// Three conditions must hold: the activity is open, the type is configured and not closed, and the
// platform can play. The desktop passes the last one without a library, because WatchAction
// completes the video there by itself.
bool AdDataMgr::CanShowAd(AdType adType) const {
  if (!ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WATCH_AD))) {
    return false;
  }
  const net::CSAdConfigEntry* cfg = GetAdConfigDataEntry(adType);
  return cfg != nullptr && cfg->IsClose == 0 && (ZPlatform::IsPcOrEditorPlatform() || ZZavAdLib::HaveAdLib());
}

int32_t AdDataMgr::GetADRemainCnt(AdType adType) const {
  if (!CanShowAd(adType)) return 0;
  const net::CSAdTypeDataEntry* data = GetAdData(adType);
  // CanShowAd has already required a configuration, so that pointer is not null here. A type
  // without a count entry has been watched zero times: a maximum of 5 with 2 watched leaves 3, and
  // with no entry leaves 5.
  return GetAdConfigDataEntry(adType)->DailyMaxWatchNum - (data ? data->DailyWatchNum : 0);
}

bool AdDataMgr::CheckRedPoint(AdType adType) const {
  const auto type = static_cast<int32_t>(adType);
  // Only types 2 to 8 can carry the red point; a relive (1) and the types from 9 up never do, even
  // with watches left.
  return CanShowAd(adType) && type >= 2 && type <= 8 && GetADRemainCnt(adType) > 0;
}

// The checks run in a fixed order: watches left, cooling time, then tickets. The ticket dialog
// therefore opens only when a video could be started as well.
void AdDataMgr::ShowAd(AdType adType, const std::string& extraParam, bool isShowTime) {
  if (GetADRemainCnt(adType) < 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_AD_TOMO_COMEW);
    return;
  }
  const auto type = static_cast<int32_t>(adType);
  auto last = m_dictAdLastTime.find(type);
  const int32_t lastTime = last == m_dictAdLastTime.end() ? 0 : last->second;
  const net::CSAdConfigEntry* cfg = GetAdConfigDataEntry(adType);
  const int32_t interval = cfg ? cfg->WatchInterval : 0;
  const int32_t now = TimeUtil::GetServerSeconds();
  // The comparison includes the last second. With an interval of 30 and a start at 100, second 120
  // is refused with 10 left, 130 is still refused and 131 passes. A type not started since login
  // counts from 0.
  if (interval >= now - lastTime) {
    if (isShowTime) {
      UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_AD_COOL_DOWN, interval + lastTime - now));
    } else {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_AD_REQ_OFEN);
    }
    return;
  }
  const PlayerData* player = CurPlayerData();
  // Without a player the ticket count is 0, which leads straight to the video and skips the
  // dialog.
  const uint32_t tickets = player && cfg ? player->GetItemNum(static_cast<uint32_t>(cfg->FreeAdItemId)) : 0;
  if (tickets == 0) return WatchAction(adType, extraParam, now);
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param(texts.GetText(TextDefine::ID_LABEL_CURRENT_MOVIE_TICKET, {tickets}),
                                     texts.GetText(TextDefine::ID_LABEL_COMM_TIP));
  // Button 0 watches and button 1 spends a ticket. The watch action captures `now` from this call,
  // so the cooling time counts from the request and not from the press of the button.
  param.m_btnNum = 2;
  // The manager lives for the process, so the dialog's actions may hold it.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_LOOK_AD), "yy_btn_002",
                      [this, adType, extraParam, now] { WatchAction(adType, extraParam, now); });
  // No type is passed on here: the claim takes it from "Extra" inside extraParam.
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_SKIP_AD), "common_btn_median_yellow",
                      [this, extraParam] { TicketAction(extraParam); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void AdDataMgr::WatchAction(AdType adType, const std::string& extraParam, int32_t now) {
  ReportBeginWatchAdLog(static_cast<int32_t>(adType), net::WatchAdActionType::WATCH_AD_TYPE_BEGIN);
  // The wait window must open before the advertisement starts: on the desktop OnSuccess runs
  // inside this method and closes it, and opening it afterwards would leave it up.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kAdWaitId);
  if (GetAdConfigDataEntry(adType) != nullptr) {
    // Undoes the choice of an earlier TicketAction. It has to come before OnSuccess, which on the
    // desktop builds the claim within this call.
    m_useTicket = false;
    if (ZPlatform::IsPcOrEditorPlatform()) {
      OnSuccess(SuccessText(extraParam));
    } else {
      ZZavAdLib::ShowVideoAd(extraParam);
      SendAdMessage("ADClick");
    }
  }
  // Recorded at the start and not at the end of the video, so an advertisement that fails or is
  // closed early still begins the cooling time.
  m_dictAdLastTime[static_cast<int32_t>(adType)] = now;
}

// No video, no begin report and no cooling time.
void AdDataMgr::TicketAction(const std::string& extraParam) {
  // Set before OnSuccess, because the claim reads the flag during that call. It stays set until
  // the next WatchAction or a logout.
  m_useTicket = true;
  OnSuccess(SuccessText(extraParam));
}

void AdDataMgr::ReportBeginWatchAdLog(int32_t adType, net::WatchAdActionType action) {
  Send(net::CSWatchAdLogReq{.AdType = adType, .ActionType = static_cast<int32_t>(action)});
}

void AdDataMgr::ReqFinWatchAD(int32_t adType, const std::vector<int32_t>& parList) {
  net::CSWatchAdRewardReq req{.AdType = adType, .IsUseTicket = static_cast<uint8_t>(m_useTicket ? 1 : 0)};
  if (!parList.empty()) {
    // The first parameter is kept for AdWatchNotify, which is raised only once the reward has
    // come.
    m_par = parList.front();
    req.Param = parList;
  }
  Request<net::CSWatchAdRewardRes>(req, {this, &AdDataMgr::HandleFinWatchADRes});
}

// The wait window is closed first, so text that cannot be parsed does not leave it open. The catch
// keeps exceptions such as those of std::stoi from reaching the library that made the callback.
void AdDataMgr::OnSuccess(const std::string& text) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kAdWaitId);
  try {
    ClaimFromSuccess(text);
  } catch (const std::exception& failure) {
    ZLogger::Warning("parse json failed no ret key:{0} {1}", text, failure.what());
  }
}

// Unpacks two layers: the outer table gives "msg", and the text in msg gives "Extra" and the
// parameters. A msg of {"Extra":"4","Param1":7,"Param2":2} claims type 4 with parameters 7 and 2.
void AdDataMgr::ClaimFromSuccess(const std::string& text) {
  ZJsonNode reply = ZJson::Deserialize(text);
  if (!reply || !reply->IsTableType()) {
    UIManager::ShowTipMsg(TextDefine::ID_CHARGE_PARSE_CREATE_ORDER_JSON_ERROR);
    return;
  }
  if (!reply->ContainsKey("ret")) return;
  const std::string msgText = reply->GetStringDataByKey("msg").value_or("");
  if (msgText.empty()) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_PLAY_VIDEO_AD_FAILED), {msgText});
    return;
  }
  ZJsonNode msg = ZJson::Deserialize(msgText);
  // A msg that does not parse counts as an empty Extra and ends in the failure tip, so msg is not
  // null below this check.
  const std::string extra = msg ? msg->GetStringDataByKey("Extra").value_or("") : "";
  if (extra.empty()) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_PLAY_VIDEO_AD_FAILED), {extra});
    return;
  }
  // On devices in area types from 3 up the client stops here and sends neither the claim nor the
  // "ADView" message.
  if (static_cast<int32_t>(BaseConfigInfo::localAreaType) >= 3 && !ZPlatform::IsPcOrEditorPlatform()) return;
  const int32_t type = std::stoi(extra);
  std::vector<int32_t> params;
  // The type decides how many parameters go with the claim: two for 1 and 4, one for 7, 8 and 12,
  // and none for the rest, even if the text holds some.
  if (type == 1 || type == 4) {
    params = {ParamOf(*msg, "Param1"), ParamOf(*msg, "Param2")};
  } else if (type == 7 || type == 8 || type == 12) {
    params = {ParamOf(*msg, "Param1")};
  }
  ReqFinWatchAD(type, params);
  SendAdMessage("ADView");
}

void AdDataMgr::OnError(int code, const std::string& text) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kAdWaitId);
  UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_PLAY_VIDEO_AD_FAILED), {text});
  // Only codes of 0 and below are reported; a positive code ends with the tip.
  if (code <= 0) ZCrashReport::ReportException("play ad failed", lumo::Format("code:{0},msg:{1}", code, text), "");
}

// The library's callback names no advertisement, so click and close are reported with type 0.
void AdDataMgr::OnClickAd() { ReportBeginWatchAdLog(0, net::WatchAdActionType::WATCH_AD_TYPE_CLICK); }
void AdDataMgr::OnCloseAd() { ReportBeginWatchAdLog(0, net::WatchAdActionType::WATCH_AD_TYPE_CLOSE); }

// The counts are emptied first, even when the push then fails its check.
void AdDataMgr::HandleNotifyAdData(int32_t result, net::CSPkg* msg) {
  // Each push replaces the whole set: a type it leaves out reads as not watched today.
  m_dictAdData.clear();
  const auto* notify = CheckedRecord<net::CSNotifyAdData>(result, msg);
  if (notify == nullptr) return;
  for (const net::CSAdTypeDataEntry& entry : notify->AdTypeDataList) m_dictAdData.insert_or_assign(entry.AdType, entry);
  // Raised after the map is filled, so listeners that ask for the remaining count get the new one.
  if (auto* ad = AdEvents()) ad->OnADDataChange();
}

// Types the push leaves out keep their configuration.
void AdDataMgr::HandleNotifyAdConfigData(const net::CSNotifyAdConfig& notify) {
  for (const net::CSAdConfigEntry& entry : notify.AdTypeConfigList) m_dictAdCfg.insert_or_assign(entry.AdType, entry);
  if (auto* ad = AdEvents()) ad->AdCfgChg();
}

// Handles the answer to this client's own claim. The notification goes out even when the reward
// list is empty, because a relive or similar effect hangs on it and not on the items.
void AdDataMgr::HandleFinWatchADRes(const net::CSWatchAdRewardRes& res) {
  UIManager::ShowTipMsg(res.AdType == 1 ? TextDefine::ID_LABEL_AD_RELIVE_SUCC : TextDefine::ID_LABEL_AD_WATCH_SUCC);
  if (!res.BootyList.AwardItem.empty()) {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.BootyList, true, false, AdType::AD_TYPE_SIGN);
  }
  if (auto* ad = AdEvents()) ad->AdWatchNotify(static_cast<AdType>(res.AdType), m_par);
}

// A reward the server grants unasked. A 12803 that answers this client's claim is left to the claim's own
// handler, so one reward shows once and notifies once.
void AdDataMgr::OnADAwardShow(int32_t result, net::CSPkg* msg) {
  if (msg != nullptr && msg->Head.Echo != 0) return;
  const auto* res = CheckedRecord<net::CSWatchAdRewardRes>(result, msg);
  if (res == nullptr || HasResultError(*res)) return;
  const int32_t type = res->AdType;
  // Types not named here get no tip, but their reward window and notification still follow.
  if (type == 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_AD_RELIVE_SUCC);
  } else if (type == 2 || type == 3 || type == 4 || type == 8) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_AD_WATCH_SUCC);
  }
  if (!res->BootyList.AwardItem.empty()) {
    if (auto* comm = GameEvent::Get<ICommUI>())
      comm->ShowGetRewardUI(res->BootyList, false, false, AdType::AD_TYPE_SIGN);
  }
  if (auto* ad = AdEvents()) ad->AdWatchNotify(static_cast<AdType>(type), m_par);
}

}  // namespace LumoGame
