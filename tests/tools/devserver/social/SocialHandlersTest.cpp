// The mail, store review and app-store privilege answers on the veteran's stored role: an attachment is paid
// once and never for a mail expired or without one, the sample mails come once, and each reward waits for its
// step and pays once.

#include <gtest/gtest.h>

#include "GameProto/net/EventShare.h"
#include "GameProto/net/EventStoreReview.h"
#include "GameProto/net/Mail.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/SampleData.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

// Drives the social handlers by sending requests through the fixture and then reading the role
// again, so that each check sees what a request left behind rather than its answer alone. Change
// sets up the starting state of a test, and balances are noted before the requests so that the
// checks compare differences. The two sample-mail tests send nothing: they call GiveSampleMails on
// a local copy of the role.
class SocialHandlersTest : public devserver::testing::HandlerTest {
 public:
  SocialHandlersTest() { connection_->roleId = Role().roleId; }
};

TEST_F(SocialHandlersTest, AnAttachmentIsPaidOnceAndNeverForAnExpiredMailOrOneWithout) {
  const uint32_t now = devserver::Now();
  Change([&](devserver::StoredRole& role) {
    // Replaces the whole social block, because the checks below find mails by position: index 0 is
    // mail 1 and index 3 is mail 4.
    role.social = {.mailsGiven = true};
    role.social.mails = {{.id = 1, .sendTime = now - 5, .attach = {{.type = 2, .count = 10}}},
                         {.id = 2, .sendTime = now - 4, .expireTime = now - 1, .attach = {{.type = 2, .count = 20}}},
                         {.id = 3, .sendTime = now - 3},
                         {.id = 4, .sendTime = now - 2, .attach = {{.type = 1, .id = 6201, .count = 2}}}};
  });
  const uint32_t gold = Role().gold;
  const uint32_t fodder = devserver::ItemCount(Role(), 6201);
  Send(net::CSMailGetAttachReq{.MailID = 1});
  Send(net::CSMailGetAttachReq{.MailID = 1});
  EXPECT_EQ(Role().gold, gold + 10) << "taken once";
  EXPECT_NE(Role().social.mails[0].readTime, 0u) << "taking reads the mail";

  // One batch mixes an expired mail, one without an attachment, a payable one and the unknown id
  // 99; the unpayable entries must not keep mail 4 from paying its 2 items.
  Send(net::CSMailGetAllAttachReq{.AllMailID = {2, 3, 4, 99}});
  EXPECT_EQ(Role().gold, gold + 10) << "the expired mail pays nothing";
  EXPECT_EQ(devserver::ItemCount(Role(), 6201), fodder + 2);
  EXPECT_FALSE(Role().social.mails[1].fetched);
  EXPECT_TRUE(Role().social.mails[3].fetched);

  Send(net::CSMailQueryDetailReq{.MailID = 3});
  EXPECT_NE(Role().social.mails[2].readTime, 0u);
}

TEST_F(SocialHandlersTest, TheSampleMailsComeOnceWithTheirTimes) {
  devserver::StoredRole role = Role();
  role.createTime = devserver::Now() - 3 * 86400;  // older than every sample
  devserver::GiveSampleMails(role);
  devserver::GiveSampleMails(role);
  const auto& samples = devserver::Samples().mails;
  // Must stop the test on a mismatch, since the loop indexes both lists by the samples' size.
  ASSERT_EQ(role.social.mails.size(), samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // The clock may tick after the mails were given, so this is a bound, not an equality: given at
    // 1000 with age 100, a mail is dated 900, and a check at 1001 allows 901.
    EXPECT_LE(role.social.mails[i].sendTime, devserver::Now() - samples[i].age);
    EXPECT_EQ(role.social.mails[i].expireTime == 0, samples[i].expiresIn == 0);
  }
}

// A role made a minute ago finds no letter dated before it was made.
TEST_F(SocialHandlersTest, ANewRolesSampleMailsAreNotOlderThanTheRole) {
  devserver::StoredRole role = Role();
  role.social = {};
  role.createTime = devserver::Now() - 60;
  devserver::GiveSampleMails(role);
  ASSERT_EQ(role.social.mails.size(), devserver::Samples().mails.size());
  for (const auto& mail : role.social.mails) {
    EXPECT_GE(mail.sendTime, role.createTime) << mail.title;
    EXPECT_LE(mail.sendTime, devserver::Now()) << mail.title;
  }
}

TEST_F(SocialHandlersTest, TheReviewRewardWaitsForTheReviewAndPaysOnceAndANewRoleIsNotAsked) {
  const uint32_t diamonds = Role().diamond;
  Send(net::CSStoreCommentGuideCommentedReq{});
  EXPECT_FALSE(Role().social.storeCommented) << "a role of today is not asked for a review";

  // Two full days put the creation on an earlier day whatever the hour of the test.
  Change([](devserver::StoredRole& role) { role.createTime = devserver::Now() - 2 * 86400; });
  Send(net::CSStoreCommentGuideGetAwardReq{});
  EXPECT_EQ(Role().diamond, diamonds) << "no review yet";
  Send(net::CSStoreCommentGuideCommentedReq{});
  EXPECT_TRUE(Role().social.storeCommented);
  Send(net::CSStoreCommentGuideGetAwardReq{});
  Send(net::CSStoreCommentGuideGetAwardReq{});
  EXPECT_EQ(Role().diamond, diamonds + 100);
  EXPECT_TRUE(Role().social.storeAwardTaken);
}

TEST_F(SocialHandlersTest, ThePrivilegeIsClaimedOnceAfterAVisit) {
  const uint32_t diamonds = Role().diamond;
  // Op 2 claims and Op 1 records the visit; yybState goes from 0 to 1 on the visit and to 2 on the
  // claim.
  Send(net::CSYYBPrivilegeOpReq{.Op = 2});
  EXPECT_EQ(Role().social.yybState, 0) << "no visit yet";
  Send(net::CSYYBPrivilegeOpReq{.Op = 1});
  EXPECT_EQ(Role().social.yybState, 1);
  Send(net::CSYYBPrivilegeOpReq{.Op = 2});
  Send(net::CSYYBPrivilegeOpReq{.Op = 2});
  EXPECT_EQ(Role().social.yybState, 2);
  EXPECT_EQ(Role().diamond, diamonds + 50);
}

}  // namespace
