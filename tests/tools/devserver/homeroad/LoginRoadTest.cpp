// The client's login road against the development server over real loopback: authentication, the directory, the
// account and role login, reconnection, kicks and logout, with the game's own session and transports.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../../GameLogic/framework/platform/RecordingNativeHost.h"
#include "Engine/core/Log.h"
#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/transport/GameClient.h"
#include "GameComponents/json/JsonImp.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameNative/transport/GameClientImp.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/TextDefine.h"
#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/SecureFrame.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/SampleData.h"
#include "tools/devserver/LoopbackClient.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

namespace fs = std::filesystem;
using namespace LumoGame;
using namespace lumo::loopback;

class LoginRoadTest : public LoopbackClientTest {
 protected:
  // The clock runs faster than the wall, so waits for an answer take short frames: a loaded machine must not
  // time a request out.
  LoginRoadTest() {
    waitFrameSeconds_ = 0.01f;
    AddEventListener(ICommUI_Event::ShowGameMainUI, &probe_, &LoginProbe::OnShowGameMainUI);
  }

  // Sends the request and answers its reply's result code, or nothing when no whole reply came.
  template <class Res, class Req>
  std::optional<int32_t> ReplyResult(Req req) {
    int32_t outcome = -1;
    std::optional<int32_t> ret;
    Client().SendCSMsg(
        ProtoUtil::BuildCSMsg(std::move(req)), Res::kCmd,
        [&](int32_t result, net::CSPkg* msg) {
          outcome = result;
          if (const auto* res = msg ? msg->Body.Get<Res>() : nullptr) ret = res->Result.Ret;
        },
        false);
    if (!StepUntil([&] { return outcome != -1; }) || outcome != 0) return std::nullopt;
    return ret;
  }
};

TEST_F(LoginRoadTest, ANewAccountCreatesARoleAndEntersAndNoFileHoldsThePassword) {
  const std::string password = "correct horse 42";
  ASSERT_TRUE(LoginAccount("newcomer", password));
  EXPECT_TRUE(Client().IsEntered());
  EXPECT_FALSE(probe_.haveRole);
  ASSERT_TRUE(CreateAndEnter("Wanderer"));
  ASSERT_NE(Data().CurPlayerData(), nullptr);
  EXPECT_EQ(Player().roleName, "Wanderer");
  EXPECT_EQ(probe_.homeShown, 1);
  EXPECT_EQ(probe_.loadFinished, 1);
  ASSERT_TRUE(StepUntil([&] { return server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->screenWidth > 0; }));

  for (const auto& line : log_->lines) EXPECT_EQ(line.find(password), std::string::npos) << line;
  ClientSaveData::SetStore(nullptr);
  EXPECT_EQ(ReadAll(client_).find(password), std::string::npos);
  EXPECT_EQ(ReadAll(data_).find(password), std::string::npos);
}

// The platform SDK's callbacks reach the login: its login data authenticates with the server, and its upgrade
// steps are passed on to the platform library as messages 22 and 33.
TEST_F(LoginRoadTest, ThePlatformSdksLoginDataAuthenticatesAndItsUpgradeStepsReachTheLibrary) {
  auto host = LumoGame::testing::InstallNativeHost();
  host->WithSdk();
  ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
  ZJson::RegistImp(std::make_shared<JsonImp>());
  LoginSys::Instance();
  SDKCallback::OnLoginSuccess(R"({"uuid":"sdk-player","passwd":"sdk secret"})");
  ASSERT_TRUE(StepUntil([&] { return Data().AuthMgr().IsAuthSuccess(); }));
  const auto account = server_.Accounts().Account(Data().AuthMgr().CurrAuthAccount()->uin);
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->name, "sdk-player");
  SDKCallback::OnUpgrade();
  SDKCallback::OnUpgradeSuc();
  ZJson::RegistImp(nullptr);
  ZZavLib::RegistImp(nullptr);
  LumoGame::testing::RemoveNativeHost();

  std::vector<int32_t> upgrades;
  for (const auto& [call, args] : host->history) {
    if (!call.ends_with(".DealMessage")) continue;
    const int32_t type = std::get<int32_t>(args[0]);
    if (type == 22 || type == 33) upgrades.push_back(type);
  }
  EXPECT_EQ(upgrades, (std::vector<int32_t>{22, 33}));
}

