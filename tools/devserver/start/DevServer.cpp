#include "devserver/start/DevServer.h"

#include <fstream>
#include <string>
#include <system_error>

#include "devserver/frame/BattleRerun.h"

namespace devserver {

namespace {

// The game's ports are kept in the data folder, so that a server started again over it listens where the last one
// did and its clients' reconnects, which go to the address they remember, find it.
std::filesystem::path GamePortsFile(const std::filesystem::path& dataFolder) { return dataFolder / "game-ports"; }

// The ports the last server over the data folder listened on; a file missing or unreadable gives free ones.
GamePorts KeptGamePorts(const std::filesystem::path& dataFolder) {
  GamePorts ports;
  if (dataFolder.empty()) return ports;
  std::ifstream in(GamePortsFile(dataFolder));
  std::string name;
  unsigned value = 0;
  while (in >> name >> value) {
    if (value > 65535) return {};
    if (name == "game") ports.game = static_cast<std::uint16_t>(value);
    if (name == "websocket") ports.webSocket = static_cast<std::uint16_t>(value);
  }
  return ports;
}

// Written whole and then renamed, so that a start never reads half of it.
void KeepGamePorts(const std::filesystem::path& dataFolder, const GameService& game, const LogSink& log) {
  if (dataFolder.empty()) return;
  const std::filesystem::path file = GamePortsFile(dataFolder);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "game " << game.Port() << "\nwebsocket " << game.WebSocketPort() << "\n";
    written = static_cast<bool>(out.flush());
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, file, error);
  if (!written || error) {
    log("game: cannot keep the game's ports in " + file.string() + ", so the next start may take others");
  }
}

// Before any part of the server reads a table.
const std::filesystem::path& WithBattleContent(const DevServerOptions& options) {
  if (!options.battleContent.empty()) UseBattleContent(options.battleContent);
  return options.publishFolder;
}

}  // namespace

DevServer::DevServer(const DevServerOptions& options, LogSink log)
    : folder_(options.dataFolder, log),
      http_(options.port, log),
      clock_(options.dataFolder),
      content_(WithBattleContent(options)),
      version_(options.publishFolder, options.version),
      accounts_(options.dataFolder, options.veteranPassword, options.storeBusyTimeout),
      game_(accounts_, options.encKey, log, KeptGamePorts(options.dataFolder)),
      auth_(accounts_),
      dir_(
          accounts_, [this] { return game_.Port(); }, [this] { return game_.WebSocketPort(); }),
      loginTexts_([this] { return http_.BaseUrl(); }),
      photos_(accounts_, options.dataFolder),
      charge_(accounts_, game_),
      phone_(accounts_, game_),
      voiceClips_(accounts_, options.dataFolder) {
  http_.Serve(MakeRouter());
  folder_.Announce(http_.BaseUrl());
  KeepGamePorts(options.dataFolder, game_, log);
  game_.SetGmAllowed(options.allowGm);
  // The game service's threads answer until it is destroyed, after the web server: they keep the address itself.
  game_.SetHttpBaseUrl([url = http_.BaseUrl()] { return url; });
  game_.WatchTheDays();
}

DevServer::~DevServer() { http_.Stop(); }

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
