// The mailbox's merging of list replies, the ids a fetch-all names, the expiry lines and what a logout leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/social/mail/MailContentUI.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameProto/CSPkg.h"

namespace LumoGame {
namespace {

// A header that is unread, as ReadTime keeps its default. The attachment and the fetched flag are
// set independently, so a header can be marked fetched without having an attachment.
net::CSMailListData Header(uint64_t id, uint32_t sendTime, bool attach = false, bool fetched = false) {
  net::CSMailListData header{.MailID = id,
                             .SenderName = "Court",
                             .SendTime = sendTime,
                             .Title = "Mail " + std::to_string(id),
                             .AttachFetched = static_cast<uint8_t>(fetched ? 1 : 0)};
  if (attach) header.AnnexData = net::CSBootyAwardItem{.AwardItemType = 2, .AwardItemCnt = 10};
  return header;
}

// The mailbox is a singleton, so it is emptied before each test, against what others left, and
// again after it. Reply hands a built package straight to the list handler, with no connection
// involved, and Ids reads back the order that results.
class MailDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { mail.OnRoleLogout(); }
  void TearDown() override { mail.OnRoleLogout(); }
  void Reply(std::vector<net::CSMailListData> headers) {
    net::CSPkg pkg = net::BuildCSMsg(net::CSMailQueryListRes{.MailListData = std::move(headers)}, 0);
    mail.OnQueryMailList(0, &pkg);
  }
  std::vector<uint64_t> Ids() {
    std::vector<uint64_t> ids;
    for (const auto& header : mail.GetMailList()) ids.push_back(header.MailID);
    return ids;
  }

  MailDataMgr& mail = MailDataMgr::Instance();
};

TEST_F(MailDataMgrTest, AReplyAddsOnlyNewMailsNewestFirstAndTheLatestTimeOnlyRises) {
  Reply({Header(1, 100), Header(2, 300), Header(3, 200)});
  EXPECT_EQ(Ids(), (std::vector<uint64_t>{2, 3, 1}));
  EXPECT_EQ(mail.LatestMailTime(), 300u);
  EXPECT_EQ(mail.GetUnReadMailCnt(), 3);

  // Mail 2 comes a second time, now with a read time, beside the new mail 4. It is not listed
  // twice, and mail 4, sent at 50, goes to the end as the oldest.
  net::CSMailListData reread = Header(2, 300);
  reread.ReadTime = 400;
  Reply({reread, Header(4, 50)});
  EXPECT_EQ(Ids(), (std::vector<uint64_t>{2, 3, 1, 4}));
  EXPECT_EQ(mail.GetMailList()[0].ReadTime, 0u) << "a held header keeps its state";
  EXPECT_EQ(mail.LatestMailTime(), 300u) << "older mails do not lower the next query's time";

  mail.OnRoleLogout();
  EXPECT_TRUE(mail.GetMailList().empty());
  EXPECT_EQ(mail.LatestMailTime(), 0u);
}

TEST_F(MailDataMgrTest, FetchAllNamesTheFirstFiftyUnfetchedNewestFirstWhereverTheyStand) {
  std::vector<net::CSMailListData> headers;
  // The send time rises with the id, so the fifty newest are mails 60 down to 11, and 10 to 1 are
  // left for a later fetch.
  for (uint64_t i = 1; i <= 60; ++i) headers.push_back(Header(i, 1000 + static_cast<uint32_t>(i), true));
  Reply(headers);
  std::vector<uint64_t> ids = mail.UnfetchedMailIds();
  ASSERT_EQ(ids.size(), 50u);
  EXPECT_EQ(ids.front(), 60u);
  EXPECT_EQ(ids.back(), 11u);

  // The 55 newest taken or without attachment: the older five are still named.
  mail.OnRoleLogout();
  headers.clear();
  for (uint64_t i = 1; i <= 60; ++i) {
    // Mails 1 to 5 have an attachment still to take. All from 6 up are marked fetched, the even
    // ones with an attachment and the odd ones without. Cutting the list to fifty before filtering
    // would see only mails 60 to 11 and name none.
    headers.push_back(Header(i, 1000 + static_cast<uint32_t>(i), i <= 5 || i % 2 == 0, i > 5));
  }
  Reply(headers);
  EXPECT_EQ(mail.UnfetchedMailIds(), (std::vector<uint64_t>{5, 4, 3, 2, 1}));
}

TEST(MailItemTest, TheExpiryLineCountsWholeDaysAboveOneDayAndTheClockBelow) {
  const int64_t now = 1'000'000;
  struct Case {
    int64_t left;
    std::string text;
  };
  // Exactly 86400 seconds still shows the clock, and one more turns it into days. Days are rounded
  // down: 172799 seconds is 1d, 172801 is 2d.
  for (const Case& c : {Case{86400, "Expires in 24:00:00"}, Case{86401, "Expires in 1d"},
                        Case{2 * 86400 - 1, "Expires in 1d"}, Case{2 * 86400 + 1, "Expires in 2d"},
                        Case{1, "Expires in 00:00:01"}, Case{0, "Expired"}, Case{-5, "Expired"}}) {
    EXPECT_EQ(MailItem::ExpireText(static_cast<uint32_t>(now + c.left), now), c.text) << c.left;
  }
  // An expiry time of 0 means that the mail does not expire: the line is empty, and 0 is not taken
  // for a moment long past.
  EXPECT_EQ(MailItem::ExpireText(0, now), "");
  EXPECT_FALSE(MailItem::IsExpired(0, now));
  EXPECT_TRUE(MailItem::IsExpired(static_cast<uint32_t>(now), now));
  EXPECT_FALSE(MailItem::IsExpired(static_cast<uint32_t>(now + 1), now));
}

TEST(MailContentUITest, ABackslashAndNBreakTheLine) {
  // The doubled backslashes in the literals stand for one character each, so the input holds a
  // backslash followed by the letter n, not a line break.
  EXPECT_EQ(MailContentUI::BreakLines("one\\ntwo\\n\\nthree"), "one\ntwo\n\nthree");
  // Of two backslashes before the n, the second forms the break and the first stays in the text.
  EXPECT_EQ(MailContentUI::BreakLines("a\\\\nb"), "a\\\nb");
  EXPECT_EQ(MailContentUI::BreakLines("plain"), "plain");
}

}  // namespace
}  // namespace LumoGame