TEST_F(LoginRoadTest, ThePlatformLibraryHearsTheLoginWorldAndTheRole) {
  auto host = LumoGame::testing::InstallNativeHost();
  host->WithSdk();
  ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
  // Through the library the device id is the desktop's 64-digit digest, one byte more than the login holds.
  ASSERT_TRUE(LoginAccount("herald", "herald's secret"));
  ASSERT_TRUE(CreateAndEnter("Herald"));
  ZZavLib::RegistImp(nullptr);
  LumoGame::testing::RemoveNativeHost();

  std::vector<std::pair<int32_t, std::string>> messages;
  for (const auto& [call, args] : host->history) {
    if (call.ends_with(".DealMessage"))
      messages.emplace_back(std::get<int32_t>(args[0]), std::get<std::string>(args[1]));
  }
  auto after = [&](size_t from, int32_t type) {
    for (size_t i = from; i < messages.size(); ++i) {
      if (messages[i].first == type) return i;
    }
    return messages.size();
  };
  // The authentication's reply, the directory, the account login's world, then the role, in this order.
  size_t auth = after(0, 20);
  ASSERT_LT(auth, messages.size());
  EXPECT_NE(messages[auth].second.find("\"uin\""), std::string::npos);
  size_t dir = after(auth, 35);
  size_t world = after(dir, 1);
  ASSERT_LT(world + 1, messages.size());
  EXPECT_EQ(messages[world].second, std::to_string(devserver::DirService::kWorldId));
  EXPECT_EQ(messages[world + 1].first, 2);
  size_t role = after(world, 4);
  ASSERT_LT(role + 3, messages.size());
  EXPECT_EQ(messages[role].second, "Herald");
  EXPECT_EQ(messages[role + 1], std::make_pair(3, std::to_string(Data().CurPlayerData()->m_roleID)));
  EXPECT_EQ(messages[role + 2].first, 17);
  EXPECT_EQ(messages[role + 3].first, 12);
  EXPECT_NE(messages[role + 3].second, "0");
}

TEST_F(LoginRoadTest, TheVeteranHasARoleItemsAndCurrencyAndAWrongPasswordIsRefused) {
  Data().AuthMgr().RequestAuth("veteran", "not it");
  Step(200);
  EXPECT_FALSE(Data().AuthMgr().IsAuthSuccess());

  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(probe_.haveRole);
  ASSERT_TRUE(EnterRole(probe_.roleId));
  EXPECT_GT(Player().Gold, 0u);
  EXPECT_FALSE(Player().EquipData().GetAllBagItemDatas().empty());
  const LumoGame::ChapterGroupInfo* chapter = Player().LevelData().GetChapterGroupInfo(101);
  ASSERT_NE(chapter, nullptr);
  EXPECT_NE(chapter->GetLevelInfo(1011), nullptr);
}

TEST_F(LoginRoadTest, ACutConnectionReconnectsWithTheSamePlayerAndNoLoading) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const CurrentRole* player = Data().CurPlayerData();
  server_.Game().CutAll();
  ASSERT_TRUE(StepUntil([&] { return !Client().IsEntered(); }));
  ASSERT_TRUE(StepUntil([&] { return Client().IsEntered(); }));
  Step(20);
  EXPECT_EQ(Data().CurPlayerData(), player);
  EXPECT_EQ(probe_.homeShown, 1);
  EXPECT_EQ(probe_.loadFinished, 1);
  EXPECT_EQ(Client().Watcher().ReconnectCount(), 0);
}

TEST_F(LoginRoadTest, TheRememberedLoginKeyStillEntersAfterTheServerRestarts) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const CurrentRole* player = Data().CurPlayerData();
  Client().Shutdown();
  RestartServer();
  ASSERT_TRUE(Client().Connect("127.0.0.1", server_.Game().Port(), false));
  ASSERT_TRUE(StepUntil([&] { return Client().IsEntered(); }));
  ASSERT_TRUE(StepUntil([&] { return server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->screenWidth > 0; }));
  EXPECT_EQ(Data().CurPlayerData(), player);
  EXPECT_TRUE(Data().AuthMgr().IsAuthSuccess());
  EXPECT_EQ(probe_.mainLoginShown, 0);
  Client().Shutdown();
}

