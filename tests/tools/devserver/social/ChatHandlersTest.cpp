// A private message to a player away is kept with that player's role in the store, not only in the memory of the
// server that took it: a server process that stops before the player's next login loses none of them, whether it had
// read the player's conversations (the player had played in its run) or not.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

namespace fs = std::filesystem;
using devserver::AccountStore;
using devserver::GameContext;
using devserver::GameService;
using PlayerConnection = devserver::testing::RecordingConnection;

constexpr int32_t kChatWorld = 1;

struct Player {
  uint32_t uin = 0;
  uint64_t roleId = 0;
};

// A server process over the data folder: a store and a game service, with a connection for each player.
struct Process {
  explicit Process(const fs::path& folder) : accounts(folder, "veteran") {}
  std::shared_ptr<PlayerConnection> Connect(const Player& player) {
    auto connection = std::make_shared<PlayerConnection>(service);
    connection->uin = player.uin;
    connection->worldId = kChatWorld;
    return connection;
  }
  template <class Req>
  void Send(PlayerConnection& from, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{from, accounts, pkg};
    service.HandlerOf(Req::kCmd)(context);
  }

  AccountStore accounts;
  GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
};

class ChatHandlersTest : public ::testing::Test {
 protected:
  ChatHandlersTest() {
    AccountStore accounts(folder_, "veteran");
    kai_ = Make(accounts, "kai", "Kai");
    mira_ = Make(accounts, "mira", "Mira");
  }
  ~ChatHandlersTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  static Player Make(AccountStore& accounts, const std::string& name, const std::string& roleName) {
    const uint32_t uin = accounts.Authenticate(name, name)->uin;
    devserver::StoredRole role = *accounts.CreateRole(uin, kChatWorld, roleName, 1);
    role.level = 30;
    accounts.UpdateRole(uin, role);
    return {uin, role.roleId};
  }
  // A server process that Kai's message to Mira reaches, stopped right after: Mira has played in its run, then left,
  // when `miraPlayed` is set.
  void SpeakInAProcessOfItsOwn(const std::string& text, bool miraPlayed) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Process process(folder_);
      if (miraPlayed) process.service.LoadRoleStates(*process.accounts.RoleOf(mira_.uin, kChatWorld));
      auto kai = process.Connect(kai_);
      process.Send(*kai, net::CSRoleLoginReq{.RoleID = kai_.roleId});
      process.Send(*kai, net::CSChatSpeakReq{.ChatType = 3, .ToRoleID = mira_.roleId, .Text = text});
      const auto answers = kai->Received<net::CSChatSpeakRes>();
      _exit(answers.size() == 1 && answers[0].Result.Ret == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the message was not answered as sent";
  }

  fs::path folder_ =
      fs::temp_directory_path() / ("lumo-chat-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  Player kai_;
  Player mira_;
};

TEST_F(ChatHandlersTest, APrivateMessageToAPlayerAwayOutlivesTheServerProcess) {
  SpeakInAProcessOfItsOwn("while you played elsewhere", true);
  SpeakInAProcessOfItsOwn("while the server had not seen you", false);

  Process process(folder_);
  auto mira = process.Connect(mira_);
  process.Send(*mira, net::CSRoleLoginReq{.RoleID = mira_.roleId});
  std::vector<std::string> heard;
  for (const auto& push : mira->Received<net::CSChatNotifySpeak>()) {
    for (const auto& item : push.ChatItemData) heard.push_back(item.RoleBaseData.RoleName + ": " + item.Text);
  }
  EXPECT_EQ(heard,
            (std::vector<std::string>{"Kai: while you played elsewhere", "Kai: while the server had not seen you"}));
}

}  // namespace
