#include "devserver/AuthService.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "Support/Utf8.h"

namespace devserver {
using nlohmann::json;

namespace {

// The client writes a space in a query as "+".
std::string FormText(const Request& request, const std::string& key) {
  std::string text = QueryText(request, key);
  for (char& c : text) {
    if (c == '+') c = ' ';
  }
  return text;
}

// The client's code for an account that the name and password do not open (its other codes, 6 a suspended
// account, 7 a taken binding and 9 an expired login, have no cause here).
constexpr int kWrongPassword = 8;
// The service's own failure: the account store could not write the registration or the login key, so nothing of
// it was kept. The client shows it as a login failed with this code.
constexpr int kNotKept = 1;

Response Answer(const Authentication& outcome) {
  if (!outcome.kept) {
    return Response::Json(json{{"ret", kNotKept}, {"info", "the account store could not keep the login"}}.dump());
  }
  const std::optional<Session>& session = outcome.session;
  if (!session) {
    return Response::Json(json{{"ret", kWrongPassword}, {"info", "wrong account or password"}}.dump());
  }
  return Response::Json(json{{"ret", 0},
                             {"info", ""},
                             {"uin", session->uin},
                             {"authtime", session->authTime},
                             {"loginkey", session->loginKey},
                             {"channelname", AuthService::kChannelName},
                             {"channeltype", 0}}
                            .dump());
}

}  // namespace

// A registration or login waits for the store's write; the answer goes out once it is kept, and every other request
// is served meanwhile.
void AuthService::AddRoutes(Router& router) const {
  router.AddWaiting(
      "GET", "/auth", [this](const Request& request, const Responder& respond) -> std::optional<Response> {
        const std::string password = FormText(request, "passwd");
        // No account opens with an empty password, a new one included; the name is taken without the spaces around it.
        const std::string name(lumo::utf8::TrimSpaces(FormText(request, "uuid")));
        if (password.empty()) return Answer({});
        accounts_.Authenticate(name, password, [respond](const Authentication& outcome) { respond(Answer(outcome)); });
        return std::nullopt;
      });
}

}  // namespace devserver