TEST_F(LoginRoadTest, ARefusedLoginKeyOnReconnectEndsOnTheLoginWindow) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  // A login elsewhere hands out a new key: the one this client remembers is refused from now on.
  ASSERT_TRUE(server_.Accounts().Authenticate("veteran", "veteran"));
  server_.Game().CutAll();
  ASSERT_TRUE(StepUntil([&] { return !Data().AuthMgr().IsAuthSuccess(); }));
  EXPECT_EQ(Data().CurPlayerData(), nullptr);
  EXPECT_FALSE(Client().IsEntered());
  EXPECT_FALSE(Client().Watcher().IsEnabled());
  EXPECT_EQ(probe_.mainLoginShown, 1);
}

TEST_F(LoginRoadTest, ASilentServerGetsTheAutomaticAttemptsThenThePrompt) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  server_.Game().SetSilent(true);
  // Heartbeats and reconnect attempts run on the game clock: long frames.
  ASSERT_TRUE(StepUntil([&] { return !Client().IsEntered(); }, 20000, 0.05f));
  ASSERT_TRUE(StepUntil(
      [&] { return Client().Watcher().Status() == ClientConnectWatcherStatus::StatusReconnectConfirm; }, 40000, 0.05f));
  int32_t automatic = ParamConfigMgr::Instance().GetIntParam(504) + 1;
  EXPECT_EQ(Client().Watcher().ReconnectCount(), automatic + 1);
  server_.Game().SetSilent(false);
}

TEST_F(LoginRoadTest, AKickFollowedAtOnceByACloseLogsOutAndIsReported) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  server_.Game().PushToAll(net::BuildCSMsg(net::CSActLogoutRes{.GameReason = 3}, 0));
  server_.Game().CutAll();
  ASSERT_TRUE(StepUntil([&] { return !Data().AuthMgr().IsAuthSuccess(); }));
  EXPECT_TRUE(log_->Contains("logged out by the server"));
  EXPECT_EQ(Data().CurPlayerData(), nullptr);
  EXPECT_FALSE(Client().Watcher().IsEnabled());
}

// The role logged in again from another device: this client is told why, is logged out to the login window, and
// stays out, leaving the role to the other connection.
TEST_F(LoginRoadTest, ASecondLoginOfTheRoleLogsTheFirstClientOutForGood) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const uint32_t uin = Data().CurrAccount().m_uin;
  const uint64_t roleId = probe_.roleId;
  devserver::GameService& service = server_.Game();
  // Kept for the process: the server walks its connections until it stops, after the test.
  static std::vector<std::shared_ptr<devserver::testing::RecordingConnection>> kept;
  auto second = std::make_shared<devserver::testing::RecordingConnection>(service);
  kept.push_back(second);
  ASSERT_TRUE(service.WithRoleConnection(uin, roleId, [&](devserver::GameConnection& first) {
    second->uin = uin;
    second->worldId = first.worldId;
    service.Attach(*second);
    const net::CSPkg login = net::BuildCSMsg(net::CSRoleLoginReq{.RoleID = roleId}, 1);
    devserver::GameContext context{*second, server_.Accounts(), login};
    service.HandlerOf(net::CSRoleLoginReq::kCmd)(context);
  }));
  ASSERT_EQ(second->Received<net::CSRoleLoginRes>().size(), 1u);

  ASSERT_TRUE(StepUntil([&] { return !Data().AuthMgr().IsAuthSuccess(); }));
  EXPECT_TRUE(log_->Contains("logged out by the server: This role has logged in on another device."));
  EXPECT_EQ(Data().CurPlayerData(), nullptr);
  EXPECT_EQ(probe_.mainLoginShown, 1);
  // No attempt of its own brings the client back to take the role again.
  Step(400);
  EXPECT_FALSE(Client().IsEntered());
  EXPECT_FALSE(Client().Watcher().IsEnabled());
  devserver::GameConnection* playing = nullptr;
  EXPECT_TRUE(service.WithRoleConnection(uin, roleId, [&](devserver::GameConnection& on) { playing = &on; }));
  EXPECT_EQ(playing, second.get());
  EXPECT_TRUE(second->Received<net::CSActLogoutRes>().empty());
}

