#pragma once

// The route table: each service adds the paths it answers. A route matches its exact path, or, when it ends in
// "/", every path below it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/net/Http.h"

namespace devserver {

using Handler = std::function<Response(const Request&)>;
// Gives the answer of a request whose route waits for something (the account store's write), once, from any thread.
using Responder = std::function<void(Response)>;
// A route that may wait: it answers at once with the response it returns, or returns none and answers through the
// responder later. It never blocks, since the server's loop serves every other request meanwhile.
using WaitingHandler = std::function<std::optional<Response>(const Request&, const Responder&)>;

class Router {
 public:
  // `method` is "GET" or "POST"; a GET route also answers HEAD, without the body.
  void Add(std::string method, std::string path, Handler handler);
  void AddWaiting(std::string method, std::string path, WaitingHandler handler);
  // The route's answer, or none when the route answers through `respond` later.
  std::optional<Response> Dispatch(const Request& request, const Responder& respond) const;

 private:
  struct Route {
    std::string method;
    std::string path;
    WaitingHandler handler;
  };
  static bool Matches(const Route& route, const std::string& path);

  std::vector<Route> routes_;
};

}  // namespace devserver
