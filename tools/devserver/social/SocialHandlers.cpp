// The small social pieces: the store review guide (open with feature 391 and activity 97 to a role that has
// played a day; the review is taken on the client's word and rewarded once), the community links pushed at login, and
// the app-store channel's privilege activity (a visit, then one claim). The role login also gives the sample mails.

#include <algorithm>
#include <ctime>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventCommunity.h"
#include "GameProto/net/EventShare.h"
#include "GameProto/net/EventStoreReview.h"
#include "GameProto/net/Mail.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

// The refusals, as texts of the store review (block 2124 from serial 80) and of the privilege activity (from
// serial 90).
enum : int32_t {
  kNotReviewed = 21240080,
  kTakenAlready = 21240081,
  kGuideClosed = 21240082,
  kNotVisited = 21240090,
  kClaimedAlready = 21240091,
  kBadOp = 21240092,
};

constexpr int32_t kStoreCommentActivityId = 9701;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kResidenceSeconds = 10;

// The guide asks for a review once the role has played a day, never on its first.
bool GuideOpen(const StoredRole& role) {
  const uint32_t now = Now();
  return now >= role.createTime + kSecondsPerDay &&
         IsFeatureOpen(role, static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE), now);
}

net::CSBootyAwardList ReviewAward() {
  return {
      .AwardItem = {
          {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND), .AwardItemCnt = 100},
          {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = 20000}}};
}

net::CSBootyAwardList PrivilegeAward() {
  return {.AwardItem = {{.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND),
                         .AwardItemCnt = 50}}};
}

void Pay(StoredRole& role, const net::CSBootyAwardList& list) {
  for (const net::CSBootyAwardItem& item : list.AwardItem) {
    const auto count = static_cast<uint32_t>(std::max(0, item.AwardItemCnt));
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND)) role.diamond += count;
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) role.gold += count;
  }
}

net::CSStoreCommentGuideDataNotify GuideState(const StoredRole& role) {
  return {.IsOpen = static_cast<uint8_t>(GuideOpen(role) ? 1 : 0),
          .IsCommented = static_cast<uint8_t>(role.social.storeCommented ? 1 : 0),
          .IsGetAward = static_cast<uint8_t>(role.social.storeAwardTaken ? 1 : 0)};
}

void PushGuide(GameContext& context, const StoredRole& role) {
  context.Push(net::CSStoreCommentGuideConfigNotify{
      .IOSTextDesc = "Enjoying the journey? A few words in the store help other travellers find us.",
      .AndroidRewardTextDesc = "Rate the game in the store and take a gift for your trouble.",
      .BootyAwardList = ReviewAward()});
  context.Push(GuideState(role));
}

void PushRoleData(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

net::CSConmunityConfigData Communities() {
  return {.ConmunityConfigList = {{.ID = 1,
                                   .Name = "Lumo on the forum",
                                   .LogoIcon = "icon_community_forum",
                                   .URL = "https://community.lumo.example/forum",
                                   .Visible = 1},
                                  {.ID = 2,
                                   .Name = "Lumo chat server",
                                   .LogoIcon = "icon_community_chat",
                                   .URL = "https://community.lumo.example/chat",
                                   .Visible = 1}}};
}

// The review is taken on the client's word, once.
void Commented(GameContext& context) {
  ChangeRole(
      context, net::CSStoreCommentGuideCommentedRes{},
      [](StoredRole& role) -> int32_t {
        if (!GuideOpen(role)) return kGuideClosed;
        role.social.storeCommented = true;
        return 0;
      },
      [&](const StoredRole& role) { context.Push(GuideState(role)); });
}

void GetReviewAward(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSStoreCommentGuideGetAwardRes res;
  if (!role) {
    res.Result.Ret = kResultNoRole;
  } else if (!GuideOpen(*role)) {
    res.Result.Ret = kGuideClosed;
  } else if (!role->social.storeCommented) {
    res.Result.Ret = kNotReviewed;
  } else if (role->social.storeAwardTaken) {
    res.Result.Ret = kTakenAlready;
  } else {
    role->social.storeAwardTaken = true;
    res.BootyAwardList = ReviewAward();
    Pay(*role, res.BootyAwardList);
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  const bool paid = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (paid) {
    PushRoleData(context, *role);
    context.Push(GuideState(*role));
  }
}

void PrivilegeConfig(GameContext& context) {
  context.Reply(net::CSYYBPrivilegeConfigRes{.IsOpen = 1,
                                             .Booty = PrivilegeAward(),
                                             .Url = "https://store.lumo.example/privilege",
                                             .ResidenceTime = kResidenceSeconds});
}

int32_t PrivilegeStep(StoredRole& role, uint8_t op, net::CSBootyAwardList& booty) {
  uint8_t& state = role.social.yybState;
  if (op == 1) {
    if (state == 0) state = 1;
    return 0;
  }
  if (op != 2) return kBadOp;
  if (state == 0) return kNotVisited;
  if (state == 2) return kClaimedAlready;
  state = 2;
  booty = PrivilegeAward();
  Pay(role, booty);
  return 0;
}

// Op 1 records the visit; op 2 claims the reward once the page was visited.
void PrivilegeOp(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSYYBPrivilegeOpReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSYYBPrivilegeOpRes res;
  res.Result.Ret = !role ? kResultNoRole : req == nullptr ? kBadOp : PrivilegeStep(*role, req->Op, res.Booty);
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  const bool paid = changed && !res.Booty.AwardItem.empty();
  context.Reply(std::move(res));
  if (!changed) return;
  context.Push(net::CSYYBPrivilegeData{.State = role->social.yybState});
  if (paid) PushRoleData(context, *role);
}

// Unread mails that wait at a login are told as new mail is, with their count: the client asks for its list at
// once, so that its mail button shows them from its first moment at home, whatever it knew before.
void PushUnreadMail(GameContext& context, const StoredRole& role) {
  const uint32_t now = Now();
  if (!IsFeatureOpen(role, static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIL), now)) return;
  const auto unread = std::count_if(role.social.mails.begin(), role.social.mails.end(), [now](const StoredMail& mail) {
    return mail.readTime == 0 && (mail.expireTime == 0 || mail.expireTime > now);
  });
  if (unread > 0) context.Push(net::CSMailQueryNewNumRes{.NewMailNum = static_cast<int32_t>(unread)});
}

}  // namespace

// The sample mails at the first login, the unread mails, the review guide and the community links.
void PushSocialAtLogin(GameContext& context, StoredRole& role) {
  if (!role.social.mailsGiven) {
    GiveSampleMails(role);
    context.accounts.UpdateRole(context.connection.uin, role);
  }
  PushUnreadMail(context, role);
  PushGuide(context, role);
  context.Push(Communities());
  context.Push(net::CSYYBPrivilegeData{.State = role.social.yybState});
}

void AddSocialActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const EventWindow round = EventRound(now, 31, 1);
  activities.ActivityList.push_back(
      {.ActivityID = kStoreCommentActivityId,
       .ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_STORE_COMMENT_GUIDE),
       .OpenTime = round.open,
       .EndTime = round.end});
}

void AddSocialHandlers(GameService& service) {
  AddMailHandlers(service);
  service.Handle(net::CSStoreCommentGuideCommentedReq::kCmd, Commented);
  service.Handle(net::CSStoreCommentGuideGetAwardReq::kCmd, GetReviewAward);
  service.Handle(net::CSYYBPrivilegeConfigReq::kCmd, PrivilegeConfig);
  service.Handle(net::CSYYBPrivilegeOpReq::kCmd, PrivilegeOp);
}

}  // namespace devserver