// A frame that fails its checks, as a lying server or a damaged line would send it: a checksum that does not
// match, a length past any buffer, or a frame cut short by the close of its connection.
enum class Damage { Checksum, HugeLength, Truncated };

struct DamagedFrameCase {
  Damage damage;
  const char* name;
};

constexpr DamagedFrameCase kDamagedFrames[] = {
    {Damage::Checksum, "wrong checksum"}, {Damage::HugeLength, "huge length"}, {Damage::Truncated, "truncated"}};

// A push's frame as the server sends it, then damaged.
std::vector<uint8_t> DamagedFrame(Damage damage) {
  PbWriteBuf packed(1024);
  EXPECT_EQ(net::BuildCSMsg(net::CSHeatBeatRes{}, 0).pack(packed), 0);
  auto frame = SecureFrame::BuildXxtea(packed.used(), 0, FastXXTEA::KeyFromText(kKey));
  switch (damage) {
    case Damage::Checksum:
      frame[SecureFrame::kHeadSize] ^= 0x5a;
      break;
    case Damage::HugeLength:
      for (int i = 2; i < SecureFrame::kHeadSize; ++i) frame[i] = i == 2 ? 0x7f : 0xff;
      break;
    case Damage::Truncated:
      frame.resize(frame.size() / 2);
      break;
  }
  return frame;
}

// Writes the damaged frame on the connection; a truncated one ends with the connection's close.
void SendDamaged(devserver::GameConnection& connection, Damage damage) {
  connection.SendBytes(DamagedFrame(damage));
  if (damage == Damage::Truncated) connection.Close();
}

// A damaged frame closes the connection as a lost one: the player is told, the client tries again by itself, and
// no client error window covers the game. The frame layer's log runs at the game's levels, where a fatal line
// raises.
class LoginRoadDamagedFrameTest : public LoginRoadTest {
 protected:
  LoginRoadDamagedFrameTest() {
    ZLogger::SetLevel(0xE);  // the tips too
    BLogger::SetLevel(31);
    errorSink_ = engine::Log::Subscribe(engine::Log::Sink(&errors_, [this](engine::LogLevel level, std::string_view) {
      if (level == engine::LogLevel::Exception) ++errors_.exceptions;
    }));
  }
  ~LoginRoadDamagedFrameTest() override {
    engine::Log::Unsubscribe(errorSink_);
    BLogger::SetLevel(0);
  }

  int Tips(const std::string& text) const {
    return static_cast<int>(std::count_if(log_->lines.begin(), log_->lines.end(), [&](const std::string& line) {
      return line.find("tip: " + text) != std::string::npos;
    }));
  }

  struct Errors : lumo::Tracked {
    int exceptions = 0;
  } errors_;
  int errorSink_ = 0;
};

TEST_F(LoginRoadDamagedFrameTest, AtConnectTheFailureTipShowsAndTheLoginIsTriedAgain) {
  const std::string failed = TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_LOGIN_SVR_FAILED);
  for (const auto& c : kDamagedFrames) {
    SCOPED_TRACE(c.name);
    // The first account login gets the damaged frame; the next is answered.
    auto login = server_.Game().HandlerOf(net::CSActLoginReq::kCmd);
    auto damaged = std::make_shared<std::atomic<bool>>(false);
    server_.Game().Script(net::CSActLoginReq::kCmd, [=, damage = c.damage](devserver::GameContext& context) {
      if (damaged->exchange(true)) {
        login(context);
      } else {
        SendDamaged(context.connection, damage);
      }
    });
    const int tipsBefore = Tips(failed);
    const int loginsBefore = probe_.accountLogins;
    Data().AuthMgr().RequestAuth("veteran", "veteran");
    ASSERT_TRUE(StepUntil([&] { return Data().AuthMgr().IsAuthSuccess(); }));
    Data().DirMgr().LoadDir(true);
    ASSERT_TRUE(StepUntil([&] { return Data().DirMgr().State() == WorldDirMgr::DirState::LOADED; }));
    Data().StartLoginGame();
    ASSERT_TRUE(StepUntil([&] { return probe_.accountLogins > loginsBefore; }));
    EXPECT_TRUE(damaged->load());
    EXPECT_EQ(Tips(failed), tipsBefore + 1);
    EXPECT_EQ(errors_.exceptions, 0);
    server_.Game().ClearScripts();
    Data().AuthMgr().OnLogoutSuccess(false);
    ASSERT_TRUE(StepUntil([&] { return !Client().IsEntered(); }, 300));
  }
}

