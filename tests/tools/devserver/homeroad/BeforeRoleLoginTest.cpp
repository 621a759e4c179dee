// A connection whose account is logged in and whose role is not, on this server, plays no role: every request that
// reads or changes one is refused, its handler unrun, and nothing of it is paid or kept. A handler would otherwise pay
// the stored role from the features' memory that never read it, and mark the claim for no role, so that it paid
// again after the role's login. The role login and what a client sends before it are served.

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityTribalCarnival.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameServicePrivate.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"
#include "tools/devserver/StoreFile.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using testing::BareClient;
using testing::kUntilAnswered;

// A once-only claim: its request, with a body that pays a logged-in role, and how its answer's result reads.
struct OnceOnlyClaim {
  uint16_t cmd = 0;
  std::function<net::CSPkg()> request;
  std::function<std::optional<int32_t>(const net::CSPkg& answer)> result;
};

template <class Req, class Res>
OnceOnlyClaim ClaimOf(Req request) {
  return {.cmd = Req::kCmd,
          .request = [request] { return net::BuildCSMsg(request, 0); },
          .result =
              [](const net::CSPkg& answer) {
                const Res* res = answer.Body.Get<Res>();
                return res != nullptr ? std::optional(res->Result.Ret) : std::nullopt;
              }};
}

// The claims that such a connection was paid for again and again: the sign-in's day 1, the free box, the carnival's
// day 1 and the celebration's sign-in.
std::vector<OnceOnlyClaim> OnceOnlyClaims() {
  std::vector<OnceOnlyClaim> claims;
  claims.push_back(ClaimOf<net::CSDailySignActSignReq, net::CSDailySignActSignRes>({.SignDay = 1}));
  claims.push_back(ClaimOf<net::CSGetDailySuperValueFreeGiftReq, net::CSGetDailySuperValueFreeGiftRes>({}));
  claims.push_back(ClaimOf<net::CSTribalCarnivalRecvSignReq, net::CSTribalCarnivalRecvSignRes>({.LoginDay = 1}));
  claims.push_back(ClaimOf<net::CSXianJieActSignAwardReq, net::CSXianJieActSignAwardRes>({.SignDay = 1}));
  return claims;
}

// A package of the command with its record as a new one holds it.
net::CSPkg EmptyRequest(uint16_t cmd) {
  net::CSPkg pkg;
  pkg.Head.create();
  pkg.Head.Cmd = cmd;
  pkg.Body.create(cmd);
  return pkg;
}

// The body's packed bytes, which tell two answers apart whatever their heads hold.
std::vector<uint8_t> BodyBytes(const net::CSPkg& pkg) {
  PbWriteBuf buffer(1 << 16);
  if (pkg.Body.Held() == nullptr || pkg.Body.Held()->pack(buffer) != 0) return {};
  return {buffer.used().begin(), buffer.used().end()};
}

