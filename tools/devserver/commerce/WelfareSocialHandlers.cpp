// The welfare's social side: the official account and VIP service pages, the share reward, the invite service's
// tasks and the phone-binding reward with its stand-in code service.

#include <algorithm>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string_view>

#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/EventCommunity.h"
#include "GameProto/net/EventShare.h"
#include "GameProto/net/EventWechatInvite.h"
#include "GameProto/res/Text.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/web/SamplePictureService.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const int32_t kErrClaimed = static_cast<int32_t>(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrNotReached = static_cast<int32_t>(TextDefine::ID_TIPS_NOT_OPEN);
constexpr int32_t kShareActivity = 5500;
constexpr int32_t kFaceBook = 1;

// The agent's head and the code are the server's own sample pictures, at its web address; without one the page
// shows neither.
net::CSSpuerVIPConfigNotify SuperVipConfig(const std::string& baseUrl) {
  return {
      .ServiceTitleIntroduction = "Your own service team",
      .ServiceIntroduction = "Answers day and night, for every question about the game and your account.",
      .ContactDescription = "Contact:",
      .ContactInformation = "lumo-vip-001",
      .FollowDescription = "Add the service with the contact below.",
      .ServiceHeadResource = baseUrl.empty() ? "" : baseUrl + SamplePictureService::kServiceHead,
      .QRCodeResource = baseUrl.empty() ? "" : baseUrl + SamplePictureService::kServiceCode,
  };
}

const net::CSNotifyGongZhongHaoCfg& OfficialAccountConfig() {
  static const net::CSNotifyGongZhongHaoCfg cfg{
      .EquityDesc = "Followers hear of every event first and get a gift each festival.",
      .AttentionDesc = "Search for \"Lumo\" in the messaging app and follow the account.",
      .QRcodeSrc = "welfare/official_code",
      .BootyList = WelfareAwards(10000, 50),
      .TitleDesc = "Follow our official account",
  };
  return cfg;
}

const net::CSMobileBindCfg& MobileBindConfig() {
  static const net::CSMobileBindCfg cfg{
      .Url = "/phone/notify",
      .Desc = "Bind a phone number to the account and claim the reward once.",
      .Award = WelfareAwards(20000, 100),
  };
  return cfg;
}

const net::CSShareTextConfigData& ShareTextConfig() {
  static const net::CSShareTextConfigData cfg = [] {
    net::CSShareTextConfigData c{.ActivityID = kShareActivity, .TitleName = "Share", .ShareTimes = 3};
    c.PlatformList[0] = {.PlatformID = kFaceBook, .BootyList = WelfareAwards(0, 20)};
    return c;
  }();
  return cfg;
}

const net::CSSharePlantformConfigData& SharePlatformConfig() {
  static const net::CSSharePlantformConfigData cfg{
      .SharePlantformConfigList = {{.PlatformID = kFaceBook, .PlatformName = "Social network"}}};
  return cfg;
}

// Daily shares of 1 and 3, invitations of 1 and 5, and invited players past chapter 2.
const net::CSNotifyWechatInviteCfg& InviteConfig() {
  static const net::CSNotifyWechatInviteCfg cfg{
      .ParamCfgList = {{.ParamID = 1, .ParamValue = 5},
                       {.ParamID = 2, .ParamValue = 1},
                       {.ParamID = 3, .ParamValue = 1},
                       {.ParamID = 4, .ParamValue = 1}},
      .DailyTaskCfgList = {{.ShareCount = 1, .BootyList = WelfareAwards(5000, 0)},
                           {.ShareCount = 3, .BootyList = WelfareAwards(0, 30)}},
      .InviteCfgList = {{.InviteCount = 1, .BootyList = WelfareAwards(0, 50)},
                        {.InviteCount = 5, .BootyList = WelfareAwards(0, 200)}},
      .FinChapterCfgList = {{.ReachNum = 1, .ChapterID = 2, .BootyList = WelfareAwards(20000, 0)}},
  };
  return cfg;
}

void RollShareDay(WelfareRoleState& s, uint32_t now) {
  if (!MoveToLaterDay(s.shareDay, ServerDay(now))) return;
  s.todayShares = 0;
  s.shareTasksDrawn.clear();
}

// Whether another role of the account has drawn the phone's award, which is the account's, paid once for its number.
// The store holds what the claim kept: a role's states are written with each of its requests.
bool PhoneAwardDrawnElsewhere(const GameContext& c) {
  const std::optional<StoredAccount> account = c.accounts.Account(c.connection.uin);
  if (!account) return false;
  return std::ranges::any_of(account->roles, [&c](const StoredRole& role) {
    const auto stored = role.states.find("welfare");
    if (role.roleId == c.connection.roleId || stored == role.states.end()) return false;
    const nlohmann::json state = nlohmann::json::parse(stored->second, nullptr, false);
    const auto drawn = state.is_object() ? state.find("phoneAwardDrawn") : state.end();
    return drawn != state.end() && drawn->is_boolean() && drawn->get<bool>();
  });
}