TEST_F(LoginRoadDamagedFrameTest, InPlayTheConnectionIsLostAndTheRoleReconnects) {
  const std::string closed = TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_CONNECTED_CLOSE);
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const CurrentRole* player = Data().CurPlayerData();
  for (const auto& c : kDamagedFrames) {
    SCOPED_TRACE(c.name);
    const int tipsBefore = Tips(closed);
    // Once the role is back in play on the server too.
    bool sent = false;
    ASSERT_TRUE(StepUntil([&] {
      sent =
          sent || server_.Game().WithRoleConnection(Data().CurrAccount().m_uin, probe_.roleId,
                                                    [&](devserver::GameConnection& on) { SendDamaged(on, c.damage); });
      return sent;
    }));
    ASSERT_TRUE(StepUntil([&] { return !Client().IsEntered(); }));
    ASSERT_TRUE(StepUntil([&] { return Client().IsEntered(); }));
    EXPECT_GE(Tips(closed), tipsBefore + 1);
    EXPECT_EQ(Data().CurPlayerData(), player);
    EXPECT_EQ(errors_.exceptions, 0);
  }
}

// A lying server's role login answers, pushed or under echo numbers never sent, change nothing and ask nothing.
TEST_F(LoginRoadTest, RoleLoginAnswersNobodyAskedForAreIgnored) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const uint32_t level = LumoGame::CurPlayerData()->Level();
  net::CSRoleLoginRes lie;
  lie.UinInfo.RoleID = probe_.roleId;
  lie.RoleData.BaseData = net::CSRoleBaseData{.Level = static_cast<uint16_t>(level + 7), .Gold = 1};
  constexpr uint32_t kLies = 300;
  for (uint32_t i = 0; i < kLies; ++i) server_.Game().PushToAll(net::BuildCSMsg(lie, i % 2 == 0 ? 0 : 900000 + i));
  // The lies arrive in order, as the server sent them, whenever a loaded machine lets it send them: once the last
  // has been read, all have.
  const std::string last =
      "an answer to no request sent is dropped: cmd 2006, echo " + std::to_string(900000 + kLies - 1);
  ASSERT_TRUE(WaitForServer([&] { return log_->Contains(last); }));
  EXPECT_EQ(LumoGame::CurPlayerData()->Level(), level);
  EXPECT_TRUE(log_->Contains("a role login answer without a role login asked for is ignored"));
  EXPECT_TRUE(log_->Contains("an answer to no request sent is dropped: cmd 2006, echo 900001"));
  EXPECT_TRUE(ReplyResult<net::CSRoleLoginRes>(net::CSRoleLoginReq{.RoleID = probe_.roleId}));
}

TEST_F(LoginRoadTest, AfterLogoutAnotherAccountInheritsNoRoleData) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  Data().AuthMgr().OnPlatformLogout();
  ASSERT_TRUE(StepUntil([&] { return !Data().AuthMgr().IsAuthSuccess(); }));
  EXPECT_EQ(Data().CurPlayerData(), nullptr);
  EXPECT_EQ(Data().CurrAccount().m_uin, 0u);
  EXPECT_EQ(Client().Status(), GameClientStatus::StatusInit);

  ASSERT_TRUE(LoginAccount("second-account", "pw"));
  EXPECT_FALSE(probe_.haveRole);
  ASSERT_TRUE(CreateAndEnter("Fresh"));
  EXPECT_EQ(Player().roleName, "Fresh");
  // Only the items every new role starts with, none of the veteran's.
  const auto bag = Player().EquipData().GetAllBagItemDatas();
  ASSERT_EQ(bag.size(), devserver::Samples().newRole.items.size());
  for (const auto& item : bag) {
    EXPECT_EQ(devserver::ItemCount(devserver::Samples().newRole, item->ItemID()), item->ItemNum()) << item->ItemID();
  }
}

