#pragma once

// The login screen's operator texts: GET /notice (the announcements), GET /privacy?openType=user|yinsi (the user
// agreement or the privacy policy) and GET /stopreason?worldid=N (why a world is not running).

#include <string>

#include "devserver/net/Router.h"

namespace devserver {

class LoginTextService {
 public:
  // Page addresses are built on `baseUrl`, this server's own address.
  explicit LoginTextService(std::function<std::string()> baseUrl) : baseUrl_(std::move(baseUrl)) {}
  void AddRoutes(Router& router) const;

 private:
  std::function<std::string()> baseUrl_;
};

}  // namespace devserver
