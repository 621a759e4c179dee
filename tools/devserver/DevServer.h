#pragma once

// The development server as a whole: its services and the HTTP server that routes to them. Each service is one
// file and adds its own routes; later services (login, levels) join here the same way.

#include <cstdint>
#include <filesystem>

#include "devserver/AnalyticsService.h"
#include "devserver/ContentService.h"
#include "devserver/HttpServer.h"
#include "devserver/VersionService.h"

namespace devserver {

struct DevServerOptions {
  std::filesystem::path publishFolder;
  std::uint16_t port = 0;  // 0 picks a free one
  VersionOptions version;
};

class DevServer {
 public:
  explicit DevServer(const DevServerOptions& options, LogSink log = LogToStdout);

  HttpServer& Http() { return http_; }
  const AnalyticsService& Analytics() const { return analytics_; }

 private:
  Router MakeRouter() const;

  ContentService content_;
  VersionService version_;
  AnalyticsService analytics_;
  HttpServer http_;  // last: its routes call the services above
};

}  // namespace devserver