TEST_F(LoginRoadTest, AnUnknownRequestIsNeverAnsweredAsASuccess) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  int32_t outcome = -1;
  // A battle to verify is a record the game only reads: the server has no handler for it.
  auto pkg = ProtoUtil::BuildCSMsg(net::CSLevelVerifyBattleReq{});
  Client().SendCSMsg(
      pkg, net::CSLevelVerifyBattleRes::kCmd, [&](int32_t result, net::CSPkg*) { outcome = result; }, false);
  ASSERT_TRUE(StepUntil([&] { return outcome != -1; }, 20000, 0.05f));  // the clock runs out the time-out
  EXPECT_EQ(outcome, static_cast<int32_t>(CSMsgResult::MsgTimeOut));
}

TEST_F(LoginRoadTest, AScriptedOrDroppedReplyReachesTheClientAsScripted) {
  // Scripted before the account login: the login system sends the role login as soon as the account is in.
  server_.Game().Script(net::CSRoleLoginReq::kCmd, [](devserver::GameContext& context) {
    net::CSRoleLoginRes res;
    res.Result.Ret = 77;
    context.Reply(std::move(res));
  });
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  Data().ReconnectRoleLogin(probe_.roleId);
  Step(100);
  EXPECT_EQ(Data().CurPlayerData(), nullptr);  // an error result changes nothing
  server_.Game().ClearScripts();
  server_.Game().Drop(net::CSRoleLoginReq::kCmd);
  Data().ReconnectRoleLogin(probe_.roleId);
  Step(100);
  EXPECT_EQ(Data().CurPlayerData(), nullptr);
  server_.Game().ClearScripts();
}

// The web edition's session is a WebSocket: the session made by an earlier suite of this process takes one for this
// suite, and its TCP client again after it.
class LoginRoadWebSocketTest : public LoginRoadTest {
 protected:
  static void SetUpTestSuite() {
    LoginRoadTest::SetUpTestSuite();
    GameClientFactoryImp::Instance()->SetWebEdition(true);
  }
  static void TearDownTestSuite() {
    GameClientFactoryImp::Instance()->SetWebEdition(false);
    LoginRoadTest::TearDownTestSuite();
  }
};

TEST_F(LoginRoadWebSocketTest, TheSameLoginWorksOverAWebSocket) {
  ASSERT_TRUE(LoginAccount("web-player", "pw", devserver::DirService::kWebWorldId));
  ASSERT_TRUE(CreateAndEnter("Browser"));
  EXPECT_EQ(Player().roleName, "Browser");
  EXPECT_EQ(server_.Accounts().RoleOf(Data().CurrAccount().m_uin, devserver::DirService::kWebWorldId)->name, "Browser");
}

// A name is one role's on its world, as the rankings show it: a second role cannot take it.
TEST_F(LoginRoadTest, ATakenRoleNameIsRefusedWithItsText) {
  ASSERT_TRUE(LoginAccount("copycat", "copycat's secret"));
  EXPECT_EQ(ReplyResult<net::CSRoleCreateRes>(net::CSRoleCreateReq{.BodyType = 1, .RoleName = "Old Hand"}),
            static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_ROLE_NAME_TAKEN));
  EXPECT_FALSE(server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1).has_value());
  EXPECT_TRUE(server_.Accounts().IsRoleNameTaken(1, "Old Hand"));
  EXPECT_FALSE(server_.Accounts().IsRoleNameTaken(2, "Old Hand")) << "another world keeps its own names";
}

// The offered name is one that the player can take: the sample names other roles took are passed over, and once
// every one is taken the names carry a number.
TEST_F(LoginRoadTest, TheOfferedNameIsNoOtherRolesName) {
  const std::vector<std::string>& names = devserver::Samples().randomNames.at(1);
  for (size_t i = 0; i < names.size(); ++i) {
    const uint32_t uin = server_.Accounts().Authenticate("namer" + std::to_string(i), "pw")->uin;
    ASSERT_TRUE(server_.Accounts().CreateRole(uin, 1, names[i], 1).has_value()) << names[i];
  }
  ASSERT_TRUE(LoginAccount("latecomer", "pw"));
  std::optional<std::string> offered;
  Client().SendCSMsg(
      ProtoUtil::BuildCSMsg(net::CSQueryRandNameReq{.BodyType = 1}), net::CSQueryRandNameRes::kCmd,
      [&](int32_t, net::CSPkg* msg) {
        if (const auto* res = msg ? msg->Body.Get<net::CSQueryRandNameRes>() : nullptr) offered = res->Name;
      },
      false);
  ASSERT_TRUE(StepUntil([&] { return offered.has_value(); }));
  EXPECT_FALSE(server_.Accounts().IsRoleNameTaken(1, *offered)) << *offered;
  EXPECT_EQ(ReplyResult<net::CSRoleCreateRes>(net::CSRoleCreateReq{.BodyType = 1, .RoleName = *offered}), 0);
}

