// The server shares its process with a client in the game's tests. The client's kernel host reads through the
// client's resource layer, which belongs to the client's main thread; the server's threads read through the
// server's own host instead.

#include <gtest/gtest.h>

#include <thread>

#include "../../BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "devserver/BattleRerun.h"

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

}  // namespace
