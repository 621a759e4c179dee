#pragma once

// The route table: each service adds the paths it answers. A route matches its exact path, or, when it ends in
// "/", every path below it.

#include <functional>
#include <string>
#include <vector>

#include "devserver/Http.h"

namespace devserver {

using Handler = std::function<Response(const Request&)>;

class Router {
 public:
  // `method` is "GET" or "POST"; a GET route also answers HEAD, without the body.
  void Add(std::string method, std::string path, Handler handler);
  Response Dispatch(const Request& request) const;

 private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };
  static bool Matches(const Route& route, const std::string& path);

  std::vector<Route> routes_;
};

}  // namespace devserver
