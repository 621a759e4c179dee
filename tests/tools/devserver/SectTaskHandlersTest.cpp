// The sect's task start, checked on the server whatever the window lets through: a task of another sect, or of an
// office above the role's, is refused with its reason and leaves the running task as it was.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/Sect.h"
#include "GameProto/res/TextDefine.h"
#include "RecordingConnection.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;
using ResDef::TextDefine;

// A test gets its own store, service and connection, with the veteran logged in and task 12 of
// sect 1 already running at office 1. Requests go straight to their handlers on the test's thread,
// and answers are read back from the frames that the connection recorded.
class SectTaskHandlersTest : public ::testing::Test {
 protected:
  SectTaskHandlersTest() {
    connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
    // Read again after the login, so that writing the role back keeps whatever the login stored.
    StoredRole role = Role();
    // The fixed start time exposes a refusal that keeps the task's id but restarts its time.
    role.sect = {.menPaiId = 1, .office = 1, .taskId = 12, .taskStart = 1000};
    accounts_.UpdateRole(connection_->uin, role);
  }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  net::ProtoResult Start(uint32_t taskId) {
    // Without the clear, a request that got no answer would return the previous one's; with it,
    // that case gives -1, which cannot pass for the success value 0.
    connection_->Clear();
    Send(net::CSMenPaiStartTaskReq{.TaskID = taskId});
    const auto replies = connection_->Received<net::CSMenPaiStartTaskRes>();
    return replies.empty() ? net::ProtoResult{.Ret = -1} : replies.back().Result;
  }

  // Declared in order of need: the service takes the store and the connection takes the service.
  AccountStore accounts_{{}, AccountStore::kVeteran};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

TEST_F(SectTaskHandlersTest, ATaskAboveTheRolesOfficeOrOfAnotherSectIsRefused) {
  struct Case {
    uint32_t taskId;
    const char* what;
  };
  for (const Case& c : {Case{13, "the inner disciples' gate guard"}, Case{14, "the core disciples' hunt"},
                        Case{21, "another sect's task"}, Case{99, "no task"}}) {
    const net::ProtoResult result = Start(c.taskId);
    EXPECT_NE(result.Ret, 0) << c.what;
    EXPECT_EQ(Role().sect.taskId, 12u) << c.what;
    EXPECT_EQ(Role().sect.taskStart, 1000u) << c.what;
  }
  EXPECT_EQ(Start(13).Ret, static_cast<int32_t>(TextDefine::ID_TIPS_MENPAI_TASK_LV_NOT_ENOUGH)) << "names the office";

  // Task 12 is still running here, so a running task alone does not refuse a start; 11 replaces
  // it.
  EXPECT_EQ(Start(11).Ret, 0) << "the role's own office";
  EXPECT_EQ(Role().sect.taskId, 11u);
}

}  // namespace
