#pragma once

// Sample pictures that configurations name by full address, for pages that download their pictures: GET
// /sample/service_head.png (the VIP service agent's head) and GET /sample/service_code.png (the code to add the
// service). They are drawn when first asked for, so the server needs no picture files.

#include <string>

#include "devserver/net/Router.h"

namespace devserver {

class SamplePictureService {
 public:
  static constexpr const char* kRoute = "/sample/";
  static constexpr const char* kServiceHead = "/sample/service_head.png";
  static constexpr const char* kServiceCode = "/sample/service_code.png";

  void AddRoutes(Router& router) const;
  static Response Picture(const Request& request);

  // The PNG bytes of the sample picture at `path`, or empty for a path that names none.
  static std::string PictureAt(const std::string& path);
};

}  // namespace devserver
