// The console's time commands move the one server clock that every feature reads: a sect cultivation of an hour
// and a task of an hour and a half can be collected once the clock has been moved past them, and not before; the
// packages' server time moves with it.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Grotto.h"
#include "GameProto/net/Sect.h"
#include "GameProto/net/Task.h"
#include "GameProto/net/WorldBoss.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/HeldServerClock.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using Player = devserver::testing::RecordingConnection;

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
  // The console's line that sets the clock to `second`, written in local time as a tester writes it.
  static std::string SetTimeLine(uint32_t second) {
    const auto t = static_cast<std::time_t>(second);
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream line;
    line << "settime " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return line.str();
  }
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
  EXPECT_EQ(Role().sect.taskId, 11u) << "the task takes two hours";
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

// The console's times are taken from the machine's second that the clock runs from, whatever clock that is: a held
// one here, far from the system's.
TEST_F(ServerClockTest, TheConsolesTimesCountFromTheMachinesSecondTheClockRunsFrom) {
  devserver::testing::HeldServerClock::At(1'900'000'000);
  const uint32_t at = 1'900'000'000 + 10 * devserver::kDaySeconds + 7;
  Console(SetTimeLine(at));
  EXPECT_EQ(devserver::Now(), at);
  devserver::testing::HeldServerClock::Step(5);
  EXPECT_EQ(devserver::Now(), at + 5) << "the clock runs on from the machine's second";
  devserver::MoveClockToWorldDay(3);
  EXPECT_EQ(devserver::Now(), devserver::WorldOpenTime() + 2 * devserver::kDaySeconds + 60);
}

}  // namespace

// The day's change reaches every logged-in role as a login would bring it: the day's activities, the daily counts
// begun again and the server time, once per daily reset, whether the machine's clock passed it or the console did.
class ServerDayTest : public ::testing::Test {
 protected:
  ServerDayTest() {
    service_.SetGmAllowed(true);
    Enter(*kai_, "kai");
    Enter(*mira_, "mira");
  }
  ~ServerDayTest() override {
    service_.Forget(kai_.get());
    service_.Forget(mira_.get());
    service_.Forget(back_.get());
    devserver::SetClockOffset(0);
  }

  void Enter(Player& player, const std::string& account) {
    player.uin = accounts_.Authenticate(account, account)->uin;
    auto role = accounts_.CreateRole(player.uin, 1, account, 1);
    ASSERT_TRUE(role.has_value());
    service_.Attach(player);
    Send(player, net::CSRoleLoginReq{.RoleID = role->roleId});
    ASSERT_EQ(player.roleId, role->roleId);
  }
  template <class Req>
  void Send(Player& from, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{from, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  // The player's client reconnects after a drop, on a new connection (`back_`) of the same server: an account login
  // with Reconnect 1 and no role login.
  void Reconnect(Player& player, const std::string& account) {
    service_.Forget(&player);  // the dropped connection is gone
    const auto session = accounts_.Authenticate(account, account);
    ASSERT_TRUE(session.has_value());
    service_.Attach(*back_);
    Send(*back_, net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = 1});
    const auto answers = back_->Received<net::CSActLoginRes>();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].Reconnect, 1) << "the role resumed";
    ASSERT_EQ(back_->roleId, player.roleId);
  }
  devserver::StoredRole RoleOf(const Player& player) const { return *accounts_.RoleOf(player.uin, 1); }
  void ChangeRole(const Player& player, const std::function<void(devserver::StoredRole&)>& edit) {
    devserver::StoredRole role = RoleOf(player);
    edit(role);
    accounts_.UpdateRole(player.uin, role);
  }
  // Sets the server clock to this second of the current server day's 00:00 UTC calendar day.
  static void ClockAt(uint32_t secondOfDay) {
    const uint32_t midnight = devserver::Now() / devserver::kDaySeconds * devserver::kDaySeconds;
    devserver::SetClockOffset(static_cast<int64_t>(midnight + secondOfDay) - devserver::MachineSeconds());
  }
  static void ClearAll(std::initializer_list<Player*> players) {
    for (Player* player : players) player->Clear();
  }
  // The open time of the world boss's activity in the player's last pushed list, or 0 when none was pushed.
  static uint32_t BossOpenTime(const Player& player) {
    const auto lists = player.Received<net::CSNotifyActivityOpenConfig>();
    if (lists.empty()) return 0;
    for (const net::CSActivityOpenEntry& entry : lists.back().ActivityList) {
      if (entry.ActivityType == kWorldBossActivity) return entry.OpenTime;
    }
    return 0;
  }

  static constexpr int32_t kWorldBossActivity = 12;
  devserver::testing::HeldServerClock clock_;  // a moment before a reset stays the moment before it
  devserver::AccountStore accounts_{{}, "veteran"};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<Player> kai_ = std::make_shared<Player>(service_);
  std::shared_ptr<Player> mira_ = std::make_shared<Player>(service_);
  std::shared_ptr<Player> back_ = std::make_shared<Player>(service_);
};

