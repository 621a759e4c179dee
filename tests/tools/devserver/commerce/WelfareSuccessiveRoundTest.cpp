// The successive-day charge runs in the welfare's rounds: the next round that its page counts down to is the end of
// the round that the hub's other pages count to, and the counted days and the rewards taken of them start again
// with that round.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/Task.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "tools/devserver/HandlerFixture.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

constexpr int32_t kSuccessiveActivity = 53;

class WelfareSuccessiveRoundTest : public devserver::testing::HandlerTest {
 public:
  WelfareSuccessiveRoundTest() {
    recorder_->uin = uin_;
    recorder_->roleId = Role().roleId;
    connection_->roleId = Role().roleId;
    std::lock_guard lock(devserver::WelfareMutex());
    devserver::WelfareStateOf(recorder_->roleId) = {.startDay = devserver::ServerDay(devserver::Now())};
  }
  ~WelfareSuccessiveRoundTest() override { service_.Forget(recorder_.get()); }

  devserver::WelfareRoleState State() {
    std::lock_guard lock(devserver::WelfareMutex());
    return devserver::WelfareStateOf(recorder_->roleId);
  }
  // A charge paid in money, as the pay route reports it: the successive count's push follows.
  net::CSNotifyNewLianXuChargeActData Charge(uint32_t amount) {
    recorder_->Clear();
    const net::CSPkg none;
    devserver::GameContext context{*recorder_, accounts_, none};
    devserver::OnWelfareCharge(context, amount);
    const auto pushes = recorder_->Received<net::CSNotifyNewLianXuChargeActData>();
    EXPECT_EQ(pushes.size(), 1u);
    return pushes.empty() ? net::CSNotifyNewLianXuChargeActData{} : pushes.back();
  }
  // The end of the successive charge's entry in the open-activity list.
  static uint32_t ListedEnd() {
    std::vector<net::CSActivityOpenEntry> list;
    devserver::AppendWelfareActivities(list, devserver::Now(), 0);
    auto entry =
        std::find_if(list.begin(), list.end(), [](const auto& e) { return e.ActivityType == kSuccessiveActivity; });
    EXPECT_NE(entry, list.end());
    return entry == list.end() ? 0 : entry->EndTime;
  }

  std::shared_ptr<devserver::testing::RecordingConnection> recorder_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

TEST_F(WelfareSuccessiveRoundTest, TheRoundEndsWithTheListedActivityAndItsCountStartsAgainWithTheNext) {
  const net::CSNotifyNewLianXuChargeActData first = Charge(devserver::SuccessiveTarget());
  EXPECT_EQ(first.ChargeDays, 1);
  EXPECT_EQ(first.NextRoundTime, ListedEnd() + 1) << "the page's countdown ends as the other pages' do";
  EXPECT_GT(first.NextRoundTime, devserver::Now());
  Send(net::CSGetNewLianXuChargeAwardReq{.Day = 1});
  EXPECT_EQ(State().successiveRewarded.count(1), 1u);

  // A day later, in the same round, the next round has not moved.
  devserver::SetClockOffset(devserver::ClockOffset() + 86400);
  if (devserver::Now() < first.NextRoundTime) {
    EXPECT_EQ(Charge(devserver::SuccessiveTarget()).NextRoundTime, first.NextRoundTime);
  }

  devserver::SetClockOffset(devserver::ClockOffset() + static_cast<int64_t>(first.NextRoundTime) -
                            static_cast<int64_t>(devserver::Now()));
  const net::CSNotifyNewLianXuChargeActData next = Charge(1);
  EXPECT_EQ(next.ChargeDays, 0) << "a new round counts from none";
  EXPECT_TRUE(next.AwardList.empty());
  EXPECT_EQ(next.NextRoundTime, ListedEnd() + 1);
  EXPECT_GT(next.NextRoundTime, first.NextRoundTime);
}

}  // namespace
