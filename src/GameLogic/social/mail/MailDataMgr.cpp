/*
 * Keeps the role's mail headers and details, and turns server replies into changes of that state
 * followed by IMailUI events. A push triggers a list query whose reply adds new headers, while
 * detail and attachment replies pass through KeepDetail, which also brings the matching header up
 * to date. State is changed before the events are raised, since the windows redraw from it. Logout
 * clears everything, and SendFor drops replies that belong to an earlier role generation.
 */
#include "GameLogic/social/mail/MailDataMgr.h"

#include <algorithm>
#include <string>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMailUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// The network outcome of a reply, shown with the request's own text.
bool ShowOutcome(int32_t result, TextDefine text) {
  // True means a tip was shown and the handler must stop; the result number fills the text's
  // argument, so 5 is passed as "5".
  if (result == 0) return false;
  UIManager::ShowTipMsg(static_cast<int32_t>(text), {std::to_string(result)});
  return true;
}

// Null stands for a missing package as well, so handlers test the returned pointer before reading
// the reply.
template <class Res>
Res* Body(net::CSPkg* msg) {
  return msg != nullptr ? msg->Body.Get<Res>() : nullptr;
}

void RaiseUpdateMail() {
  if (auto* ui = GameEvent::Get<IMailUI>()) ui->UpdateMail();
}

void ShowRewards(const net::CSBootyAwardList& list) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(list, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace

template <class Res, class Req>
void MailDataMgr::SendFor(Req request, void (MailDataMgr::*member)(int32_t, net::CSPkg*)) {
  // The generation is taken at sending and compared when the reply comes. A request sent in
  // generation 3 and answered in generation 4 is dropped, so it cannot put one role's mails into
  // the next role's cleared mailbox.
  const uint32_t generation = GameClient::Instance().RoleGeneration();
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(std::move(request)), Res::kCmd,
                                   CSMsgDelegate(this,
                                                 [this, member, generation](int32_t result, net::CSPkg* msg) {
                                                   if (generation == GameClient::Instance().RoleGeneration()) {
                                                     (this->*member)(result, msg);
                                                   }
                                                 }),
                                   true);
}

void MailDataMgr::Init() {
  m_latestMailTime = 0;
  OnPush<net::CSMailQueryNewNumRes>(&MailDataMgr::OnNewMail);
  OnCmd(net::CSMailQueryListRes::kCmd, &MailDataMgr::OnQueryMailList);
}

void MailDataMgr::OnRoleLogout() {
  // The time must go with the lists: if it stayed, the next role's query would ask from the
  // previous role's newest mail.
  m_latestMailTime = 0;
  m_mailData.clear();
  m_mailListData.clear();
}

// The push serves as a signal; its content is not read, and the list query fetches the headers.
void MailDataMgr::OnNewMail(const net::CSMailQueryNewNumRes&) { QueryMailList(); }

// The reply comes to the list command's own handler.
void MailDataMgr::QueryMailList() {
  // The callback is empty because Init has registered OnQueryMailList for this command; merging
  // here too would handle the reply twice.
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSMailQueryListReq{.LatestTime = m_latestMailTime}),
                                   net::CSMailQueryListRes::kCmd, CSMsgDelegate(this, [](int32_t, net::CSPkg*) {}),
                                   true);
}

// A header already held stays as it is; the newest send time only rises.
void MailDataMgr::OnQueryMailList(int32_t result, net::CSPkg* msg) {
  if (ShowOutcome(result, TextDefine::ID_MAIL_QUERY_MAIL_LIST_ERROR)) return;
  const auto* res = Body<net::CSMailQueryListRes>(msg);
  if (res == nullptr) return;
  for (const net::CSMailListData& header : res->MailListData) {
    // Because a held header is skipped, its read and fetched state is changed through
    // UpdateMailListData and not by a list reply.
    if (CheckSame(header.MailID)) continue;
    m_mailListData.push_back(header);
    m_latestMailTime = std::max(m_latestMailTime, header.SendTime);
  }
  // Sorting comes before the events because the rows are drawn in list order. MailItem rows also
  // keep pointers into this vector, which growing and sorting can leave dangling or aimed at
  // another mail, so the redraw must follow to bind them again.
  SortList();
  if (auto* ui = GameEvent::Get<IMailUI>()) ui->RefreshMailList();
  RaiseUpdateMail();
}

// Newest first; mails sent in the same second keep the order they came in.
void MailDataMgr::SortList() {
  std::stable_sort(m_mailListData.begin(), m_mailListData.end(),
                   [](const net::CSMailListData& a, const net::CSMailListData& b) { return a.SendTime > b.SendTime; });
}

bool MailDataMgr::CheckSame(uint64_t mailId) const {
  return std::any_of(m_mailListData.begin(), m_mailListData.end(),
                     [mailId](const net::CSMailListData& header) { return header.MailID == mailId; });
}

int32_t MailDataMgr::GetUnReadMailCnt() const {
  // A read time of 0 marks an unread mail.
  return static_cast<int32_t>(std::count_if(m_mailListData.begin(), m_mailListData.end(),
                                            [](const net::CSMailListData& header) { return header.ReadTime == 0; }));
}

