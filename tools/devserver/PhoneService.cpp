/*
 * Serves two GET routes that send a phone code and bind a phone for a role that is logged in. Each
 * reads uin and roleid from the query, runs its step on that role's live connection and turns the
 * resulting refusal text into JSON.
 */
#include "devserver/PhoneService.h"

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/GameService.h"
#include "devserver/WelfareStore.h"

namespace devserver {

namespace {

using nlohmann::json;

constexpr int kRetRefused = 1;

// An empty refusal means success and gives ret 0; other text gives ret 1 with the text as info.
Response Answer(const std::string& refusal) {
  if (refusal.empty()) return Response::Json(json{{"ret", 0}}.dump());
  return Response::Json(json{{"ret", kRetRefused}, {"info", refusal}}.dump());
}

}  // namespace

// The handlers capture `this`, so the service must outlive the router that holds them.
void PhoneService::AddRoutes(Router& router) const {
  router.Add("GET", kCodePath, [this](const Request& request) { return SendCode(request); });
  router.Add("GET", kBindPath, [this](const Request& request) { return Bind(request); });
}

Response PhoneService::SendCode(const Request& request) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "roleid"), roleId)) {
    return Answer("uin and roleid are numbers");
  }
  const std::string mobile = QueryText(request, "mobile");
  // This text stands unless the callback runs and overwrites it. The callback writes to locals by
  // reference, so it must finish before WithRoleConnection returns.
  std::string refusal = "the role is not logged in";
  std::string code;
  game_.WithRoleConnection(uin, roleId, [&](GameConnection& connection) {
    // No game request lies behind an HTTP call, so the context gets an empty package.
    const net::CSPkg none;
    GameContext context{connection, accounts_, none};
    refusal = SendPhoneCode(context, mobile, code);
  });
  // The log is this server's phone: the code is read there, as from a message.
  if (refusal.empty()) game_.Log("phone code for " + mobile + ": " + code);
  return Answer(refusal);
}

Response PhoneService::Bind(const Request& request) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "roleid"), roleId)) {
    return Answer("uin and roleid are numbers");
  }
  std::string refusal = "the role is not logged in";
  game_.WithRoleConnection(uin, roleId, [&](GameConnection& connection) {
    const net::CSPkg none;
    GameContext context{connection, accounts_, none};
    refusal = BindPhone(context, QueryText(request, "mobile"), QueryText(request, "code"));
  });
  return Answer(refusal);
}

}  // namespace devserver
