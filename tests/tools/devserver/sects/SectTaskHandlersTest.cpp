// The sect's task start, checked on the server whatever the window lets through: a task of an office above the
// role's, of another sect or of no row leaves the running task as it was; a task of the role's own office starts.

#include <gtest/gtest.h>

#include "GameProto/net/Sect.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

class SectTaskHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  SectTaskHandlersTest() {
    Change(
        [](devserver::StoredRole& role) { role.sect = {.menPaiId = 1, .office = 1, .taskId = 12, .taskStart = 1000}; });
  }
};

TEST_F(SectTaskHandlersTest, ATaskAboveTheRolesOfficeOrOfAnotherSectIsRefused) {
  struct Case {
    uint32_t taskId;
    const char* what;
  };
  for (const Case& c : {Case{13, "the inner disciples' gate guard"}, Case{14, "the core disciples' hunt"},
                        Case{21, "another sect's task"}, Case{99, "no task"}}) {
    Send(net::CSMenPaiStartTaskReq{.TaskID = c.taskId});
    EXPECT_EQ(Role().sect.taskId, 12u) << c.what;
    EXPECT_EQ(Role().sect.taskStart, 1000u) << c.what;
  }
  Send(net::CSMenPaiStartTaskReq{.TaskID = 11});
  EXPECT_EQ(Role().sect.taskId, 11u) << "the role's own office";
}

}  // namespace
