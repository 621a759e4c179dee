// Choose-your-pool's and the layered wheel's answers on the veteran's stored role: the free single draw and the
// prices after it, the draw counts the configuration knows, the stage and round-box claims, and that a refusal
// (no such draw kind, too few diamonds, a stage or box not reached or already taken) pays and takes nothing.
// Each test plays a role of its own, since the server keeps these events' state per role.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kPlume = 84002, kCharm = 84005, kSilk = 84006;
constexpr int32_t kDiamondType = 3;  // an award of diamonds

class WheelLotteryHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  WheelLotteryHandlersTest() {
    static uint64_t nextRole = 840000;
    connection_->roleId = ++nextRole;
    Change([](devserver::StoredRole& role) { role.diamond = 5000; });
  }
  uint32_t Diamonds() const { return Role().diamond; }
  // Draws as the veteran over a connection that keeps the answer, and gives the diamonds the answer awarded.
  int64_t DrawAndCountAwardedDiamonds(uint32_t draws) {
    auto recorder = std::make_shared<devserver::testing::RecordingConnection>(service_);
    recorder->uin = connection_->uin;
    recorder->worldId = connection_->worldId;
    recorder->roleId = connection_->roleId;
    net::CSPkg pkg = net::BuildCSMsg(net::CSTimeLuckActLotteryReq{.LotteryCnt = draws}, 1);
    devserver::GameContext context{*recorder, accounts_, pkg};
    service_.HandlerOf(net::CSTimeLuckActLotteryReq::kCmd)(context);
    int64_t diamonds = 0;
    for (const auto& res : recorder->Received<net::CSTimeLuckActLotteryRes>()) {
      for (const net::CSBootyAwardItem& item : res.BootyAwardList.AwardItem) {
        if (item.AwardItemType == kDiamondType) diamonds += item.AwardItemCnt;
      }
    }
    return diamonds;
  }
  uint32_t Held(uint32_t item) const { return devserver::ItemCount(Role(), item); }
};

TEST_F(WheelLotteryHandlersTest, TheFirstPoolDrawIsFreeAndEveryOtherPaysItsKindsPrice) {
  Send(net::CSTimeLuckActLotteryReq{.LotteryCnt = 1});
  const uint32_t afterFree = Diamonds();
  EXPECT_GE(afterFree, 5000u) << "free, and a prize may be diamonds";
  Send(net::CSTimeLuckActLotteryReq{.LotteryCnt = 2});  // no draw kind of two
  EXPECT_EQ(Diamonds(), afterFree);
  Change([](devserver::StoredRole& role) { role.diamond = 59; });
  Send(net::CSTimeLuckActLotteryReq{.LotteryCnt = 1});
  EXPECT_EQ(Diamonds(), 59u) << "too few diamonds: refused";
  Change([](devserver::StoredRole& role) { role.diamond = 600; });
  const int64_t won = DrawAndCountAwardedDiamonds(10);  // a prize may be diamonds
  EXPECT_EQ(static_cast<int64_t>(Diamonds()), 600 - 540 + won) << "540 paid";
}

TEST_F(WheelLotteryHandlersTest, APoolStageIsClaimedOnceItsDrawsAreMadeAndOnlyOnce) {
  Send(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = 10});
  const uint32_t plumes = Held(kPlume);
  Send(net::CSTimeLuckActLotteryReq{.LotteryCnt = 10});
  const uint32_t drawn = Held(kPlume);
  EXPECT_GE(drawn, plumes);
  Send(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = 10});
  EXPECT_EQ(Held(kPlume), drawn + 2);
  Send(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = 10});
  Send(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = 30});  // not reached
  Send(net::CSTimeLuckActRecvAwardReq{.LotteryCnt = 11});  // no such stage
  EXPECT_EQ(Held(kPlume), drawn + 2);
}