// The award drawn on another role of the account is drawn for this one too.
bool PhoneAwardDrawn(const GameContext& c, const WelfareRoleState& s) {
  return s.phoneAwardDrawn || PhoneAwardDrawnElsewhere(c);
}

void PushPhone(GameContext& c, const WelfareRoleState& s) {
  c.Push(net::CSMobileBindData{.BindTime = s.phoneBindTime,
                               .IsDraw = static_cast<uint8_t>(PhoneAwardDrawn(c, s) ? 1 : 0),
                               .RedDot = static_cast<uint8_t>(s.phoneClicked ? 1 : 0)});
}

void PushShare(GameContext& c, const WelfareRoleState& s) {
  c.Push(net::CSSharedData{.ActivityID = kShareActivity, .SharedTimes = s.paidShares});
}

void PushInvite(GameContext& c, const WelfareRoleState& s) {
  net::CSNotifyWechatInviteData data{.IsAll = 1, .TodayShareCount = s.todayShares};
  data.DailyTaskRewardList.assign(s.shareTasksDrawn.begin(), s.shareTasksDrawn.end());
  data.InviteRewardList.assign(s.inviteTasksDrawn.begin(), s.inviteTasksDrawn.end());
  for (const auto& [chapter, players] : s.chapterTasksDrawn) {
    data.FinChapterRewardList.push_back({.ChapterID = chapter, .ReachNum = players});
  }
  c.Push(std::move(data));
}

void ClaimPhone(GameContext& c) {
  ChangeWelfareState(
      c, net::CSMobileBindAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (s.phoneBindTime == 0) return kErrNotReached;
        if (PhoneAwardDrawn(c, s)) return kErrClaimed;
        s.phoneAwardDrawn = true;
        out.Award = MobileBindConfig().Award;
        CreditWelfareAwards(role, out.Award);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushPhone(c, s); });
}

void ClickPhone(GameContext& c) {
  ChangeWelfareState(
      c, net::CSMobileBindClickRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        s.phoneClicked = true;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushPhone(c, s); });
}

// A paid share: only while the configured count lasts; pays the social-network entry's reward.
void ClaimShare(GameContext& c) {
  const auto& req = WelfareBody<net::CSShareAwardReq>(c);
  ChangeWelfareState(
      c, net::CSShareAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto&) {
        if (req.ActivityID != kShareActivity) return kErrNotReached;
        if (s.paidShares >= ShareTextConfig().ShareTimes) return kErrClaimed;
        ++s.paidShares;
        CreditWelfareAwards(role, ShareTextConfig().PlatformList[0].BootyList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushShare(c, s); });
}

// The share itself cannot be seen from here; the client reports it, and it counts up to the day's most.
void RecordShare(GameContext& c) {
  ChangeWelfareState(
      c, net::CSWechatInviteShareSuccRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        RollShareDay(s, Now());
        const auto most = static_cast<uint32_t>(InviteConfig().ParamCfgList[0].ParamValue);
        if (s.todayShares < most) ++s.todayShares;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushInvite(c, s); });
}

template <class Res, class Find>
void ClaimInviteTask(GameContext& c, Find find) {
  ChangeWelfareState(
      c, Res{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        RollShareDay(s, Now());
        int32_t ret = 0;
        const net::CSBootyAwardList* awards = find(s, ret);
        if (awards == nullptr) return ret;
        out.BootyAwardList = *awards;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushInvite(c, s); });
}

void ClaimDailyShare(GameContext& c) {
  const auto& req = WelfareBody<net::CSWechatInviteTaskRewardReq>(c);
  ClaimInviteTask<net::CSWechatInviteTaskRewardRes>(
      c, [&](WelfareRoleState& s, int32_t& ret) -> const net::CSBootyAwardList* {
        for (const auto& task : InviteConfig().DailyTaskCfgList) {
          if (static_cast<uint32_t>(task.ShareCount) != req.ShareCount) continue;
          if (s.todayShares < req.ShareCount) break;
          if (!s.shareTasksDrawn.insert(req.ShareCount).second) {
            ret = kErrClaimed;
            return nullptr;
          }
          return &task.BootyList;
        }
        ret = kErrNotReached;
        return nullptr;
      });
}

// Nobody joins through a development server's invitation, so the invitation tasks are never reached.
void ClaimInvite(GameContext& c) {
  ClaimInviteTask<net::CSWechatInviteInviteRewardRes>(
      c, [&](WelfareRoleState&, int32_t& ret) -> const net::CSBootyAwardList* {
        ret = kErrNotReached;
        return nullptr;
      });
}

