// Mail: the sample mails reach a role at its first login; the list answers the mails sent after the client's
// newest, oldest first and at most 50 a time (a new-mail notice follows while more wait); reading marks a mail
// read; taking an attachment pays it into the role once and pushes the role's data.

#include <algorithm>
#include <ctime>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Mail.h"
#include "GameProto/res/FuncOpen.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

// The refusals, as texts of the mail feature (block 2012 from serial 80).
enum : int32_t {
  kNoSuchMail = 20120080,
  kNoAttachment = 20120081,
  kTakenAlready = 20120082,
  kExpired = 21180120,
};

constexpr size_t kMostListed = 50;

bool Expired(const StoredMail& mail, uint32_t now) { return mail.expireTime != 0 && mail.expireTime <= now; }

StoredMail* FindMail(StoredRole& role, uint64_t id) {
  auto it = std::find_if(role.social.mails.begin(), role.social.mails.end(),
                         [id](const StoredMail& mail) { return mail.id == id; });
  return it == role.social.mails.end() ? nullptr : &*it;
}

net::CSBootyAwardList Attachment(const StoredMail& mail) {
  net::CSBootyAwardList list;
  for (const StoredAward& a : mail.attach) {
    list.AwardItem.push_back({.AwardItemType = a.type, .AwardItemID = a.id, .AwardItemCnt = a.count});
  }
  return list;
}

net::CSMailListData Header(const StoredMail& mail) {
  net::CSMailListData header{.MailID = mail.id,
                             .SenderName = mail.sender,
                             .SendTime = mail.sendTime,
                             .ExpireTime = mail.expireTime,
                             .ReadTime = mail.readTime,
                             .Title = mail.title,
                             .AttachFetched = static_cast<uint8_t>(mail.fetched ? 1 : 0)};
  if (!mail.attach.empty()) header.AnnexData = Attachment(mail).AwardItem.front();
  return header;
}

net::CSMailData Detail(const StoredMail& mail) {
  return {.MailID = mail.id,
          .SenderName = mail.sender,
          .SendTime = mail.sendTime,
          .ExpireTime = mail.expireTime,
          .ReadTime = mail.readTime,
          .Title = mail.title,
          .Content = mail.content,
          .AttachFetched = static_cast<uint8_t>(mail.fetched ? 1 : 0),
          .AttachData = Attachment(mail)};
}

void PayMail(StoredRole& role, const StoredMail& mail) {
  for (const StoredAward& a : mail.attach) {
    const auto count = static_cast<uint32_t>(std::max(0, a.count));
    switch (static_cast<net::BootyItemType>(a.type)) {
      case net::BootyItemType::BOOTY_ITEM_TYPE_GOODS:
        GiveItems(role, static_cast<uint32_t>(a.id), count);
        break;
      case net::BootyItemType::BOOTY_ITEM_TYPE_GOLD:
        role.gold += count;
        break;
      case net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND:
        role.diamond += count;
        break;
      case net::BootyItemType::BOOTY_ITEM_TYPE_EXP:
        AddExp(role, count);
        break;
      default:
        break;
    }
  }
}

// Takes the attachment of one mail: refused for a mail the role lacks, one without or already without its
// attachment, and an expired one.
int32_t TakeAttachment(StoredRole& role, uint64_t id, uint32_t now) {
  StoredMail* mail = FindMail(role, id);
  if (mail == nullptr) return kNoSuchMail;
  if (Expired(*mail, now)) return kExpired;
  if (mail->attach.empty()) return kNoAttachment;
  if (mail->fetched) return kTakenAlready;
  PayMail(role, *mail);
  mail->fetched = true;
  if (mail->readTime == 0) mail->readTime = now;
  return 0;
}

void PushRoleData(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

// Runs `change` on the role, which fills the reply; keeps a changed role, replies, and pushes the role's data
// when the change paid something.
template <class Res, class Change>
void ChangeMails(GameContext& context, Change change, bool pays) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  Res res{};
  if (!role) {
    res.Result.Ret = kResultNoRole;
    context.Reply(std::move(res));
    return;
  }
  res.Result.Ret = change(*role, res);
  if (res.Result.Ret == 0) context.accounts.UpdateRole(context.connection.uin, *role);
  const bool changed = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (changed && pays) PushRoleData(context, *role);
}

