// The team-boss chapters' and the ranked boss's answers on the veteran's stored role: the chapters open one after
// another, an award is claimed once and only when the world's passes allow it, and a ranked challenge spends a
// daily battle of a place that exists and is not the role's own; purchases cost what the tables say.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "GameProto/net/TeamBoss.h"
#include "GameProto/net/XianYuan.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/QuietConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kWarlordsFirst = 4041;  // passed by a sample team before the server started
constexpr uint32_t kRiverDemon = 88021;    // the second chapter's level, passed by nobody
constexpr uint32_t kPeak = 8801;

class TeamModeHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  TeamModeHandlersTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) {
      role.teamBossClaims.clear();
      role.xianYuan = {};
      role.diamond = 100;
      role.stageWins.erase(kWarlordsFirst);
    });
  }
  void Claim(uint32_t level, int32_t type) {
    Send(net::CSTeamBossPassLevelAwardReq{.LevelID = static_cast<int32_t>(level), .AwardType = type});
  }
};

TEST_F(TeamModeHandlersTest, AChapterOpensOnceTheOneBeforeHasAWin) {
  EXPECT_EQ(devserver::CheckTeamModeStart(Role(), kWarlordsFirst), 0);
  EXPECT_NE(devserver::CheckTeamModeStart(Role(), kRiverDemon), 0);
  net::CSLevelData data;
  devserver::AppendTeamBossProgress(Role(), data);
  ASSERT_EQ(data.UnlockList.size(), 1u) << "the first chapter alone";
  EXPECT_EQ(data.UnlockList[0].UnlockLevelList.size(), 1u) << "its first level open, those after it not yet";

  Change([](devserver::StoredRole& role) { role.stageWins[kWarlordsFirst] = 1; });
  EXPECT_EQ(devserver::CheckTeamModeStart(Role(), kRiverDemon), 0);
  data = {};
  devserver::AppendTeamBossProgress(Role(), data);
  ASSERT_EQ(data.UnlockList.size(), 2u);
  EXPECT_EQ(data.UnlockList[0].UnlockLevelList.size(), 2u);
  EXPECT_EQ(data.UnlockList[0].UnlockLevelList[0].FinLevelCnt, 1);
}

TEST_F(TeamModeHandlersTest, AnAwardIsClaimedOnceAndOnlyAsTheWorldsPassesAllow) {
  const uint32_t gold = Role().gold;
  Claim(kWarlordsFirst, 1);      // the sample team was first, not the veteran
  Claim(kRiverDemon, 2);         // nobody has passed it
  Claim(kWarlordsFirst + 1, 2);  // no award row
  Claim(kWarlordsFirst, 3);      // no such award
  EXPECT_EQ(Role().gold, gold);
  EXPECT_TRUE(Role().teamBossClaims[kWarlordsFirst].firstPass == false);

  Claim(kWarlordsFirst, 2);
  const uint32_t paid = Role().gold;
  EXPECT_GT(paid, gold);
  EXPECT_TRUE(Role().teamBossClaims[kWarlordsFirst].personal);
  Claim(kWarlordsFirst, 2);
  EXPECT_EQ(Role().gold, paid) << "claimed already";
}

TEST_F(TeamModeHandlersTest, TheTeamBossBoardListsTheSampleTeamAtItsPassTime) {
  const net::CSPkg none;
  devserver::GameContext context{*connection_, accounts_, none};
  const auto board = devserver::TeamBossBoard(context, 157, 3);
  ASSERT_TRUE(board.has_value());
  ASSERT_EQ(board->RankCnt(), 2);
  EXPECT_EQ(board->RankList[0].SpecParam, board->RankList[1].SpecParam) << "one team, one pass time";
  EXPECT_TRUE(board->SelfData.SpecParam.empty()) << "the veteran has not passed it";
  EXPECT_FALSE(devserver::TeamBossBoard(context, 106, 3).has_value()) << "the endless board is not a team board";
}