void ClaimChapter(GameContext& c) {
  ClaimInviteTask<net::CSWechatInviteChapterRewardRes>(
      c, [&](WelfareRoleState&, int32_t& ret) -> const net::CSBootyAwardList* {
        ret = kErrNotReached;
        return nullptr;
      });
}

}  // namespace

void PushWelfareSocial(GameContext& context, WelfareRoleState& state, uint32_t now) {
  RollShareDay(state, now);
  context.Push(SuperVipConfig(context.connection.Service().HttpBaseUrl()));
  context.Push(net::CSSpuerVIPDataNotify{.IsOpen = 1});
  context.Push(OfficialAccountConfig());
  context.Push(MobileBindConfig());
  PushPhone(context, state);
  context.Push(ShareTextConfig());
  context.Push(SharePlatformConfig());
  PushShare(context, state);
  context.Push(InviteConfig());
  PushInvite(context, state);
}

namespace {

// A number to send a code to: digits, after a "+" for an international one. The code goes to the log, which is this
// server's phone, so nothing else of the request reaches it.
std::string_view PhoneDigits(const std::string& mobile) {
  return std::string_view(mobile).substr(mobile.starts_with('+') ? 1 : 0);
}

bool PhoneNumber(const std::string& mobile) {
  const std::string_view digits = PhoneDigits(mobile);
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The longest phone number, its country code with it, in digits.
constexpr size_t kPhoneDigitsMax = 15;

}  // namespace

std::string SendPhoneCode(GameContext& context, const std::string& mobile, std::string& code) {
  if (mobile.empty()) return "Enter the phone number first.";
  if (!PhoneNumber(mobile)) return "A phone number holds digits only.";
  if (PhoneDigits(mobile).size() > kPhoneDigitsMax) return "A phone number holds at most 15 digits.";
  static std::mt19937 random{std::random_device{}()};
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  s.phoneCode = std::to_string(100000 + random() % 900000);
  s.phoneCodeMobile = mobile;
  code = s.phoneCode;
  return {};
}

namespace {

constexpr const char* kAccountHasAPhone = "This account already has a phone.";

// A text of the client's own table, which the client shows as the binding's refusal; its id where the table lacks it.
std::string ClientTextOf(ResDef::TextDefine id) {
  const auto* row =
      FindRow<ResDef::TextConfig>([id](const ResDef::TextConfig& r) { return r.ID == static_cast<uint32_t>(id); });
  return row != nullptr ? row->Content : "text " + std::to_string(static_cast<int32_t>(id));
}

// The store's refusal of the number for the account, or empty once it is bound to it.
std::string PhoneRefusal(AccountStore::PhoneBinding binding) {
  switch (binding) {
    case AccountStore::PhoneBinding::kBound:
      return {};
    case AccountStore::PhoneBinding::kNumberTaken:
      return ClientTextOf(ResDef::TextDefine::ID_TIPS_MOBILE_BIND_NUMBER_TAKEN);
    case AccountStore::PhoneBinding::kAccountHasAnother:
      return kAccountHasAPhone;
    case AccountStore::PhoneBinding::kNotKept:
      break;
  }
  return "the account store could not keep it";
}

}  // namespace

// Bindings kept before a number was kept with its account bind their roles still, and hold no number for another.
std::string BindPhone(GameContext& context, const std::string& mobile, const std::string& code) {
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  if (s.phoneBindTime != 0) return kAccountHasAPhone;
  if (s.phoneCode.empty() || mobile != s.phoneCodeMobile || code != s.phoneCode) return "The code does not match.";
  const std::string refusal = PhoneRefusal(context.accounts.BindPhone(context.connection.uin, mobile));
  if (!refusal.empty()) return refusal;
  s.phoneCode.clear();
  s.phoneBindTime = Now();
  PushPhone(context, s);
  return {};
}

void AddWelfareSocialHandlers(GameService& service) {
  service.Handle(net::CSMobileBindAwardReq::kCmd, ClaimPhone);
  service.Handle(net::CSMobileBindClickReq::kCmd, ClickPhone);
  service.Handle(net::CSShareAwardReq::kCmd, ClaimShare);
  service.Handle(net::CSWechatInviteShareSuccReq::kCmd, RecordShare);
  service.Handle(net::CSWechatInviteTaskRewardReq::kCmd, ClaimDailyShare);
  service.Handle(net::CSWechatInviteInviteRewardReq::kCmd, ClaimInvite);
  service.Handle(net::CSWechatInviteChapterRewardReq::kCmd, ClaimChapter);
}

}  // namespace devserver
