/*
 * Answers the server directory request with two worlds and the roles of one account. A request
 * without a uin gets an empty role list, while one whose uin is not a number or whose key does not
 * match gets 403 and no worlds.
 */
#include "devserver/web/DirService.h"

#include <nlohmann/json.hpp>

#include "devserver/web/AuthService.h"

namespace devserver {
using nlohmann::json;

namespace {
json World(int32_t id, const char* name, const char* state, const char* host, uint16_t port) {
  return {{"world_id", id},    {"world_name", name},     {"state", state},     {"conn_ip", host},
          {"conn_port", port}, {"enter_svr_notice", ""}, {"uin_open_time", 0}, {"ispingshen", 0}};
}
}  // namespace

void DirService::AddRoutes(Router& router) const {
  router.Add("GET", "/dir", [this](const Request& request) {
    json roles = json::array();
    auto uin = request.query.find("uin");
    if (uin != request.query.end()) {
      // An account's roles are told only to its own login, as the key that /auth gave it shows.
      uint32_t number = 0;
      // The order matters: the key is checked only once `number` has been parsed.
      if (!ParseNumber(uin->second, number) || !accounts_.CheckLoginKey(number, QueryText(request, "loginkey"))) {
        return Response{403, "application/json", json{{"ret", 1}, {"info", AuthService::kNotTheAccountsKey}}.dump()};
      }
      auto account = accounts_.Account(number);
      // The conditional makes a copy of the roles that lives for the whole loop; an account not
      // found gives an empty list.
      for (const auto& role : account ? account->roles : std::vector<StoredRole>{}) {
        // World id and level go out as strings here, though `World` writes its "world_id" as a
        // number.
        roles.push_back({{"world_id", std::to_string(role.worldId)},
                         {"level", std::to_string(role.level)},
                         {"role_name", role.name}});
      }
    }
    // The ports are asked for on each request, so the reply follows what the callbacks return at
    // that time.
    json worlds = json::array({World(kWorldId, "Loopback", "open|run|new", "127.0.0.1", gamePort_()),
                               World(kWebWorldId, "Loopback (web)", "open|run", "ws://127.0.0.1", webSocketPort_())});
    json reply = {{"world_list", worlds}, {"last_vist_worlds", json::array()}, {"role_world_ids", roles}};
    return Response::Json(reply.dump());
  });
}

}  // namespace devserver
