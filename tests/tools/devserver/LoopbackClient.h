#pragma once

// The client's own session and transports against a development server on loopback, for the tests of the login
// road and of the features behind it. The session lives for the process, as in the game, so each test that
// logs in runs in a process of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../GameLogic/framework/testing/AwaitedAnswers.h"
#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/transport/GameClient.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameNative/transport/GameClientImp.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameProto/net/Account.h"
#include "devserver/start/DevServer.h"

namespace lumo::loopback {

namespace fs = std::filesystem;

inline constexpr const char* kKey = "LumoDevFrameKey!";

struct LogLines : LumoGame::IZLogHandler {
  void Log(const LumoGame::ZLogEvent& event) override { lines.push_back(event.Message); }
  bool Contains(const std::string& text) const {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

// Listens to the login's events, as the login windows will.
struct LoginProbe : lumo::Tracked {
  void OnAccountLoginOK(bool have, uint64_t role) {
    accountLogins++;
    haveRole = have;
    roleId = role;
  }
  void OnLoadFinish() { loadFinished++; }
  void OnShowMainLogin() { mainLoginShown++; }
  // Stands in for the loading window, which runs the role login's action once it is shown.
  void OnShowLoading(const lumo::Callback<void()>& onLoaded) {
    loadingShown++;
    if (onLoaded) onLoaded();
  }
  // Stands in for the home window, which finishes the loading once it is shown.
  void OnShowGameMainUI(const lumo::Callback<void()>& onLoaded) {
    homeShown++;
    if (onLoaded) onLoaded();
  }
  int loadingShown = 0;
  int homeShown = 0;
  int mainLoginShown = 0;
  int accountLogins = 0;
  bool haveRole = false;
  uint64_t roleId = 0;
  int loadFinished = 0;
};

inline fs::path TempFolder(const std::string& name) {
  auto path = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(path);
  return path;
}

// Every file's bytes below a folder, one after the other.
inline std::string ReadAll(const fs::path& folder) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

// Folders removed when their owner goes, after every member declared later (the server among them).
struct TempFolders {
  ~TempFolders() {
    std::error_code ignored;
    for (const auto& folder : {publish, data, client}) fs::remove_all(folder, ignored);
  }
  fs::path publish = TempFolder("lumo-publish");
  fs::path data = TempFolder("lumo-devdata");
  fs::path client = TempFolder("lumo-client");
};

// Points the client's platform configuration at a server's authentication and directory.
inline void PointPlatformAt(const std::string& base) {
  LumoGame::PlatformConfigMgr::Instance().LoadPlatformInfo(
      R"({"EncKey":")" + std::string(kKey) + R"(","Platform":[{"Name":"dev","DirChannelName":"dev","AuthPath":")" +
          base + R"(/auth","DirPath":")" + base + R"(/dir"}]})",
      "dev");
}

// The client's game-server transport, web requests, saved settings (kept in `clientFolder`) and credentials, and
// its platform configuration pointed at the server at `base`; answers the transport's factory.
GameClientFactoryImp* UseClientServices(const fs::path& clientFolder, const std::string& base);

// The game's event interfaces, registered once for the whole program: every suite that drives the client asks.
inline void UseGameEvents() {
  static bool once = (LumoGame::GameEvent::Init(), true);
  (void)once;
}

// The data center's handlers and modules, set up once for the whole program as the game's boot does: every suite
// that drives the client asks, and a second set-up would answer each of the server's packages twice.
inline void UseDataCenter() {
  static bool once = LumoGame::DataCenterSys::Instance().OnInit();
  (void)once;
}

// A development server with accounts on disk and the client's session, stores and transports pointed at it.
class LoopbackClientTest : public ::testing::Test {
 protected:
  // The world that pumps the session's connection lives for the suite, as the session does.
  static void SetUpTestSuite() {
    UseGameEvents();
    world_ = std::make_unique<engine::World>();
    pump_ = std::make_unique<engine::net::NetPump>(*world_);
  }
  static void TearDownTestSuite() {
    pump_.reset();
    world_.reset();
  }

  LoopbackClientTest();
  ~LoopbackClientTest() override;

  devserver::DevServerOptions Options() const {
    devserver::DevServerOptions options;
    options.publishFolder = folders_.publish;
    options.dataFolder = folders_.data;
    options.encKey = kKey;
    return options;
  }

  LumoGame::DataCenterSys& Data() { return LumoGame::DataCenterSys::Instance(); }
  // The player model of the role in play; the test fails when no role is.
  LumoGame::PlayerData& Player() {
    LumoGame::PlayerData* player = LumoGame::CurPlayerData();
    if (!player) throw std::runtime_error("no role in play");
    return *player;
  }
  LumoGame::GameClient& Client() { return LumoGame::GameClient::Instance(); }

  // One frame of the game: the network, the clock, the data center.
  void Frame(float seconds = 0.05f) {
    world_->Step();
    LumoGame::GameTime::unscaledTime += seconds;
    Data().OnUpdate();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A frame whose clock stands still while the client awaits an answer.
  bool WaitingFrame(float seconds) {
    const bool awaiting = LumoGame::testing::AwaitingAnAnswer();
    Frame(awaiting ? 0 : seconds);
    return awaiting;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) WaitingFrame(0.05f);
  }
  // Frames of the fixture's game time until done, at most the given count. While the client awaits an answer the
  // clock stands still and the frames do not count, so a busy machine's slow answer is waited for (the wall clock
  // still bounds the wait). A test of the client's own time-outs names the frame's time: its clock always runs.
  bool StepUntil(const std::function<bool()>& done, int frames = 3000, float seconds = 0) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int i = 0; i < frames && !done() && std::chrono::steady_clock::now() < giveUp;) {
      if (seconds > 0) {
        Frame(seconds);
        ++i;
      } else if (!WaitingFrame(waitFrameSeconds_)) {
        ++i;
      }
    }
    return done();
  }
  // Waits for the server's answers on a stopped game clock: however long a busy machine keeps the server, the
  // client's time-outs and resends do not fire and ask again.
  bool WaitForServer(const std::function<bool()>& done) {
    while (!done()) Frame(0);
    return true;
  }

  // Authenticates, loads the directory and logs the account in; true when the account login answered.
  bool LoginAccount(const std::string& name, const std::string& password,
                    int32_t worldId = devserver::DirService::kWorldId);
  // The role creation window's part: create, then log the new role in.
  bool CreateAndEnter(const std::string& roleName);
  bool EnterRole(uint64_t roleId);
  // Stops the server, then starts another over the same folders and on the same web port, as a restart does.
  void RestartServer();

  TempFolders folders_;  // first: removed after the server has stopped
  const fs::path& publish_ = folders_.publish;
  const fs::path& data_ = folders_.data;
  const fs::path& client_ = folders_.client;
  // The server in play, in `running_`'s place: a restart puts the next one there, which `server_` then names.
  std::optional<devserver::DevServer> running_;
  devserver::DevServer& server_;
  std::shared_ptr<LogLines> log_ = std::make_shared<LogLines>();
  static inline std::unique_ptr<engine::World> world_;
  static inline std::unique_ptr<engine::net::NetPump> pump_;
  GameClientFactoryImp* factory_ = nullptr;
  LoginProbe probe_;
  // The game time a frame of StepUntil advances unless told otherwise.
  float waitFrameSeconds_ = 0.05f;
};

}  // namespace lumo::loopback
