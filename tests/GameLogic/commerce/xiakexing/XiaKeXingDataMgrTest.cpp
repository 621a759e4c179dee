// The season pass's questions: what a closed or missing pass answers, which level is the first to claim, the token
// cell of level 1, and what a logout keeps.

#include <gtest/gtest.h>

#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "XiaKeXingSamples.h"

namespace LumoGame {
namespace {

using net::XiaKeXingAwardType;
// Feeds the XiaKeXingDataMgr singleton its two pushes, the level list and the role's own pass, and
// checks what its queries answer after each. The two have different lifetimes: a logout drops the
// role's pass but keeps the level list, so TearDown also pushes an empty list to keep one test's
// levels out of the next. The privilege table is checked apart from this, through XiaKeXingCfgMgr
// and without the fixture.
constexpr auto kNormal = XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL;
constexpr auto kToken = XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI;

class XiaKeXingDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  void TearDown() override {
    data.OnRoleLogout();
    data.NotifyXiaKeXingCfg({});
  }
  XiaKeXingDataMgr& data = XiaKeXingDataMgr::Instance();
};

TEST_F(XiaKeXingDataMgrTest, BeforeTheFirstPushThePassIsClosedAtLevelOne) {
  // The levels are loaded first, so the closed answers below come from the missing role push and
  // not from an empty list.
  data.NotifyXiaKeXingCfg(testing::PassLevels(5));
  EXPECT_FALSE(data.CheckDataValid(false));
  EXPECT_FALSE(data.IsXiaKeXingOpen());
  EXPECT_EQ(data.GetSelfXiaKeXingLv(), 1u);
  EXPECT_EQ(data.GetEndTime(), 0u);
  EXPECT_EQ(data.GetFristCanGet(), -1);
  EXPECT_FALSE(data.HaveAward());
}

TEST_F(XiaKeXingDataMgrTest, TheFirstClaimableLevelIsCountedInTheServersList) {
  struct Case {
    const char* what;
    uint32_t level;
    bool bought;
    std::vector<std::pair<uint32_t, XiaKeXingAwardType>> claimed;
    // A zero-based index into the pushed level list, not a level number: level 3 is expected as 2,
    // and -1 means nothing is left to claim.
    int32_t first;
  };
  const Case cases[] = {
      {"level 3, free 1 and 2 claimed, no token", 3, false, {{1, kNormal}, {2, kNormal}}, 2},
      {"token bought, every free award claimed, level 2's token award left",
       3,
       true,
       {{1, kNormal}, {2, kNormal}, {3, kNormal}, {3, kToken}},
       1},
      {"everything reached claimed, level 1's token cell counting as the token",
       2,
       true,
       {{1, kNormal}, {2, kNormal}, {2, kToken}},
       -1},
      {"no token: token awards never count", 2, false, {{1, kNormal}, {2, kNormal}}, -1},
  };
  data.NotifyXiaKeXingCfg(testing::PassLevels(5));
  for (const Case& c : cases) {
    data.NotifyXiaKeXingData(testing::PassData(c.level, 0, c.bought, c.claimed));
    EXPECT_EQ(data.GetFristCanGet(), c.first) << c.what;
  }
  // No claims are pushed here, so the bought flag alone makes level 1's token cell count as
  // claimed; level 2's token cell still needs a claim of its own.
  data.NotifyXiaKeXingData(testing::PassData(1, 0, true));
  EXPECT_TRUE(data.CheckHadGetAward(1, kToken)) << "bought: level 1's token cell stands for the token";
  EXPECT_FALSE(data.CheckHadGetAward(2, kToken));
  data.NotifyXiaKeXingData(testing::PassData(1, 0, false));
  EXPECT_FALSE(data.CheckHadGetAward(1, kToken));
}

TEST_F(XiaKeXingDataMgrTest, AClosedPushIsHeldButAnsweredAsAClosedPass) {
  data.NotifyXiaKeXingCfg(testing::PassLevels(5));
  // Level 4, 30 points, the token and a claim on level 2 would each show through the queries if
  // the pass were open. The defaults they give instead therefore come from IsSysOpen being 0,
  // while CheckDataValid still reports that a push was received.
  auto push = testing::PassData(4, 30, true, {{2, kNormal}});
  push.IsSysOpen = 0;
  data.NotifyXiaKeXingData(push);
  EXPECT_TRUE(data.CheckDataValid(false));
  EXPECT_EQ(data.GetSelfXiaKeXingLv(), 1u);
  EXPECT_FALSE(data.HaveBuyXiaKeLing());
  EXPECT_EQ(data.GetXiaKeStma(), 0u);
  EXPECT_EQ(data.GetXiaKeAwardEntryData(2, kNormal), nullptr);
  EXPECT_FALSE(data.CheckHadGetAward(2, kNormal));
  EXPECT_EQ(data.GetFristCanGet(), -1);
}

TEST_F(XiaKeXingDataMgrTest, TheLevelListOutlivesALogoutAndAnEmptyListEmptiesIt) {
  data.NotifyXiaKeXingCfg(testing::PassLevels(3));
  ASSERT_EQ(data.GetXiaKeXingConfigEntries().size(), 3u);
  data.NotifyXiaKeXingData(testing::PassData(2, 10, true));
  data.OnRoleLogout();
  EXPECT_FALSE(data.CheckDataValid(false));
  EXPECT_FALSE(data.HaveBuyXiaKeLing()) << "the next role holds no token";
  EXPECT_EQ(data.GetXiaKeXingConfigEntries().size(), 3u);
  // The lookup goes by level number, so 3 finds the last of three entries and 4 gives null.
  EXPECT_NE(data.GetXiaKeXingConfigEntry(3), nullptr);
  EXPECT_EQ(data.GetXiaKeXingConfigEntry(4), nullptr);
  data.NotifyXiaKeXingCfg({});
  EXPECT_TRUE(data.GetXiaKeXingConfigEntries().empty());
}

TEST(XiaKeXingCfgMgrTest, ThePrivilegesComeInFileOrderAndByType) {
  auto& cfg = XiaKeXingCfgMgr::Instance();
  const auto rows = cfg.GetAllPrivilegeCfgs();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.front()->Type, static_cast<uint8_t>(ResDef::PrivilegeType::PRIVILEGE_MEN_PAI_NPC));
  const auto* npc = cfg.GetPrivilegeCfgByType(ResDef::PrivilegeType::PRIVILEGE_MEN_PAI_NPC);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->Param, 50.0f);
  // A type with no row in the table answers null, so callers have to check before they read a
  // field.
  EXPECT_EQ(cfg.GetPrivilegeCfgByType(ResDef::PrivilegeType::PRIVILEGE_LEAVE_MENPAI), nullptr);
}

}  // namespace
}  // namespace LumoGame
