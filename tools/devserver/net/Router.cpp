/*
 * Keeps the routes in the order added and answers a request with the first whose path and method
 * both fit. Plain handlers are wrapped as waiting ones, so dispatch knows a single kind.
 */
#include "devserver/net/Router.h"

namespace devserver {

void Router::Add(std::string method, std::string path, Handler handler) {
  AddWaiting(std::move(method), std::move(path),
             [handler = std::move(handler)](const Request& request, const Responder&) -> std::optional<Response> {
               return handler(request);
             });
}

void Router::AddWaiting(std::string method, std::string path, WaitingHandler handler) {
  routes_.push_back(Route{std::move(method), std::move(path), std::move(handler)});
}

bool Router::Matches(const Route& route, const std::string& path) {
  // A route "/a/" takes "/a/b" but not "/a/" itself.
  if (!route.path.empty() && route.path.back() == '/') {
    return path.size() > route.path.size() && path.compare(0, route.path.size(), route.path) == 0;
  }
  return path == route.path;
}

std::optional<Response> Router::Dispatch(const Request& request, const Responder& respond) const {
  bool pathKnown = false;
  for (const Route& route : routes_) {
    if (!Matches(route, request.path)) {
      continue;
    }
    // Remembered past a wrong method: a later route may still answer, and failing that the reply
    // is 405.
    pathKnown = true;
    if (route.method == request.method || (route.method == "GET" && request.method == "HEAD")) {
      return route.handler(request, respond);
    }
  }
  return pathKnown ? Response::Text(405, "method not allowed") : Response::NotFound();
}

}  // namespace devserver
