#include "devserver/web/PhoneService.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "devserver/web/AuthService.h"

namespace devserver {

namespace {

using nlohmann::json;

constexpr int kRetRefused = 1;

Response Answer(const std::string& refusal) {
  if (refusal.empty()) return Response::Json(json{{"ret", 0}}.dump());
  return Response::Json(json{{"ret", kRetRefused}, {"info", refusal}}.dump());
}

// The refusal of work on the role's connection, or empty once it is done and kept.
std::string Refusal(const std::string& refusal, const GameService::RoleWork& work) {
  if (!work.delivered) return "the role is not logged in";
  if (refusal.empty() && !work.kept) return "the account store could not keep it";
  return refusal;
}

}  // namespace

// Both run on the role's connection and wait for the store's write there; every other request is served meanwhile.
void PhoneService::AddRoutes(Router& router) const {
  router.AddWaiting("GET", kCodePath,
                    [this](const Request& request, const Responder& respond) { return SendCode(request, respond); });
  router.AddWaiting("GET", kBindPath,
                    [this](const Request& request, const Responder& respond) { return Bind(request, respond); });
}

// The role of the request's account, whose login key it must carry: the number given is the caller's phone, so a
// code or binding asked for another account's role would bind that account to the caller's number.
std::optional<Response> PhoneService::RoleOfRequest(const Request& request, uint32_t& uin, uint64_t& roleId) const {
  if (!ParseNumber(QueryText(request, "uin"), uin) || !ParseNumber(QueryText(request, "roleid"), roleId)) {
    return Answer("uin and roleid are numbers");
  }
  if (!accounts_.CheckLoginKey(uin, QueryText(request, "loginkey"))) return Answer(AuthService::kNotTheAccountsKey);
  return std::nullopt;
}

std::optional<Response> PhoneService::SendCode(const Request& request, const Responder& respond) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  if (auto refused = RoleOfRequest(request, uin, roleId)) return refused;
  const std::string mobile = QueryText(request, "mobile");
  auto refusal = std::make_shared<std::string>();
  auto code = std::make_shared<std::string>();
  const auto send = [&accounts = accounts_, mobile, refusal, code](GameConnection& connection) {
    const net::CSPkg none;
    GameContext context{connection, accounts, none};
    *refusal = SendPhoneCode(context, mobile, *code);
  };
  game_.WithRoleConnectionThen(uin, roleId, send,
                               [&game = game_, mobile, refusal, code, respond](const GameService::RoleWork& work) {
                                 const std::string why = Refusal(*refusal, work);
                                 // The log is this server's phone: the code is read there, as from a message.
                                 if (why.empty()) game.Log("phone code for " + mobile + ": " + *code);
                                 respond(Answer(why));
                               });
  return std::nullopt;
}

std::optional<Response> PhoneService::Bind(const Request& request, const Responder& respond) const {
  uint32_t uin = 0;
  uint64_t roleId = 0;
  if (auto refused = RoleOfRequest(request, uin, roleId)) return refused;
  auto refusal = std::make_shared<std::string>();
  const auto bind = [&accounts = accounts_, mobile = QueryText(request, "mobile"), code = QueryText(request, "code"),
                     refusal](GameConnection& connection) {
    const net::CSPkg none;
    GameContext context{connection, accounts, none};
    *refusal = BindPhone(context, mobile, code);
  };
  game_.WithRoleConnectionThen(uin, roleId, bind, [refusal, respond](const GameService::RoleWork& work) {
    respond(Answer(Refusal(*refusal, work)));
  });
  return std::nullopt;
}

}  // namespace devserver
