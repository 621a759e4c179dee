// A new role along the main road as the features read it: a stage costs its stamina and is refused without it,
// the stamina spent on stages and the fast tour earns the season pass's points, the fast tour costs the main road's
// price once the elite chapters open, a chapter cleared counts for the feats,
// the skill book and the sects, the friend feat waits for a friend the role makes, a new role's name is trimmed and
// an empty one refused, and the console's clock moves every feature's time alike; the beginner tasks count the
// stages won and the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/EventRecall.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Sect.h"
#include "GameProto/net/SkillHandbook.h"
#include "GameProto/net/Task.h"
#include "GameProto/net/Tour.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

using devserver::StoredRole;
using ResDef::TextDefine;

constexpr uint32_t kClearBambooRoad = 89001;
constexpr uint32_t kClearRiverTown = 89002;
constexpr uint32_t kMakeAFriend = 89031;
constexpr uint64_t kCloudWalker = 900003;  // the sample player whose friend request a new role finds
constexpr uint32_t kFanSchool = 103;       // the skill set that stage 1013 unlocks
constexpr uint32_t kIronGate = 3;          // the sect that opens once River town is cleared
const std::vector<uint32_t> kBambooRoad{1011, 1012, 1013, 1031};
const std::vector<uint32_t> kRiverTown{1021, 1022};

class RoadProgressHandlersTest : public ::testing::Test {
 protected:
  RoadProgressHandlersTest() {
    service_.SetGmAllowed(true);
    connection_->uin = accounts_.Authenticate("wanderer", "road")->uin;
    connection_->worldId = 1;
    connection_->roleId = accounts_.CreateRole(connection_->uin, 1, "Wanderer", 1)->roleId;
    process_.Enter(Role());
  }
  ~RoadProgressHandlersTest() override { devserver::SetClockOffset(0); }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts_.UpdateRole(connection_->uin, role);
  }
  void Win(const std::vector<uint32_t>& stages) {
    Change([&](StoredRole& role) {
      for (uint32_t stage : stages) role.stageWins[stage] = 1;
    });
  }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  template <class T>
  T Last() const {
    const auto found = connection_->Received<T>();
    EXPECT_FALSE(found.empty()) << T::kName;
    return found.empty() ? T{} : found.back();
  }
  int32_t Progress(uint32_t achievement) const {
    for (const auto& entry : Last<net::CSAchieveNotifyRes>().ArrAchieve) {
      if (entry.AchieveID == achievement) return entry.Progress;
    }
    return -1;
  }
  bool SetOpen(uint32_t setId) const {
    for (const auto& push : connection_->Received<net::CSSkillHandbookData>()) {
      for (const auto& set : push.GroupSetList) {
        if (set.GroupSetID == setId) return true;
      }
    }
    return false;
  }
  void Login() {
    connection_->Clear();
    Send(net::CSRoleLoginReq{.RoleID = connection_->roleId});
  }

  devserver::AccountStore accounts_{{}, "veteran"};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
  devserver::testing::ServerProcessState process_{service_};
};

TEST_F(RoadProgressHandlersTest, AStageCostsItsStaminaAndIsRefusedWithoutIt) {
  Win({1011});
  Change([](StoredRole& role) { role.stamina = 4; });
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Last<net::CSStartLevelRes>().Result.Ret, static_cast<int32_t>(TextDefine::LabelId21180032));
  EXPECT_EQ(Role().stamina, 4u) << "a refusal takes nothing";

  Change([](StoredRole& role) { role.stamina = 12; });
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Last<net::CSStartLevelRes>().Result.Ret, 0);
  EXPECT_EQ(Role().stamina, 7u) << "the second stage costs 5";
  EXPECT_EQ(Last<net::CSNotifyRoleDataDirty>().RoleData.BaseData->Stma, 7u) << "the home screen is told";
}

