#pragma once

// The phone service that a desktop client uses in place of the platform SDK's ("PhoneBindPath" of the client's
// platform configuration): "/code" makes a code for the logged-in role and the number, which the server's log
// shows in place of a phone message; "/bind" binds the role's account when number and code match, and pushes the
// role its new bind state. Both carry the key of the account's login ("loginkey"), as the SDK's own service knows
// whose phone it binds. Answers are the SDK's JSON: "ret" 0, or another value with the reason in "info".

#include <cstdint>
#include <optional>

#include "devserver/net/Router.h"

namespace devserver {

class AccountStore;
class GameService;

class PhoneService {
 public:
  static constexpr const char* kCodePath = "/phone/code";
  static constexpr const char* kBindPath = "/phone/bind";

  PhoneService(AccountStore& accounts, GameService& game) : accounts_(accounts), game_(game) {}
  void AddRoutes(Router& router) const;

 private:
  std::optional<Response> RoleOfRequest(const Request& request, uint32_t& uin, uint64_t& roleId) const;
  std::optional<Response> SendCode(const Request& request, const Responder& respond) const;
  std::optional<Response> Bind(const Request& request, const Responder& respond) const;

  AccountStore& accounts_;
  GameService& game_;
};

}  // namespace devserver
