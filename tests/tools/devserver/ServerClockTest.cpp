// The console's time commands move the one server clock that every feature reads: a sect cultivation of an hour
// and a task of an hour and a half can be collected once the clock has been moved past them, and not before; the
// packages' server time moves with it.

#include <gtest/gtest.h>

#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/Sect.h"
#include "VeteranHandlerFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/ServerClock.h"

namespace {

class ServerClockTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  ServerClockTest() {
    service_.SetGmAllowed(true);
    Change([](devserver::StoredRole& role) {
      role.sect = {.menPaiId = 1, .office = 1};
      role.gold = 100000;
    });
  }
  ~ServerClockTest() override { devserver::SetClockOffset(0); }

  void Console(const std::string& line) { Send(net::CSGMReq{.input = line}); }
};

TEST_F(ServerClockTest, NextHourMovesTheSectsCultivationAndTaskClocks) {
  Send(net::CSMenPaiStartXiuLianReq{.XiuLianType = 1});
  ASSERT_NE(Role().sect.cultivationStart, 0u);
  Send(net::CSMenPaiFinishXiuLianReq{});
  EXPECT_NE(Role().sect.cultivationStart, 0u) << "an hour's cultivation is not done at once";

  Send(net::CSMenPaiStartTaskReq{.TaskID = 11});
  ASSERT_EQ(Role().sect.taskId, 11u);

  const uint32_t before = devserver::Now();
  Console("nexthour");
  EXPECT_GE(devserver::Now(), before + 3600);
  Send(net::CSMenPaiFinishXiuLianReq{});
  EXPECT_EQ(Role().sect.cultivationStart, 0u) << "collected after the hour";
  Send(net::CSMenPaiFinishTaskReq{.TaskID = 11});
  EXPECT_EQ(Role().sect.taskId, 11u) << "the task takes an hour and a half";
  Console("nexthour");
  Send(net::CSMenPaiFinishTaskReq{.TaskID = 11});
  EXPECT_EQ(Role().sect.taskId, 0u) << "collected after two hours";
}

TEST_F(ServerClockTest, SetTimeWithoutADateReturnsToTheMachinesClock) {
  Console("nexthour");
  EXPECT_EQ(devserver::ClockOffset(), 3600);
  Console("settime");
  EXPECT_EQ(devserver::ClockOffset(), 0);
  EXPECT_EQ(devserver::MakePackage(net::CSGMRes{}, 0).Head.SvrTime, devserver::Now());
}

}  // namespace