class BeforeRoleLoginTest : public ::testing::Test {
 protected:
  BeforeRoleLoginTest() {
    fs::create_directories(folder_ / "publish");
    Start();
  }
  ~BeforeRoleLoginTest() override {
    client_.reset();
    server_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A server over the folder's store; a second start is a restart, which ends every connection. It starts as a new
  // process would: what the features held in memory of the veteran's role, and of no role, is gone.
  void Start() {
    client_.reset();
    server_.reset();
    DevServerOptions options;
    options.publishFolder = folder_ / "publish";
    options.dataFolder = folder_ / "data";
    server_ = std::make_unique<DevServer>(options, [](const std::string&) {});
    const auto veteran =
        server_->Accounts().RoleOf(server_->Accounts().Authenticate(AccountStore::kVeteran, "veteran")->uin, 1);
    for (const RoleStateKeeper& keeper : server_->Game().RoleStateKeepers()) {
      keeper.load(0, nullptr);
      keeper.load(veteran->roleId, nullptr);
    }
  }
  // A server over a store of its own, where the veteran has claimed nothing yet.
  void StartOnANewStore() {
    client_.reset();
    server_.reset();
    fs::remove_all(folder_ / "data");
    Start();
  }
  // The veteran's account logged in on a new connection, as a reconnect when `reconnect` is set; its role is not.
  void AccountLogin(bool reconnect) {
    const auto session = server_->Accounts().Authenticate(AccountStore::kVeteran, "veteran");
    ASSERT_TRUE(session);
    uin_ = session->uin;
    // The connection before stays open until this login takes the account from it, which is a change of its own.
    auto client = std::make_unique<BareClient>(server_->Game().Port());
    client->Send(net::CSActLoginReq{
        .Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = static_cast<uint8_t>(reconnect)});
    const auto in = client->Await<net::CSActLoginRes>(kUntilAnswered);
    client_ = std::move(client);
    ASSERT_TRUE(in);
    ASSERT_EQ(in->Result.Ret, 0);
    EXPECT_EQ(in->Reconnect, 0) << "no role is resumed";
    roleId_ = in->UinInfo.RoleID;
    ASSERT_TRUE(client_->Beats(kUntilAnswered)) << "what the login pushed is read";
  }
  void RoleLogin() {
    client_->Send(net::CSRoleLoginReq{.RoleID = roleId_});
    const auto in = client_->Await<net::CSRoleLoginRes>(kUntilAnswered);
    ASSERT_TRUE(in);
    ASSERT_EQ(in->Result.Ret, 0);
  }
  // The claim's result, once it is answered; -1 when it is not.
  int32_t Claim(const OnceOnlyClaim& claim) {
    const uint32_t echo = client_->SendPackage(claim.request());
    client_->Send(net::CSHeatBeatReq{});
    for (const net::CSPkg& answer : client_->AwaitAllUntil<net::CSHeatBeatRes>(kUntilAnswered)) {
      if (answer.Head.Echo == echo) return claim.result(answer).value_or(-1);
    }
    return -1;
  }
  // The claims on the connection, past its account login alone, are refused and pay nothing; once the role is
  // logged in, each pays.
  void ClaimsPayOnlyAfterTheRoleLogin() {
    const uint64_t wallet = Wallet();
    for (const OnceOnlyClaim& claim : OnceOnlyClaims()) {
      EXPECT_EQ(Claim(claim), kResultRoleNotLoggedIn) << net::CommandName(claim.cmd);
    }
    EXPECT_EQ(Wallet(), wallet);

    RoleLogin();
    for (const OnceOnlyClaim& claim : OnceOnlyClaims()) {
      const uint64_t before = Wallet();
      EXPECT_EQ(Claim(claim), 0) << net::CommandName(claim.cmd);
      EXPECT_GT(Wallet(), before) << net::CommandName(claim.cmd) << " pays";
    }
  }
  // Sends every request the server handles, but those it serves before the role login, and checks that each is
  // answered with its refusal, and that nothing else comes. The once-only claims carry bodies that pay.
  void SendEveryRequestOfARole() {
    std::map<uint16_t, OnceOnlyClaim> paying;
    for (OnceOnlyClaim& claim : OnceOnlyClaims()) paying.emplace(claim.cmd, std::move(claim));
    std::map<uint32_t, uint16_t> sent;  // by echo
    for (uint32_t cmd = 1; cmd <= UINT16_MAX; ++cmd) {
      const auto request = static_cast<uint16_t>(cmd);
      if (!server_->Game().HandlerOf(request) || server_->Game().ServesBeforeRoleLogin(request)) continue;
      auto found = paying.find(request);
      sent[client_->SendPackage(found != paying.end() ? found->second.request() : EmptyRequest(request))] = request;
    }
    ASSERT_GT(sent.size(), 400u);
    for (const auto& [cmd, claim] : paying) ASSERT_TRUE(server_->Game().HandlerOf(cmd)) << cmd;
    client_->Send(net::CSHeatBeatReq{});
    const std::vector<net::CSPkg> arrived = client_->AwaitAllUntil<net::CSHeatBeatRes>(kUntilAnswered);
    ASSERT_FALSE(arrived.empty()) << "the heartbeat after them is answered";
    std::map<uint32_t, const net::CSPkg*> answers;
    for (size_t i = 0; i + 1 < arrived.size(); ++i) {
      const net::CSPkg& pkg = arrived[i];
      EXPECT_TRUE(sent.contains(pkg.Head.Echo)) << "nothing but the refusals: " << net::CommandName(pkg.Head.Cmd);
      EXPECT_TRUE(answers.emplace(pkg.Head.Echo, &pkg).second) << "one answer a request";
    }
    for (const auto& [echo, cmd] : sent) {
      const FailedReply make = FailedReplyOf(cmd);
      auto answer = answers.find(echo);
      if (make == nullptr) {
        EXPECT_EQ(answer, answers.end()) << net::CommandName(cmd) << ", which has no answer to refuse with";
        continue;
      }
      ASSERT_NE(answer, answers.end()) << net::CommandName(cmd) << " is answered";
      EXPECT_TRUE(BodyBytes(*answer->second) == BodyBytes(make(kResultRoleNotLoggedIn, echo)))
          << net::CommandName(cmd) << " is refused as sent before its role's login, not answered "
          << net::CommandName(answer->second->Head.Cmd);
    }
  }
  // What the store's file holds but the accounts, whose login keys each authentication moves.
  std::map<std::string, std::vector<std::string>> Stored() const {
    return storefile::RowsBeside(folder_ / "data", "accounts");
  }
  uint64_t Wallet() const {
    const auto role = server_->Accounts().RoleOf(uin_, 1);
    return role ? uint64_t{role->gold} + role->diamond : 0;
  }
  // The account's login on the connection that plays a role, as a hostile client sends it: the account's role on
  // the world, made when it has none, is the one the connection may log in next.
  void AccountLoginHere(const std::string& name, const std::string& password, uint16_t world) {
    const auto session = server_->Accounts().Authenticate(name, password);
    ASSERT_TRUE(session);
    if (!server_->Accounts().RoleOf(session->uin, world)) server_->Accounts().CreateRole(session->uin, world, name, 1);
    uin_ = session->uin;
    client_->Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = world, .LoginKey = session->loginKey});
    const auto in = client_->Await<net::CSActLoginRes>(kUntilAnswered);
    ASSERT_TRUE(in);
    ASSERT_EQ(in->Result.Ret, 0);
    roleId_ = in->UinInfo.RoleID;
    ASSERT_TRUE(client_->Beats(kUntilAnswered));
  }

  fs::path folder_ =
      fs::temp_directory_path() / ("lumo-before-role-login-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<BareClient> client_;
  uint32_t uin_ = 0;
  uint64_t roleId_ = 0;
};