TEST_F(TeamModeHandlersTest, ARankedChallengeSpendsADailyBattleOfAPlaceThatIsNotTheRolesOwn) {
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 11});  // no such place
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 0});
  EXPECT_EQ(Role().xianYuan.used, 0u);
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 4});
  EXPECT_EQ(Role().xianYuan.used, 1u);

  Change([](devserver::StoredRole& role) { role.xianYuan.bossId = kPeak, role.xianYuan.rank = 6; });
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 6});
  EXPECT_EQ(Role().xianYuan.used, 1u) << "its own place";

  Change([](devserver::StoredRole& role) { role.xianYuan.used = 3; });
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 4});
  EXPECT_EQ(Role().xianYuan.used, 3u) << "no battle left";
  Send(net::CSBuyXianYuanBattleCountReq{});
  EXPECT_EQ(Role().diamond, 80u) << "parameter 4: 20 diamonds a battle";
  Send(net::CSXianYuanBattleReq{.XianYuanID = kPeak, .XianYuanRank = 4});
  EXPECT_EQ(Role().xianYuan.used, 4u);
}

TEST_F(TeamModeHandlersTest, AGiftIsBoughtOnceAndThePaidOneCostsItsDiamonds) {
  Send(net::CSXianYuanBuyGiftReq{.GiftID = 8801});
  Send(net::CSXianYuanBuyGiftReq{.GiftID = 8801});
  EXPECT_EQ(Role().xianYuan.gifts, std::vector<uint32_t>{8801});
  EXPECT_EQ(Role().diamond, 100u);
  Change([](devserver::StoredRole& role) { role.diamond = 59; });
  Send(net::CSXianYuanBuyGiftReq{.GiftID = 8802});
  EXPECT_EQ(Role().xianYuan.gifts.size(), 1u) << "one diamond short";
  Change([](devserver::StoredRole& role) { role.diamond = 60; });
  Send(net::CSXianYuanBuyGiftReq{.GiftID = 8802});
  EXPECT_EQ(Role().xianYuan.gifts.size(), 2u);
  EXPECT_EQ(Role().diamond, 0u);
  Send(net::CSXianYuanBuyGiftReq{.GiftID = 9999});
  EXPECT_EQ(Role().xianYuan.gifts.size(), 2u);
}

// The veteran in play on a server process over the data folder.
struct TeamBossServer {
  explicit TeamBossServer(const std::filesystem::path& folder) : accounts(folder, "veteran") {
    connection->uin = accounts.Authenticate("veteran", "veteran")->uin;
    connection->worldId = 1;
    connection->roleId = Role().roleId;
    service.LoadRoleStates(Role());
  }
  devserver::StoredRole Role() const { return *accounts.RoleOf(connection->uin, 1); }

  devserver::AccountStore accounts;
  devserver::GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::QuietConnection> connection = std::make_shared<devserver::QuietConnection>(service);
};

// The world's passes outlive the server process: a level whose first team the veteran was, in a process that stopped
// before it claimed, still pays the veteran its first-pass award, once, in the next.
TEST(TeamBossRestartTest, APassOfAStoppedServerStillPaysItsFirstPassAward) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("lumo-team-boss-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TeamBossServer server(folder);
    devserver::StoredRole role = server.Role();
    role.teamBossClaims.clear();
    const net::CSPkg none;
    devserver::GameContext context{*server.connection, server.accounts, none};
    devserver::SettleTeamBossWin(context, role, kRiverDemon);
    _exit(server.accounts.UpdateRole(server.connection->uin, role) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  TeamBossServer server(folder);
  const auto claim = [&server] {
    net::CSPkg pkg = net::BuildCSMsg(net::CSTeamBossPassLevelAwardReq{.LevelID = kRiverDemon, .AwardType = 1}, 1);
    devserver::GameContext context{*server.connection, server.accounts, pkg};
    server.service.HandlerOf(net::CSTeamBossPassLevelAwardReq::kCmd)(context);
  };
  constexpr uint32_t kAward = 3002;  // three of them, the level's first-pass award
  const uint32_t held = devserver::ItemCount(server.Role(), kAward);
  claim();
  EXPECT_EQ(devserver::ItemCount(server.Role(), kAward), held + 3) << "the veteran's team was the first";
  claim();
  EXPECT_EQ(devserver::ItemCount(server.Role(), kAward), held + 3) << "claimed once";
  std::filesystem::remove_all(folder);
}

}  // namespace
