// Group buying on a store in a data folder: three roles buy the group goods, the captain's and two invited by him,
// and what they paid for is still theirs to claim after a restart of the server.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/QuietConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::GameService;

constexpr uint32_t kGroupReward = 30000;  // gold, with the diamonds

class WelfareGroupBuyTest : public ::testing::Test {
 protected:
  struct Server {
    explicit Server(const fs::path& folder) : accounts(folder, "veteran") {}
    AccountStore accounts;
    GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
    std::vector<std::shared_ptr<devserver::QuietConnection>> players;
  };
  struct Player {
    uint32_t uin = 0;
    uint64_t roleId = 0;
  };

  WelfareGroupBuyTest() {
    server_ = std::make_unique<Server>(folder_);
    for (const char* name : {"captain", "second", "third"}) {
      const uint32_t uin = server_->accounts.Authenticate(name, "pw")->uin;
      players_.push_back({uin, server_->accounts.CreateRole(uin, 1, name, 1)->roleId});
    }
    Forget();  // what an earlier test's store left of roles of the same ids
    LogIn();
  }
  ~WelfareGroupBuyTest() override {
    Forget();
    for (const Player& player : players_) devserver::NoteGroupBuyInviter(player.uin, 0);  // the accounts' invitations
    server_.reset();
    fs::remove_all(folder_);
  }

  // Each player on a connection of its own, its role logged in.
  void LogIn() {
    for (const Player& player : players_) {
      auto connection = std::make_shared<devserver::QuietConnection>(server_->service);
      connection->uin = player.uin;
      connection->worldId = 1;
      server_->service.Attach(*connection);
      server_->players.push_back(connection);
      Send(*connection, net::CSRoleLoginReq{.RoleID = player.roleId});
    }
  }
  // What the process holds of the roles' welfare goes, as it does with a server that stops.
  void Forget() {
    for (const Player& player : players_) {
      for (const auto& keeper : server_->service.RoleStateKeepers()) keeper.load(player.roleId, nullptr);
    }
    devserver::SetGroupBuyGroup(players_[0].roleId, {});
  }
  void Restart() {
    Forget();
    server_ = std::make_unique<Server>(folder_);
    LogIn();
  }
  // The group goods paid through the pay route, on the player's connection.
  void Buy(size_t player, bool* kept = nullptr) {
    const Player& buyer = players_[player];
    ASSERT_TRUE(server_->service.WithRoleConnection(
        buyer.uin, buyer.roleId,
        [&](devserver::GameConnection& on) {
          const net::CSPkg none;
          devserver::GameContext context{on, server_->accounts, none};
          devserver::OnWelfareGoodsBought(context, devserver::kGroupBuyGoods);
        },
        kept));
  }
  uint32_t Gold(size_t player) const { return server_->accounts.RoleOf(players_[player].uin, 1)->gold; }
  template <class Req>
  void Send(devserver::GameConnection& connection, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{connection, server_->accounts, pkg};
    server_->service.HandlerOf(Req::kCmd)(context);
  }
  void Claim(size_t player) { Send(*server_->players[player], net::CSGroupBuyingReceiveReq{}); }

  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-group-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::unique_ptr<Server> server_;
  std::vector<Player> players_;
};

TEST_F(WelfareGroupBuyTest, AGroupBoughtBeforeARestartIsClaimedAfterIt) {
  Buy(0);
  devserver::NoteGroupBuyInviter(players_[1].uin, players_[0].roleId);
  devserver::NoteGroupBuyInviter(players_[2].uin, players_[0].roleId);
  Buy(1);
  uint32_t gold = Gold(0);
  Claim(0);
  ASSERT_EQ(Gold(0), gold) << "two buyers of three";
  Buy(2);
  Claim(0);
  ASSERT_EQ(Gold(0), gold + kGroupReward) << "the group is whole";

  Restart();
  for (size_t player : {size_t{1}, size_t{2}}) {
    gold = Gold(player);
    Claim(player);
    EXPECT_EQ(Gold(player), gold + kGroupReward) << "buyer " << player;
  }
  gold = Gold(0);
  Claim(0);
  EXPECT_EQ(Gold(0), gold) << "claimed once";
}

// A purchase that the store does not keep takes no seat in the group: bought again once the store keeps it, it
// counts its buyer once, so that two buyers of three still make no whole group.
TEST_F(WelfareGroupBuyTest, APurchaseNotKeptTakesNoSeatInTheGroup) {
  Buy(0);
  devserver::NoteGroupBuyInviter(players_[1].uin, players_[0].roleId);
  {
    storefile::WriteLock lock(folder_);
    ASSERT_TRUE(lock.Held());
    bool kept = true;
    ::testing::internal::CaptureStderr();
    Buy(1, &kept);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(kept);
  }
  Buy(1);
  const uint32_t gold = Gold(0);
  Claim(0);
  EXPECT_EQ(Gold(0), gold) << "two buyers of three";
}

}  // namespace
