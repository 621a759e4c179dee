// The relives of a level as a modified client asks them over the wire: past the level's relives, after a reconnect
// and after a restart of the server in the middle of the battle. The server counts them with the battle and refuses
// the one past the level's count, charging nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"
#include "tools/devserver/commerce/ChargeFixture.h"

namespace devserver::testing {
namespace {

constexpr int32_t kFirstLevel = 1011;  // two relives, at 20 and 40 diamonds
constexpr int32_t kNoReliveLeft = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_NO_RELIVE_LEFT);

class ReliveLimitTest : public ChargeFixture {
 protected:
  ReliveLimitTest() { Enter(player_, "reliver"); }

  void GiveDiamonds(uint32_t diamonds) {
    StoredRole role = *server_->Accounts().RoleOf(player_.uin, 1);
    role.diamond = diamonds;
    ASSERT_TRUE(server_->Accounts().UpdateRole(player_.uin, role));
  }
  int32_t StartLevel(int32_t levelId) {
    player_.client->Send(net::CSStartLevelReq{.LevelID = levelId, .LevelDiffclut = 1});
    const auto started = player_.client->Await<net::CSStartLevelRes>(kUntilAnswered);
    return started ? started->Result.Ret : -1;
  }
  int32_t Relive() {
    player_.client->Send(net::CSLevelReliveReq{});
    const auto relived = player_.client->Await<net::CSLevelReliveRes>(kUntilAnswered);
    return relived ? relived->Result.Ret : -1;
  }

  ChargePlayer player_;
};

TEST_F(ReliveLimitTest, ABattleHasItsLevelsRelivesThroughAReconnectAndARestartAndNoneMore) {
  GiveDiamonds(1000);
  ASSERT_EQ(StartLevel(kFirstLevel), 0);
  EXPECT_EQ(Relive(), 0) << "the first relive";
  EXPECT_EQ(Diamonds(player_), 1000u - 20);

  Enter(player_, "reliver");  // a reconnect on a new connection, the battle still running
  EXPECT_EQ(Relive(), 0) << "the second relive";
  EXPECT_EQ(Diamonds(player_), 1000u - 20 - 40);

  Start();  // a restart in the middle of the battle
  Enter(player_, "reliver");
  EXPECT_EQ(Relive(), kNoReliveLeft) << "the level allows two";
  EXPECT_EQ(Diamonds(player_), 1000u - 20 - 40) << "a refused relive charges nothing";

  ASSERT_EQ(StartLevel(kFirstLevel), 0);
  EXPECT_EQ(Relive(), 0) << "a new battle has its level's relives again";
}

}  // namespace
}  // namespace devserver::testing