// The pass's levels need 100 points each; the second stage costs 5 stamina, and so does the fast tour while it is
// the stage the role is to win next.
TEST_F(RoadProgressHandlersTest, ANewRolesPassStartsAtTheFirstLevelAndEarnsAPointForEachStaminaSpent) {
  Login();
  EXPECT_EQ(Last<net::CSNotifyXiaKeXingData>().XiaKeLevel, 1u);
  EXPECT_EQ(Last<net::CSNotifyXiaKeXingData>().XiaKeStma, 0u);
  EXPECT_TRUE(Last<net::CSNotifyXiaKeXingData>().XiaKeAwardList.empty());

  Win({1011});
  Change([](StoredRole& role) {
    role.stamina = 100;
    role.level = 20;  // the tour is open
  });
  connection_->Clear();
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Last<net::CSNotifyXiaKeXingData>().XiaKeStma, 5u) << "told at once";
  Send(net::CSDrawQuickTourBootyReq{});
  ASSERT_EQ(Last<net::CSDrawQuickTourBootyRes>().Result.Ret, 0);
  EXPECT_EQ(Role().stamina, 90u);
  EXPECT_EQ(Role().seasonPass.points, 10u);
  EXPECT_EQ(Last<net::CSNotifyXiaKeXingData>().XiaKeStma, 10u);

  Change([](StoredRole& role) { role.seasonPass.points = 98; });
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Role().seasonPass.level, 2u) << "100 points leave the first level";
  EXPECT_EQ(Role().seasonPass.points, 3u) << "the rest counts toward the next";
  EXPECT_EQ(Last<net::CSNotifyXiaKeXingData>().XiaKeLevel, 2u);

  Change([](StoredRole& role) { role.stamina = 4; });
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Role().seasonPass.points, 3u) << "a refused stage spends nothing";
  Change([](StoredRole& role) {
    role.stamina = 50;
    role.seasonPass.level = 10;
    role.seasonPass.points = 0;
  });
  Send(net::CSStartLevelReq{.LevelID = 1012});
  EXPECT_EQ(Role().seasonPass.level, 10u);
  EXPECT_EQ(Role().seasonPass.points, 0u) << "the top level gathers nothing";
}

// The elite chapters follow the main road's in the role's progress; the tour window reads its price from the main
// road's last chapter, and the server takes that price.
TEST_F(RoadProgressHandlersTest, AFastTourCostsTheMainRoadsPriceOnceTheEliteChaptersOpen) {
  Win({1011, 1012, 1013, 1031, 1021, 1022, 1032, 9011, 9012, 9021});
  Change([](StoredRole& role) {
    role.stamina = 50;
    role.level = 40;
  });
  Send(net::CSDrawQuickTourBootyReq{});
  ASSERT_EQ(Last<net::CSDrawQuickTourBootyRes>().Result.Ret, 0);
  EXPECT_EQ(Role().stamina, 42u) << "stage 3-1's price (8), not elite 3-1's (6)";
}

TEST_F(RoadProgressHandlersTest, AClearedChapterCountsForTheFeatsTheSkillBookAndTheSects) {
  Login();
  EXPECT_EQ(Progress(kClearBambooRoad), 0);
  EXPECT_FALSE(SetOpen(kFanSchool));
  Send(net::CSJoinMenPaiReq{.MenPaiID = kIronGate});
  EXPECT_EQ(Last<net::CSJoinMenPaiRes>().Result.Ret, static_cast<int32_t>(TextDefine::ID_LABEL_MENPAI_LOCK));

  Win(kBambooRoad);
  Login();
  EXPECT_EQ(Progress(kClearBambooRoad), 1);
  EXPECT_EQ(Progress(kClearRiverTown), 1) << "one chapter of the two it asks for";
  EXPECT_TRUE(SetOpen(kFanSchool)) << "its stage is won, below its level";
  Send(net::CSJoinMenPaiReq{.MenPaiID = kIronGate});
  EXPECT_NE(Last<net::CSJoinMenPaiRes>().Result.Ret, 0) << "River town is not cleared yet";

  Win(kRiverTown);
  Login();
  EXPECT_EQ(Progress(kClearRiverTown), 2);
  Send(net::CSJoinMenPaiReq{.MenPaiID = kIronGate});
  EXPECT_EQ(Last<net::CSJoinMenPaiRes>().Result.Ret, 0);
  EXPECT_EQ(Role().sect.menPaiId, kIronGate);
}

// A new role starts with no friend, only a sample player's request: the feat counts once the role accepts it.
TEST_F(RoadProgressHandlersTest, TheFriendFeatStartsAtZeroAndCountsTheFriendTheRoleAccepts) {
  Login();
  EXPECT_TRUE(Role().friends.friends.empty());
  EXPECT_EQ(Progress(kMakeAFriend), 0) << "not claimable before a friend is made";

  Send(net::CSFriendApplyProcReq{.Proc = static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS),
                                 .RoleID = kCloudWalker});
  ASSERT_EQ(Last<net::CSFriendApplyProcRes>().Result.Ret, 0);
  Login();
  EXPECT_EQ(Progress(kMakeAFriend), 1);
}

