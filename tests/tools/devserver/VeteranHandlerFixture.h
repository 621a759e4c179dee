#pragma once

// The handler tests' fixture: the veteran's stored role behind a connection that is never open, so that handlers
// answer into nothing and a test reads what they stored.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace devserver::testing {

class QuietConnection : public GameConnection {
 public:
  using GameConnection::GameConnection;
  void Start() override {}
  void Close() override {}

 protected:
  bool IsOpen() const override { return false; }
  void WriteBytes(const std::vector<uint8_t>&) override {}
};

class VeteranHandlerFixture : public ::testing::Test {
 public:
  VeteranHandlerFixture() {
    uin_ = accounts_.Authenticate("veteran", "veteran")->uin;
    connection_->uin = uin_;
  }
  // The handlers run on the test's thread, as on a server thread: a battle they start or re-run gives the thread
  // the server's kernel host, which must not outlive the test.
  ~VeteranHandlerFixture() override { BattleCore::BattleContext::ThreadDriver(nullptr); }

  StoredRole Role() const { return *accounts_.RoleOf(uin_, 1); }
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts_.UpdateRole(uin_, role);
  }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }

 protected:
  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<QuietConnection> connection_ = std::make_shared<QuietConnection>(service_);
  uint32_t uin_ = 0;
};

}  // namespace devserver::testing
