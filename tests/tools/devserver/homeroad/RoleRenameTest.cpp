// A rename on the veteran's stored role: the day's limit of the client's parameter RenameCardDailyUseNum, which the
// server holds to and reports in the role data, free rename and rename cards alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::testing::HeldServerClock;

constexpr uint32_t kRenameCard = 1003;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kRenamesADay = 2;  // the parameter's value in the sample tables

class RoleRenameTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  RoleRenameTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { devserver::GiveItems(role, kRenameCard, 5); });
  }

  // The renames of today as the role data tells the client.
  int32_t RenamesShown() const { return devserver::RoleData(Role()).BaseData->DailyRoleRenameCount; }

  HeldServerClock clock_;
};

TEST_F(RoleRenameTest, ARenamePastTheDaysLimitIsRefusedAndTheNextDayAllowsItAgain) {
  Send(net::CSRoleRenameReq{.RoleName = "Reed"});
  Send(net::CSRoleRenameReq{.RoleName = "Reed Two"});
  ASSERT_EQ(Role().name, "Reed Two");
  EXPECT_EQ(RenamesShown(), kRenamesADay);
  const uint32_t cards = devserver::ItemCount(Role(), kRenameCard);

  Send(net::CSRoleRenameReq{.RoleName = "Reed Three"});
  EXPECT_EQ(Role().name, "Reed Two") << "a third rename the same day";
  EXPECT_EQ(devserver::ItemCount(Role(), kRenameCard), cards) << "a refused rename takes no card";

  HeldServerClock::Step(kSecondsPerDay);
  EXPECT_EQ(RenamesShown(), 0);
  Send(net::CSRoleRenameReq{.RoleName = "Reed Three"});
  EXPECT_EQ(Role().name, "Reed Three");
  EXPECT_EQ(devserver::ItemCount(Role(), kRenameCard), cards - 1);
  EXPECT_EQ(RenamesShown(), 1);
}

}  // namespace
