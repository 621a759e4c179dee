#include "devserver/DevServer.h"

#include "devserver/BattleRerun.h"

namespace devserver {

namespace {

// Before any part of the server reads a table.
const std::filesystem::path& WithBattleContent(const DevServerOptions& options) {
  if (!options.battleContent.empty()) UseBattleContent(options.battleContent);
  return options.publishFolder;
}

}  // namespace

DevServer::DevServer(const DevServerOptions& options, LogSink log)
    : content_(WithBattleContent(options)),
      version_(options.publishFolder, options.version),
      accounts_(options.dataFolder, options.veteranPassword, options.storeBusyTimeout),
      game_(accounts_, options.encKey, log),
      auth_(accounts_),
      dir_(
          accounts_, [this] { return game_.Port(); }, [this] { return game_.WebSocketPort(); }),
      loginTexts_([this] { return http_.BaseUrl(); }),
      photos_(options.dataFolder),
      charge_(accounts_, game_),
      phone_(accounts_, game_),
      http_(MakeRouter(), options.port, std::move(log)) {
  game_.SetGmAllowed(options.allowGm);
  // The game service's threads answer until it is destroyed, after the web server: they keep the address itself.
  game_.SetHttpBaseUrl([url = http_.BaseUrl()] { return url; });
  game_.WatchTheDays();
}

Router DevServer::MakeRouter() const {
  Router router;
  version_.AddRoutes(router);
  content_.AddRoutes(router);
  analytics_.AddRoutes(router);
  auth_.AddRoutes(router);
  dir_.AddRoutes(router);
  loginTexts_.AddRoutes(router);
  photos_.AddRoutes(router);
  charge_.AddRoutes(router);
  phone_.AddRoutes(router);
  voiceClips_.AddRoutes(router);
  samplePictures_.AddRoutes(router);
  return router;
}

}  // namespace devserver
