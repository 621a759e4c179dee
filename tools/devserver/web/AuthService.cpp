#include "devserver/web/AuthService.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "Engine/text/NameText.h"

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
// it was kept, or it has no account number left to register one. The client shows it as a login failed with this code.
constexpr int kNotKept = 1;
// An account name that is not clean text: not valid UTF-8, holding a control character (a line break among them) or
// a format character (a bidirectional control, a zero-width space), or a combining mark with no letter before it,
// as role names may not. The store keeps text that any reader of it can decode and show as it was typed; the
// client shows this code with its text for unknown failures.
constexpr int kNameNotText = 10;

Response Answer(const Authentication& outcome) {
  if (!outcome.kept) {
    return Response::Json(json{{"ret", kNotKept}, {"info", "the account store could not keep the login"}}.dump());
  }
  const std::optional<Session>& session = outcome.session;
  if (!session && !outcome.refusal.empty()) {
    return Response::Json(json{{"ret", kNotKept}, {"info", outcome.refusal}}.dump());
  }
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
        // No account opens with an empty password, a new one included; the name is taken without the blanks
        // around it.
        const std::string name(engine::names::Trim(FormText(request, "uuid")));
        if (!engine::names::CharactersAllowed(name)) {
          return Response::Json(json{{"ret", kNameNotText}, {"info", "the account name is not clean text"}}.dump());
        }
        if (password.empty()) return Answer({});
        accounts_.Authenticate(name, password, [respond](const Authentication& outcome) { respond(Answer(outcome)); });
        return std::nullopt;
      });
}

}  // namespace devserver