TEST_F(WheelLotteryHandlersTest, ChoicesOutsideTheirGridsPoolOrTakenTwiceLeaveTheBoardDrawable) {
  // Grid 6 is a base grid: a treasure candidate is not its pool's; base candidate 301 already fills grid 6.
  Send(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = {{.GridID = 6, .BootyID = 101}}});
  Send(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = {{.GridID = 7, .BootyID = 301}}});
  Send(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = {{.GridID = 99, .BootyID = 301}}});
  // A valid swap: grid 6 and grid 7 exchange their candidates in one request.
  Send(net::CSTimeLuckActChooseAwardReq{
      .ChooseDataList = {{.GridID = 6, .BootyID = 302}, {.GridID = 7, .BootyID = 301}}});
  const uint32_t diamonds = Diamonds();
  Send(net::CSTimeLuckActLotteryReq{.LotteryCnt = 1});
  EXPECT_GE(Diamonds(), diamonds) << "every grid still holds a choice: the free draw is made";
}

TEST_F(WheelLotteryHandlersTest, TheFirstWheelDrawIsFreeThenOneFiveAndTenPayTheirPrices) {
  const uint32_t charms = Held(kCharm);
  Send(net::CSPeakActDrawReq{.DrawCnt = 3});  // not a draw the wheel offers
  EXPECT_EQ(Held(kCharm), charms);
  Change([](devserver::StoredRole& role) { role.diamond = 0; });
  Send(net::CSPeakActDrawReq{.DrawCnt = 1});
  const uint32_t won = Diamonds();
  EXPECT_LE(won, 100u) << "free; at most a prize of diamonds";
  Change([](devserver::StoredRole& role) { role.diamond = 49; });
  Send(net::CSPeakActDrawReq{.DrawCnt = 1});
  EXPECT_EQ(Diamonds(), 49u) << "the free draw is spent and 50 are short";
  Change([](devserver::StoredRole& role) { role.diamond = 250; });
  Send(net::CSPeakActDrawReq{.DrawCnt = 5});
  EXPECT_LT(Diamonds(), 250u) << "five single prices, paid";
  Change([](devserver::StoredRole& role) { role.diamond = 449; });
  Send(net::CSPeakActDrawReq{.DrawCnt = 10});
  EXPECT_EQ(Diamonds(), 449u);
}

// The window's log is a few lines high: the latest prize comes first, and the log keeps the last ten.
TEST_F(WheelLotteryHandlersTest, TheDrawLogListsTheLatestPrizeFirstAndKeepsTen) {
  std::vector<uint32_t> drawn;
  for (int i = 0; i < 12; ++i) {
    auto recorder = std::make_shared<devserver::testing::RecordingConnection>(service_);
    recorder->uin = connection_->uin;
    recorder->worldId = connection_->worldId;
    recorder->roleId = connection_->roleId;
    net::CSPkg pkg = net::BuildCSMsg(net::CSPeakActDrawReq{.DrawCnt = 1}, 1);
    devserver::GameContext context{*recorder, accounts_, pkg};
    service_.HandlerOf(net::CSPeakActDrawReq::kCmd)(context);
    const auto replies = recorder->Received<net::CSPeakActDrawRes>();
    const auto pushes = recorder->Received<net::CSNotifyPeakActData>();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_FALSE(pushes.empty());
    drawn.insert(drawn.begin(), static_cast<uint32_t>(replies.back().AwardNO));
    const std::vector<uint32_t>& log = pushes.back().RecordList;
    const std::vector<uint32_t> latest(drawn.begin(), drawn.begin() + std::min<size_t>(drawn.size(), 10));
    EXPECT_EQ(log, latest) << "after draw " << i + 1;
  }
}

TEST_F(WheelLotteryHandlersTest, ARoundBoxNotReachedPaysNothing) {
  const uint32_t silk = Held(kSilk);
  Send(net::CSPeakActRoundsReq{.Rounds = 1});  // the role has drawn no round yet
  Send(net::CSPeakActRoundsReq{.Rounds = 6});
  Send(net::CSPeakActRoundsReq{.Rounds = 0});
  Send(net::CSPeakActRoundsReq{.Rounds = 2});  // no such box
  EXPECT_EQ(Held(kSilk), silk);
  Send(net::CSPeakActRoundsReq{.Rounds = 3});
  EXPECT_EQ(Held(kSilk), silk);
}

}  // namespace
