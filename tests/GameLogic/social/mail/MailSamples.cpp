/*
 * Builds a small mailbox and the detail of one mail without a server. The fill empties the mail
 * manager and passes five headers to its list-reply handler, so they are merged and sorted like a
 * real answer. The detail belongs to the first of those headers and is only returned, for the
 * caller to show. All times are offsets from the server clock at the moment of the call, so a test
 * that sets the clock does so first.
 */
#include "MailSamples.h"

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameProto/CSPkg.h"

namespace LumoGame::testing {

namespace {

// The detail carries a list of awards where a header has room for one: the same 5000 of type 2 as
// in Gold(), and five of item 6201.
net::CSBootyAwardList Attachment() {
  return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000},
                        {.AwardItemType = 1, .AwardItemID = 6201, .AwardItemCnt = 5}}};
}

net::CSBootyAwardItem Gold() { return {.AwardItemType = 2, .AwardItemCnt = 5000}; }

}  // namespace

void FillMailSamples() {
  MailDataMgr& mail = MailDataMgr::Instance();
  // A reply does not overwrite headers already held, so without this a second fill would keep the
  // old times of mails 1 to 5.
  mail.OnRoleLogout();
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // Each mail gives a different row: 1 is unread with its attachment waiting, 2 is read and taken,
  // 3 is read and has none, 4 expires in 5400 seconds (01:30:00), and 5 in a minute over three
  // days (3d). The send times fall as the ids rise, so newest first lists them 1 to 5.
  net::CSMailQueryListRes res{.MailListData = {
                                  {.MailID = 1,
                                   .SenderName = "The Jade Court",
                                   .SendTime = now - 600,
                                   .Title = "Welcome, traveller",
                                   .AnnexData = Gold()},
                                  {.MailID = 2,
                                   .SenderName = "Elder Mo",
                                   .SendTime = now - 3600,
                                   .ReadTime = now - 60,
                                   .Title = "Maintenance gift",
                                   .AttachFetched = 1,
                                   .AnnexData = Gold()},
                                  {.MailID = 3,
                                   .SenderName = "The Jade Court",
                                   .SendTime = now - 7200,
                                   .ReadTime = now - 100,
                                   .Title = "Rules of the road"},
                                  {.MailID = 4,
                                   .SenderName = "Sect steward",
                                   .SendTime = now - 90000,
                                   .ExpireTime = now + 5400,
                                   .Title = "A gift of tea",
                                   .AnnexData = Gold()},
                                  {.MailID = 5,
                                   .SenderName = "Arena herald",
                                   .SendTime = now - 200000,
                                   .ExpireTime = now + 3 * 86400 + 60,
                                   .Title = "Season rewards"},
                              }};
  net::CSPkg pkg = net::BuildCSMsg(std::move(res), 0);
  mail.OnQueryMailList(0, &pkg);
}

net::CSMailData SampleMailDetail() {
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // The 30 seconds above five days keep the expiry line at 5d for a while as the clock moves on.
  // The content holds a backslash and an n, which MailContentUI::BreakLines turns into a line
  // break.
  return {.MailID = 1,
          .SenderName = "The Jade Court",
          .SendTime = now - 600,
          .ExpireTime = now + 5 * 86400 + 30,
          .Title = "Welcome, traveller",
          .Content = "The road is long and the inns are few.\\nTake these to start your journey.",
          .AttachData = Attachment()};
}

}  // namespace LumoGame::testing
