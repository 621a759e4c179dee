// A server started again on its data folder keeps its world's first day and the console's clock: every window of the
// login's activity list is the one it was before the restart, and the spring festival's day goes on from where the
// console moved it.

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/Task.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::BareClient;
using testing::kUntilAnswered;

constexpr int64_t kDay = 86400;

// What a role's login tells of the days: each activity's window by its id, and the spring festival's day.
struct LoginDays {
  std::map<int32_t, std::pair<uint32_t, uint32_t>> windows;
  int32_t springDay = 0;
};

// A moment of the machine's day far from every daily turn of the server (its day turns at 21:00 UTC), so that a
// login a few seconds later reads the same rounds: 09:00 UTC today.
int64_t OffsetToNineInTheMorning() {
  const int64_t now = std::time(nullptr);
  return now / kDay * kDay + 9 * 3600 - now;
}

// The console's "Time +24 h": the server's time a day on, as the console writes it.
std::string ADayOn() {
  const std::time_t next = static_cast<std::time_t>(Now()) + kDay;
  std::tm local{};
  localtime_r(&next, &local);
  std::ostringstream line;
  line << "settime " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  return line.str();
}

class KeptClockTest : public ::testing::Test {
 protected:
  KeptClockTest() {
    fs::create_directories(folder_ / "publish");
    StartClockAt(OffsetToNineInTheMorning());
    Start();
  }
  ~KeptClockTest() override {
    client_.reset();
    server_.reset();
    StartClockAt(0);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void Start() {
    DevServerOptions options;
    options.publishFolder = folder_ / "publish";
    options.dataFolder = folder_ / "data";
    options.allowGm = true;
    server_ = std::make_unique<DevServer>(options, [](const std::string&) {});
    server_->Http().Start();
  }
  // A restart in a new process: the process's own clock is the machine's, and the world would open now.
  void Restart() {
    client_.reset();
    server_.reset();
    StartClockAt(0);
    Start();
  }

  // Logs the player's role in on a new connection and reads what its login tells of the days.
  LoginDays Enter() {
    const auto session = server_->Accounts().Authenticate("days", "pw");
    EXPECT_TRUE(session);
    if (!session) return {};
    if (!server_->Accounts().RoleOf(session->uin, 1)) server_->Accounts().CreateRole(session->uin, 1, "Days", 1);
    client_ = std::make_unique<BareClient>(server_->Game().Port());
    client_->Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey});
    const auto in = client_->Await<net::CSActLoginRes>(kUntilAnswered);
    EXPECT_TRUE(in && in->Result.Ret == 0);
    if (!in) return {};
    client_->Send(net::CSRoleLoginReq{.RoleID = in->UinInfo.RoleID});
    LoginDays days;
    const auto activities = client_->Await<net::CSNotifyActivityOpenConfig>(kUntilAnswered);
    EXPECT_TRUE(activities);
    if (activities) {
      for (const auto& entry : activities->ActivityList) {
        days.windows[entry.ActivityID] = {entry.OpenTime, entry.EndTime};
      }
    }
    const auto weekCard = client_->Await<net::CSNotifyXinChunWeekCardData>(kUntilAnswered);
    EXPECT_TRUE(weekCard);
    if (weekCard) days.springDay = weekCard->NowDay;
    return days;
  }
  void Console(const std::string& line) {
    client_->Send(net::CSGMReq{.input = line});
    ASSERT_TRUE(client_->Await<net::CSGMRes>(kUntilAnswered)) << line;
  }

  fs::path folder_ =
      fs::temp_directory_path() / ("lumo-kept-clock-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<BareClient> client_;
};

TEST_F(KeptClockTest, ARestartKeepsTheConsolesDayAndEveryActivitysWindow) {
  const LoginDays first = Enter();
  ASSERT_FALSE(first.windows.empty());
  Console(ADayOn());
  const int64_t moved = ClockOffset();
  const LoginDays dayOn = Enter();
  EXPECT_EQ(dayOn.springDay, first.springDay + 1) << "the console's day is the festival's next";
  // A day on, each window is where it was, or its next round or day follows it without a gap.
  for (const auto& [id, window] : first.windows) {
    const auto found = dayOn.windows.find(id);
    const auto [open, end] = found == dayOn.windows.end() ? std::pair<uint32_t, uint32_t>{} : found->second;
    EXPECT_TRUE((open == window.first && end == window.second) || open == window.second + 1)
        << "activity " << id << " ran " << window.first << " to " << window.second << ", a day on " << open << " to "
        << end;
  }

  Restart();
  EXPECT_EQ(ClockOffset(), moved) << "the console's clock is kept";
  const LoginDays restarted = Enter();
  EXPECT_EQ(restarted.springDay, first.springDay + 1) << "the festival's day after the restart";
  EXPECT_EQ(restarted.windows.size(), dayOn.windows.size());
  int moves = 0;
  for (const auto& [id, window] : dayOn.windows) {
    const auto found = restarted.windows.find(id);
    if (found == restarted.windows.end() || found->second != window) {
      ++moves;
      ADD_FAILURE() << "activity " << id << " ran " << window.first << " to " << window.second << " before the restart";
    }
  }
  EXPECT_EQ(moves, 0) << "of " << dayOn.windows.size() << " windows";
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

// A folder of a server from before the clock was kept opens its world at its first start since, and keeps it; a
// clock file that does not read stops the start and is left as it is.
TEST_F(KeptClockTest, AnOlderFolderOpensItsWorldAtItsNextStartAndABadClockStopsTheStart) {
  const fs::path file = folder_ / "data" / "server-clock";
  server_.reset();
  fs::remove(file);
  StartClockAt(3600);
  const uint32_t opened = WorldOpenTime();
  Start();
  EXPECT_EQ(WorldOpenTime(), opened) << "the world opened at the process's start";
  EXPECT_TRUE(fs::exists(file));
  Restart();
  EXPECT_EQ(WorldOpenTime(), opened);
  EXPECT_EQ(ClockOffset(), 3600);

  server_.reset();
  {
    std::ofstream(file, std::ios::trunc) << "open soon\n";
  }
  try {
    Start();
    ADD_FAILURE() << "a clock that does not read is taken";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  std::ifstream kept(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "open soon\n");
}

// A clock kept elsewhere for a while (another server's start in the process) leaves the running server's kept after
// it: a later move of the clock reaches the server's folder.
TEST_F(KeptClockTest, AClockKeptElsewhereForAWhileLeavesTheServersClockKept) {
  {
    const KeptClock elsewhere(folder_ / "elsewhere");
  }
  SetClockOffset(7200);
  std::ifstream kept(folder_ / "data" / "server-clock");
  const std::string text(std::istreambuf_iterator<char>(kept), {});
  EXPECT_NE(text.find("offset 7200\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace devserver