// A reconnected role plays on without a role login, and meets the new day as a logged-in one does, once: whether the
// day turns after the reconnect or while its client was away.
TEST_F(ServerDayTest, AReconnectedRoleMeetsTheNewDayOnce) {
  for (const bool awayAtTheTurn : {false, true}) {
    SCOPED_TRACE(awayAtTheTurn ? "the day turned while the client was away" : "the day turned after the reconnect");
    ClockAt(devserver::kDaySeconds - 30);
    const std::string account = awayAtTheTurn ? "kai-away" : "kai-back";
    Enter(*kai_, account);
    ChangeRole(*kai_, [](devserver::StoredRole& role) {
      role.dailyBuyStmaCount = 2;
      role.shop.day = devserver::Now() / devserver::kDaySeconds;
    });
    back_->Clear();
    if (awayAtTheTurn) {
      service_.Forget(kai_.get());
      devserver::SetClockOffset(devserver::ClockOffset() + 60);
      service_.RollDays();  // the day watch, with the role not logged in anywhere
    }
    Reconnect(*kai_, account);
    if (!awayAtTheTurn) {
      back_->Clear();
      service_.RollDays();
      EXPECT_TRUE(back_->Received<net::CSNotifyRoleDataDirty>().empty()) << "no day has turned yet";
      devserver::SetClockOffset(devserver::ClockOffset() + 60);
      service_.RollDays();
    }
    const auto data = back_->Received<net::CSNotifyRoleDataDirty>();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].RoleData.BaseData->DailyBuyStmaCount, 0u);
    EXPECT_EQ(RoleOf(*back_).dailyBuyStmaCount, 0u);
    EXPECT_FALSE(back_->Received<net::CSNotifyActivityOpenConfig>().empty()) << "the day's activities";

    back_->Clear();
    service_.RollDays();
    EXPECT_TRUE(back_->Received<net::CSNotifyRoleDataDirty>().empty()) << "one roll a day";
    service_.Forget(back_.get());
    back_ = std::make_shared<Player>(service_);
  }
}

TEST_F(ServerDayTest, TheServerDaysTurnAt21PushesEveryRoleTheNewDayOnce) {
  ClockAt(devserver::kServerDayStart - 30);
  Enter(*kai_, "kai-late");  // logged in again, a moment before the day turns
  const uint32_t oldDay = devserver::DayStartOf(devserver::Now());
  ChangeRole(*kai_, [](devserver::StoredRole& role) {
    role.endless = {.day = devserver::DayOf(devserver::Now()), .used = 2, .historyBest = 9};
  });
  kai_->Clear();
  service_.RollDays();  // Mira, logged in at the machine's time, may have a day to catch up on
  EXPECT_EQ(BossOpenTime(*kai_), 0u) << "no day has turned yet";

  ClearAll({kai_.get(), mira_.get()});
  devserver::SetClockOffset(devserver::ClockOffset() + 60);
  const uint32_t newDay = devserver::DayStartOf(devserver::Now());
  ASSERT_EQ(newDay, oldDay + devserver::kDaySeconds);
  service_.RollDays();
  for (const Player* player : {kai_.get(), mira_.get()}) {
    EXPECT_EQ(BossOpenTime(*player), newDay);
    const auto bossTimes = player->Received<net::CSNotifyWorldBossActTime>();
    ASSERT_EQ(bossTimes.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(bossTimes[0].OpenTime), newDay);
    ASSERT_EQ(player->Received<net::CSNotifySvrTime>().size(), 1u);
    EXPECT_GT(player->Received<net::CSNotifySvrTime>()[0].SvrTime, newDay) << "the time after the turn";
  }
  const auto endless = kai_->Received<net::CSNotifyWuJingData>();
  ASSERT_EQ(endless.size(), 1u);
  EXPECT_EQ(endless[0].DailyChallengeNum, 0) << "today's battles begin again";
  EXPECT_EQ(endless[0].HistoryBestWave, 9);

  ClearAll({kai_.get(), mira_.get()});
  service_.RollDays();
  EXPECT_TRUE(kai_->Received<net::CSNotifyActivityOpenConfig>().empty()) << "one roll a day";
}

// The grotto's day begins at noon: a role online then is told that the day's stamina purchases start again.
TEST_F(ServerDayTest, TheGrottosNoonTellsARoleOnlineOfItsNewDay) {
  constexpr uint32_t kNoon = 43200;
  ClockAt(kNoon - 30);
  Enter(*kai_, "kai-noon");
  ChangeRole(*kai_, [](devserver::StoredRole& role) {
    role.grotto.buyStma = 5;
    role.grotto.day = (devserver::Now() - kNoon) / devserver::kDaySeconds;
  });
  kai_->Clear();
  service_.RollDays();
  EXPECT_TRUE(kai_->Received<net::CSNotifyMysticalGrottoData>().empty()) << "no day has turned yet";
  devserver::SetClockOffset(devserver::ClockOffset() + 60);
  service_.RollDays();
  const auto grotto = kai_->Received<net::CSNotifyMysticalGrottoData>();
  ASSERT_EQ(grotto.size(), 1u);
  EXPECT_EQ(grotto[0].BuyStmaCnt, 0u);
}

