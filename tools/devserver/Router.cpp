/*
 * Keeps the routes in the order they were added and hands a request to the first whose path and
 * method both fit.
 */
#include "devserver/Router.h"

namespace devserver {

void Router::Add(std::string method, std::string path, Handler handler) {
  routes_.push_back(Route{std::move(method), std::move(path), std::move(handler)});
}

bool Router::Matches(const Route& route, const std::string& path) {
  if (!route.path.empty() && route.path.back() == '/') {
    // "/photo/image/" matches "/photo/image/a" but not itself, as something must follow the slash.
    return path.size() > route.path.size() && path.compare(0, route.path.size(), route.path) == 0;
  }
  return path == route.path;
}

Response Router::Dispatch(const Request& request) const {
  bool pathKnown = false;
  for (const Route& route : routes_) {
    if (!Matches(route, request.path)) {
      continue;
    }
    // A path known only under other methods answers 405 instead of not found.
    pathKnown = true;
    if (route.method == request.method || (route.method == "GET" && request.method == "HEAD")) {
      return route.handler(request);
    }
  }
  return pathKnown ? Response::Text(405, "method not allowed") : Response::NotFound();
}

}  // namespace devserver
