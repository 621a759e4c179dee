// The three-day event's task of main-road wins: a role starts it with nothing done, whatever it had won before the
// event met it, and each win after counts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventThreeDay.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;

constexpr int32_t kRoadWinsTask = 2;  // "Win 3 battles on the main road"

class ThreeDayHandlersTest : public ::testing::Test {
 protected:
  ThreeDayHandlersTest() { connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin; }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  void LogIn() { Send(net::CSRoleLoginReq{.RoleID = Role().roleId}); }
  // The task's progress in the last state pushed.
  int32_t RoadWinsShown() const {
    const auto pushes = connection_->Received<net::CSNotifyThreeDayActData>();
    if (pushes.empty()) return -1;
    for (const auto& task : pushes.back().TaskList) {
      if (task.TaskID == kRoadWinsTask) return task.Progress;
    }
    return -1;
  }
  void WinAStage() {
    StoredRole role = Role();
    ++role.stageWins[101];
    accounts_.UpdateRole(connection_->uin, role);
  }

  AccountStore accounts_{{}, AccountStore::kVeteran};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

TEST_F(ThreeDayHandlersTest, TheRoadWinsTaskCountsOnlyTheWinsSinceTheEventMetTheRole) {
  uint32_t before = 0;
  for (const auto& [stage, wins] : Role().stageWins) before += wins;
  ASSERT_GE(before, 3u) << "the veteran has won the task's count before the event";
  LogIn();
  EXPECT_EQ(RoadWinsShown(), 0);
  Send(net::CSThreeDayActTaskAwardReq{.TaskID = kRoadWinsTask});
  const auto refused = connection_->Received<net::CSThreeDayActTaskAwardRes>();
  ASSERT_FALSE(refused.empty());
  EXPECT_NE(refused.back().Result.Ret, 0) << "nothing won yet";

  WinAStage();
  WinAStage();
  LogIn();  // a later login keeps the first one's count
  EXPECT_EQ(RoadWinsShown(), 2);
}

}  // namespace
