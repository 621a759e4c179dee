#pragma once

// The handler tests' fixture: the veteran's account in a fresh store, the game service over it, and a connection
// that is never open, so that handlers answer into nothing and the test reads what the store kept. The veteran's
// role is in play as after its login, and what the server keeps for its process is as the test found it after.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "QuietConnection.h"
#include "ServerProcessState.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"

namespace devserver::testing {

class HandlerTest : public ::testing::Test {
 public:
  HandlerTest() {
    uin_ = accounts_.Authenticate("veteran", "veteran")->uin;
    connection_->uin = uin_;
    process_.Enter(Role());
  }

  // The veteran's role in the first world, as the store holds it now.
  StoredRole Role() const { return *accounts_.RoleOf(uin_, 1); }
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts_.UpdateRole(uin_, role);
  }
  // The bag's stack number of the item, as the role data numbers the stacks; 0 when none holds it.
  uint32_t StackOf(uint32_t itemId) const {
    const auto& items = Role().items;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].itemId == itemId) return static_cast<uint32_t>(i + 1);
    }
    return 0;
  }
  // Runs the request's handler as the veteran's connection would.
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }

  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<QuietConnection> connection_ = std::make_shared<QuietConnection>(service_);
  uint32_t uin_ = 0;
  ServerProcessState process_{service_};
};

}  // namespace devserver::testing
