// lumo-devserver: a stand-in for the game's services, for development and tests, on loopback only.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "devserver/frame/BattleRerun.h"
#include "devserver/start/DevServer.h"

namespace {

// Written whole and then renamed, so that a reader never sees half a number.
bool WritePortFile(const std::filesystem::path& path, std::uint16_t port) {
  std::filesystem::path temporary = path;
  // The suffix goes onto the whole file name, so "port" becomes "port.tmp" in the same folder, and
  // the rename stays within one file system.
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << port << "\n";
    // The flush pushes the buffered number out, so a failed open or a full disk shows here, while
    // the old file at the path is still untouched.
    if (!out.flush()) {
      return false;
    }
  }
  std::error_code error;
  // With an error code passed, a failed rename is answered as false instead of thrown; a file
  // already at the path is replaced.
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"lumo-devserver: the game's services for development and tests, on 127.0.0.1 and ::1 only"};
  devserver::DevServerOptions options;
  std::string portFile;
  app.add_option("publish", options.publishFolder, "The publish folder whose version and files are served")->required();
  app.add_option("--port", options.port, "The port to listen on (default: a free one, printed at start)");
  app.add_option("--port-file", portFile, "Write the chosen port to this file once listening");
  app.add_option("--app-version", options.version.appVersion,
                 "The program version served; clients of another version are refused (default: any)");
  app.add_option("--data", options.dataFolder, "The folder that keeps accounts and roles (default: memory only)");
  app.add_option("--enc-key", options.encKey, "The 16-character frame cipher key of the game connection");
  app.add_option("--veteran-password", options.veteranPassword, "The password of the seeded account \"veteran\"");
  app.add_flag("--gm", options.allowGm, "Answer the developer console's command lines and test battles");
  app.add_option("--battle-content", options.battleContent,
                 "The built content the served package was packed from, whose tables battles are re-run on "
                 "(default: the build's own)");
  // On a bad command line or a request for help this macro returns from main with CLI11's own exit
  // code, before any port is bound. Options not given keep their defaults from DevServerOptions.
  CLI11_PARSE(app, argc, argv);
  try {
    devserver::DevServer server(options);
    auto& http = server.Http();
    // This waits for the constructor, which binds the port: with port 0 the number is not known
    // earlier. Returning 1 still runs the server's destructor.
    if (!portFile.empty() && !WritePortFile(portFile, http.Port())) {
      std::fprintf(stderr, "lumo-devserver: cannot write the port file %s\n", portFile.c_str());
      return 1;
    }
    devserver::LogToStdout("lumo-devserver: serving " + options.publishFolder.string() + " at " + http.BaseUrl() +
                           ", game connection on 127.0.0.1:" + std::to_string(server.Game().Port()) +
                           ", over WebSocket on port " + std::to_string(server.Game().WebSocketPort()) +
                           ", battles re-run on the tables of " + devserver::BattleContent().string());
    http.StopOnSignals();
    http.Run();
    return 0;
  } catch (const std::exception& e) {
    // By now the stack is unwound, so a server that was fully built has already been destroyed.
    std::fprintf(stderr, "lumo-devserver: %s\n", e.what());
    return 1;
  }
}