TEST_F(ServerDayTest, MidnightClearsTheShopsDailyCountsInTheRoleData) {
  ClockAt(devserver::kDaySeconds - 30);
  Enter(*kai_, "kai-late");
  ChangeRole(*kai_, [](devserver::StoredRole& role) {
    role.dailyBuyStmaCount = 2;
    role.shop.day = devserver::Now() / devserver::kDaySeconds;
  });
  devserver::SetClockOffset(devserver::ClockOffset() + 60);
  kai_->Clear();
  service_.RollDays();
  const auto data = kai_->Received<net::CSNotifyRoleDataDirty>();
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].RoleData.BaseData->DailyBuyStmaCount, 0u);
  EXPECT_EQ(RoleOf(*kai_).dailyBuyStmaCount, 0u);
}

// At midnight a role online is sent its friend list with the day's stamina gifts counted anew: the friend it gave to
// yesterday may be given to again, and its send button no longer reads as used.
TEST_F(ServerDayTest, MidnightSendsARoleOnlineItsFriendsWithTheDaysGiftsCountedAnew) {
  ClockAt(devserver::kDaySeconds - 30);
  Enter(*kai_, "kai-giver");
  Enter(*mira_, "mira-friend");
  Send(*kai_, net::CSFriendApplyReq{.ApplyRoleID = mira_->roleId, .ApplyWorldID = 1});
  Send(*mira_,
       net::CSFriendApplyProcReq{
           .Proc = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS), .RoleID = kai_->roleId, .WorldID = 1});
  Send(*kai_, net::CSFriendSendTiLiReq{.RoleID = mira_->roleId, .WorldID = 1});
  ASSERT_EQ(RoleOf(*kai_).friends.sentToday, 1u);

  kai_->Clear();
  devserver::SetClockOffset(devserver::ClockOffset() + 60);
  service_.RollDays();
  const auto lists = kai_->Received<net::CSFriendDataRes>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].IsAll, 1);
  EXPECT_EQ(lists[0].SendTotalCnt, 0u);
  ASSERT_EQ(lists[0].FriendData.size(), 1u);
  EXPECT_EQ(lists[0].FriendData[0].SendCnt, 0u);
}

// The sect's daily counts begin again with the server day at 21:00 UTC, as the other modes' do, and not at the
// calendar's midnight: a role online is sent its sect with today's cultivations counted anew only then.
TEST_F(ServerDayTest, TheSectsDailyCountsBeginAgainWithTheServerDay) {
  struct Case {
    uint32_t from;  // second of the UTC day, a moment before a reset
    uint32_t cultivations;
  };
  for (const Case& c : {Case{devserver::kDaySeconds - 30, 2}, Case{devserver::kServerDayStart - 30, 0}}) {
    ClockAt(c.from);
    Enter(*kai_, "kai-sect-" + std::to_string(c.from));
    ChangeRole(*kai_, [](devserver::StoredRole& role) {
      role.sect = {.menPaiId = 1, .office = 1, .cultivationsToday = 2, .history = {1}};
      role.sect.day = devserver::DayOf(devserver::Now());
    });
    kai_->Clear();
    devserver::SetClockOffset(devserver::ClockOffset() + 60);
    service_.RollDays();
    const auto sects = kai_->Received<net::CSNotifyMenPaiData>();
    ASSERT_FALSE(sects.empty()) << c.from << ": the day's push";
    ASSERT_TRUE(sects.back().MenPaiXiuLianData.has_value()) << c.from;
    EXPECT_EQ(sects.back().MenPaiXiuLianData->TodayXiuLianCnt, c.cultivations) << c.from;
  }
}

TEST_F(ServerDayTest, TheConsolesClockIsEveryonesAndRollsTheDayWhenItPassesAReset) {
  struct Case {
    uint32_t from;  // second of the UTC day
    bool newDay;
  };
  for (const Case& c : {Case{36000, false}, Case{devserver::kServerDayStart - 600, true}}) {
    ClockAt(c.from);
    Enter(*kai_, "kai-" + std::to_string(c.from));
    Enter(*mira_, "mira-" + std::to_string(c.from));
    ClearAll({kai_.get(), mira_.get()});
    const uint32_t moved = devserver::Now() + 3600;
    Send(*kai_, net::CSGMReq{.input = "nexthour"});
    for (const Player* player : {kai_.get(), mira_.get()}) {
      const auto times = player->Received<net::CSNotifySvrTime>();
      ASSERT_FALSE(times.empty()) << c.from;
      EXPECT_GE(times.back().SvrTime, moved);
      EXPECT_EQ(!player->Received<net::CSNotifyActivityOpenConfig>().empty(), c.newDay) << c.from;
    }
  }
}