void QueryDetail(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMailQueryDetailReq>();
  ChangeMails<net::CSMailQueryDetailRes>(
      context,
      [&](StoredRole& role, net::CSMailQueryDetailRes& res) -> int32_t {
        StoredMail* mail = req != nullptr ? FindMail(role, req->MailID) : nullptr;
        if (mail == nullptr) return kNoSuchMail;
        if (mail->readTime == 0) mail->readTime = Now();
        res.MailData = Detail(*mail);
        return 0;
      },
      false);
}

void GetAttach(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMailGetAttachReq>();
  ChangeMails<net::CSMailGetAttachRes>(
      context,
      [&](StoredRole& role, net::CSMailGetAttachRes& res) -> int32_t {
        if (req == nullptr) return kNoSuchMail;
        const int32_t refusal = TakeAttachment(role, req->MailID, Now());
        if (refusal != 0) return refusal;
        res.MailData = Detail(*FindMail(role, req->MailID));
        return 0;
      },
      true);
}

// Each named mail gets its own result; the role's data is pushed once when any attachment was paid.
void GetAllAttach(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMailGetAllAttachReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSMailGetAllAttachRes res;
  bool paid = false;
  if (req != nullptr && role) {
    const uint32_t now = Now();
    for (uint64_t id : req->AllMailID) {
      net::MailGetAttachEntry entry;
      entry.Result.Ret = TakeAttachment(*role, id, now);
      if (entry.Result.Ret == 0) {
        entry.MailData = Detail(*FindMail(*role, id));
        paid = true;
      }
      res.MailGetAllAttach.push_back(std::move(entry));
    }
    if (paid) context.accounts.UpdateRole(context.connection.uin, *role);
  }
  context.Reply(std::move(res));
  if (paid) PushRoleData(context, *role);
}

}  // namespace

// The sample mails, once per role, sent before now as the samples say, though never before the role was made: a new
// role's letters do not come days before it.
void GiveSampleMails(StoredRole& role) {
  if (role.social.mailsGiven) return;
  role.social.mailsGiven = true;
  const uint32_t now = Now();
  for (const SampleMail& sample : Samples().mails) {
    role.social.mails.push_back({.id = role.social.nextMailId++,
                                 .sender = sample.sender,
                                 .title = sample.title,
                                 .content = sample.content,
                                 .sendTime = std::max(now - std::min(now, sample.age), std::min(now, role.createTime)),
                                 .expireTime = sample.expiresIn == 0 ? 0 : now + sample.expiresIn,
                                 .attach = sample.attach});
  }
}

void QueryMailList(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMailQueryListReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSMailQueryListRes res;
  const uint32_t now = Now();
  if (req == nullptr || !role || !IsFeatureOpen(*role, static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIL), now)) {
    context.Reply(std::move(res));
    return;
  }
  std::vector<const StoredMail*> newer;
  for (const StoredMail& mail : role->social.mails) {
    if (mail.sendTime > req->LatestTime && !Expired(mail, now)) newer.push_back(&mail);
  }
  std::stable_sort(newer.begin(), newer.end(),
                   [](const StoredMail* a, const StoredMail* b) { return a->sendTime < b->sendTime; });
  const bool more = newer.size() > kMostListed;
  if (more) newer.resize(kMostListed);
  for (const StoredMail* mail : newer) res.MailListData.push_back(Header(*mail));
  context.Reply(std::move(res));
  if (more) context.Push(net::CSMailQueryNewNumRes{.NewMailNum = 1});
}

void AddMailHandlers(GameService& service) {
  service.Handle(net::CSMailQueryListReq::kCmd, QueryMailList);
  service.Handle(net::CSMailQueryDetailReq::kCmd, QueryDetail);
  service.Handle(net::CSMailGetAttachReq::kCmd, GetAttach);
  service.Handle(net::CSMailGetAllAttachReq::kCmd, GetAllAttach);
}

}  // namespace devserver
