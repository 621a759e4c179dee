#include "devserver/DevServer.h"

namespace devserver {

DevServer::DevServer(const DevServerOptions& options, LogSink log)
    : content_(options.publishFolder),
      version_(options.publishFolder, options.version),
      http_(MakeRouter(), options.port, std::move(log)) {}

Router DevServer::MakeRouter() const {
  Router router;
  version_.AddRoutes(router);
  content_.AddRoutes(router);
  analytics_.AddRoutes(router);
  return router;
}

}  // namespace devserver
