#pragma once

// The charge tests' fixture: a whole development server on a store of its own in a scratch folder, its web side and
// game service on loopback, and players who log in on connections of their own, ask the charge check and the order
// and pay as the client and the platform do.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Shop.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/HttpGet.h"
#include "tools/devserver/StoreFile.h"

namespace devserver::testing {

inline constexpr uint32_t kDiamondPack = 1;  // 60 diamonds for 6, twice as many on the first purchase

// A player with a role on world 1, logged in on a connection of its own.
struct ChargePlayer {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  std::string loginKey;  // the key its authentication gave
  std::unique_ptr<BareClient> client;
};

class ChargeFixture : public ::testing::Test {
 protected:
  ChargeFixture() {
    std::filesystem::create_directories(folder_ / "publish");
    Start();
  }
  ~ChargeFixture() override {
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // A server on the folder's store; a second start is a restart, which ends every connection.
  void Start(std::chrono::milliseconds storeBusyTimeout = AccountStore::kBusyTimeout) {
    server_.reset();
    DevServerOptions options;
    options.publishFolder = folder_ / "publish";
    options.dataFolder = folder_ / "data";
    options.storeBusyTimeout = storeBusyTimeout;
    options.allowGm = allowGm_;
    server_ = std::make_unique<DevServer>(options, [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    });
    server_->Http().Start();
  }

  // Logs the player in, registering it and making its role the first time.
  void Enter(ChargePlayer& player, const std::string& name) {
    EnterAccount(player, name);
    ASSERT_EQ(RoleLogin(player), 0);
  }
  // Logs the player's account in on a new connection, registering it and making its role on the world the first time.
  void EnterAccount(ChargePlayer& player, const std::string& name, int32_t world = 1) {
    player.client.reset();
    const auto session = server_->Accounts().Authenticate(name, "pw");
    ASSERT_TRUE(session);
    if (!server_->Accounts().RoleOf(session->uin, world)) server_->Accounts().CreateRole(session->uin, world, name, 1);
    player.uin = session->uin;
    player.loginKey = session->loginKey;
    player.client = std::make_unique<BareClient>(server_->Game().Port());
    player.client->Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = world, .LoginKey = session->loginKey});
    const auto in = player.client->Await<net::CSActLoginRes>(kUntilAnswered);
    ASSERT_TRUE(in && in->Result.Ret == 0);
    player.roleId = in->UinInfo.RoleID;
  }
  // The role login's result on the player's connection; -1 when it is not answered.
  int32_t RoleLogin(ChargePlayer& player) {
    player.client->Send(net::CSRoleLoginReq{.RoleID = player.roleId});
    const auto in = player.client->Await<net::CSRoleLoginRes>(kUntilAnswered);
    return in ? in->Result.Ret : -1;
  }

  void LogOut(ChargePlayer& player) {
    player.client->Send(net::CSActLogoutReq{});
    ASSERT_TRUE(player.client->Await<net::CSActLogoutRes>(kUntilAnswered));
    player.client.reset();
  }