// Null means the detail has not been read yet. The pointer leads into the map: adding other mails
// leaves it valid, a new detail for the same mail overwrites what it points to, and logout ends
// it.
const net::CSMailData* MailDataMgr::GetMailData(uint64_t mailId) const {
  auto it = m_mailData.find(mailId);
  return it == m_mailData.end() ? nullptr : &it->second;
}

void MailDataMgr::QueryMailDetail(uint64_t mailId) {
  SendFor<net::CSMailQueryDetailRes>(net::CSMailQueryDetailReq{.MailID = mailId}, &MailDataMgr::OnQueryMailDetail);
}

void MailDataMgr::OnQueryMailDetail(int32_t result, net::CSPkg* msg) {
  if (ShowOutcome(result, TextDefine::ID_MAIL_QUERY_MAIL_DETAIL_ERROR)) return;
  const auto* res = Body<net::CSMailQueryDetailRes>(msg);
  // Besides the network result tested above, the reply is checked for an error of its own before
  // its mail is stored.
  if (res == nullptr || HasResultError(*res)) return;
  // Stored before the event, because a row that handles it reads the attachment state from its
  // header to choose the envelope.
  KeepDetail(res->MailData);
  if (auto* ui = GameEvent::Get<IMailUI>()) ui->RefreshMailData(m_mailData[res->MailData.MailID]);
  RaiseUpdateMail();
}

void MailDataMgr::KeepDetail(const net::CSMailData& detail) {
  m_mailData[detail.MailID] = detail;
  UpdateMailListData(detail);
}

// Carries the two changing fields into the header, on which the unread count, the envelope and the
// fetch-all choice depend. A detail whose header has left the list, for example as expired,
// changes nothing here.
void MailDataMgr::UpdateMailListData(const net::CSMailData& detail) {
  for (net::CSMailListData& header : m_mailListData) {
    if (header.MailID != detail.MailID) continue;
    header.ReadTime = detail.ReadTime;
    header.AttachFetched = detail.AttachFetched;
  }
}

void MailDataMgr::FetchMailAttach(uint64_t mailId) {
  SendFor<net::CSMailGetAttachRes>(net::CSMailGetAttachReq{.MailID = mailId}, &MailDataMgr::OnFetchMailAttach);
}

void MailDataMgr::OnFetchMailAttach(int32_t result, net::CSPkg* msg) {
  if (ShowOutcome(result, TextDefine::ID_MAIL_FETCH_MAIL_ATTACH_ERROR)) return;
  const auto* res = Body<net::CSMailGetAttachRes>(msg);
  if (res == nullptr || HasResultError(*res)) return;
  KeepDetail(res->MailData);
  const net::CSMailData& kept = m_mailData[res->MailData.MailID];
  // KeepDetail has already marked the header as fetched, so the list redrawn on this event no
  // longer counts the mail as waiting. The content window closes on the same event, and the reward
  // window is asked for afterwards.
  if (auto* ui = GameEvent::Get<IMailUI>()) ui->GetReward(kept.MailID);
  ShowRewards(kept.AttachData);
}

// Every unfetched attachment is reachable: the request names the first 50 unfetched mails, not the unfetched
// among the 50 newest, so older mails are named once the newer ones are fetched.
std::vector<uint64_t> MailDataMgr::UnfetchedMailIds() const {
  std::vector<uint64_t> ids;
  for (const net::CSMailListData& header : m_mailListData) {
    // The list is sorted, so the newest come first. With 60 mails waiting, one request names 50,
    // and the next names the other 10 once those are fetched.
    if (ids.size() == kMostFetchAll) break;
    if (header.HaveAttach() != 0 && header.AttachFetched == 0) ids.push_back(header.MailID);
  }
  return ids;
}

void MailDataMgr::FetchAllMailAttach() {
  std::vector<uint64_t> ids = UnfetchedMailIds();
  SendFor<net::CSMailGetAllAttachRes>(net::CSMailGetAllAttachReq{.AllMailID = std::move(ids)},
                                      &MailDataMgr::OnFetchAllMailAttach);
}

// A refused mail shows its tip and is skipped; the others are kept and their items shown together.
void MailDataMgr::OnFetchAllMailAttach(int32_t result, net::CSPkg* msg) {
  if (ShowOutcome(result, TextDefine::ID_MAIL_FETCH_MAIL_ATTACH_ERROR)) return;
  const auto* res = Body<net::CSMailGetAllAttachRes>(msg);
  if (res == nullptr) return;
  net::CSBootyAwardList combined;
  for (const net::MailGetAttachEntry& entry : res->MailGetAllAttach) {
    // Results are judged mail by mail, so one refusal does not discard the mails that succeeded.
    if (entry.Result.Ret != 0) {
      UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_MAIL_FETCH_MAIL_ATTACH_ERROR), {"0"});
      continue;
    }
    KeepDetail(entry.MailData);
    for (const net::CSBootyAwardItem& item : entry.MailData.AttachData.AwardItem) {
      // The cap limits what is displayed, not what is kept. With 60 items gathered, a mail with 6
      // adds 4; later mails still pass through KeepDetail but add no items.
      if (combined.AwardItem.size() == kMostRewardItems) break;
      combined.AwardItem.push_back(item);
    }
  }
  // Raised after the loop, so the list is redrawn once for the whole reply.
  if (auto* ui = GameEvent::Get<IMailUI>()) ui->GetAllReward();
  RaiseUpdateMail();
  ShowRewards(combined);
}

}  // namespace LumoGame
