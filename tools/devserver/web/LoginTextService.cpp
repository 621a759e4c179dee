/*
 * Registers three GET routes that answer with fixed texts as JSON. The notices and the agreement
 * also carry page links, built from the base address that the callback gives at each request. The
 * handlers that use it hold `this`, so the service must live as long as the router may call them.
 */
#include "devserver/web/LoginTextService.h"

#include <nlohmann/json.hpp>

namespace devserver {
using nlohmann::json;

namespace {

json Notice(const char* title, const char* status, const std::string& url, const char* text) {
  return {{"title", title}, {"status", status}, {"url", url}, {"descTxt", text}};
}

// A missing parameter and an empty one both come back as an empty string, so the handlers refuse
// them alike.
std::string Query(const Request& request, const std::string& key) {
  auto found = request.query.find(key);
  return found == request.query.end() ? std::string() : found->second;
}

}  // namespace

void LoginTextService::AddRoutes(Router& router) const {
  router.Add("GET", "/notice", [this](const Request&) {
    std::string base = baseUrl_();
    json list = json::array({Notice("Welcome", "hot", base + "/page/welcome", "Welcome to the development server."),
                             Notice("Test worlds", "new", base + "/page/worlds", "Every world runs on this machine.")});
    return Response::Json(json{{"list", list}}.dump());
  });
  router.Add("GET", "/privacy", [this](const Request& request) {
    std::string type = Query(request, "openType");
    // Checked before `type` is joined to the link, so "content_url" can end only in "/page/user"
    // or "/page/yinsi".
    if (type != "user" && type != "yinsi") return Response::Text(400, "openType is user or yinsi");
    bool user = type == "user";
    json reply = {{"title", user ? "User Agreement" : "Privacy Policy"},
                  {"content", user ? "Play fair.\nKeep your password to yourself." : "Only your account name is kept."},
                  {"content_url", baseUrl_() + "/page/" + type}};
    return Response::Json(reply.dump());
  });
  router.Add("GET", "/stopreason", [](const Request& request) {
    // The id only has to be present: its value is not looked up, and every world gets the same
    // reason.
    if (Query(request, "worldid").empty()) return Response::Text(400, "worldid is required");
    return Response::Json(json{{"stop_reason", "The world is resting for maintenance."}}.dump());
  });
}

}  // namespace devserver
