/*
 * Builds the rig a login test runs on: a server started over the test's own folders, the
 * process-wide client services pointed at it, and a probe that counts login events. The login
 * helpers start a client request and then step frames until its result shows, so nothing advances
 * unless StepUntil is pumping. The destructor logs out and clears the registered services, since
 * these outlive the fixture.
 */
#include "LoopbackClient.h"

#include "../../GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"

namespace lumo::loopback {

using namespace LumoGame;

GameClientFactoryImp* UseClientServices(const fs::path& clientFolder, const std::string& base) {
  GameClientFactoryImp* factory = GameClientFactoryImp::Instance();
  // The factory is a singleton, so the shared pointer gets an empty deleter: clearing the
  // registration later must not delete it.
  ZGameClientFactory::RegistImp(std::shared_ptr<IGameClientFactory>(factory, [](IGameClientFactory*) {}));
  ZHttpRequest::RegistImp(std::make_shared<HttpRequestImp>());
  ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(clientFolder / "prefs.sqlite"));
  QuickAuthSaveData::SetCredentials(
      std::make_shared<engine::storage::CredentialStore>(engine::storage::CredentialBackend::Memory));
  PointPlatformAt(base);
  return factory;
}

LoopbackClientTest::LoopbackClientTest() : server_(running_.emplace(Options(), [](const std::string&) {})) {
  server_.Http().Start();
  // The client's own tables, so that the player model holds what the server sends.
  ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>());
  ZLogger::SetLogHandler(log_);
  ZLogger::SetLevel(0xC);  // warnings and errors, not fatal: a failure here must not end the test's frame
  factory_ = UseClientServices(client_, server_.Http().BaseUrl());
  UseDataCenter();
  AddEventListener(ILoginUI_Event::OnAccountLoginOK, &probe_, &LoginProbe::OnAccountLoginOK);
  AddEventListener(ICommUI_Event::OnLoadFinish, &probe_, &LoginProbe::OnLoadFinish);
  AddEventListener(ILoginUI_Event::ShowMainLogin, &probe_, &LoginProbe::OnShowMainLogin);
  AddEventListener(ICommUI_Event::ShowLoadingUI, &probe_, &LoginProbe::OnShowLoading);
}

LoopbackClientTest::~LoopbackClientTest() {
  // The server is a member and still runs while this body does, so the logout's frames have a live
  // peer.
  if (Data().AuthMgr().IsAuthSuccess()) Data().AuthMgr().OnLogoutSuccess(true);
  // The logout closes the connection in a later frame; the next test must not find this one's still open.
  StepUntil([&] { return !Client().IsEntered(); }, 300);
  Step(3);
  ZHttpRequest::RegistImp(nullptr);
  ZGameClientFactory::RegistImp(nullptr);
  ClientSaveData::SetStore(nullptr);
  QuickAuthSaveData::SetCredentials(nullptr);
  // Later log lines go to a fresh collector instead of this test's `log_`.
  ZLogger::SetLogHandler(std::make_shared<LogLines>());
}

void LoopbackClientTest::RestartServer() {
  devserver::DevServerOptions options = Options();
  // Read while the old server still exists: the client's configuration keeps the old address, so
  // the next server must take the same port.
  options.port = server_.Http().Port();
  running_.reset();
  running_.emplace(options, [](const std::string&) {});
  server_.Http().Start();
}

bool LoopbackClientTest::LoginAccount(const std::string& name, const std::string& password, int32_t worldId) {
  Data().AuthMgr().RequestAuth(name, password);
  if (!StepUntil([&] { return Data().AuthMgr().IsAuthSuccess(); })) return false;
  Data().DirMgr().LoadDir(true);
  if (!StepUntil([&] { return Data().DirMgr().State() == WorldDirMgr::DirState::LOADED; })) return false;
  EXPECT_EQ(Data().DirMgr().SelectWorldId(), devserver::DirService::kWorldId);
  Data().DirMgr().SetSelectWorldId(worldId);
  // Counted before the login starts, so a second login in one test waits for its own event: with
  // one login behind it, it waits for the count to reach 2. An account without a role counts as
  // well.
  int before = probe_.accountLogins;
  Data().StartLoginGame();
  return StepUntil([&] { return probe_.accountLogins > before; });
}

bool LoopbackClientTest::CreateAndEnter(const std::string& roleName) {
  bool created = false;
  uint64_t roleId = 0;
  auto pkg = ProtoUtil::BuildCSMsg(net::CSRoleCreateReq{.BodyType = 1, .RoleName = roleName});
  Client().SendCSMsg(
      pkg, net::CSRoleCreateRes::kCmd,
      [&](int32_t result, net::CSPkg* msg) {
        auto* res = msg ? msg->Body.Get<net::CSRoleCreateRes>() : nullptr;
        // A refusal or an empty answer leaves this false, so the wait below runs out its frames
        // and the helper returns false without entering a role.
        created = result == 0 && res && res->Result.Ret == 0;
        roleId = res ? res->RoleID : 0;
      },
      true);
  if (!StepUntil([&] { return created; })) return false;
  return EnterRole(roleId);
}

bool LoopbackClientTest::EnterRole(uint64_t roleId) {
  Data().ReconnectRoleLogin(roleId);
  return StepUntil([&] { return Data().IsActLoginOver(); });
}

}  // namespace lumo::loopback