// Every request kind of the server that needs a role, on a connection past its account login alone: on the server
// that has read the role's states, and on one started since, which the client's reconnect reaches. The store holds
// byte for byte what it held before.
TEST_F(BeforeRoleLoginTest, EveryRequestOfARoleIsRefusedAndKeepsNothing) {
  AccountLogin(false);
  RoleLogin();
  AccountLogin(false);
  const auto before = Stored();
  SendEveryRequestOfARole();
  EXPECT_EQ(Stored(), before) << "on the server that read the role";

  Start();
  AccountLogin(true);
  const auto restarted = Stored();
  SendEveryRequestOfARole();
  EXPECT_EQ(Stored(), restarted) << "on a server started since";
}

// The claims, made on such a connection before and after a restart, pay nothing; each pays once, after the
// role's login, and never again.
TEST_F(BeforeRoleLoginTest, AOnceOnlyClaimPaysOnceWhateverCameBeforeTheRoleLogin) {
  AccountLogin(false);
  ClaimsPayOnlyAfterTheRoleLogin();
  const uint64_t paid = Wallet();

  Start();
  AccountLogin(true);
  for (const OnceOnlyClaim& claim : OnceOnlyClaims()) {
    EXPECT_EQ(Claim(claim), kResultRoleNotLoggedIn) << net::CommandName(claim.cmd);
  }
  RoleLogin();
  for (const OnceOnlyClaim& claim : OnceOnlyClaims()) {
    EXPECT_NE(Claim(claim), 0) << net::CommandName(claim.cmd) << " was claimed";
  }
  EXPECT_EQ(Wallet(), paid);
}

// A second account login on the connection where a role plays (of another account, or of the same account on another
// world) starts the connection over: the role it played leaves, and the veteran's role, whose kept states no login
// read, is refused every request until its own role login, which its claims then pay once.
TEST_F(BeforeRoleLoginTest, AnAccountLoginOnAConnectionPlayingARolePlaysNoRoleUntilItsOwnRoleLogin) {
  struct Case {
    std::string name;
    std::string password;
    uint16_t world;
  };
  const Case playedFirst[] = {{"another-account", "pw", 1}, {AccountStore::kVeteran, "veteran", 2}};
  for (const Case& c : playedFirst) {
    SCOPED_TRACE(c.name + " on world " + std::to_string(c.world) + " played first");
    StartOnANewStore();
    client_ = std::make_unique<BareClient>(server_->Game().Port());
    AccountLoginHere(c.name, c.password, c.world);
    RoleLogin();
    AccountLoginHere(AccountStore::kVeteran, "veteran", 1);
    ClaimsPayOnlyAfterTheRoleLogin();
  }
}

// The account login takes the worlds the directory lists, and no other: a world id of its own choosing (one past
// the list, 0, a negative one) is refused with the client's text, on a fresh connection or on one logged in on a
// listed world, so that the account makes no role there and its role name is not taken again beside its own.
TEST_F(BeforeRoleLoginTest, AnAccountLoginNamingAWorldTheDirectoryDoesNotListIsRefused) {
  const auto session = server_->Accounts().Authenticate("roamer", "pw");
  ASSERT_TRUE(session);
  const auto login = [&](int32_t world) {
    client_->Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = world, .LoginKey = session->loginKey});
    const auto in = client_->Await<net::CSActLoginRes>(kUntilAnswered);
    return in ? in->Result.Ret : -1;
  };
  const auto create = [&] {
    client_->Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = "Roamer"});
    const auto created = client_->Await<net::CSRoleCreateRes>(kUntilAnswered);
    return created ? created->Result.Ret : -1;
  };
  constexpr int32_t kNotListed = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SVR_STATE_NOT_OPEN);
  for (const bool afterAListedOne : {false, true}) {
    for (const int32_t world : {3, 999, 0, -1}) {
      SCOPED_TRACE("world " + std::to_string(world) + (afterAListedOne ? " after world 1" : ""));
      client_ = std::make_unique<BareClient>(server_->Game().Port());
      if (afterAListedOne) {
        ASSERT_EQ(login(1), 0);
      }
      EXPECT_EQ(login(world), kNotListed);
      if (!afterAListedOne) {
        EXPECT_NE(create(), 0);
      }
      EXPECT_FALSE(server_->Accounts().RoleOf(session->uin, world));
    }
  }
  for (const int32_t world : {1, 2}) {
    client_ = std::make_unique<BareClient>(server_->Game().Port());
    ASSERT_EQ(login(world), 0) << world;
    EXPECT_EQ(create(), 0) << world;
    EXPECT_TRUE(server_->Accounts().RoleOf(session->uin, world)) << world;
  }
}

}  // namespace
}  // namespace devserver