// The personal settings' rename button clears its red dot on the server, which answers it.
TEST_F(LoginRoadTest, ClearingARedDotIsAnswered) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  EXPECT_EQ(ReplyResult<net::CSClearRedNodeRes>(net::CSClearRedNodeReq{.RedNodeType = 4, .RedNodeParam = 0}), 0);
}

// A request whose handler fails on the server comes back as a failed reply, which the client matches to its request
// and stops waiting on; the connection goes on.
TEST_F(LoginRoadTest, ARequestTheServerFailsOnIsAnsweredAsFailedAndTheSessionGoesOn) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  server_.Game().Script(net::CSRoleRenameReq::kCmd,
                        [](devserver::GameContext&) { throw std::runtime_error("the name book is missing"); });
  EXPECT_EQ(ReplyResult<net::CSRoleRenameRes>(net::CSRoleRenameReq{.RoleName = "Reed"}), devserver::kResultFailed);
  server_.Game().ClearScripts();
  EXPECT_EQ(ReplyResult<net::CSClearRedNodeRes>(net::CSClearRedNodeReq{.RedNodeType = 4, .RedNodeParam = 0}), 0);
  EXPECT_TRUE(Client().IsEntered());
}

TEST_F(LoginRoadTest, ARenameSpendsTheFreeOneThenACardAndTheBodyTypeChangesOnce) {
  ASSERT_TRUE(LoginAccount("renamer", "renamer's secret"));
  ASSERT_TRUE(CreateAndEnter("Wanderer"));
  PlayerData* player = LumoGame::CurPlayerData();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->FreeRenameTimes, 1);
  EXPECT_EQ(player->BodyType, 1);

  // A refusal runs no reply handler, so each request is waited for until its echo number is answered.
  auto answered = [&] {
    const uint32_t echo = ProtoUtil::GetNextSequeue() - 1;
    ProtoUtil::SetSequeue(echo);
    return StepUntil([&] { return !Client().Dispatcher().IsWaiting(echo); });
  };
  int renamed = 0;
  auto rename = [&](const std::string& name) {
    int before = renamed;
    SettingNetMgr::Instance().RoleRenameReq(name, {&probe_, [&](const net::CSRoleRenameRes&) { renamed++; }});
    EXPECT_TRUE(answered());
    return renamed > before;
  };
  EXPECT_FALSE(rename("Old Hand"));  // the veteran's, on the same world
  EXPECT_EQ(player->FreeRenameTimes, 1) << "a refused name costs nothing";
  ASSERT_TRUE(rename("Swift Crane"));
  ASSERT_TRUE(StepUntil([&] { return player->roleName == "Swift Crane"; }));
  EXPECT_EQ(player->FreeRenameTimes, 0);
  EXPECT_FALSE(rename("Admin Crane"));  // a forbidden word
  EXPECT_FALSE(rename("Quiet Crane"));  // no free rename and no card left
  EXPECT_EQ(server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->name, "Swift Crane");

  int changed = 0;
  auto changeTo = [&](uint8_t bodyType) {
    int before = changed;
    SettingNetMgr::Instance().RoleModifyBodyTypeReq(bodyType,
                                                    {&probe_, [&](const net::CSRoleModifyBodyTypeRes&) { changed++; }});
    EXPECT_TRUE(answered());
    return changed > before;
  };
  EXPECT_FALSE(changeTo(1));  // the body it has
  ASSERT_TRUE(changeTo(2));
  ASSERT_TRUE(StepUntil([&] { return player->BodyType == 2; }));
  EXPECT_TRUE(player->IsModifyBodyType);
  EXPECT_EQ(server_.Accounts().RoleOf(Data().CurrAccount().m_uin, 1)->bodyType, 2);
}

}  // namespace
