// The realm's answers on the veteran's stored role (Qi Refining middle stage, 120 of 150 experience, in the second
// state, with 600 cultivation points, ten thunder talismans and five calming incenses): what a practice and a
// tribulation pay and change, and that a refusal leaves the role as it was.

#include <gtest/gtest.h>

#include "GameProto/net/Realm.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kTalisman = 13301, kIncense = 13302, kMountFodder = 6201;

class RealmHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  void Tribulation(std::vector<net::CSJingJieItem> items) {
    net::CSJingJiePojingReq req;
    req.ItemList = std::move(items);
    Send(std::move(req));
  }
  // The last stage of Qi Refining with its experience full.
  void ReadyAtLevelThree() {
    Change([](devserver::StoredRole& r) {
      r.realm.level = 3;
      r.realm.exp = 200;
    });
  }
};

TEST_F(RealmHandlersTest, APracticePaysTheLevelsCostAndAddsTheStatesExperience) {
  Send(net::CSJingJiePracticeReq{.Num = 1});
  devserver::StoredRole role = Role();
  EXPECT_EQ(role.realm.xiuWei, 585u);
  EXPECT_EQ(role.realm.exp, 135u) << "the focused state gives 15";
  EXPECT_EQ(role.realm.rolls, 1u);

  // Ten practices fill the stage, move to the next and stop once the tribulation stage is full.
  Send(net::CSJingJiePracticeReq{.Num = 10});
  role = Role();
  EXPECT_EQ(role.realm.level, 3u);
  EXPECT_LE(role.realm.exp, 200u);
  for (int i = 0; i < 10 && Role().realm.exp < 200; ++i) Send(net::CSJingJiePracticeReq{.Num = 10});
  EXPECT_EQ(Role().realm.exp, 200u);
  const uint32_t points = Role().realm.xiuWei;
  Send(net::CSJingJiePracticeReq{.Num = 1});
  EXPECT_EQ(Role().realm.xiuWei, points) << "a full tribulation stage takes no practice";
}

TEST_F(RealmHandlersTest, APracticeIsRefusedWithoutItsCostOrWithAnOddCount) {
  Change([](devserver::StoredRole& r) { r.realm.xiuWei = 14; });
  for (uint8_t num : {uint8_t{1}, uint8_t{0}, uint8_t{11}}) {
    Send(net::CSJingJiePracticeReq{.Num = num});
    EXPECT_EQ(Role().realm.exp, 120u) << int(num);
  }
  Change([](devserver::StoredRole& r) { r.realm.xiuWei = 500; });
  Send(net::CSJingJiePracticeReq{.Num = 11});
  EXPECT_EQ(Role().realm.xiuWei, 500u);
  Change([](devserver::StoredRole& r) { r.realm.level = 7; });  // the top
  Send(net::CSJingJiePracticeReq{.Num = 1});
  EXPECT_EQ(Role().realm.xiuWei, 500u);
}

TEST_F(RealmHandlersTest, ATribulationNeedsAFullStageAndOnlyItsOwnItemsInTheCountsHeld) {
  Tribulation({{.ItemID = kTalisman, .ItemNum = 3}});
  EXPECT_EQ(Role().realm.level, 2u) << "not a tribulation stage";
  EXPECT_EQ(devserver::ItemCount(Role(), kTalisman), 10u);
  ReadyAtLevelThree();
  Tribulation({{.ItemID = kMountFodder, .ItemNum = 1}});
  Tribulation({{.ItemID = kIncense, .ItemNum = 6}});
  Tribulation({{.ItemID = kTalisman, .ItemNum = 0}});
  EXPECT_EQ(Role().realm.level, 3u);
  EXPECT_EQ(devserver::ItemCount(Role(), kIncense), 5u);

  // 50 % and three talismans at 20 % each: sure to pass. A new realm starts in its first state.
  Tribulation({{.ItemID = kTalisman, .ItemNum = 2}, {.ItemID = kTalisman, .ItemNum = 1}});
  devserver::StoredRole role = Role();
  EXPECT_EQ(role.realm.level, 4u);
  EXPECT_EQ(role.realm.exp, 0u);
  EXPECT_EQ(role.realm.state, 1);
  EXPECT_EQ(devserver::ItemCount(role, kTalisman), 7u);
}

TEST_F(RealmHandlersTest, AFailedTribulationCostsItsExperienceAndKeepsTheStage) {
  // Without items the chance is 50 %: the role's seeded draws fail within a few tries.
  bool failed = false;
  for (int i = 0; i < 30 && !failed; ++i) {
    Change([](devserver::StoredRole& r) {
      r.realm.level = 3;
      r.realm.exp = 200;
    });
    Tribulation({});
    failed = Role().realm.level == 3;
  }
  ASSERT_TRUE(failed);
  EXPECT_EQ(Role().realm.exp, 150u) << "Qi Refining's tribulation costs 50";
}

// Each tribulation draws afresh: without items half of them pass, as the table's chance of 50 % says.
TEST_F(RealmHandlersTest, TribulationsPassAsOftenAsTheirChanceSays) {
  int passed = 0;
  for (int i = 0; i < 200; ++i) {
    ReadyAtLevelThree();
    Tribulation({});
    if (Role().realm.level == 4) ++passed;
  }
  EXPECT_GT(passed, 70);
  EXPECT_LT(passed, 130);
}

}  // namespace
