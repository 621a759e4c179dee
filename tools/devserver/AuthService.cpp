#include "devserver/AuthService.h"

#include <nlohmann/json.hpp>

namespace devserver {
using nlohmann::json;

namespace {

// The client writes a space in a query as "+".
std::string QueryText(const Request& request, const std::string& key) {
  auto found = request.query.find(key);
  std::string text = found == request.query.end() ? std::string() : found->second;
  for (char& c : text) {
    if (c == '+') c = ' ';
  }
  return text;
}

constexpr int kWrongPassword = 1;

}  // namespace

void AuthService::AddRoutes(Router& router) const {
  router.Add("GET", "/auth", [this](const Request& request) {
    auto session = accounts_.Authenticate(QueryText(request, "uuid"), QueryText(request, "passwd"));
    if (!session) {
      // The client gives codes 6 to 9 texts of their own (6 is a suspended account); a wrong password is none.
      return Response::Json(json{{"ret", kWrongPassword}, {"info", "wrong account or password"}}.dump());
    }
    return Response::Json(json{{"ret", 0},
                               {"info", ""},
                               {"uin", session->uin},
                               {"authtime", session->authTime},
                               {"loginkey", session->loginKey},
                               {"channelname", kChannelName},
                               {"channeltype", 0}}
                              .dump());
  });
}

}  // namespace devserver