  nlohmann::json Get(const std::string& target) {
    const testing::HttpAnswer answer = testing::HttpGet(server_->Http().Port(), target);
    EXPECT_EQ(answer.status, 200) << target;
    return nlohmann::json::parse(answer.body, nullptr, false);
  }
  std::string Order(const ChargePlayer& player, uint32_t goodsId = kDiamondPack) {
    const nlohmann::json order = OrderAnswer(player, goodsId);
    EXPECT_EQ(order.value("ret", -1), 0) << order;
    return order.value("OrderID", "");
  }
  // The order that the player's client asks once its connection's charge check of the goods is answered.
  nlohmann::json OrderAnswer(const ChargePlayer& player, uint32_t goodsId = kDiamondPack) {
    EXPECT_EQ(ChargeCheck(player, goodsId), 0);
    return Get(OrderTarget(player, goodsId));
  }
  int32_t ChargeCheck(const ChargePlayer& player, uint32_t goodsId) {
    player.client->Send(net::CSChargeCheckReq{.GoodId = goodsId});
    const auto checked = player.client->Await<net::CSChargeCheckRes>(kUntilAnswered);
    return checked ? checked->Result.Ret : -1;
  }
  // The order of the player's role as its client asks it, with the key of the player's login.
  static std::string OrderTarget(const ChargePlayer& player, uint32_t goodsId = kDiamondPack) {
    return OrderTarget(player, "&loginkey=" + player.loginKey, goodsId);
  }
  static std::string OrderTarget(const ChargePlayer& player, const std::string& login,
                                 uint32_t goodsId = kDiamondPack) {
    return "/charge/order?uin=" + std::to_string(player.uin) + "&worldid=1&roleid=" + std::to_string(player.roleId) +
           "&goodid=" + std::to_string(goodsId) + login;
  }
  // The phone service's query for the player's role, with the key of the player's login, and the number.
  static std::string PhoneQuery(const ChargePlayer& player, const std::string& mobile) {
    return PhoneQuery(player, player.loginKey, mobile);
  }
  static std::string PhoneQuery(const ChargePlayer& player, const std::string& loginKey, const std::string& mobile) {
    return "?uin=" + std::to_string(player.uin) + "&roleid=" + std::to_string(player.roleId) + "&loginkey=" + loginKey +
           "&mobile=" + mobile;
  }
  // A payment of the order as the platform makes it, under an id of the platform's own: a new payment unless
  // `payment` names one made before, as the platform's retry of it does.
  nlohmann::json Pay(const std::string& orderId, const std::string& amount = "6", std::string payment = {}) {
    if (payment.empty()) payment = "platform-" + std::to_string(++payments_);
    return Get("/charge/pay?order_id=" + payment + "&app_order_id=" + orderId + "&amount=" + amount);
  }
  // Runs `send` while another process holds the store's write lock.
  template <class Send>
  void UnderTheLock(Send send) {
    storefile::WriteLock lock(folder_ / "data");
    ASSERT_TRUE(lock.Held());
    ::testing::internal::CaptureStderr();
    send();
    ::testing::internal::GetCapturedStderr();
  }
  // The code last sent to the number, which the server's log shows as a phone would.
  std::string PhoneCode(const std::string& mobile) {
    std::lock_guard lock(logMutex_);
    const std::string head = "phone code for " + mobile + ": ";
    for (auto line = log_.rbegin(); line != log_.rend(); ++line) {
      if (line->starts_with(head)) return line->substr(head.size());
    }
    return {};
  }
  bool Logged(const std::string& line) {
    std::lock_guard lock(logMutex_);
    return std::ranges::find(log_, line) != log_.end();
  }
  // The role's kept welfare state as the store holds it, which a charge counted moves.
  nlohmann::json Welfare(const ChargePlayer& player) const {
    const auto role = server_->Accounts().RoleOf(player.uin, 1);
    const auto state = role->states.find("welfare");
    return state == role->states.end() ? nlohmann::json::object()
                                       : nlohmann::json::parse(state->second, nullptr, false);
  }
  // What each feature that counts charges has counted of the player's, as the store keeps it.
  std::map<std::string, int64_t> ChargesCounted(const ChargePlayer& player) const {
    const auto role = server_->Accounts().RoleOf(player.uin, 1);
    std::map<std::string, int64_t> counted;
    for (const auto& [feature, field] :
         {std::pair{"welfare", "cumuTotal"}, std::pair{"threeDay", "chargeDiamond"}, std::pair{"luck", "treeCharged"},
          std::pair{"snatch", "toFetch"}, std::pair{"festival", "charged"}}) {
      const auto state = role->states.find(feature);
      const nlohmann::json read =
          state == role->states.end() ? nlohmann::json() : nlohmann::json::parse(state->second, nullptr, false);
      counted[std::string(feature) + "." + field] = read.is_object() ? read.value(field, int64_t{-1}) : -1;
    }
    return counted;
  }
  uint32_t Diamonds(const ChargePlayer& player) const { return server_->Accounts().RoleOf(player.uin, 1)->diamond; }
  // How often the goods were delivered to the role, as its charge records count them.
  int32_t Delivered(const ChargePlayer& player, uint32_t goodsId) const {
    const auto role = server_->Accounts().RoleOf(player.uin, 1);
    const auto charge = role->shop.charges.find(static_cast<int32_t>(goodsId));
    return charge == role->shop.charges.end() ? 0 : charge->second.buyNum;
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("lumo-charge-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::mutex logMutex_;
  std::vector<std::string> log_;
  int payments_ = 0;
  std::unique_ptr<DevServer> server_;
  bool allowGm_ = false;  // the console's lines, for a start after it is set
};

}  // namespace devserver::testing
