/*
 * Exercises client creation through a static facade against a loopback TCP server. A factory is
 * registered behind the facade, clients are made from one shared configuration, and stepping an
 * engine world carries their traffic while the server runs on its own threads. The fixture
 * registers the factory before each test and takes it out afterwards; tests without the fixture
 * have to leave the facade empty themselves. Handlers run while the test thread steps the world,
 * so they can write to plain local variables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "GameBase/transport/GameClient.h"
#include "GameNative/transport/ClientWebSocket.h"
#include "GameNative/transport/GameClientImp.h"
#include "Loopback.h"

using namespace transport_test;

namespace {

// The send buffer of 307200 bytes has to hold a whole enciphered frame: the largest package sent
// here is 204800 bytes plus its framing.
NetClientConfig SessionConfig() {
  NetClientConfig config;
  config.m_sendBuffSize = 307200;
  config.m_recvBuffSize = 512000;
  config.encKey = kKey;
  return config;
}

// Installs the factory of the current world behind the facade.
GameClientFactoryImp* InstallFactory() {
  GameClientFactoryImp* factory = GameClientFactoryImp::Instance();
  // The deleter does nothing, so the facade's shared pointer does not own the factory. With the
  // default deleter, dropping the registration would delete the object that Instance() handed out.
  ZGameClientFactory::RegistImp(std::shared_ptr<IGameClientFactory>(factory, [](IGameClientFactory*) {}));
  return factory;
}

// Returns once done holds and sets no limit of its own. The sleep gives the server's threads real
// time between frames. done is called once more after the loop, so it must give the same answer
// when asked twice.
bool StepUntil(engine::World& world, const std::function<bool()>& done) {
  while (!done()) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

class ClientFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = InstallFactory();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use factory
    // without checking it.
    ASSERT_NE(factory, nullptr);
  }
  void TearDown() override { ZGameClientFactory::RegistImp(nullptr); }

  // The leading :: is needed: inside the class the plain name finds this two-argument-less member
  // and hides the free function.
  bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(world, done); }

  engine::World world;
  // Declared after world, so it is destroyed first and its reference stays valid for its whole
  // life.
  engine::net::NetPump pump{world};
  GameClientFactoryImp* factory = nullptr;
};

TEST(ClientFactoryFacade, WithoutAFactoryNothingIsMade) {
  // Holds only while no factory is registered, so every other test in this file must end by
  // registering null.
  EXPECT_EQ(ZGameClientFactory::CreateTcpClient(NetClientConfig{}), nullptr);
  ZGameClientFactory::FreeClient(nullptr);
}

TEST_F(ClientFactory, EveryClientIsPumpedEachFrameAndTheLastHandlerRegisteredIsCalled) {
  TcpTestServer server;
  // Counts are compared with this starting value, so clients the factory already holds do not
  // matter.
  const size_t before = factory->ClientCount();
  auto first = ZGameClientFactory::CreateTcpClient(SessionConfig());
  auto second = ZGameClientFactory::CreateTcpClient(SessionConfig());
  ASSERT_TRUE(first && second);
  int connected = 0;
  std::vector<std::string> closed;
  first->RegEventConnected([&] { ++connected; });
  second->RegEventConnected([&] { ++connected; });
  first->RegEventClosed([&](int, const std::string&) { closed.push_back("replaced"); });
  first->RegEventClosed([&](int code, const std::string& text) { closed.push_back(std::to_string(code) + text); });
  ASSERT_TRUE(first->Connect("127.0.0.1", server.Port()));
  // Client and server notice a connection at different moments. Waiting for both makes sure the
  // first connection is in place on the server before the second one replaces it.
  ASSERT_TRUE(StepUntil([&] { return connected == 1 && server.Accepted() == 1; }));
  ASSERT_TRUE(second->Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(StepUntil([&] { return connected == 2; }));

  // The server keeps only its latest connection: the first client's is closed.
  ASSERT_TRUE(StepUntil([&] { return server.Accepted() == 2 && !closed.empty(); }));
  // The code and the text are joined without a separator: 2 and "closed by server" give "2closed
  // by server". A call of the first handler would have added "replaced".
  EXPECT_EQ(closed, (std::vector<std::string>{"2closed by server"}));

  ZGameClientFactory::FreeClient(second.get());
  // Two clients were made and one was freed: before + 2 - 1.
  EXPECT_EQ(factory->ClientCount(), before + 1);
}

// The session lives for the process and the world that pumps its connection may not: a connection made in one
// world is keyed, connected and pumped in the next.
TEST(ClientFactoryWorlds, AConnectionOutlivesTheWorldThatMadeIt) {
  TcpTestServer server;
  std::unique_ptr<ZClientConnection> connection;
  {
    engine::World first;
    InstallFactory();
    connection = ZGameClientFactory::CreateTcpClient(SessionConfig());
  }
  ASSERT_NE(connection, nullptr);
  engine::World second;
  engine::net::NetPump pump{second};
  // Installed again once the second world exists, because the factory belongs to the current
  // world.
  InstallFactory();
  connection->SetEncryptKey(kKey);
  bool connected = false;
  connection->RegEventConnected([&] { connected = true; });
  ASSERT_TRUE(connection->Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(StepUntil(second, [&] { return connected; }));
  const Bytes pkg = Package(2001, 64, 1);
  PbWriteBuf writer(static_cast<int32_t>(pkg.size()));
  for (uint8_t b : pkg) writer.writeUInt8(b);
  ASSERT_TRUE(connection->SendCsMsg(writer, false));
  // The reference frame is built just for its length, which tells when the whole frame has
  // arrived.
  ASSERT_TRUE(StepUntil(second, [&] { return server.Received().size() >= XxteaFrame(pkg).size(); }));
  EXPECT_EQ(OpenFrames(server.Received()), std::vector<Bytes>{pkg});
  ZGameClientFactory::FreeClient(connection.get());
  ZGameClientFactory::RegistImp(nullptr);
}

TEST_F(ClientFactory, ASessionSizedClientSendsABattleResultInOneFrame) {
  TcpTestServer server;
  auto connection = ZGameClientFactory::CreateTcpClient(SessionConfig());
  bool connected = false;
  connection->RegEventConnected([&] { connected = true; });
  ASSERT_TRUE(connection->Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(StepUntil([&] { return connected; }));
  const Bytes pkg = Package(4254, 204800, 5);
  PbWriteBuf writer(static_cast<int32_t>(pkg.size()));
  for (uint8_t b : pkg) writer.writeUInt8(b);
  ASSERT_TRUE(connection->SendCsMsg(writer, false));
  ASSERT_TRUE(StepUntil([&] { return server.Received().size() >= XxteaFrame(pkg).size(); }));
  // Exactly one opened package, equal to the one sent, shows that the 204800 bytes were not split
  // over several frames.
  EXPECT_EQ(OpenFrames(server.Received()), std::vector<Bytes>{pkg});
}

TEST_F(ClientFactory, TheWebEditionMakesWebSocketClients) {
  factory->SetWebEdition(true);
  auto connection = ZGameClientFactory::CreateTcpClient(SessionConfig());
  auto* client = static_cast<GameClientImp*>(connection->innerClient());
  // The cast to a reference of the concrete socket type is what tells the transports apart; a null
  // result means another kind of socket.
  EXPECT_NE(dynamic_cast<ClientWebSocket*>(&client->Client().Socket()), nullptr);
  EXPECT_EQ(ZGameClientFactory::CreateKcpClient(SessionConfig()), nullptr);
}

// The session's client is made once, so a process told the edition later, as a test of the web edition is, holds a
// client of the other transport until then.
TEST_F(ClientFactory, AClientMadeBeforeTheEditionWasToldTakesItsTransport) {
  auto connection = ZGameClientFactory::CreateTcpClient(SessionConfig());
  auto* client = static_cast<GameClientImp*>(connection->innerClient());
  ASSERT_EQ(dynamic_cast<ClientWebSocket*>(&client->Client().Socket()), nullptr);
  factory->SetWebEdition(true);
  // The socket is fetched anew after each switch. An object cannot change its type, so a different
  // answer means that the same client now holds another socket, and a reference kept from before
  // must not be used.
  EXPECT_NE(dynamic_cast<ClientWebSocket*>(&client->Client().Socket()), nullptr);
  factory->SetWebEdition(false);
  EXPECT_EQ(dynamic_cast<ClientWebSocket*>(&client->Client().Socket()), nullptr);
  ZGameClientFactory::FreeClient(connection.get());
}

}  // namespace
