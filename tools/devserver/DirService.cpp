/*
 * Answers the directory request with one loopback world and the roles of the account that the
 * query names. The port function is called anew for each request, so the reply carries the port as
 * it stands then.
 */
#include "devserver/DirService.h"

#include <nlohmann/json.hpp>

namespace devserver {
using nlohmann::json;

void DirService::AddRoutes(Router& router) const {
  router.Add("GET", "/dir", [this](const Request& request) {
    json roles = json::array();
    auto uin = request.query.find("uin");
    if (uin != request.query.end()) {
      // Text that is no number parses as 0, so it is looked up as account 0.
      auto account = accounts_.Account(static_cast<uint32_t>(std::strtoul(uin->second.c_str(), nullptr, 10)));
      // An unknown account gives an empty list, and the world is still sent.
      for (const auto& role : account ? account->roles : std::vector<StoredRole>{}) {
        roles.push_back({{"world_id", std::to_string(role.worldId)},
                         {"level", std::to_string(role.level)},
                         {"role_name", role.name}});
      }
    }
    json world = {{"world_id", kWorldId},   {"world_name", "Loopback"}, {"state", "open|run|new"},
                  {"conn_ip", "127.0.0.1"}, {"conn_port", gamePort_()}, {"enter_svr_notice", ""},
                  {"uin_open_time", 0},     {"ispingshen", 0}};
    json reply = {{"world_list", json::array({world})}, {"last_vist_worlds", json::array()}, {"role_world_ids", roles}};
    return Response::Json(reply.dump());
  });
}

}  // namespace devserver