TEST_F(RoadProgressHandlersTest, ANewRolesNameIsTrimmedAndOneOfSpacesIsRefused) {
  const uint32_t uin = accounts_.Authenticate("second", "road")->uin;
  connection_->uin = uin;
  connection_->roleId = 0;
  Send(net::CSRoleCreateReq{.RoleName = "   "});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, static_cast<int32_t>(TextDefine::ID_TIPS_PLS_ENTER_NAME));
  EXPECT_FALSE(accounts_.RoleOf(uin, 1));
  Send(net::CSRoleCreateReq{.RoleName = std::string(40, 'a')});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret,
            static_cast<int32_t>(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN));
  Send(net::CSRoleCreateReq{.RoleName = "  Wanderer "});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, static_cast<int32_t>(TextDefine::ID_TIPS_ROLE_NAME_TAKEN))
      << "the trimmed name is the first role's";
  Send(net::CSRoleCreateReq{.RoleName = " Reed\t"});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, 0);
  EXPECT_EQ(accounts_.RoleOf(uin, 1)->name, "Reed");
}

// The beginner tasks count what the role has done, the stages won before the task came included, and a task is
// claimed only once its count is reached.
TEST_F(RoadProgressHandlersTest, TheBeginnerTasksCountTheStagesWonAndTheLevelReached) {
  Login();
  ASSERT_EQ(Last<net::CSNotifyNewGuidTaskData>().TaskID, 9001) << "done on creation";
  Win({1011, 1012});
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = 9001});
  ASSERT_EQ(Last<net::CSRecvNewGuideTaskAwardRes>().Result.Ret, 0);
  auto task = Last<net::CSNotifyNewGuidTaskData>();
  EXPECT_EQ(task.TaskID, 9002);
  EXPECT_EQ(task.CurProgress, 2) << "two of the Bamboo road's stages are won";
  EXPECT_EQ(task.CompleteTime, 0u);
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = 9002});
  EXPECT_NE(Last<net::CSRecvNewGuideTaskAwardRes>().Result.Ret, 0) << "not done yet";

  Send(net::CSGMReq{.input = "unlockalllevel"});
  task = Last<net::CSNotifyNewGuidTaskData>();
  EXPECT_EQ(task.CurProgress, 3) << "the count stops at the task's goal";
  EXPECT_NE(task.CompleteTime, 0u);
  const uint32_t gold = Role().gold;
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = 9002});
  ASSERT_EQ(Last<net::CSRecvNewGuideTaskAwardRes>().Result.Ret, 0);
  EXPECT_EQ(Role().gold, gold + 800);
  task = Last<net::CSNotifyNewGuidTaskData>();
  EXPECT_EQ(task.TaskID, 9003);
  EXPECT_EQ(task.CurProgress, static_cast<int32_t>(Role().level));

  Send(net::CSGMReq{.input = "addexp 100000"});
  ASSERT_GE(Role().level, 5u);
  EXPECT_EQ(Last<net::CSNotifyNewGuidTaskData>().CurProgress, 5);
  Login();
  EXPECT_NE(Last<net::CSNotifyNewGuidTaskData>().CompleteTime, 0u) << "a login finds it done too";
  Send(net::CSRecvNewGuideTaskAwardReq{.TaskID = 9003});
  EXPECT_EQ(Last<net::CSRecvNewGuideTaskAwardRes>().IsLast, 1);
}

TEST_F(RoadProgressHandlersTest, AnAccountNameTooLongDoesNotRegister) {
  EXPECT_FALSE(accounts_.Authenticate(std::string(33, 'n'), "road"));
  EXPECT_TRUE(accounts_.Authenticate(std::string(32, 'n'), "road"));
}

TEST_F(RoadProgressHandlersTest, TheConsolesHourMovesTheSectsTrainingClockToo) {
  Change([](StoredRole& role) { role.gold = 100000; });
  Send(net::CSJoinMenPaiReq{.MenPaiID = 1});
  ASSERT_EQ(Last<net::CSJoinMenPaiRes>().Result.Ret, 0);
  Send(net::CSMenPaiStartXiuLianReq{.XiuLianType = 1});
  ASSERT_EQ(Last<net::CSMenPaiStartXiuLianRes>().Result.Ret, 0);
  Send(net::CSMenPaiFinishXiuLianReq{});
  EXPECT_NE(Last<net::CSMenPaiFinishXiuLianRes>().Result.Ret, 0) << "the hour of training has not passed";

  const uint32_t before = devserver::Now();
  Send(net::CSGMReq{.input = "nexthour"});
  Send(net::CSGMReq{.input = "nexthour"});  // the training's hour is past
  EXPECT_GE(devserver::Now(), before + 7200);
  Send(net::CSMenPaiFinishXiuLianReq{});
  EXPECT_EQ(Last<net::CSMenPaiFinishXiuLianRes>().Result.Ret, 0);

  Send(net::CSGMReq{.input = "settime"});
  EXPECT_LT(devserver::Now(), before + 3600) << "settime alone puts the clock back";
}

}  // namespace
