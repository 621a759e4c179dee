// The server shares its process with a client in the game's tests. The client's kernel host reads through the
// client's resource layer, which belongs to the client's main thread; the server's threads read through the
// server's own host instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../../BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "Engine/platform/TempFolder.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/start/DevServer.h"

namespace {

using BattleCore::BattleContext;

TEST(ServerKernelHost, AServerThreadReadsThroughTheServersHostWhileTheClientKeepsItsOwn) {
  BattleCore::IBattleCoreDriver* previous = BattleContext::Driver();
  BattleCore::test::FakeDriver client;  // holds no tables: any read through it comes back empty
  BattleCore::BattleCoreMgr::RegDriver(&client);
  BattleCore::IBattleCoreDriver* onServer = nullptr;
  bool serverReadTable = false;
  std::thread server([&] {
    devserver::EnsureBattleTables();
    onServer = BattleContext::Driver();
    serverReadTable = onServer != nullptr && onServer->LoadBinAsset("LevelBaseConfig").has_value();
  });
  server.join();
  EXPECT_NE(onServer, nullptr);
  EXPECT_NE(onServer, &client);
  EXPECT_TRUE(serverReadTable) << "the server's host serves the build's tables";
  EXPECT_EQ(BattleContext::Driver(), &client) << "the client's thread keeps the client's host";
  BattleCore::BattleCoreMgr::RegDriver(previous);
}

// A server that serves a package built from other content than the build's re-runs its battles on that content's
// tables, the ones its players' clients run: on the build's own, a battle whose tables differ comes out otherwise.
TEST(ServerKernelHost, AServerOfOtherContentReadsThatContentsTables) {
  const std::filesystem::path own = devserver::BattleContent();
  // A folder of its own: another run of the suite beside this one writes and removes its own.
  const std::filesystem::path other = engine::testing::MakeTempFolder("lumo-server-kernel-host-content");
  std::filesystem::create_directories(other / "tables" / "ResBin_fp");
  const std::vector<char> marked = {'p', 'a', 'i', 'r'};
  std::ofstream(other / "tables" / "ResBin_fp" / "WavePoolConfig.bytes", std::ios::binary)
      .write(marked.data(), static_cast<std::streamsize>(marked.size()));
  std::optional<std::vector<uint8_t>> read;
  {
    devserver::DevServerOptions options;
    options.publishFolder = other;
    options.battleContent = other;
    devserver::DevServer server(options, [](const std::string&) {});
    std::thread check([&] {
      devserver::EnsureBattleTables();
      read = BattleContext::Driver()->LoadBinAsset("WavePoolConfig");
    });
    check.join();
  }
  devserver::UseBattleContent(own);
  std::filesystem::remove_all(other);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, (std::vector<uint8_t>{'p', 'a', 'i', 'r'}));
}

}  // namespace
